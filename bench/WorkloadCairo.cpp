/*
 * Draws a workload onto a Cairo surface in list order, so later shapes cover earlier ones. The
 * constructor prepares a surface for each text shape and keeps it at the shape's own index, which
 * spares a repaint the text rendering. Repaint sets the state common to the shapes, then passes
 * each index to DrawShape, which builds a path and paints it. The workload is held by reference,
 * so it must outlive the painter with its shape list unchanged.
 */
#include "WorkloadCairo.h"

#include "WorkloadQPainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

// The lowest byte is red: 0xFF8040 gives red 0x40, green 0x80 and blue 0xFF, each divided by 255
// for Cairo's 0 to 1 range.
void SetColor(cairo_t* context, TColor color) {
    cairo_set_source_rgb(context, double(color & 0xFF) / 255.0, double((color >> 8) & 0xFF) / 255.0,
                         double((color >> 16) & 0xFF) / 255.0);
}

// The keyed QImage copied into a Cairo surface of the same premultiplied layout.
TCairoSurface TextSurface(const TWorkloadShape& shape) {
    const QImage image = RenderKeyedText(shape);
    TCairoSurface surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width(), image.height()));
    // Cairo needs a flush before its pixels are written directly, and the mark-dirty call
    // afterwards so that it drops anything it cached of them.
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < image.height(); ++y) {
        // Each side has its own row stride, so rows are copied singly, 4 bytes a pixel.
        std::memcpy(data + std::ptrdiff_t(y) * stride, image.constScanLine(y),
                    std::size_t(image.width()) * 4);
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

void MoveTo(cairo_t* context, TPoint point) {
    cairo_move_to(context, point.X + 0.5, point.Y + 0.5);
}
void LineTo(cairo_t* context, TPoint point) {
    cairo_line_to(context, point.X + 0.5, point.Y + 0.5);
}

void PolylinePath(cairo_t* context, const std::vector<TPoint>& points) {
    // There must be at least one point, as front() on an empty list is undefined.
    MoveTo(context, points.front());
    for (std::size_t i = 1; i < points.size(); ++i) LineTo(context, points[i]);
}

// The outline runs through the centres of the box's first and last pixels.
void BoxPath(cairo_t* context, const TWorkloadShape& shape, bool ellipse) {
    const TPoint a = shape.Points[0], b = shape.Points[1];
    // The corners may come in either order, and the far one is exclusive: 10 and 20 give 10.5 to
    // 19.5, the centres of pixels 10 and 19.
    const double left = std::min(a.X, b.X) + 0.5, right = std::max(a.X, b.X) - 0.5;
    const double top = std::min(a.Y, b.Y) + 0.5, bottom = std::max(a.Y, b.Y) - 0.5;
    if (!ellipse) {
        cairo_rectangle(context, left, top, right - left, bottom - top);
        return;
    }
    cairo_save(context);
    cairo_translate(context, (left + right) / 2, (top + bottom) / 2);
    // A unit circle is stretched to the box, which must be over one pixel on both sides: a side of
    // 1 would scale by 0, which Cairo rejects.
    cairo_scale(context, (right - left) / 2, (bottom - top) / 2);
    cairo_new_path(context);
    cairo_arc(context, 0, 0, 1, 0, 2 * std::numbers::pi);
    // The path keeps its stretched form, but the pen is shaped by the matrix in force at the
    // stroke; without this its width would be stretched too.
    cairo_restore(context);
}

// Brush first, keeping the path, then the pen along it.
void FillAndStroke(cairo_t* context, const TWorkloadShape& shape) {
    if (shape.FillColor != clNone) {
        SetColor(context, shape.FillColor);
        cairo_fill_preserve(context);
    }
    SetColor(context, shape.PenColor);
    // Stroking also empties the path, so the next shape starts a new one.
    cairo_stroke(context);
}

}  // namespace

TCairoWorkloadPainter::TCairoWorkloadPainter(const TWorkload& workload) : workload_(workload) {
    for (const TWorkloadShape& shape : workload.Shapes) {
        texts_.push_back(shape.Kind == TWorkloadKind::Text ? TextSurface(shape) : nullptr);
    }
}

void TCairoWorkloadPainter::Clear(cairo_t* context) {
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_paint(context);
}

void TCairoWorkloadPainter::Repaint(cairo_surface_t* surface) const {
    cairo_t* context = cairo_create(surface);
    cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
    Clear(context);
    for (std::size_t i = 0; i < workload_.Shapes.size(); ++i) DrawShape(context, i);
    cairo_destroy(context);
    cairo_surface_flush(surface);
}

void TCairoWorkloadPainter::DrawShape(cairo_t* context, std::size_t index) const {
    const TWorkloadShape& shape = workload_.Shapes[index];
    cairo_set_line_width(context, shape.PenWidth);
    switch (shape.Kind) {
        case TWorkloadKind::Pencil:
        case TWorkloadKind::Line:
            PolylinePath(context, shape.Points);
            SetColor(context, shape.PenColor);
            cairo_stroke(context);
            break;
        case TWorkloadKind::Rectangle:
            BoxPath(context, shape, false);
            FillAndStroke(context, shape);
            break;
        case TWorkloadKind::Ellipse:
            BoxPath(context, shape, true);
            FillAndStroke(context, shape);
            break;
        case TWorkloadKind::Polygon:
            PolylinePath(context, shape.Points);
            // Joins the last vertex to the first with a proper line join instead of two caps.
            cairo_close_path(context);
            FillAndStroke(context, shape);
            break;
        case TWorkloadKind::Text:
            cairo_set_source_surface(context, texts_[index].get(), shape.Points[0].X,
                                     shape.Points[0].Y);
            // Paint has no path to bound it, but beyond the text surface the source is
            // transparent, so nothing else changes.
            cairo_paint(context);
            break;
    }
}
