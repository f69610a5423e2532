#include "Capsule.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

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

}  // namespace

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

TSpan TCapsule::Row(std::int64_t y) {
    TSpan span = EndRow(from_, y);
    const TSpan end = EndRow(to_, y);
    span.Include(end.First, end.Last);
    // Rows of a small capsule lie within its reach of small coordinates.
    const TSpan body = small_ ? SmallBodyRow(y) : BodyRow(y);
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
TSpan TCapsule::BodyRow(std::int64_t y) const {
    if (dx_ == 0 && dy_ == 0) return {};
    const Int128 down = Int128(2) * y - fromY2_;
    const Int128 reach = static_cast<Int128>(reach_);
    const Int128 length = static_cast<Int128>(lengthSq2_);
    // cross = (X - fromX) * dy - down * dx, dot = (X - fromX) * dx + down * dy.
    const Int128 crossConstant = down * dx_;
    const Int128 dotConstant = down * dy_;
    Int128 first = std::numeric_limits<std::int64_t>::min() / 4;
    Int128 last = std::numeric_limits<std::int64_t>::max() / 4;
    Int128 from, to;
    if (dy_ == 0) {
        if (crossConstant > reach || crossConstant < -reach) return {};
    } else {
        SolveLinear(Int128(dy_), crossConstant - reach, crossConstant + reach, from, to);
        first = std::max(first, from);
        last = std::min(last, to);
    }
    if (dx_ == 0) {
        if (dotConstant < 0 || dotConstant > length) return {};
    } else {
        SolveLinear(Int128(dx_), -dotConstant, length - dotConstant, from, to);
        first = std::max(first, from);
        last = std::min(last, to);
    }
    // first and last bound X - fromX in doubled units; pixel x has X = 2x.
    const Int128 pixelFirst = CeilDiv<Int128>(first + fromX2_, 2);
    const Int128 pixelLast = FloorDiv<Int128>(last + fromX2_, 2);
    if (pixelFirst > pixelLast) return {};
    return {static_cast<std::int64_t>(pixelFirst), static_cast<std::int64_t>(pixelLast)};
}

// The same bounds as BodyRow, followed from row to row by addition: on each
// row the distance allows (X - fromX) * |dy| within [crossLow, crossHigh] and
// the length allows (X - fromX) * |dx| within [dotLow, dotHigh], all four
// linear in the row.
void TCapsule::StartSequences(std::int64_t y) {
    const std::int64_t down = 2 * y - fromY2_;
    const auto reach = static_cast<std::int64_t>(reach_);
    const auto length = static_cast<std::int64_t>(lengthSq2_);
    if (dy_ != 0) {
        const std::int64_t sign = dy_ > 0 ? 1 : -1;
        const std::int64_t centre = sign * dx_ * down;
        crossFirst_ = CeilSequence(centre - reach, 2 * sign * dx_, sign * dy_);
        crossLast_ = TFloorSequence(centre + reach, 2 * sign * dx_, sign * dy_);
    }
    if (dx_ != 0) {
        const std::int64_t sign = dx_ > 0 ? 1 : -1;
        const std::int64_t base = -sign * dy_ * down;
        dotFirst_ = CeilSequence(base - (sign < 0 ? length : 0), -2 * sign * dy_, sign * dx_);
        dotLast_ = TFloorSequence(base + (sign > 0 ? length : 0), -2 * sign * dy_, sign * dx_);
    }
}

TSpan TCapsule::SmallBodyRow(std::int64_t y) {
    if (dx_ == 0 && dy_ == 0) return {};
    if (y != nextRow_) StartSequences(y);
    nextRow_ = y + 1;
    const std::int64_t down = 2 * y - fromY2_;
    std::int64_t first = std::numeric_limits<std::int64_t>::min() / 4;
    std::int64_t last = std::numeric_limits<std::int64_t>::max() / 4;
    bool crosses = true;
    if (dy_ == 0) {
        crosses = std::abs(down * dx_) <= static_cast<std::int64_t>(reach_);
    } else {
        first = crossFirst_.Value();
        last = crossLast_.Value();
        crossFirst_.Next();
        crossLast_.Next();
    }
    if (dx_ == 0) {
        crosses = crosses && down * dy_ >= 0 && down * dy_ <= static_cast<std::int64_t>(lengthSq2_);
    } else {
        first = std::max(first, dotFirst_.Value());
        last = std::min(last, dotLast_.Value());
        dotFirst_.Next();
        dotLast_.Next();
    }
    // X = 2x: the pixels run from ceil((first + fromX2) / 2) to floor((last + fromX2) / 2).
    const std::int64_t pixelFirst = (first + fromX2_ + 1) >> 1;
    const std::int64_t pixelLast = (last + fromX2_) >> 1;
    if (!crosses || pixelFirst > pixelLast) return {};
    return {pixelFirst, pixelLast};
}

}  // namespace raster
