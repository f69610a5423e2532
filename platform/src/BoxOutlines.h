#pragma once

// The outlines of the two box figures, row by row (see OutlinePaint.h). Both
// take a box already sorted: left < right, top < bottom, right and bottom
// excluded.

#include "OutlinePaint.h"
#include "Surface.h"

#include <array>
#include <cstdint>
#include <optional>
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
    std::int64_t LeftColumn() const { return box_.Left; }
    std::int64_t RightColumn() const { return box_.Right - 1; }
    void Prepare(std::int64_t, std::int64_t) {}
    TRowRuns Runs(std::int64_t y) const;
    TSpan Interior(std::int64_t y) const;

private:
    TBox box_;
};

// The wide stroke of a rectangle's row, as the general WideStrokeRow finds it
// but without visiting every outline row the disc reaches: along a side the
// runs are one column, and the disc's rows are nested (widest at its centre),
// so the side's stroke is the widest disc row it reaches.
std::size_t WideStrokeRow(const TRectangleOutline& outline, const TPenDisc& disc, std::int64_t y,
                          std::array<TSpan, 2>& stroke);

// Away from the top and bottom sides, by more than the disc reaches, every
// row of a rectangle's wide stroke and interior is the same.
std::int64_t SameRowsThrough(const TRectangleOutline& outline, const TPenDisc& disc,
                             std::int64_t y);

class TEllipseOutline;

// The wide stroke of an ellipse's row: the left arc's run as the general
// WideStrokeRow finds it, and the right arc's as its mirror image, the two
// arcs being mirror images of each other (an even pen's disc mirrors onto
// itself one pixel to the right).
std::size_t WideStrokeRow(const TEllipseOutline& outline, const TPenDisc& disc, std::int64_t y,
                          std::array<TSpan, 2>& stroke);

// The ellipse's outline is symmetric top to bottom, rows y and Top + Bottom
// - y alike. An odd pen's disc is too, so rows y and Top + Bottom - y of the
// wide stroke and interior are the same. An even pen's disc mirrors onto
// itself one row up (its rows dy and -1 - dy are alike), so its stroke rows
// y and Top + Bottom - 1 - y are the same; the interior is not, so that
// holds only for a clear brush.
std::optional<std::int64_t> MirrorRowSum(const TEllipseOutline& outline, const TPenDisc& disc,
                                         const TFigurePaint& paint);

// An ellipse whose outline touches all four sides of the box, at least 3 by
// 3. One quadrant is worked out (semi-axes a = (width-1)/2, b = (height-1)/2
// whole) and mirrored; for an even side the two halves sit one pixel apart.
// A quadrant pixel (x, y) is inside when its centre lies inside the ellipse
// with semi-axes a + 1/2 and b + 1/2; the outline is every inside pixel with
// an outside neighbour to the right or above, which gives a thin 8-connected
// curve exactly mirrored about both axes.
class TEllipseOutline {
public:
    // rows and widths are buffers the outline fills.
    TEllipseOutline(const TBox& box, std::vector<TRowRuns>& rows,
                    std::vector<std::int64_t>& widths);
    std::int64_t Top() const { return box_.Top; }
    std::int64_t Bottom() const { return box_.Bottom - 1; }
    void Prepare(std::int64_t first, std::int64_t last);
    TRowRuns Runs(std::int64_t y) const { return rows_[std::size_t(y - firstPrepared_)]; }
    TSpan Interior(std::int64_t y) const {
        const TRowRuns runs = Runs(y);
        return {runs.Left.Last + 1, runs.Right.First - 1};
    }
    // The arcs are mirror images: column x of one is MirrorSum() - x of the other.
    std::int64_t MirrorSum() const { return box_.Left + box_.Right - 1; }

private:
    std::int64_t QuadrantRow(std::int64_t y) const;
    std::int64_t HalfWidth(std::int64_t quadrantRow) const;
    std::int64_t KeptHalfWidth(std::int64_t quadrantRow);
    TRowRuns Compute(std::int64_t y);
    void PrepareSmall(std::int64_t first, std::int64_t last);
    TRowRuns RunsOfWidths(std::int64_t outer, std::int64_t next) const;

    TBox box_;
    std::int64_t semiX_, semiY_;
    std::vector<TRowRuns>& rows_;
    std::vector<std::int64_t>& widths_;  // half widths by quadrant row, for PrepareSmall
    std::int64_t firstPrepared_ = 0;
    // The last two half widths worked out: neighbouring rows share one.
    std::array<std::int64_t, 2> keptRows_{-1, -1}, keptWidths_{};
    std::size_t nextKept_ = 0;
};

}  // namespace raster
