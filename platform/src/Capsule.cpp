#include "Capsule.h"

#include "PenDisc.h"

#include <algorithm>

namespace raster {

namespace {

// The whole values of v with low <= v * factor <= high, as [first, last].
void SolveLinear(Int128 factor, Int128 low, Int128 high, Int128& first, Int128& last) {
    if (factor < 0) {
        factor = -factor;
        std::swap(low, high);
        low = -low;
        high = -high;
    }
    first = CeilDiv(low, factor);
    last = FloorDiv(high, factor);
}

} // namespace

TCapsule::TCapsule(TPoint from, TPoint to, std::int32_t width)
    : width_(width) {
    const std::int64_t shift = width % 2 == 0 ? 1 : 0;
    fromX2_ = 2 * std::int64_t(from.X) - shift;
    fromY2_ = 2 * std::int64_t(from.Y) - shift;
    toX2_ = 2 * std::int64_t(to.X) - shift;
    toY2_ = 2 * std::int64_t(to.Y) - shift;
    dx_ = std::int64_t(to.X) - from.X;
    dy_ = std::int64_t(to.Y) - from.Y;
    const Int128 lengthSq = Int128(dx_) * dx_ + Int128(dy_) * dy_;
    reach_ = static_cast<Int128>(ISqrt(static_cast<UInt128>(lengthSq) * UInt128(width) * UInt128(width)));
    lengthSq2_ = 2 * lengthSq;
    top_ = static_cast<std::int64_t>(CeilDiv(Int128(std::min(fromY2_, toY2_)) - width, 2));
    bottom_ = static_cast<std::int64_t>(FloorDiv(Int128(std::max(fromY2_, toY2_)) + width, 2));
}

TSpan TCapsule::Row(std::int64_t y) const {
    TSpan span = DiscRow(fromX2_, fromY2_, width_, y);
    const TSpan end = DiscRow(toX2_, toY2_, width_, y);
    span.Include(end.First, end.Last);
    const TSpan body = BodyRow(y);
    span.Include(body.First, body.Last);
    return span;
}

// The body: centres P (doubled) with |cross(P - from, d)| <= reach and
// 0 <= dot(P - from, d) <= 2 |d|^2. On one row both are linear in P's x.
TSpan TCapsule::BodyRow(std::int64_t y) const {
    if (dx_ == 0 && dy_ == 0) return {};
    const Int128 down = Int128(2) * y - fromY2_;
    // cross = (X - fromX) * dy - down * dx, dot = (X - fromX) * dx + down * dy.
    Int128 first = -(Int128(1) << 100);
    Int128 last = Int128(1) << 100;
    const Int128 crossConstant = down * dx_;
    const Int128 dotConstant = down * dy_;
    if (dy_ == 0) {
        if (crossConstant > reach_ || crossConstant < -reach_) return {};
    } else {
        Int128 from, to;
        SolveLinear(dy_, crossConstant - reach_, crossConstant + reach_, from, to);
        first = std::max(first, from);
        last = std::min(last, to);
    }
    if (dx_ == 0) {
        if (dotConstant < 0 || dotConstant > lengthSq2_) return {};
    } else {
        Int128 from, to;
        SolveLinear(dx_, -dotConstant, lengthSq2_ - dotConstant, from, to);
        first = std::max(first, from);
        last = std::min(last, to);
    }
    // first and last bound X - fromX in doubled units; pixel x has X = 2x.
    const Int128 pixelFirst = CeilDiv(first + fromX2_, 2);
    const Int128 pixelLast = FloorDiv(last + fromX2_, 2);
    if (pixelFirst > pixelLast) return {};
    return {static_cast<std::int64_t>(std::clamp<Int128>(pixelFirst, INT64_MIN / 2, INT64_MAX / 2)),
            static_cast<std::int64_t>(std::clamp<Int128>(pixelLast, INT64_MIN / 2, INT64_MAX / 2))};
}

} // namespace raster
