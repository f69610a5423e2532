// The polygon: built vertex by vertex while open, drawn as a polyline; once
// closed, the edge back to the first vertex, or the filled polygon when it has
// a fill colour.
#include "core/KresliaciUnit.h"
#include "core/PenKeeper.h"

Tpolygon::Tpolygon(std::uint8_t kind, std::int32_t x, std::int32_t y, std::int32_t penWidth,
                   TColor penColor, TImage& image, TColor fillColor)
    : Tnastroj(kind, x, y, penWidth, penColor, image) {
    Vertices.push_back({x, y});
    Closed = false;
    FillColor = fillColor;
}

// The brush takes FillColor on every call, clNone included, and keeps it:
// the next shape finds it solid.
void Tpolygon::Draw() {
    if (Vertices.empty()) return;
    TCanvas& canvas = Image->Canvas();
    const PenKeeper pen(canvas);
    canvas.Pen.Color = PenColor;
    canvas.Pen.Width = PenWidth;
    canvas.Brush.SetColor(FillColor);
    const TPoint first = Vertices.front();
    canvas.MoveTo(first.X, first.Y);
    canvas.SetPixel(first.X, first.Y, PenColor);
    for (std::size_t i = 1; i < Vertices.size(); ++i) canvas.LineTo(Vertices[i].X, Vertices[i].Y);
    if (!Closed) return;
    if (FillColor == clNone) {
        canvas.LineTo(first.X, first.Y);
    } else {
        canvas.Polygon(Vertices);
    }
}
