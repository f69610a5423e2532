/*
 * Works out a round pen's pixel rows: the constructor fills the caller's row buffer with one
 * DiscRow span per row offset, or reuses it when its width already matches.
 */
#include "PenDisc.h"

#include "WideMath.h"

#include <algorithm>

namespace raster {

TPenDisc::TPenDisc(std::int32_t width, TDiscRows& rows)
    : width_(EffectivePenWidth(width)), shift_(width_ % 2 == 0 ? 1 : 0), rows_(rows) {
    // Width 2 has shift 1, so its rows run from ceil(-3 / 2) = -1 to floor(1 / 2) = 0.
    top_ = static_cast<std::int64_t>(CeilDiv<std::int64_t>(-width_ - shift_, 2));
    if (rows_.Width == width_) return;
    const std::int64_t bottom =
        static_cast<std::int64_t>(FloorDiv<std::int64_t>(width_ - shift_, 2));
    rows_.Rows.clear();
    for (std::int64_t dy = top_; dy <= bottom; ++dy) {
        rows_.Rows.push_back(DiscRow(-shift_, -shift_, width_, dy));
    }
    rows_.Width = width_;
}

TSpan DiscRow(std::int64_t centreX2, std::int64_t centreY2, std::int32_t width, std::int64_t y) {
    const Int128 across = Int128(2) * y - centreY2;
    // Doubled coordinates keep half-pixel centres whole, and 128 bits hold their squares.
    const Int128 reach = Int128(width) * width - across * across;
    if (reach < 0) return {};
    const auto half = static_cast<std::int64_t>(ISqrt(static_cast<UInt128>(reach)));
    return {static_cast<std::int64_t>(CeilDiv<Int128>(Int128(centreX2) - half, 2)),
            static_cast<std::int64_t>(FloorDiv<Int128>(Int128(centreX2) + half, 2))};
}

}  // namespace raster
