#pragma once

// Paints a box-shaped figure (rectangle, ellipse) described row by row: on
// each row its 1-pixel outline is a left run and a right run (which may meet),
// and its interior lies between them. A 1-pixel pen paints the runs; a wider
// pen paints the union of its disc around every outline pixel. The brush then
// fills the interior that the stroke leaves.
//
// An Outline provides:
//   std::int64_t Top(), Bottom()          rows of the 1-pixel outline
//   void Prepare(first, last)             the rows about to be asked for
//   TRowRuns Runs(y)                      outline runs of row y in [Top, Bottom]
//   TSpan Interior(y)                     interior of row y (empty outside)

#include "PenDisc.h"
#include "SpanPaint.h"
#include "Surface.h"
#include "WideMath.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace raster {

// The outline pixels of one row: the left arc and the right arc, each one run.
struct TRowRuns {
    TSpan Left;
    TSpan Right;
};

// What one outlined figure is painted with; Brush is empty for a clear brush.
struct TFigurePaint {
    std::uint32_t Pen;
    std::optional<std::uint32_t> Brush;
};

template <class Outline>
void PaintThinOutline(const TSurface& surface, Outline& outline, const TFigurePaint& paint) {
    const std::int64_t first = std::max(outline.Top(), surface.Rows().First);
    const std::int64_t last = std::min(outline.Bottom(), surface.Rows().Last);
    if (first > last) return;
    outline.Prepare(first, last);
    for (std::int64_t y = first; y <= last; ++y) {
        const TRowRuns runs = outline.Runs(y);
        surface.FillSpan(y, runs.Left, paint.Pen);
        surface.FillSpan(y, runs.Right, paint.Pen);
        if (paint.Brush) surface.FillSpan(y, outline.Interior(y), *paint.Brush);
    }
}

// The stroke of one row from its two runs: one span when they meet, else two.
inline std::size_t JoinStrokeRuns(TSpan left, TSpan right, std::array<TSpan, 2>& stroke) {
    // The left arc's stroke never starts right of the right arc's.
    if (left.Empty() || right.Empty() || right.First <= left.Last + 1) {
        left.Include(right.First, right.Last);
        stroke[0] = left;
        return left.Empty() ? 0 : 1;
    }
    stroke = {left, right};
    return 2;
}

// The stroke on row y: the left arc's discs and the right arc's discs, one
// run each (the discs along a connected arc overlap), merged when they meet.
// Outline runs and disc rows are never empty, so each run is the plain
// minimum and maximum over the outline rows the disc reaches from y.
template <class Outline>
std::size_t WideStrokeRow(const Outline& outline, const TPenDisc& disc, std::int64_t y,
                          std::array<TSpan, 2>& stroke) {
    const std::int64_t firstSource = std::max(outline.Top(), y - disc.BottomRow());
    const std::int64_t lastSource = std::min(outline.Bottom(), y - disc.TopRow());
    if (firstSource > lastSource) return 0;
    TSpan left{INT64_MAX, INT64_MIN}, right{INT64_MAX, INT64_MIN};
    for (std::int64_t source = firstSource; source <= lastSource; ++source) {
        const TSpan& reach = disc.Row(y - source);
        const TRowRuns runs = outline.Runs(source);
        left.First = std::min(left.First, runs.Left.First + reach.First);
        left.Last = std::max(left.Last, runs.Left.Last + reach.Last);
        right.First = std::min(right.First, runs.Right.First + reach.First);
        right.Last = std::max(right.Last, runs.Right.Last + reach.Last);
    }
    return JoinStrokeRuns(left, right, stroke);
}

// The spans one row of a figure paints, each with its colour, clipped to
// the clip's columns: the stroke's runs and the pieces of the interior they
// leave.
class TRowPaint {
public:
    explicit TRowPaint(TSpan columns) : columns_(columns) {}

    void Add(TSpan span, std::uint32_t pixel) {
        span = span.Within(columns_);
        if (span.Empty()) return;
        spans_[count_] = span;
        pixels_[count_++] = pixel;
    }
    void Paint(const TSurface& surface, std::int64_t y) const {
        std::uint32_t* row = surface.Row(y);
        for (std::size_t i = 0; i < count_; ++i) {
            FillPixels(row + spans_[i].First, spans_[i].Last - spans_[i].First + 1, pixels_[i]);
        }
    }

private:
    TSpan columns_;
    // Two stroke runs and at most three pieces of the interior.
    std::array<TSpan, 5> spans_;
    std::array<std::uint32_t, 5> pixels_;
    std::size_t count_ = 0;
};

template <class Outline>
TRowPaint WideOutlineRow(const Outline& outline, const TPenDisc& disc, const TFigurePaint& paint,
                         std::int64_t y, TSpan columns) {
    TRowPaint row(columns);
    std::array<TSpan, 2> stroke;
    const std::size_t count = WideStrokeRow(outline, disc, y, stroke);
    for (std::size_t i = 0; i < count; ++i) row.Add(stroke[i], paint.Pen);
    if (paint.Brush && y >= outline.Top() && y <= outline.Bottom()) {
        ForEachUncovered(outline.Interior(y), std::span(stroke.data(), count),
                         [&row, &paint](TSpan piece) { row.Add(piece, *paint.Brush); });
    }
    return row;
}

// The last row from y on that paints as row y does; most outlines change
// from row to row.
template <class Outline>
std::int64_t SameRowsThrough(const Outline&, const TPenDisc&, std::int64_t y) {
    return y;
}

// Where rows y and sum - y of a figure paint alike (its outline and the
// pen's disc both symmetric top to bottom), sum; otherwise none. Most
// figures are not known to be.
template <class Outline>
std::optional<std::int64_t> MirrorRowSum(const Outline&, const TPenDisc&, const TFigurePaint&) {
    return std::nullopt;
}

// Rows [first, last] (a range within the clip), each worked out once and
// painted, with runs of identical rows painted from one.
template <class Outline>
void PaintWideRows(const TSurface& surface, Outline& outline, const TPenDisc& disc,
                   const TFigurePaint& paint, std::int64_t first, std::int64_t last) {
    outline.Prepare(std::max(outline.Top(), first - disc.BottomRow()),
                    std::min(outline.Bottom(), last - disc.TopRow()));
    for (std::int64_t y = first; y <= last; ++y) {
        const TRowPaint row = WideOutlineRow(outline, disc, paint, y, surface.Columns());
        const std::int64_t through = std::min(last, SameRowsThrough(outline, disc, y));
        for (; y < through; ++y) row.Paint(surface, y);
        row.Paint(surface, y);
    }
}

// The shown rows [first, last] of a figure whose rows y and sum - y paint
// alike: the upper half of what shows or mirrors onto it is worked out, and
// each row painted where it and its twin show. Returns false, painting
// nothing, when those rows do not form one range.
template <class Outline>
bool PaintMirroredRows(const TSurface& surface, Outline& outline, const TPenDisc& disc,
                       const TFigurePaint& paint, std::int64_t first, std::int64_t last,
                       std::int64_t sum) {
    const std::int64_t middle = FloorDiv<std::int64_t>(sum, 2);  // y <= sum - y
    // Shown upper rows, and the upper twins of shown lower rows.
    const std::int64_t from = std::min(first, sum - last);
    const std::int64_t to = std::min(middle, std::max(last, sum - first));
    if (to - from > 2 * (last - first) + 2) return false;
    outline.Prepare(std::max(outline.Top(), from - disc.BottomRow()),
                    std::min(outline.Bottom(), to - disc.TopRow()));
    for (std::int64_t y = from; y <= to; ++y) {
        const std::int64_t twin = sum - y;
        const bool shows = y >= first && y <= last;
        const bool twinShows = twin != y && twin >= first && twin <= last;
        if (!shows && !twinShows) continue;
        const TRowPaint row = WideOutlineRow(outline, disc, paint, y, surface.Columns());
        if (shows) row.Paint(surface, y);
        if (twinShows) row.Paint(surface, twin);
    }
    return true;
}

template <class Outline>
void PaintWideOutline(const TSurface& surface, Outline& outline, const TPenDisc& disc,
                      const TFigurePaint& paint) {
    const std::int64_t first = std::max(outline.Top() + disc.TopRow(), surface.Rows().First);
    const std::int64_t last = std::min(outline.Bottom() + disc.BottomRow(), surface.Rows().Last);
    if (first > last) return;
    const std::optional<std::int64_t> sum = MirrorRowSum(outline, disc, paint);
    if (sum && PaintMirroredRows(surface, outline, disc, paint, first, last, *sum)) return;
    PaintWideRows(surface, outline, disc, paint, first, last);
}

}  // namespace raster
