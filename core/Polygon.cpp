// The polygon: built vertex by vertex while open, drawn as a polyline; once
// closed, the edge back to the first vertex, or the filled polygon when it has
// a fill colour.
#include "core/PenKeeper.h"
#include "core/Shapes.h"

Tpolygon::Tpolygon(TShapeKind kind, std::int32_t x, std::int32_t y, std::int32_t penWidth,
                   TColor penColor, TImage& image, TColor fillColor)
    : Tnastroj(kind, x, y, penWidth, penColor, image) {
    Vertices.push_back({x, y});
    Closed = false;
    FillColor = fillColor;
}

namespace {

// The open line from vertex `from` on, with the first vertex's pixel when
// it starts there. The brush takes FillColor on every call, clNone included,
// and keeps it: the next shape finds it solid.
void DrawOpenLine(Tpolygon& polygon, TCanvas& canvas, std::size_t from) {
    const TPointList& vertices = polygon.Vertices;
    canvas.Pen.Color = polygon.PenColor;
    canvas.Pen.Width = polygon.PenWidth;
    canvas.Brush.SetColor(polygon.FillColor);
    canvas.MoveTo(vertices[from].X, vertices[from].Y);
    if (from == 0) canvas.SetPixel(vertices[0].X, vertices[0].Y, polygon.PenColor);
    for (std::size_t i = from + 1; i < vertices.size(); ++i)
        canvas.LineTo(vertices[i].X, vertices[i].Y);
}

}  // namespace

void Tpolygon::DrawFrom(std::size_t first) {
    if (first >= Vertices.size()) return;
    TCanvas& canvas = Image->Canvas();
    const PenKeeper pen(canvas);
    DrawOpenLine(*this, canvas, first);
}

void Tpolygon::Draw() {
    if (Vertices.empty()) return;
    TCanvas& canvas = Image->Canvas();
    const PenKeeper pen(canvas);
    DrawOpenLine(*this, canvas, 0);
    const TPoint first = Vertices.front();
    if (!Closed) return;
    if (FillColor == clNone) {
        canvas.LineTo(first.X, first.Y);
    } else {
        canvas.Polygon(Vertices);
    }
}
