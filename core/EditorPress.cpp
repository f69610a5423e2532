// A button press on the image: it starts a gesture, and with it, usually, a
// new shape of the current tool.
#include "core/EditHistory.h"
#include "core/Editor.h"
#include "core/EditorDrawing.h"
#include "core/GestureStart.h"

namespace {

bool LeftButton(TShiftState shift) {
    return (shift & ssLeft) != 0;
}

}  // namespace

void Tmavelo::MouseDown(std::int32_t x, std::int32_t y, TShiftState shift) {
    // A cancelled text dialog swallows the press that asked for it.
    if (!state_.Accepted) {
        state_.Accepted = true;
        return;
    }
    if (Tool == toolObject) return ObjectPress(x, y, shift);
    const bool startsShape = PressStartsShape(shift);
    if (LeftButton(shift)) Drawing = true;
    if (!Drawing) return;
    // What the gesture draws is no repaint of the drawing; its release tells
    // whether the image shows the whole drawing again.
    wholeShownAtPress_ = wholeShownAtPenWidth_;
    wholeShownAtPenWidth_.reset();
    // A second button pressed during a drag starts a shape of its own; the
    // first one stays as the picture shows it.
    KeepShownCorner();
    cornerStored_ = false;
    pressPoint_ = {x, y};
    draggedAway_ = false;
    RememberGestureStart();
    // The press of a double click that closed a polygon starts nothing; its
    // drag and release still belong to that polygon.
    if (!startsShape) {
        gestureShape_ = CurrentShape();
        RememberCorners(gestureShape_);
        return;
    }
    SetAsideLeftoverFrame();
    StartShape(x, y);
}

bool Tmavelo::PressStartsShape(TShiftState shift) const {
    return (LeftButton(shift) || Drawing) && !state_.PolygonJustClosed;
}

// Kept aside until the gesture ends, for Escape to bring back.
void Tmavelo::SetAsideLeftoverFrame() {
    if (Current < 0 || Shapes[std::size_t(Current)]->Kind != kindSelection) return;
    ListChanged(Current);
    start_->DroppedFrameStep = TakeFrameStep();
    start_->DroppedFrame = std::move(Shapes.back());
    Shapes.pop_back();
    --Current;
}

// After an undo or redo the current shape may be a finished polygon or a
// shape of another kind; a press of the polygon tool leaves those as they are.
Tnastroj* Tmavelo::PolygonToContinue() const {
    if (!CurrentAboveFloor()) return nullptr;
    Tpolygon* polygon = ShapeAs<Tpolygon>(CurrentShape());
    return polygon != nullptr && !polygon->Closed ? polygon : nullptr;
}

// A new slot for a new shape, except that the polygon tool goes on with the
// polygon being built until NewPolygon asks for another one. With no polygon
// left to go on with (an undo took it, or a shape of another kind came back
// on top), the press starts a new polygon, as the tool button would.
void Tmavelo::StartShape(std::int32_t x, std::int32_t y) {
    if (Tool == kindPolygon && !state_.NewPolygon) {
        gestureShape_ = PolygonToContinue();
        RememberCorners(gestureShape_);
        if (gestureShape_ != nullptr) return;
        state_.NewPolygon = true;
    }
    std::unique_ptr<Tnastroj> shape = MakeShape(x, y);
    gestureShape_ = shape.get();
    if (shape == nullptr) return;
    if (HasCorner(shape->Kind)) shownCorner_ = TPoint{x, y};
    // The emptied redo list is kept aside until the gesture ends.
    start_->RedoList = std::move(RedoList);
    start_->UndoneSteps = history_->TakeUndone();
    DropRedo();
    start_->MadeShape = true;
    TakeIn(*shape);
    PushAdded(*shape);
    Shapes.push_back(std::move(shape));
    ++Current;
    ListChanged(Current);
    // A new text has drawn itself over the image.
    lineShown_ = nullptr;
}

std::unique_ptr<Tnastroj> Tmavelo::MakeShape(std::int32_t x, std::int32_t y) {
    TImage& image = *Image;
    const std::optional<TShapeKind> kind = Tool.Kind();
    if (!kind) return nullptr;
    switch (*kind) {
        case kindSelection:
            return std::make_unique<Tvyberobdl>(*kind, x, y, PenWidth, PenColor, image);
        case kindRectangle:
            return std::make_unique<Tobdl>(*kind, x, y, PenWidth, PenColor, image, FillColor);
        case kindEllipse:
            return std::make_unique<Telipsa>(*kind, x, y, PenWidth, PenColor, image, FillColor);
        case kindPencil:
            return std::make_unique<Tceruzka>(*kind, x, y, PenWidth, PenColor, image);
        case kindLine:
            return std::make_unique<Trovna_ciara>(*kind, x, y, PenWidth, PenColor, image);
        case kindPolygon:
            return std::make_unique<Tpolygon>(*kind, x, y, PenWidth, PenColor, image, FillColor);
        case kindText:
            return std::make_unique<Ttext>(*kind, x, y, Text, Font, image);
    }
    return nullptr;
}
