/*
 * Paints a closed polygon one row at a time from two masks, one for the inside and one for a wide
 * pen, with the pen winning where both are set. The inside follows the even-odd rule, from the
 * sorted columns where edges cross the row. A wide stroke is the union of one capsule per edge,
 * while a one-pixel outline is drawn afterwards with the canvas's own lines. Throughout, the last
 * point joins back to the first.
 */
#include "PlainPolygon.h"

#include "Capsule.h"
#include "PenDisc.h"
#include "WideMath.h"

#include <algorithm>
#include <vector>

using namespace raster;

namespace {

// The first column at or right of each edge's crossing of row y, clamped to
// [-1, width], sorted; an edge holds the rows [upper, lower).
std::vector<std::int64_t> Crossings(std::span<const TPoint> points, std::int64_t y,
                                    std::int64_t width) {
    std::vector<std::int64_t> crossings;
    for (std::size_t i = 0; i < points.size(); ++i) {
        TPoint upper = points[i];
        TPoint lower = points[(i + 1) % points.size()];
        if (upper.Y > lower.Y) std::swap(upper, lower);
        // The lower row is left out so that a vertex between two descending edges counts once.
        // Horizontal edges hold no row at all, and a closed ring therefore gives an even number of
        // crossings.
        if (y < upper.Y || y >= lower.Y) continue;
        const Int128 dx = Int128(lower.X) - upper.X;
        const Int128 dy = Int128(lower.Y) - upper.Y;
        // The edge from (0, 0) to (3, 2) crosses row 1 at 1.5, which gives column 2. The product
        // can pass 64 bits with far-off points, hence Int128.
        const Int128 column = upper.X + CeilDiv<Int128>((y - upper.Y) * dx, dy);
        // Crossings beyond the bitmap are clamped, not dropped, since losing one would break the
        // pairing in InsideRow.
        crossings.push_back(std::int64_t(std::clamp<Int128>(column, -1, width)));
    }
    std::sort(crossings.begin(), crossings.end());
    return crossings;
}

std::vector<bool> InsideRow(std::span<const TPoint> points, std::int64_t y, std::int64_t width) {
    std::vector<bool> inside(std::size_t(width), false);
    const std::vector<std::int64_t> crossings = Crossings(points, y, width);
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        // The right crossing is excluded: the pair 2 and 5 fills columns 2, 3 and 4.
        for (std::int64_t x = std::max<std::int64_t>(crossings[i], 0); x < crossings[i + 1]; ++x) {
            inside[std::size_t(x)] = true;
        }
    }
    return inside;
}

std::vector<bool> StrokeRow(std::vector<TCapsule>& capsules, std::int64_t y, std::int64_t width) {
    std::vector<bool> stroke(std::size_t(width), false);
    for (TCapsule& capsule : capsules) {
        if (y < capsule.TopRow() || y > capsule.BottomRow()) continue;
        const TSpan span = capsule.Row(y);
        for (std::int64_t x = std::max<std::int64_t>(span.First, 0);
             x <= std::min(span.Last, width - 1); ++x) {
            stroke[std::size_t(x)] = true;
        }
    }
    return stroke;
}

void ThinOutline(TCanvas& canvas, std::span<const TPoint> points, TColor pen) {
    canvas.Pen = {pen, 1};
    canvas.MoveTo(points[0].X, points[0].Y);
    // Runs up to points.size() to draw the closing edge. LineTo omits its end pixel, which the
    // next edge lights as its start.
    for (std::size_t i = 1; i <= points.size(); ++i) {
        const TPoint to = points[i % points.size()];
        canvas.LineTo(to.X, to.Y);
    }
    const bool oneSpot = std::all_of(points.begin(), points.end(),
                                     [&](const TPoint& point) { return point == points[0]; });
    // When all points coincide, every line has zero length and lights nothing, so the pixel is set
    // directly.
    if (oneSpot) canvas.SetPixel(points[0].X, points[0].Y, pen);
}

}  // namespace

void PlainPolygon(TBitmap& bitmap, std::span<const TPoint> points, int penWidth, TColor pen,
                  std::optional<TColor> brush) {
    if (points.empty()) return;
    const std::int64_t width = bitmap.Width();
    const std::int32_t effective = EffectivePenWidth(penWidth);
    TDiscRows discRows;
    // At least 2, because the disc is built even for a thin pen, whose capsules are then never
    // asked for a row.
    const TPenDisc disc(std::max(effective, 2), discRows);
    std::vector<TCapsule> capsules;
    for (std::size_t i = 0; i < points.size(); ++i) {
        capsules.emplace_back(points[i], points[(i + 1) % points.size()], disc);
    }
    for (int y = 0; y < bitmap.Height(); ++y) {
        const std::vector<bool> inside = InsideRow(points, y, width);
        std::vector<bool> stroke(std::size_t(width), false);
        if (effective > 1) stroke = StrokeRow(capsules, y, width);
        for (int x = 0; x < width; ++x) {
            if (stroke[std::size_t(x)])
                bitmap.ScanLine(y)[x] = ColorToPixel(pen);
            else if (brush && inside[std::size_t(x)])
                bitmap.ScanLine(y)[x] = ColorToPixel(*brush);
        }
    }
    // Has to follow the fill, or the brush would cover the outline. It also leaves the canvas with
    // this pen set.
    if (effective == 1) ThinOutline(bitmap.Canvas(), points, pen);
}
