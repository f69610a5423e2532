#pragma once

// The outlines of the two box figures, row by row (see OutlinePaint.h). Both
// take a box already sorted: left < right, top < bottom, right and bottom
// excluded.

#include "OutlinePaint.h"
#include "Surface.h"

#include <cstdint>
#include <vector>

namespace raster {

struct TBox {
    std::int64_t Left, Top, Right, Bottom;
};

// Columns Left and Right-1, rows Top and Bottom-1.
class TRectangleOutline {
public:
    explicit TRectangleOutline(const TBox& box) : box_(box) {}
    std::int64_t Top() const { return box_.Top; }
    std::int64_t Bottom() const { return box_.Bottom - 1; }
    void Prepare(std::int64_t, std::int64_t) {}
    TRowRuns Runs(std::int64_t y) const;
    TSpan Interior(std::int64_t y) const;

private:
    TBox box_;
};

// An ellipse whose outline touches all four sides of the box, at least 3 by
// 3. One quadrant is worked out (semi-axes a = (width-1)/2, b = (height-1)/2
// whole) and mirrored; for an even side the two halves sit one pixel apart.
// A quadrant pixel (x, y) is inside when its centre lies inside the ellipse
// with semi-axes a + 1/2 and b + 1/2; the outline is every inside pixel with
// an outside neighbour to the right or above, which gives a thin 8-connected
// curve exactly mirrored about both axes.
class TEllipseOutline {
public:
    TEllipseOutline(const TBox& box, std::vector<TRowRuns>& rows);
    std::int64_t Top() const { return box_.Top; }
    std::int64_t Bottom() const { return box_.Bottom - 1; }
    void Prepare(std::int64_t first, std::int64_t last);
    TRowRuns Runs(std::int64_t y) const { return rows_[std::size_t(y - firstPrepared_)]; }
    TSpan Interior(std::int64_t y) const;

private:
    std::int64_t QuadrantRow(std::int64_t y) const;
    std::int64_t HalfWidth(std::int64_t quadrantRow) const;
    TRowRuns Compute(std::int64_t y) const;

    TBox box_;
    std::int64_t semiX_, semiY_;
    std::vector<TRowRuns>& rows_;
    std::int64_t firstPrepared_ = 0;
};

}  // namespace raster
