// A button press on the image: it starts a gesture, and with it, usually, a
// new shape of the current tool.
#include "core/ShapeTool.h"

#include "core/EditHistory.h"
#include "core/Editor.h"
#include "core/EditorDrawing.h"
#include "core/GestureStart.h"
#include "core/Repaint.h"

namespace {

bool LeftButton(TShiftState shift) {
    return (shift & ssLeft) != 0;
}

}  // namespace

void TShapeTool::Press(std::int32_t x, std::int32_t y, TShiftState shift) {
    const bool startsShape = editor_.PressStartsShape(shift);
    if (LeftButton(shift)) editor_.Drawing = true;
    if (!editor_.Drawing) return;
    // What the gesture draws is no repaint of the drawing; its release tells
    // whether the image shows the whole drawing again.
    editor_.repaint_->GestureStarts();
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
        gestureShape_ = editor_.CurrentShape();
        RememberCorners(gestureShape_);
        return;
    }
    SetAsideLeftoverFrame();
    StartShape(x, y);
}

// Kept aside until the gesture ends, for Escape to bring back.
void TShapeTool::SetAsideLeftoverFrame() {
    if (editor_.Current < 0 || editor_.Shapes[std::size_t(editor_.Current)]->Kind != kindSelection)
        return;
    editor_.ListChanged(editor_.Current);
    start_.DroppedFrameStep = editor_.TakeFrameStep();
    start_.DroppedFrame = std::move(editor_.Shapes.back());
    editor_.Shapes.pop_back();
    --editor_.Current;
}

// After an undo or redo the current shape may be a finished polygon or a
// shape of another kind; a press of the polygon tool leaves those as they are.
Tnastroj* TShapeTool::PolygonToContinue() const {
    if (!editor_.CurrentAboveFloor()) return nullptr;
    Tpolygon* polygon = ShapeAs<Tpolygon>(editor_.CurrentShape());
    return polygon != nullptr && !polygon->Closed ? polygon : nullptr;
}

// A new slot for a new shape, except that the polygon tool goes on with the
// polygon being built until NewPolygon asks for another one. With no polygon
// left to go on with (an undo took it, or a shape of another kind came back
// on top), the press starts a new polygon, as the tool button would.
void TShapeTool::StartShape(std::int32_t x, std::int32_t y) {
    if (editor_.Tool == kindPolygon && !editor_.state_.NewPolygon) {
        gestureShape_ = PolygonToContinue();
        RememberCorners(gestureShape_);
        if (gestureShape_ != nullptr) return;
        editor_.state_.NewPolygon = true;
    }
    std::unique_ptr<Tnastroj> shape = MakeShape(x, y);
    gestureShape_ = shape.get();
    if (shape == nullptr) return;
    if (HasCorner(shape->Kind)) shownCorner_ = TPoint{x, y};
    // The emptied redo list is kept aside until the gesture ends.
    start_.RedoList = std::move(editor_.RedoList);
    start_.UndoneSteps = editor_.history_->TakeUndone();
    editor_.DropRedo();
    start_.MadeShape = true;
    editor_.TakeIn(*shape);
    editor_.PushAdded(*shape);
    editor_.Shapes.push_back(std::move(shape));
    ++editor_.Current;
    editor_.ListChanged(editor_.Current);
    // A new text has drawn itself over the image.
    editor_.repaint_->ImageDrawnOn();
}

std::unique_ptr<Tnastroj> TShapeTool::MakeShape(std::int32_t x, std::int32_t y) {
    TImage& image = *editor_.Image;
    const std::optional<TShapeKind> kind = editor_.Tool.Kind();
    if (!kind) return nullptr;
    switch (*kind) {
        case kindSelection:
            return std::make_unique<Tvyberobdl>(*kind, x, y, editor_.PenWidth, editor_.PenColor,
                                                image);
        case kindRectangle:
            return std::make_unique<Tobdl>(*kind, x, y, editor_.PenWidth, editor_.PenColor, image,
                                           editor_.FillColor);
        case kindEllipse:
            return std::make_unique<Telipsa>(*kind, x, y, editor_.PenWidth, editor_.PenColor, image,
                                             editor_.FillColor);
        case kindPencil:
            return std::make_unique<Tceruzka>(*kind, x, y, editor_.PenWidth, editor_.PenColor,
                                              image);
        case kindLine:
            return std::make_unique<Trovna_ciara>(*kind, x, y, editor_.PenWidth, editor_.PenColor,
                                                  image, editor_.LineHeads);
        case kindPolygon:
            return std::make_unique<Tpolygon>(*kind, x, y, editor_.PenWidth, editor_.PenColor,
                                              image, editor_.FillColor);
        case kindText:
            return std::make_unique<Ttext>(*kind, x, y, editor_.Text, editor_.Font, image);
        case kindPicture:  // comes only from elsewhere, by a paste
            return nullptr;
    }
    return nullptr;
}
