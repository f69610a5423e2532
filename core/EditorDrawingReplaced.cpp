// A drawing that takes the place of the editor's whole drawing, as opening a
// file or starting a new one does.
#include "core/EditHistory.h"
#include "core/Editor.h"
#include "core/ObjectTool.h"
#include "core/Repaint.h"
#include "core/ShapeTool.h"

void Tmavelo::TakeIn(Tnastroj& shape) {
    shape.Serial = ++lastSerial_;
}

bool Tmavelo::CurrentAboveFloor() const {
    return Current >= 0 && Shapes[std::size_t(Current)]->Serial > floorSerial_;
}

// A gesture under way belonged to the drawing replaced: its moves and
// release leave the new one alone. A selection frame is no part of a
// drawing and does not come along.
void Tmavelo::ReplaceDrawing(TShapeList shapes) {
    shapeTool_->AbandonGesture();
    objectTool_->ForgetDrag();
    std::erase_if(shapes, [](const auto& shape) { return shape->Kind == kindSelection; });
    Shapes = std::move(shapes);
    for (const auto& shape : Shapes) TakeIn(*shape);
    DropRedo();
    history_->Clear();
    objectTool_->ChooseNothing();
    Current = std::int32_t(Shapes.size()) - 1;
    floorSerial_ = lastSerial_;
    state_.NewPolygon = true;
    FitKeptPictures();
    repaint_->ImageDrawnOn();
    ShapeChanged(0);
    Redraw(Current);
}
