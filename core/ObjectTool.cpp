// The object tool: choosing the object under the pointer or from the list,
// and dragging it to another place.
#include "core/ObjectTool.h"

#include "core/EditHistory.h"
#include "core/Editor.h"
#include "core/GestureGeometry.h"
#include "core/Repaint.h"
#include "core/ShapeTool.h"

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
    if (chosen_.size() != 1) return -1;
    const std::vector<std::size_t> found = IndicesOf(chosen_);
    return found.empty() ? -1 : std::int32_t(found.front());
}

bool TObjectTool::IsChosen(std::uint64_t serial) const {
    return std::find(chosen_.begin(), chosen_.end(), serial) != chosen_.end();
}

// One walk of the list, however many are chosen: a choice may hold
// thousands.
std::vector<std::size_t> TObjectTool::ChosenIndices() const {
    return IndicesOf(chosen_);
}

// A drag asks at every move, and the mark once more: the places found last
// are looked at first, and the list is walked only when they no longer hold
// every one of those objects.
std::vector<std::size_t> TObjectTool::IndicesOf(const std::vector<std::uint64_t>& serials) const {
    std::vector<std::size_t> indices;
    if (serials.empty()) return indices;
    std::vector<std::uint64_t> wanted = serials;
    std::sort(wanted.begin(), wanted.end());
    if (FoundAgain(wanted)) return found_.Indices;
    const TShapeList& shapes = editor_.Shapes;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (std::binary_search(wanted.begin(), wanted.end(), shapes[i]->Serial))
            indices.push_back(i);
    }
    found_ = {std::move(wanted), indices};
    return indices;
}

// Distinct places, as many as the serials, each holding one of them: those
// are the places of them all, whatever moved since.
bool TObjectTool::FoundAgain(const std::vector<std::uint64_t>& wanted) const {
    if (found_.Serials != wanted || found_.Indices.size() != wanted.size()) return false;
    const TShapeList& shapes = editor_.Shapes;
    return std::all_of(found_.Indices.begin(), found_.Indices.end(), [&](std::size_t index) {
        return index < shapes.size() &&
               std::binary_search(wanted.begin(), wanted.end(), shapes[index]->Serial);
    });
}

void TObjectTool::Choose(std::int32_t index) {
    const TShapeList& shapes = editor_.Shapes;
    if (index < 0 || std::size_t(index) >= shapes.size() ||
        shapes[std::size_t(index)]->Kind == kindSelection) {
        ChooseNothing();
        return;
    }
    ChooseSerial(shapes[std::size_t(index)]->Serial);
}

void TObjectTool::ChooseAll() {
    chosen_.clear();
    for (const auto& shape : editor_.Shapes) {
        if (shape->Kind != kindSelection) chosen_.push_back(shape->Serial);
    }
}

void TObjectTool::Lost(std::uint64_t serial) {
    std::erase(chosen_, serial);
}

// A second button ends the drag first, as its release would.
void TObjectTool::Press(std::int32_t x, std::int32_t y, TShiftState shift) {
    if ((shift & ssLeft) == 0 && !editor_.Drawing) return;
    editor_.PrepareObjectChange();
    editor_.Drawing = true;
    drag_ = TObjectDrag{};
    band_ = TBandDrag{};
    if ((shift & ssShift) != 0) return ShiftPress(x, y);
    // On a handle the chosen object stays chosen, its mark in place, until
    // the release tells a click from a drag (EndResize).
    if (PressHandle(x, y)) return PrepareDrag({resize_.Serial});
    const std::int32_t index = ObjectAt(x, y, pickSlack_);
    if (index < 0) {
        ChooseNothing();
        return StartBand(x, y, false);
    }
    PressObject(index, x, y);
    PrepareDrag(drag_.Serials);
}

// The press is no move: the pictures the drag shows through are made here,
// so that its first move costs what every later one does.
void TObjectTool::PrepareDrag(const std::vector<std::uint64_t>& serials) {
    const std::vector<std::size_t> indices = IndicesOf(serials);
    if (indices.empty()) return;
    editor_.repaint_->PrepareGroupDrag(indices);
}

void TObjectTool::Move(std::int32_t x, std::int32_t y, TShiftState shift) {
    if (resize_.On()) return MoveHandle(x, y, shift);
    if (band_.On) {
        band_.At = {x, y};
        return;
    }
    MoveDragged(x, y);
}

// The objects keep their place while the press wobbles within a click.
void TObjectTool::MoveDragged(std::int32_t x, std::int32_t y) {
    if (drag_.Serials.empty()) return;
    if (!drag_.DraggedAway) {
        drag_.DraggedAway = !WithinDistance(drag_.Press, {x, y}, editor_.ClickDistance());
        if (!drag_.DraggedAway) return;
    }
    const std::vector<std::size_t> indices = IndicesOf(drag_.Serials);
    // Each step lies between the objects' place and the pointer's, so the
    // sum stays within the distance's range; each object narrows it to what
    // its own coordinates allow, which the others allow too.
    if (indices.empty()) return;
    TPoint step = MoveWithinRange(*editor_.Shapes[indices.front()],
                                  DragDistance(x, drag_.Press.X) - drag_.Moved.X,
                                  DragDistance(y, drag_.Press.Y) - drag_.Moved.Y);
    for (const std::size_t index : indices)
        step = MoveWithinRange(*editor_.Shapes[index], step.X, step.Y);
    if (step.X == 0 && step.Y == 0) return;
    if (indices.size() > 1) {
        MoveSeveral(indices, step);
    } else {
        editor_.MoveObject(indices.front(), step.X, step.Y);
    }
    drag_.Moved.X = std::int32_t(std::int64_t(drag_.Moved.X) + step.X);
    drag_.Moved.Y = std::int32_t(std::int64_t(drag_.Moved.Y) + step.Y);
}

// Shown at once, from what lies between the lowest and the highest of them.
void TObjectTool::MoveSeveral(const std::vector<std::size_t>& indices, TPoint step) {
    TReach area;
    for (const std::size_t index : indices) {
        Tnastroj& shape = *editor_.Shapes[index];
        area = Union(area, ShapeReach(shape));
        MoveShapeBy(shape, step.X, step.Y);
        area = Union(area, ShapeReach(shape));
    }
    editor_.shapeTool_->DrawingChangedMidGesture();
    const TPoint offset{std::int32_t(std::int64_t(drag_.Moved.X) + step.X),
                        std::int32_t(std::int64_t(drag_.Moved.Y) + step.Y)};
    editor_.repaint_->ShowMovedObjects(indices, area, offset);
}

void TObjectTool::Release(std::int32_t, std::int32_t) {
    EndDrag();
}

void TObjectTool::EndDrag() {
    if (editor_.Tool != toolObject || !editor_.Drawing) return;
    editor_.Drawing = false;
    if (resize_.On()) return EndResize();
    if (band_.On) return EndBand();
    EndMove();
}

void TObjectTool::Cancel() {
    if (!editor_.Drawing) return;
    editor_.Drawing = false;
    if (resize_.On()) return CancelResize();
    if (band_.On) return CancelBand();
    const TObjectDrag drag = drag_;
    drag_ = TObjectDrag{};
    if (drag.Moved.X == 0 && drag.Moved.Y == 0) return;
    const std::vector<std::size_t> indices = IndicesOf(drag.Serials);
    if (indices.size() > 1) editor_.BeginBatch();
    for (const std::size_t index : indices) editor_.MoveObject(index, -drag.Moved.X, -drag.Moved.Y);
    if (indices.size() > 1) editor_.EndBatch();
}
