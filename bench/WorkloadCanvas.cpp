/*
 * Draws a workload through TCanvas, shape by shape in list order. Texts are rendered to bitmaps in
 * the constructor and found again by shape index, so a repaint only draws the finished bitmap. Pen
 * and brush belong to the canvas and carry over between shapes, which is why DrawShape sets the
 * pen each time and the brush for each kind that may be filled. The workload is only referenced
 * and must outlive the painter.
 */
#include "WorkloadCanvas.h"

namespace {

std::unique_ptr<TBitmap> RenderText(const TWorkloadShape& shape) {
    // The bitmap's size depends on the text's extent, so a 1 x 1 bitmap lends its canvas for
    // measuring first.
    TBitmap measure(1, 1);
    measure.Canvas().Font.Height = shape.FontHeight;
    auto bitmap = std::make_unique<TBitmap>(measure.Canvas().TextWidth(shape.Text),
                                            measure.Canvas().TextHeight(shape.Text));
    // The new bitmap has a canvas of its own, so the font height is set again to match the
    // measured size.
    bitmap->Canvas().Font.Height = shape.FontHeight;
    bitmap->Canvas().Font.Color = shape.PenColor;
    bitmap->Canvas().TextOut(0, 0, shape.Text);
    bitmap->Transparent = true;
    bitmap->TransparentColor = clWhite;
    return bitmap;
}

void SetBrush(TCanvas& canvas, TColor fill) {
    if (fill == clNone)
        canvas.Brush.SetStyle(bsClear);
    else
        canvas.Brush.SetColor(fill);
}

void DrawPolyline(TCanvas& canvas, const std::vector<TPoint>& points) {
    // Needs at least one point; the loop then adds one segment for each further point.
    canvas.MoveTo(points.front().X, points.front().Y);
    for (std::size_t i = 1; i < points.size(); ++i) canvas.LineTo(points[i].X, points[i].Y);
}

}  // namespace

TCanvasWorkloadPainter::TCanvasWorkloadPainter(const TWorkload& workload) : workload_(workload) {
    for (const TWorkloadShape& shape : workload.Shapes) {
        texts_.push_back(shape.Kind == TWorkloadKind::Text ? RenderText(shape) : nullptr);
    }
}

void TCanvasWorkloadPainter::Repaint(TCanvas& canvas) const {
    Clear(canvas);
    for (std::size_t i = 0; i < workload_.Shapes.size(); ++i) DrawShape(canvas, i);
}

void TCanvasWorkloadPainter::Clear(TCanvas& canvas) {
    // The brush stays white after this, so a shape without a fill must clear it or it would be
    // filled white.
    canvas.Brush.SetColor(clWhite);
    canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
}

void TCanvasWorkloadPainter::DrawShape(TCanvas& canvas, std::size_t index) const {
    const TWorkloadShape& shape = workload_.Shapes[index];
    const std::vector<TPoint>& p = shape.Points;
    canvas.Pen = {shape.PenColor, shape.PenWidth};
    switch (shape.Kind) {
        case TWorkloadKind::Pencil:
            DrawPolyline(canvas, p);
            break;
        case TWorkloadKind::Rectangle:
            SetBrush(canvas, shape.FillColor);
            canvas.Rectangle(p[0].X, p[0].Y, p[1].X, p[1].Y);
            break;
        case TWorkloadKind::Ellipse:
            SetBrush(canvas, shape.FillColor);
            canvas.Ellipse(p[0].X, p[0].Y, p[1].X, p[1].Y);
            break;
        case TWorkloadKind::Line:
            canvas.Brush.SetStyle(bsClear);
            DrawPolyline(canvas, p);
            break;
        case TWorkloadKind::Polygon:
            SetBrush(canvas, shape.FillColor);
            canvas.Polygon(p);
            break;
        case TWorkloadKind::Text:
            // The pointer is not null here, because the constructor stored a bitmap at this index
            // for exactly this kind.
            canvas.Draw(p[0].X, p[0].Y, *texts_[index]);
            break;
    }
}
