// The editor's set-up, its three drawing settings and the closing of the
// polygon under construction.
#include "core/KresliaciUnit.h"

Tmavelo::Tmavelo(TImage& image, TSharedState& state, TClipboard& clipboard)
    : Image(&image), state_(state), clipboard_(clipboard) {
    SetPenColor(clBlack);
    SetPenWidth(5);
    image.Canvas().Pen.Color = PenColor;
    Tool = kindPencil;
    Current = -1;
}

void Tmavelo::SetPenColor(TColor color) {
    PenColor = color;
}

void Tmavelo::SetPenWidth(std::int32_t width) {
    PenWidth = width;
}

void Tmavelo::SetFillColor(TColor color) {
    FillColor = color;
}

// Called before the tool changes and before an undo, so a polygon left while
// it is being built ends up closed.
void Tmavelo::ClosePolygon() {
    if (Tool != kindPolygon || Current < 0) return;
    Tpolygon* polygon = ShapeAs<Tpolygon>(Shapes[std::size_t(Current)].get());
    if (polygon == nullptr) return;
    polygon->Closed = true;
    Redraw(Current);
}
