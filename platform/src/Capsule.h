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

#include <algorithm>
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
    TSpan Row(std::int64_t y) {
        // Rows of a small capsule lie within its reach of small coordinates.
        TSpan span = small_ ? SmallBodyRow(y) : BodyRow(y);
        IncludeEnd(from_, y, span);
        IncludeEnd(to_, y, span);
        return span;
    }

    // Calls visit(y, span) for every row y in [first, last] with the
    // stroke's pixels on it (span may be empty), as Row(y) gives them. A
    // slanted small capsule keeps its bounds in registers from row to row.
    template <class Visit>
    void ForEachRow(std::int64_t first, std::int64_t last, Visit visit) {
        if (!small_ || dx_ == 0 || dy_ == 0 || first > last) {
            for (std::int64_t y = first; y <= last; ++y) visit(y, Row(y));
            return;
        }
        StartSequences(first);
        TFloorSequence crossFirst = crossFirst_, crossLast = crossLast_;
        TFloorSequence dotFirst = dotFirst_, dotLast = dotLast_;
        for (std::int64_t y = first; y <= last; ++y) {
            const std::int64_t bodyFirst = std::max(crossFirst.Value(), dotFirst.Value());
            const std::int64_t bodyLast = std::min(crossLast.Value(), dotLast.Value());
            crossFirst.Next();
            crossLast.Next();
            dotFirst.Next();
            dotLast.Next();
            // X = 2x: the pixels run from ceil((first + fromX2) / 2) to floor((last + fromX2) / 2).
            TSpan span{(bodyFirst + fromX2_ + 1) >> 1, (bodyLast + fromX2_) >> 1};
            if (span.Empty()) span = {};
            IncludeEnd(from_, y, span);
            IncludeEnd(to_, y, span);
            visit(y, span);
        }
        nextRow_ = INT64_MIN;
    }

private:
    // Adds the disc around an end to span, on the rows the disc reaches.
    void IncludeEnd(TPoint end, std::int64_t y, TSpan& span) const {
        const std::int64_t dy = y - end.Y;
        if (dy < disc_->TopRow() || dy > disc_->BottomRow()) return;
        const TSpan& row = disc_->Row(dy);
        span.Include(end.X + row.First, end.X + row.Last);
    }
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
