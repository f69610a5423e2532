#pragma once

// The stroke of a wide pen along one straight segment: every pixel whose
// centre lies within half the pen width of the segment (a rectangle along the
// segment plus a disc at each end). Worked out row by row in exact integer
// arithmetic, so the rows off the bitmap cost nothing.

#include "Surface.h"
#include "WideMath.h"
#include "platform/Geometry.h"

#include <cstdint>

namespace raster {

class TCapsule {
public:
    // width is the effective pen width, at least 2.
    TCapsule(TPoint from, TPoint to, std::int32_t width);

    std::int64_t TopRow() const { return top_; }
    std::int64_t BottomRow() const { return bottom_; }
    // The stroke's pixels on row y; empty when it misses the row.
    TSpan Row(std::int64_t y) const;

private:
    TSpan BodyRow(std::int64_t y) const;

    // Doubled coordinates, so an even pen's half-pixel centre stays whole.
    std::int64_t fromX2_, fromY2_, toX2_, toY2_;
    std::int64_t dx_, dy_; // to - from, in pixels
    std::int32_t width_;
    Int128 reach_;       // floor(width * |d|): the body's half width scaled by |d|, doubled
    Int128 lengthSq2_;   // 2 |d|^2: the body's length in doubled units, scaled by |d|
    std::int64_t top_, bottom_;
};

} // namespace raster
