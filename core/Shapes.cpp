// The common shape constructor and the four simple shapes: rectangle, ellipse,
// pencil stroke and straight line. Each Draw sets the canvas up in a fixed
// order; the brush a shape leaves behind is what the next shape finds.
#include "core/Shapes.h"
#include "core/Arrowhead.h"
#include "core/PenKeeper.h"

namespace {

using BoxPrimitive = void (TCanvas::*)(std::int32_t, std::int32_t, std::int32_t, std::int32_t);

// Rectangle and ellipse: outline in the shape's pen, inside in its fill, or
// left untouched when it has none. The brush stays as set here.
void DrawBox(const Tnastroj& shape, TColor fillColor, BoxPrimitive primitive, std::int32_t x1,
             std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    TCanvas& canvas = shape.Image->Canvas();
    const PenKeeper pen(canvas);
    canvas.Pen.Color = shape.PenColor;
    if (fillColor == clNone) {
        canvas.Brush.SetStyle(bsClear);
    } else {
        canvas.Brush.SetStyle(bsSolid);
        canvas.Brush.SetColor(fillColor);
    }
    canvas.Pen.Width = shape.PenWidth;
    (canvas.*primitive)(x1, y1, x2, y2);
}

// The stroke from point `from` on. Its first point's pixel is set as well, so
// a stroke of one point, a click, is a dot: a line leaves out only its end.
void DrawStrokeLine(const Tceruzka& stroke, TCanvas& canvas, std::size_t from) {
    const TPointList& points = stroke.Points;
    canvas.Pen.Color = stroke.PenColor;
    canvas.MoveTo(points[from].X, points[from].Y);
    if (from == 0) canvas.SetPixel(points[0].X, points[0].Y, stroke.PenColor);
    for (std::size_t i = from + 1; i < points.size(); ++i) canvas.LineTo(points[i].X, points[i].Y);
}

}  // namespace

Tnastroj::Tnastroj(TShapeKind kind, std::int32_t x, std::int32_t y, std::int32_t penWidth,
                   TColor penColor, TImage& image) {
    Image = &image;
    image.Canvas().Pen.Color = penColor;
    PenColor = penColor;
    PenWidth = penWidth;
    X1 = x;
    Y1 = y;
    Kind = kind;
}

Tobdl::Tobdl(TShapeKind kind, std::int32_t x, std::int32_t y, std::int32_t penWidth,
             TColor penColor, TImage& image, TColor fillColor)
    : Tnastroj(kind, x, y, penWidth, penColor, image), FillColor(fillColor) {}

void Tobdl::Draw(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    DrawBox(*this, FillColor, &TCanvas::Rectangle, x1, y1, x2, y2);
}

Telipsa::Telipsa(TShapeKind kind, std::int32_t x, std::int32_t y, std::int32_t penWidth,
                 TColor penColor, TImage& image, TColor fillColor)
    : Tnastroj(kind, x, y, penWidth, penColor, image), FillColor(fillColor) {}

void Telipsa::Draw(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    DrawBox(*this, FillColor, &TCanvas::Ellipse, x1, y1, x2, y2);
}

Tceruzka::Tceruzka(TShapeKind kind, std::int32_t x, std::int32_t y, std::int32_t penWidth,
                   TColor penColor, TImage& image)
    : Tnastroj(kind, x, y, penWidth, penColor, image) {
    Points.push_back({x, y});
}

// The stroke is drawn with whatever pen width the canvas has (always 1, since
// every Draw puts the width back): PenWidth is recorded, never applied.
void Tceruzka::Draw() {
    DrawFrom(0);
}

void Tceruzka::DrawFrom(std::size_t first) {
    if (first >= Points.size()) return;
    TCanvas& canvas = Image->Canvas();
    const PenKeeper pen(canvas);
    DrawStrokeLine(*this, canvas, first);
}

void Tceruzka::DrawOnTo(std::size_t first, TPoint pointer) {
    if (first >= Points.size()) return;
    TCanvas& canvas = Image->Canvas();
    const PenKeeper pen(canvas);
    DrawStrokeLine(*this, canvas, first);
    canvas.LineTo(pointer.X, pointer.Y);
}

Trovna_ciara::Trovna_ciara(TShapeKind kind, std::int32_t x, std::int32_t y, std::int32_t penWidth,
                           TColor penColor, TImage& image, TLineHeads heads)
    : Tnastroj(kind, x, y, penWidth, penColor, image), Heads(heads) {}

// The heads are filled without the brush, so the canvas is left as a plain
// line leaves it.
void Trovna_ciara::Draw(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    TCanvas& canvas = Image->Canvas();
    const PenKeeper pen(canvas);
    canvas.Pen.Color = PenColor;
    canvas.Brush.SetStyle(bsClear);
    canvas.Pen.Width = PenWidth;
    const TLineWithHeads line = LineWithHeads({x1, y1}, {x2, y2}, PenWidth, Heads);
    if (line.Body) {
        canvas.MoveTo((*line.Body)[0].X, (*line.Body)[0].Y);
        canvas.LineTo((*line.Body)[1].X, (*line.Body)[1].Y);
    }
    for (std::size_t i = 0; i < line.HeadCount; ++i) canvas.FillPolygon(line.Heads[i], PenColor);
    canvas.MoveTo(x2, y2);
}
