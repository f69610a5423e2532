#include "PolygonFill.h"

#include "WideMath.h"

#include <algorithm>

namespace raster {

namespace {

// The first pixel column at or right of where the edge crosses row y,
// clamped to [-1, width] so that off-bitmap crossings keep their order.
template <class Integer>
std::int64_t CrossingColumn(TPoint from, TPoint to, std::int64_t y, std::int64_t width) {
    const Integer numerator = Integer(y - from.Y) * (std::int64_t(to.X) - from.X);
    const Integer column = from.X + CeilDiv<Integer>(numerator, std::int64_t(to.Y) - from.Y);
    return static_cast<std::int64_t>(std::clamp<Integer>(column, -1, width));
}

} // namespace

void EvenOddRow(std::span<const TPoint> points, std::int64_t y, std::int64_t width,
                std::vector<std::int64_t>& crossings, std::vector<TSpan>& inside) {
    crossings.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TPoint from = points[i];
        const TPoint to = points[(i + 1) % points.size()];
        const std::int64_t top = std::min(from.Y, to.Y);
        const std::int64_t bottom = std::max(from.Y, to.Y);
        if (y < top || y >= bottom) continue;
        const bool small = IsSmall(from.X) && IsSmall(from.Y) && IsSmall(to.X) && IsSmall(to.Y) && IsSmall(y);
        crossings.push_back(small ? CrossingColumn<std::int64_t>(from, to, y, width)
                                  : CrossingColumn<Int128>(from, to, y, width));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        if (crossings[i] < crossings[i + 1]) inside.push_back({crossings[i], crossings[i + 1] - 1});
    }
}

void PolygonRows(std::span<const TPoint> points, std::int64_t& top, std::int64_t& bottom) {
    top = INT64_MAX;
    bottom = INT64_MIN;
    for (const TPoint& point : points) {
        top = std::min<std::int64_t>(top, point.Y);
        bottom = std::max<std::int64_t>(bottom, point.Y);
    }
}

} // namespace raster
