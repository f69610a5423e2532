// Repainting: the whole drawing is rebuilt from the shape list onto a white
// image, and the shape under a gesture is drawn to the pointer.
#include "core/EditorDrawing.h"
#include "core/KresliaciUnit.h"

#include <algorithm>

void DrawStoredShape(Tnastroj& shape) {
    switch (shape.Kind) {
        case kindSelection:
            if (auto* frame = ShapeAs<Tvyberobdl>(&shape))
                frame->Draw(shape.X1, shape.Y1, shape.X2, shape.Y2, true);
            return;
        case kindRectangle:
        case kindEllipse:
        case kindLine:
            DrawToCorner(shape, shape.X2, shape.Y2);
            return;
        case kindPencil:
            if (auto* stroke = ShapeAs<Tceruzka>(&shape)) stroke->Draw();
            return;
        case kindPolygon:
            if (auto* polygon = ShapeAs<Tpolygon>(&shape)) polygon->Draw();
            return;
        case kindText:
            if (auto* text = ShapeAs<Ttext>(&shape)) text->Draw(shape.X1, shape.Y1);
            return;
        default:
            return;
    }
}

// The kinds drawn between their start point and a given corner; a selection
// frame is drawn dashed. Other kinds draw nothing here.
void DrawToCorner(Tnastroj& shape, std::int32_t x2, std::int32_t y2) {
    switch (shape.Kind) {
        case kindSelection:
            if (auto* frame = ShapeAs<Tvyberobdl>(&shape))
                frame->Draw(shape.X1, shape.Y1, x2, y2, false);
            return;
        case kindRectangle:
            if (auto* box = ShapeAs<Tobdl>(&shape)) box->Draw(shape.X1, shape.Y1, x2, y2);
            return;
        case kindEllipse:
            if (auto* ellipse = ShapeAs<Telipsa>(&shape)) ellipse->Draw(shape.X1, shape.Y1, x2, y2);
            return;
        case kindLine:
            if (auto* line = ShapeAs<Trovna_ciara>(&shape)) line->Draw(shape.X1, shape.Y1, x2, y2);
            return;
        default:
            return;
    }
}

void Tmavelo::ClearArea(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        TColor color) {
    TCanvas& canvas = Image->Canvas();
    canvas.Brush.SetColor(color);
    canvas.Brush.SetStyle(bsSolid);
    canvas.FillRect({x1, y1, x2, y2});
    canvas.Brush.SetStyle(bsClear);
}

void Tmavelo::Redraw(std::int32_t last) {
    ClearArea(0, 0, Image->Width(), Image->Height(), clWhite);
    const std::int32_t end = std::min(last, Current);
    for (std::int32_t i = 0; i <= end; ++i) DrawStoredShape(*Shapes[std::size_t(i)]);
}
