#include "Capsule.h"

#include <algorithm>
#include <limits>

namespace raster {

namespace {

// The whole values of v with low <= v * factor <= high, as [first, last].
template <class Integer>
void SolveLinear(Integer factor, Integer low, Integer high, Integer& first, Integer& last) {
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

TCapsule::TCapsule(TPoint from, TPoint to, const TPenDisc& disc)
    : from_(from), to_(to), disc_(&disc) {
    const std::int64_t shift = disc.CentreShift();
    fromX2_ = 2 * std::int64_t(from.X) - shift;
    fromY2_ = 2 * std::int64_t(from.Y) - shift;
    dx_ = std::int64_t(to.X) - from.X;
    dy_ = std::int64_t(to.Y) - from.Y;
    const Int128 lengthSq = Int128(dx_) * dx_ + Int128(dy_) * dy_;
    const UInt128 width = UInt128(disc.Width());
    reach_ = static_cast<Int128>(ISqrt(static_cast<UInt128>(lengthSq) * width * width));
    lengthSq2_ = 2 * lengthSq;
    small_ = IsSmall(from.X) && IsSmall(from.Y) && IsSmall(to.X) && IsSmall(to.Y);
    top_ = std::min<std::int64_t>(from.Y, to.Y) + disc.TopRow();
    bottom_ = std::max<std::int64_t>(from.Y, to.Y) + disc.BottomRow();
}

TSpan TCapsule::Row(std::int64_t y) const {
    TSpan span = EndRow(from_, y);
    const TSpan end = EndRow(to_, y);
    span.Include(end.First, end.Last);
    // Rows of a small capsule lie within its reach of small coordinates.
    const TSpan body = small_ ? BodyRow<std::int64_t>(y) : BodyRow<Int128>(y);
    span.Include(body.First, body.Last);
    return span;
}

TSpan TCapsule::EndRow(TPoint end, std::int64_t y) const {
    const std::int64_t dy = y - end.Y;
    if (dy < disc_->TopRow() || dy > disc_->BottomRow()) return {};
    const TSpan& row = disc_->Row(dy);
    return {end.X + row.First, end.X + row.Last};
}

// The body: centres P (doubled) with |cross(P - from, d)| <= reach and
// 0 <= dot(P - from, d) <= 2 |d|^2. On one row both are linear in P's x.
template <class Integer>
TSpan TCapsule::BodyRow(std::int64_t y) const {
    if (dx_ == 0 && dy_ == 0) return {};
    const Integer down = Integer(2) * y - fromY2_;
    const Integer reach = static_cast<Integer>(reach_);
    const Integer length = static_cast<Integer>(lengthSq2_);
    // cross = (X - fromX) * dy - down * dx, dot = (X - fromX) * dx + down * dy.
    const Integer crossConstant = down * dx_;
    const Integer dotConstant = down * dy_;
    Integer first = std::numeric_limits<std::int64_t>::min() / 4;
    Integer last = std::numeric_limits<std::int64_t>::max() / 4;
    Integer from, to;
    if (dy_ == 0) {
        if (crossConstant > reach || crossConstant < -reach) return {};
    } else {
        SolveLinear<Integer>(dy_, crossConstant - reach, crossConstant + reach, from, to);
        first = std::max(first, from);
        last = std::min(last, to);
    }
    if (dx_ == 0) {
        if (dotConstant < 0 || dotConstant > length) return {};
    } else {
        SolveLinear<Integer>(dx_, -dotConstant, length - dotConstant, from, to);
        first = std::max(first, from);
        last = std::min(last, to);
    }
    // first and last bound X - fromX in doubled units; pixel x has X = 2x.
    const Integer pixelFirst = CeilDiv<Integer>(first + fromX2_, 2);
    const Integer pixelLast = FloorDiv<Integer>(last + fromX2_, 2);
    if (pixelFirst > pixelLast) return {};
    return {static_cast<std::int64_t>(pixelFirst), static_cast<std::int64_t>(pixelLast)};
}

} // namespace raster
