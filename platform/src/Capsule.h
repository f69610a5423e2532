#pragma once

// The stroke of a wide pen along one straight segment: every pixel whose
// centre lies within half the pen width of the segment (a rectangle along the
// segment plus the pen's disc at each end). Worked out row by row in exact
// integer arithmetic, so the rows off the bitmap cost nothing.

#include "FloorSequence.h"
#include "PenDisc.h"
#include "Surface.h"
#include "WideMath.h"
#include "platform/Geometry.h"

#include <cstdint>

namespace raster {

class TCapsule {
public:
    // disc is the pen's footprint (at least 2 wide); it must outlive the capsule.
    TCapsule(TPoint from, TPoint to, const TPenDisc& disc);

    std::int64_t TopRow() const { return top_; }
    std::int64_t BottomRow() const { return bottom_; }
    // The stroke's pixels on row y; empty when it misses the row. Asking for
    // the rows in order, one after another, is the cheap way.
    TSpan Row(std::int64_t y);

private:
    TSpan EndRow(TPoint end, std::int64_t y) const;
    TSpan BodyRow(std::int64_t y) const;
    TSpan SmallBodyRow(std::int64_t y);
    void StartSequences(std::int64_t y);

    TPoint from_, to_;
    const TPenDisc* disc_;
    // Doubled coordinates of the segment's ends, so an even pen's half-pixel
    // centre stays whole.
    std::int64_t fromX2_, fromY2_;
    std::int64_t dx_, dy_;  // to - from, in pixels
    Int128 reach_;          // floor(width * |d|): the body's half width, doubled, times |d|
    Int128 lengthSq2_;      // 2 |d|^2: the body's doubled length times |d|
    bool small_;            // every product fits in 64 bits
    std::int64_t top_, bottom_;
    // For a small capsule, the body's bounds on the next row: the whole values
    // of X - fromX (doubled) allowed by the distance and by the length.
    std::int64_t nextRow_ = INT64_MIN;
    TFloorSequence crossFirst_, crossLast_, dotFirst_, dotLast_;
};

}  // namespace raster
