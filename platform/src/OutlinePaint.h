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
    const std::int64_t first = std::max<std::int64_t>(outline.Top(), 0);
    const std::int64_t last = std::min<std::int64_t>(outline.Bottom(), surface.Height() - 1);
    if (first > last) return;
    outline.Prepare(first, last);
    for (std::int64_t y = first; y <= last; ++y) {
        const TRowRuns runs = outline.Runs(y);
        surface.FillSpan(y, runs.Left, paint.Pen);
        surface.FillSpan(y, runs.Right, paint.Pen);
        if (paint.Brush) surface.FillSpan(y, outline.Interior(y), *paint.Brush);
    }
}

// The stroke on row y: the left arc's discs and the right arc's discs, one
// run each (the discs along a connected arc overlap), merged when they meet.
template <class Outline>
std::size_t WideStrokeRow(const Outline& outline, const TPenDisc& disc, std::int64_t y,
                          std::array<TSpan, 2>& stroke) {
    const std::int64_t firstSource = std::max(outline.Top(), y - disc.BottomRow());
    const std::int64_t lastSource = std::min(outline.Bottom(), y - disc.TopRow());
    TSpan left, right;
    for (std::int64_t source = firstSource; source <= lastSource; ++source) {
        const TSpan& reach = disc.Row(y - source);
        const TRowRuns runs = outline.Runs(source);
        if (!runs.Left.Empty())
            left.Include(runs.Left.First + reach.First, runs.Left.Last + reach.Last);
        if (!runs.Right.Empty())
            right.Include(runs.Right.First + reach.First, runs.Right.Last + reach.Last);
    }
    // The left arc's stroke never starts right of the right arc's.
    if (left.Empty() || right.Empty() || right.First <= left.Last + 1) {
        left.Include(right.First, right.Last);
        stroke[0] = left;
        return left.Empty() ? 0 : 1;
    }
    stroke = {left, right};
    return 2;
}

template <class Outline>
void PaintWideOutline(const TSurface& surface, Outline& outline, const TPenDisc& disc,
                      const TFigurePaint& paint) {
    const std::int64_t first = std::max<std::int64_t>(outline.Top() + disc.TopRow(), 0);
    const std::int64_t last =
        std::min<std::int64_t>(outline.Bottom() + disc.BottomRow(), surface.Height() - 1);
    if (first > last) return;
    outline.Prepare(std::max(outline.Top(), first - disc.BottomRow()),
                    std::min(outline.Bottom(), last - disc.TopRow()));
    std::array<TSpan, 2> stroke;
    for (std::int64_t y = first; y <= last; ++y) {
        const std::size_t count = WideStrokeRow(outline, disc, y, stroke);
        for (std::size_t i = 0; i < count; ++i) surface.FillSpan(y, stroke[i], paint.Pen);
        if (paint.Brush && y >= outline.Top() && y <= outline.Bottom()) {
            FillUncovered(surface, y, outline.Interior(y), std::span(stroke.data(), count),
                          *paint.Brush);
        }
    }
}

}  // namespace raster
