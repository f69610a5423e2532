// A drawing that takes the place of the editor's whole drawing, as opening a
// file or starting a new one does.
#include "core/KeptPictures.h"
#include "core/KresliaciUnit.h"

void Tmavelo::TakeIn(Tnastroj& shape) {
    shape.Serial = ++lastSerial_;
}

bool Tmavelo::CurrentAboveFloor() const {
    return Current >= 0 && std::size_t(Current) >= undoFloor_;
}

// A gesture under way belonged to the drawing replaced: its moves and
// release leave the new one alone.
void Tmavelo::ReplaceDrawing(TShapeList shapes) {
    AbandonGesture();
    Shapes = std::move(shapes);
    for (const auto& shape : Shapes) TakeIn(*shape);
    RedoList.clear();
    Current = std::int32_t(Shapes.size()) - 1;
    undoFloor_ = Shapes.size();
    lineShown_ = nullptr;
    ShapeChanged(0);
    Redraw(Current);
}
