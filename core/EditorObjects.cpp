// The object tool: choosing the object under the pointer or from the list,
// and dragging it to another place.
#include "core/EditHistory.h"
#include "core/Editor.h"
#include "core/GestureGeometry.h"
#include "core/ObjectDrag.h"

#include <algorithm>
#include <limits>

TImage& Tmavelo::Scratch() {
    if (!scratch_) scratch_ = std::make_unique<TImage>(Image->Width(), Image->Height());
    return *scratch_;
}

std::int32_t Tmavelo::IndexOfSerial(std::uint64_t serial) const {
    if (serial == 0) return -1;
    for (std::size_t i = Shapes.size(); i-- > 0;) {
        if (Shapes[i]->Serial == serial) return std::int32_t(i);
    }
    return -1;
}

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

}  // namespace

// Most presses land on an object: looking under the pointer first draws
// each shape there at that one pixel, and the slack is only searched when
// nothing is under it.
std::int32_t Tmavelo::ObjectAt(std::int32_t x, std::int32_t y, std::int32_t slack) {
    const std::int32_t under = NearestObject(Shapes, x, y, 0, Scratch());
    if (under >= 0 || slack <= 0) return under;
    const std::int64_t reach = std::min(slack, maxPickSlack);
    return NearestObject(Shapes, x, y, reach * reach, Scratch());
}

void Tmavelo::SetPickSlack(std::int32_t pixels) {
    pickSlack_ = std::clamp(pixels, 0, maxPickSlack);
}

std::int32_t Tmavelo::ChosenObject() const {
    if (Tool != toolObject) return -1;
    return IndexOfSerial(chosenSerial_);
}

void Tmavelo::ChooseObject(std::int32_t index) {
    if (Tool != toolObject || index < 0 || std::size_t(index) >= Shapes.size() ||
        Shapes[std::size_t(index)]->Kind == kindSelection) {
        ChooseNothing();
        return;
    }
    chosenSerial_ = Shapes[std::size_t(index)]->Serial;
}

void Tmavelo::ChooseNothing() {
    chosenSerial_ = 0;
}

TReach Tmavelo::ChosenBox() {
    const std::int32_t index = ChosenObject();
    if (index < 0) return {};
    return PaintedBox(*Shapes[std::size_t(index)], Scratch());
}

// A leftover frame is no part of the drawing; it goes before an object
// changes, as at the next press, and is not taken back.
void Tmavelo::DiscardLeftoverFrame() {
    if (Current < 0 || Shapes[std::size_t(Current)]->Kind != kindSelection) return;
    ListChanged(Current);
    TakeFrameStep();
    Shapes.pop_back();
    --Current;
}

void Tmavelo::PrepareObjectChange() {
    EndObjectDrag();
    DiscardLeftoverFrame();
}

// The press chooses the object under the pointer, or nothing on bare
// picture, and starts dragging it. A second button ends the drag first, as
// its release would.
void Tmavelo::ObjectPress(std::int32_t x, std::int32_t y, TShiftState shift) {
    if ((shift & ssLeft) == 0 && !Drawing) return;
    PrepareObjectChange();
    Drawing = true;
    const std::int32_t index = ObjectAt(x, y, pickSlack_);
    ChooseObject(index);
    *objectDrag_ = TObjectDrag{};
    objectDrag_->Serial = chosenSerial_;
    objectDrag_->Press = {x, y};
}

namespace {

// How far the pointer has gone from the press, within what one step of the
// history can hold and take back: 32 bits and its opposite.
std::int64_t DragDistance(std::int32_t to, std::int32_t from) {
    constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
    return std::clamp<std::int64_t>(std::int64_t(to) - from, -most, most);
}

}  // namespace

// The object keeps its place while the press wobbles within a click.
void Tmavelo::ObjectDragTo(std::int32_t x, std::int32_t y) {
    TObjectDrag& drag = *objectDrag_;
    const std::int32_t index = IndexOfSerial(drag.Serial);
    if (index < 0) return;
    if (!drag.DraggedAway) {
        drag.DraggedAway = !WithinDistance(drag.Press, {x, y}, polygonClickDistance_);
        if (!drag.DraggedAway) return;
    }
    Tnastroj& shape = *Shapes[std::size_t(index)];
    // Each step lies between the object's place and the pointer's, so the
    // sum stays within the distance's range.
    const TPoint step = MoveWithinRange(shape, DragDistance(x, drag.Press.X) - drag.Moved.X,
                                        DragDistance(y, drag.Press.Y) - drag.Moved.Y);
    if (step.X == 0 && step.Y == 0) return;
    MoveObject(std::size_t(index), step.X, step.Y);
    drag.Moved.X = std::int32_t(std::int64_t(drag.Moved.X) + step.X);
    drag.Moved.Y = std::int32_t(std::int64_t(drag.Moved.Y) + step.Y);
}

// The move the drag made becomes one step of the history.
void Tmavelo::EndObjectDrag() {
    if (Tool != toolObject || !Drawing) return;
    Drawing = false;
    const TObjectDrag drag = *objectDrag_;
    *objectDrag_ = TObjectDrag{};
    if (drag.Moved.X == 0 && drag.Moved.Y == 0) return;
    KeepWholePicture();
    TEditStep step;
    step.Kind = TEditKind::Moved;
    step.Serial = drag.Serial;
    step.Offset = drag.Moved;
    PushEdit(std::move(step));
}

void Tmavelo::CancelObjectDrag() {
    if (!Drawing) return;
    Drawing = false;
    const TObjectDrag drag = *objectDrag_;
    *objectDrag_ = TObjectDrag{};
    const std::int32_t index = IndexOfSerial(drag.Serial);
    if (index >= 0 && (drag.Moved.X != 0 || drag.Moved.Y != 0))
        MoveObject(std::size_t(index), -drag.Moved.X, -drag.Moved.Y);
}

void Tmavelo::EscapeKey() {
    if (Drawing) {
        CancelGesture();
    } else if (Tool == toolObject) {
        ChooseNothing();
    }
}
