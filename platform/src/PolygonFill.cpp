#include "PolygonFill.h"

#include "WideMath.h"

#include <algorithm>

namespace raster {

TEvenOddScan::TEvenOddScan(std::span<const TPoint> points, std::int64_t width,
                           std::vector<TScanEdge>& edges, std::vector<std::int64_t>& crossings)
    : width_(width), edges_(edges), crossings_(crossings), top_(INT64_MAX), bottom_(INT64_MIN) {
    edges_.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        TPoint upper = points[i];
        TPoint lower = points[(i + 1) % points.size()];
        if (upper.Y == lower.Y) continue;
        if (upper.Y > lower.Y) std::swap(upper, lower);
        const bool small =
            IsSmall(upper.X) && IsSmall(upper.Y) && IsSmall(lower.X) && IsSmall(lower.Y);
        edges_.push_back({upper, lower, small, INT64_MIN, {}});
        top_ = std::min<std::int64_t>(top_, upper.Y);
        bottom_ = std::max<std::int64_t>(bottom_, lower.Y);
    }
}

// The first pixel column at or right of where the edge crosses row y,
// clamped to [-1, width] so that off-bitmap crossings keep their order.
std::int64_t TEvenOddScan::CrossingColumn(TScanEdge& edge, std::int64_t y) const {
    const std::int64_t dx = std::int64_t(edge.Lower.X) - edge.Upper.X;
    const std::int64_t dy = std::int64_t(edge.Lower.Y) - edge.Upper.Y;
    Int128 column;
    if (edge.Small) {
        if (edge.NextRow != y) edge.Offset = CeilSequence((y - edge.Upper.Y) * dx, dx, dy);
        column = edge.Upper.X + edge.Offset.Value();
        edge.Offset.Next();
        edge.NextRow = y + 1;
    } else {
        column = edge.Upper.X + CeilDiv<Int128>(Int128(y - edge.Upper.Y) * dx, dy);
    }
    return static_cast<std::int64_t>(std::clamp<Int128>(column, -1, width_));
}

void TEvenOddScan::Row(std::int64_t y, std::vector<TSpan>& inside) {
    crossings_.clear();
    for (TScanEdge& edge : edges_) {
        if (y < edge.Upper.Y || y >= edge.Lower.Y) continue;
        const std::int64_t column = CrossingColumn(edge, y);
        // Insertion keeps the few crossings of a row sorted.
        auto at = crossings_.end();
        while (at != crossings_.begin() && *(at - 1) > column) --at;
        crossings_.insert(at, column);
    }
    for (std::size_t i = 0; i + 1 < crossings_.size(); i += 2) {
        if (crossings_[i] < crossings_[i + 1])
            inside.push_back({crossings_[i], crossings_[i + 1] - 1});
    }
}

}  // namespace raster
