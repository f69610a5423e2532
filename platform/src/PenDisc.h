#pragma once

// The footprint of a wide pen: a disc of the pen's width around a pixel.
// An odd width w is centred on the pixel and spans w pixels each way; an even
// width cannot be, so its disc is centred half a pixel up and left of it and
// still spans exactly w pixels. A pixel (x, y) of the disc around (0, 0)
// satisfies (2x + p)^2 + (2y + p)^2 <= w^2, p = 1 for even w, 0 for odd.

#include "Surface.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace raster {

// Pens wider than this draw as this wide: it covers any bitmap the editor
// makes, and it keeps the work of one stroke bounded.
inline constexpr std::int32_t maxPenWidth = 4096;

inline std::int32_t EffectivePenWidth(std::int32_t width) {
    return std::clamp(width, 1, maxPenWidth);
}

// The rows of the last disc made, kept from call to call: a drawing mostly
// repeats a few pen widths, and a stroke allocates nothing.
struct TDiscRows {
    std::int32_t Width = 0;  // the width Rows were made for; 0 for none yet
    std::vector<TSpan> Rows;
};

class TPenDisc {
public:
    // rows is a buffer this disc fills, or finds already filled for this width.
    TPenDisc(std::int32_t width, TDiscRows& rows);

    std::int32_t Width() const { return width_; }
    // Doubled-coordinate offset of the disc centre from the pixel it belongs to.
    std::int32_t CentreShift() const { return shift_; }
    std::int64_t TopRow() const { return top_; }
    std::int64_t BottomRow() const { return top_ + std::int64_t(rows_.Rows.size()) - 1; }
    // The disc's pixels on row offset dy from its centre pixel, dy within
    // [TopRow(), BottomRow()], as offsets from the centre column.
    const TSpan& Row(std::int64_t dy) const { return rows_.Rows[std::size_t(dy - top_)]; }

private:
    std::int32_t width_;
    std::int32_t shift_;
    std::int64_t top_;
    TDiscRows& rows_;
};

// The row of a disc of the given width around a point whose doubled
// coordinates are (centreX2, centreY2), on pixel row y; empty when the disc
// misses the row. Used where the centre lies anywhere in the 32-bit range.
TSpan DiscRow(std::int64_t centreX2, std::int64_t centreY2, std::int32_t width, std::int64_t y);

}  // namespace raster
