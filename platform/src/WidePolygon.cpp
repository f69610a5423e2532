#include "WidePolygon.h"

#include "PolygonFill.h"
#include "RasterScratch.h"
#include "StrokeRows.h"
#include "WideMath.h"

#include <algorithm>
#include <optional>

namespace raster {

namespace {

// Up to this many corners, each edge's stroke is walked on its own over all
// its rows (its bounds stay in registers) and painted as it goes; more
// corners than that take the shared scan of TStrokeRows.
constexpr std::size_t fewCorners = 16;

// Paints each edge's stroke straight onto the rows [top, bottom], edge by
// edge with its bounds in registers. The strokes are all in one colour, so
// their overlaps need no merging and their order makes no difference.
void PaintEdgeStrokes(const TSurface& surface, std::span<const TPoint> points, const TPenDisc& disc,
                      std::int64_t top, std::int64_t bottom, std::uint32_t pixel) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        TCapsule capsule(points[i], points[(i + 1) % points.size()], disc);
        const std::int64_t first = std::max(capsule.TopRow(), top);
        const std::int64_t last = std::min(capsule.BottomRow(), bottom);
        capsule.ForEachRow(first, last, [&surface, pixel](std::int64_t y, TSpan span) {
            surface.FillSpan(y, span, pixel);
        });
    }
}

// The first pixel column at or right of where each non-horizontal edge
// crosses each row of [top, bottom] (an edge holds the rows from its upper
// end to just above its lower end), clamped to the clip's columns and one
// more on either side, so that crossings outside them keep their order; up
// to one per edge and row.
struct TEdgeCrossings {
    std::int64_t top;
    std::size_t perRow;
    std::vector<std::int64_t>& columns;
    std::vector<std::uint8_t>& counts;

    std::span<std::int64_t> Row(std::int64_t y) {
        const std::size_t row = std::size_t(y - top);
        return {columns.data() + row * perRow, counts[row]};
    }
    void Add(std::int64_t y, std::int64_t column) {
        const std::size_t row = std::size_t(y - top);
        columns[row * perRow + counts[row]++] = column;
    }
};

void GatherEdgeCrossings(TPoint upper, TPoint lower, TSpan columns, std::int64_t bottom,
                         TEdgeCrossings& rows) {
    const std::int64_t low = columns.First - 1, high = columns.Last + 1;
    const std::int64_t first = std::max<std::int64_t>(upper.Y, rows.top);
    const std::int64_t last = std::min<std::int64_t>(std::int64_t(lower.Y) - 1, bottom);
    const std::int64_t dx = std::int64_t(lower.X) - upper.X;
    const std::int64_t dy = std::int64_t(lower.Y) - upper.Y;
    if (IsSmall(upper.X) && IsSmall(upper.Y) && IsSmall(lower.X) && IsSmall(lower.Y)) {
        TFloorSequence offset = CeilSequence((first - upper.Y) * dx, dx, dy);
        for (std::int64_t y = first; y <= last; ++y) {
            rows.Add(y, std::clamp<std::int64_t>(upper.X + offset.Value(), low, high));
            offset.Next();
        }
        return;
    }
    for (std::int64_t y = first; y <= last; ++y) {
        const Int128 column = upper.X + CeilDiv<Int128>(Int128(y - upper.Y) * dx, dy);
        rows.Add(y, static_cast<std::int64_t>(std::clamp<Int128>(column, low, high)));
    }
}

void GatherCrossings(std::span<const TPoint> points, TSpan columns, std::int64_t bottom,
                     TEdgeCrossings& rows) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        TPoint upper = points[i];
        TPoint lower = points[(i + 1) % points.size()];
        if (upper.Y == lower.Y) continue;
        if (upper.Y > lower.Y) std::swap(upper, lower);
        GatherEdgeCrossings(upper, lower, columns, bottom, rows);
    }
}

// Paints the inside of one row by the even-odd rule: between the first and
// second crossing, the third and fourth, and so on.
void FillInsideRow(const TSurface& surface, std::int64_t y, std::span<std::int64_t> crossings,
                   std::uint32_t pixel) {
    for (std::size_t i = 1; i < crossings.size(); ++i) {
        const std::int64_t column = crossings[i];
        std::size_t j = i;
        for (; j > 0 && crossings[j - 1] > column; --j) crossings[j] = crossings[j - 1];
        crossings[j] = column;
    }
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        surface.FillSpan(y, crossings[i], crossings[i + 1] - 1, pixel);
    }
}

void PaintFewCorners(const TSurface& surface, std::span<const TPoint> points, const TPenDisc& disc,
                     const TFigurePaint& paint, TRasterScratch& scratch) {
    std::int64_t top = INT64_MAX, bottom = INT64_MIN;
    for (const TPoint& point : points) {
        top = std::min<std::int64_t>(top, point.Y);
        bottom = std::max<std::int64_t>(bottom, point.Y);
    }
    top = std::max(top + disc.TopRow(), surface.Rows().First);
    bottom = std::min(bottom + disc.BottomRow(), surface.Rows().Last);
    if (top > bottom) return;
    // The brush goes first, row by row, and the stroke over it: each pixel
    // ends in the stroke's colour or, inside and off the stroke, in the
    // brush's.
    if (paint.Brush) {
        const std::size_t rowCount = std::size_t(bottom - top + 1);
        TEdgeCrossings crossings{top, points.size(), scratch.RowCrossings, scratch.CrossingCounts};
        scratch.CrossingCounts.assign(rowCount, 0);
        scratch.RowCrossings.resize(rowCount * points.size());
        GatherCrossings(points, surface.Columns(), bottom, crossings);
        for (std::int64_t y = top; y <= bottom; ++y)
            FillInsideRow(surface, y, crossings.Row(y), *paint.Brush);
    }
    PaintEdgeStrokes(surface, points, disc, top, bottom, paint.Pen);
}

void PaintManyCorners(const TSurface& surface, std::span<const TPoint> points, const TPenDisc& disc,
                      const TFigurePaint& paint, TRasterScratch& scratch) {
    TStrokeRows stroke(points, disc, surface.Columns(), scratch.Stroke);
    std::optional<TEvenOddScan> inside;
    if (paint.Brush) inside.emplace(points, surface.Columns(), scratch.Scan);
    const std::int64_t top = std::max(stroke.Top(), surface.Rows().First);
    const std::int64_t bottom = std::min(stroke.Bottom(), surface.Rows().Last);
    // The brush goes first and the stroke over it: each pixel ends in the
    // stroke's colour or, inside and off the stroke, in the brush's.
    for (std::int64_t y = top; y <= bottom; ++y) {
        if (inside) {
            scratch.Inside.clear();
            inside->Row(y, scratch.Inside);
            for (const TSpan& span : scratch.Inside) surface.FillSpan(y, span, *paint.Brush);
        }
        stroke.Row(y, scratch.Spans);
        for (const TSpan& span : scratch.Spans) surface.FillSpan(y, span, paint.Pen);
    }
}

}  // namespace

void PaintWidePolygon(const TSurface& surface, std::span<const TPoint> points, std::int32_t width,
                      const TFigurePaint& paint, TRasterScratch& scratch) {
    const TPenDisc disc(width, scratch.DiscRowsFor(width));
    if (points.size() <= fewCorners)
        PaintFewCorners(surface, points, disc, paint, scratch);
    else
        PaintManyCorners(surface, points, disc, paint, scratch);
}

}  // namespace raster
