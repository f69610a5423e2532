// Rectangle, Ellipse and Polygon: outline with the pen, inside with the brush;
// FillPolygon: a solid figure in one colour.

#include "BoxOutlines.h"
#include "OutlinePaint.h"
#include "PenDisc.h"
#include "PolygonFill.h"
#include "RasterScratch.h"
#include "ThinLine.h"
#include "WidePolygon.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <algorithm>

using namespace raster;

namespace {

// Accepts the corners in either order and returns a half-open box: Right and Bottom are one past
// the last pixel, so corners 3 and 7 on an axis cover pixels 3 to 6.
TBox SortedBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

bool IsSinglePixel(const TBox& box) {
    return box.Right - box.Left == 1 && box.Bottom - box.Top == 1;
}

TFigurePaint FigurePaint(const TPen& pen, const TBrush& brush) {
    TFigurePaint paint{ColorToPixel(pen.Color), std::nullopt};
    // Any style other than bsSolid leaves Brush empty, and the painters then get no colour for the
    // inside.
    if (brush.Style() == bsSolid) paint.Brush = ColorToPixel(brush.Color());
    return paint;
}

template <class Outline>
void PaintFigure(const TSurface& surface, Outline& outline, const TPen& pen,
                 const TFigurePaint& paint, TRasterScratch& scratch) {
    const std::int32_t width = EffectivePenWidth(pen.Width);
    if (width == 1) {
        PaintThinOutline(surface, outline, paint);
        return;
    }
    // Widths 2 to 15 each have their own slot of disc rows; 16 and above share the last one.
    const TPenDisc disc(width, scratch.DiscRowsFor(width));
    PaintWideOutline(surface, outline, disc, paint);
}

}  // namespace

void TCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    const TBox box = SortedBox(x1, y1, x2, y2);
    // A box with no width or height paints nothing, however wide the pen.
    if (box.Left == box.Right || box.Top == box.Bottom) return;
    // The one box a 1-pixel pen leaves blank (see the contract in Canvas.h).
    if (IsSinglePixel(box) && EffectivePenWidth(Pen.Width) == 1) return;
    const TRect area = VisibleAroundPen(box.Left, box.Top, box.Right, box.Bottom);
    if (IsEmpty(area)) return;
    TRectangleOutline outline(box);
    PaintFigure(TSurface(surface_, ClipRect()), outline, Pen, FigurePaint(Pen, Brush), Scratch());
    Changed(area);
}

void TCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    const TBox box = SortedBox(x1, y1, x2, y2);
    // With a side of 2 pixels or less the figure is drawn as a rectangle. Rectangle also handles
    // the empty and single-pixel boxes and reports its own change, hence the plain return.
    if (box.Right - box.Left <= 2 || box.Bottom - box.Top <= 2) {
        Rectangle(x1, y1, x2, y2);
        return;
    }
    const TRect area = VisibleAroundPen(box.Left, box.Top, box.Right, box.Bottom);
    if (IsEmpty(area)) return;
    TEllipseOutline outline(box, Scratch().OutlineRows, Scratch().OutlineWidths);
    PaintFigure(TSurface(surface_, ClipRect()), outline, Pen, FigurePaint(Pen, Brush), Scratch());
    Changed(area);
}

namespace {

void FillEvenOdd(const TSurface& surface, std::span<const TPoint> points, std::uint32_t pixel,
                 TRasterScratch& scratch) {
    TEvenOddScan scan(points, surface.Columns(), scratch.Scan);
    // Top() is inclusive and Bottom() exclusive, while the surface's last row is inclusive, hence
    // the + 1. If all edges are horizontal, the scan keeps top at INT64_MAX and bottom at
    // INT64_MIN, so the loop visits no row.
    const std::int64_t top = std::max(scan.Top(), surface.Rows().First);
    const std::int64_t bottom = std::min(scan.Bottom(), surface.Rows().Last + 1);
    for (std::int64_t y = top; y < bottom; ++y) {
        // Row appends, so the previous row's spans must go first. Its spans may reach one column
        // past the clip; FillSpan trims them. A square from (0, 0) to (4, 4) gives columns 0 to 3
        // on rows 0 to 3.
        scratch.Spans.clear();
        scan.Row(y, scratch.Spans);
        for (const TSpan& span : scratch.Spans) surface.FillSpan(y, span, pixel);
    }
}

void OutlineThin(const TSurface& surface, std::span<const TPoint> points, std::uint32_t pixel) {
    bool drawn = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The modulo joins the last point back to the first; a lone point gets an edge to itself.
        const TPoint to = points[(i + 1) % points.size()];
        drawn = drawn || !(points[i] == to);
        DrawThinLine(surface, points[i], to, pixel);
    }
    // All points on one spot: that vertex is still lit once.
    if (!drawn) surface.Plot(points[0].X, points[0].Y, pixel);
}

// The box of pixels [Left, Right) x [Top, Bottom) whose centres the points span.
TBox PointBounds(std::span<const TPoint> points) {
    // Reads points[0], so callers must turn away an empty polygon first.
    std::int64_t left = points[0].X, top = points[0].Y, right = left, bottom = top;
    for (const TPoint& point : points) {
        left = std::min<std::int64_t>(left, point.X);
        top = std::min<std::int64_t>(top, point.Y);
        right = std::max<std::int64_t>(right, point.X);
        bottom = std::max<std::int64_t>(bottom, point.Y);
    }
    // The sums are 64-bit, so + 1 cannot overflow at the largest coordinate. A single point (5, 7)
    // gives the box {5, 7, 6, 8}.
    return {left, top, right + 1, bottom + 1};
}

}  // namespace

void TCanvas::Polygon(std::span<const TPoint> points) {
    if (points.empty()) return;
    const TBox bounds = PointBounds(points);
    const TRect area = VisibleAroundPen(bounds.Left, bounds.Top, bounds.Right, bounds.Bottom);
    if (IsEmpty(area)) return;
    const TSurface surface(surface_, ClipRect());
    const TFigurePaint paint = FigurePaint(Pen, Brush);
    const std::int32_t width = EffectivePenWidth(Pen.Width);
    if (width == 1) {
        // The fill goes first because it covers pixels on the left and top edges, which the pen
        // must then overwrite.
        if (paint.Brush) FillEvenOdd(surface, points, *paint.Brush, Scratch());
        OutlineThin(surface, points, paint.Pen);
    } else {
        PaintWidePolygon(surface, points, width, paint, Scratch());
    }
    Changed(area);
}

void TCanvas::FillPolygon(std::span<const TPoint> points, TColor color) {
    if (points.empty()) return;
    const TBox bounds = PointBounds(points);
    // Pen and Brush play no part here, so the bounds need no margin for the pen's width.
    const TRect area = Visible(bounds.Left, bounds.Top, bounds.Right, bounds.Bottom);
    if (IsEmpty(area)) return;
    const TSurface surface(surface_, ClipRect());
    const std::uint32_t pixel = ColorToPixel(color);
    FillEvenOdd(surface, points, pixel, Scratch());
    // The even-odd fill leaves out right and bottom edges; the outline adds them in the same
    // colour, so pixels painted twice do not show.
    OutlineThin(surface, points, pixel);
    Changed(area);
}
