// The object tool: choosing the object under the pointer or from the list,
// and dragging it to another place.
#include "core/ObjectTool.h"

#include "core/EditHistory.h"
#include "core/Editor.h"
#include "core/GestureGeometry.h"
#include "core/Repaint.h"

#include <algorithm>
#include <limits>

namespace {

// The object whose own painting comes nearest pixel (x, y), no farther than
// a squared distance of `farthest`, the topmost of those equally near; -1
// for none. From the top down, so the first object under the pointer ends
// the search; below a near one only those nearer still count, so it narrows
// as it goes.
std::int32_t NearestObject(const TShapeList& shapes, std::int32_t x, std::int32_t y,
                           std::int64_t farthest, TImage& scratch) {
    std::int32_t nearest = -1;
    for (std::size_t i = shapes.size(); i-- > 0;) {
        Tnastroj& shape = *shapes[i];
        if (shape.Kind == kindSelection) continue;
        const std::int64_t distance = PaintedNear(shape, x, y, farthest, scratch);
        if (distance == 0) return std::int32_t(i);
        if (distance < 0) continue;
        nearest = std::int32_t(i);
        farthest = distance - 1;
    }
    return nearest;
}

// How far the pointer has gone from the press, within what one step of the
// history can hold and take back: 32 bits and its opposite.
std::int64_t DragDistance(std::int32_t to, std::int32_t from) {
    constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
    return std::clamp<std::int64_t>(std::int64_t(to) - from, -most, most);
}

}  // namespace

// Most presses land on an object: looking under the pointer first draws
// each shape there at that one pixel, and the slack is only searched when
// nothing is under it.
std::int32_t TObjectTool::ObjectAt(std::int32_t x, std::int32_t y, std::int32_t slack) {
    TImage& scratch = editor_.Scratch();
    const std::int32_t under = NearestObject(editor_.Shapes, x, y, 0, scratch);
    if (under >= 0 || slack <= 0) return under;
    const std::int64_t reach = std::min(slack, Tmavelo::maxPickSlack);
    return NearestObject(editor_.Shapes, x, y, reach * reach, scratch);
}

void TObjectTool::SetPickSlack(std::int32_t pixels) {
    pickSlack_ = std::clamp(pixels, 0, Tmavelo::maxPickSlack);
}

std::int32_t TObjectTool::Chosen() const {
    return editor_.IndexOfSerial(chosenSerial_);
}

void TObjectTool::Choose(std::int32_t index) {
    const TShapeList& shapes = editor_.Shapes;
    if (index < 0 || std::size_t(index) >= shapes.size() ||
        shapes[std::size_t(index)]->Kind == kindSelection) {
        ChooseNothing();
        return;
    }
    chosenSerial_ = shapes[std::size_t(index)]->Serial;
}

void TObjectTool::Lost(std::uint64_t serial) {
    if (chosenSerial_ == serial) chosenSerial_ = 0;
}

TReach TObjectTool::ChosenBox() {
    const std::int32_t index = Chosen();
    if (index < 0) return {};
    return PaintedBox(*editor_.Shapes[std::size_t(index)], editor_.Scratch());
}

// A second button ends the drag first, as its release would.
void TObjectTool::Press(std::int32_t x, std::int32_t y, TShiftState shift) {
    if ((shift & ssLeft) == 0 && !editor_.Drawing) return;
    editor_.PrepareObjectChange();
    editor_.Drawing = true;
    // On a handle the chosen object stays chosen, its mark in place, until
    // the release tells a click from a drag (EndResize).
    if (PressHandle(x, y)) return;
    Choose(ObjectAt(x, y, pickSlack_));
    drag_ = TObjectDrag{};
    drag_.Serial = chosenSerial_;
    drag_.Press = {x, y};
}

// The object keeps its place while the press wobbles within a click.
void TObjectTool::Move(std::int32_t x, std::int32_t y, TShiftState shift) {
    if (resize_.Serial != 0) return MoveHandle(x, y, shift);
    const std::int32_t index = editor_.IndexOfSerial(drag_.Serial);
    if (index < 0) return;
    if (!drag_.DraggedAway) {
        drag_.DraggedAway = !WithinDistance(drag_.Press, {x, y}, editor_.ClickDistance());
        if (!drag_.DraggedAway) return;
    }
    Tnastroj& shape = *editor_.Shapes[std::size_t(index)];
    // Each step lies between the object's place and the pointer's, so the
    // sum stays within the distance's range.
    const TPoint step = MoveWithinRange(shape, DragDistance(x, drag_.Press.X) - drag_.Moved.X,
                                        DragDistance(y, drag_.Press.Y) - drag_.Moved.Y);
    if (step.X == 0 && step.Y == 0) return;
    editor_.MoveObject(std::size_t(index), step.X, step.Y);
    drag_.Moved.X = std::int32_t(std::int64_t(drag_.Moved.X) + step.X);
    drag_.Moved.Y = std::int32_t(std::int64_t(drag_.Moved.Y) + step.Y);
}

void TObjectTool::Release(std::int32_t, std::int32_t) {
    EndDrag();
}

void TObjectTool::EndDrag() {
    if (editor_.Tool != toolObject || !editor_.Drawing) return;
    editor_.Drawing = false;
    if (resize_.Serial != 0) return EndResize();
    const TObjectDrag drag = drag_;
    drag_ = TObjectDrag{};
    if (drag.Moved.X == 0 && drag.Moved.Y == 0) return;
    editor_.repaint_->KeepWholePicture();
    TEditStep step;
    step.Kind = TEditKind::Moved;
    step.Serial = drag.Serial;
    step.Offset = drag.Moved;
    editor_.PushEdit(std::move(step));
}

void TObjectTool::Cancel() {
    if (!editor_.Drawing) return;
    editor_.Drawing = false;
    if (resize_.Serial != 0) return CancelResize();
    const TObjectDrag drag = drag_;
    drag_ = TObjectDrag{};
    const std::int32_t index = editor_.IndexOfSerial(drag.Serial);
    if (index >= 0 && (drag.Moved.X != 0 || drag.Moved.Y != 0))
        editor_.MoveObject(std::size_t(index), -drag.Moved.X, -drag.Moved.Y);
}
