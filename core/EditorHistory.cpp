// Undo and redo walk one history (EditHistory.h): shapes added, kept as
// before in Shapes and RedoList (the same object goes back and forth,
// nothing is copied), and changes to objects, in the order they came.
#include "core/EditHistory.h"
#include "core/Editor.h"
#include "core/ObjectTool.h"
#include "core/Repaint.h"
#include "core/ShapeTool.h"

#include <cassert>

namespace {

void MoveLast(TShapeList& from, TShapeList& to) {
    to.push_back(std::move(from.back()));
    from.pop_back();
}

bool LastIs(const TShapeList& shapes, std::uint64_t serial) {
    return !shapes.empty() && shapes.back()->Serial == serial;
}

}  // namespace

// A gesture in progress loses its shape here, left as the picture showed it;
// its next move or release ends the gesture. A drag of an object ends as its
// release would, and is the change undone.
void Tmavelo::Undo() {
    objectTool_->EndDrag();
    TEditStep* step = history_->LastDone();
    if (step == nullptr) return;
    const bool found = step->Kind == TEditKind::Added ? UndoAdded(*step) : Replay(*step, false);
    if (!found) return BrokenStep();
    history_->StepBack();
}

void Tmavelo::Redo() {
    objectTool_->EndDrag();
    TEditStep* step = history_->NextUndone();
    if (step == nullptr) return;
    const bool found = step->Kind == TEditKind::Added ? RedoAdded(*step) : Replay(*step, true);
    if (!found) return BrokenStep();
    history_->StepForward();
}

bool Tmavelo::UndoAdded(const TEditStep& step) {
    if (!LastIs(Shapes, step.Serial)) return false;
    shapeTool_->LoseShape();
    ListChanged(Current);
    objectTool_->Lost(step.Serial);
    MoveLast(Shapes, RedoList);
    --Current;
    Redraw(Current);
    return true;
}

bool Tmavelo::RedoAdded(const TEditStep& step) {
    if (!LastIs(RedoList, step.Serial)) return false;
    shapeTool_->LoseShape();
    MoveLast(RedoList, Shapes);
    ++Current;
    ListChanged(Current);
    Redraw(Current);
    return true;
}

// The lists and the history disagree: a fault of the editor's, which tests
// and the fuzzer catch. The step stays where it is and nothing changes.
void Tmavelo::BrokenStep() {
    ++brokenSteps_;
    assert(!"a step of the history did not find its object where the history left it");
}

void Tmavelo::PushEdit(TEditStep step) {
    DropRedo();
    history_->Push(std::move(step));
}

void Tmavelo::PushAdded(const Tnastroj& shape) {
    TEditStep step;
    step.Kind = TEditKind::Added;
    step.Serial = shape.Serial;
    step.Frame = shape.Kind == kindSelection;
    history_->Push(std::move(step));
}

void Tmavelo::DropRedo() {
    RedoList.clear();
    history_->TakeUndone();
}

TEditStep Tmavelo::TakeFrameStep() {
    const TEditStep* last = history_->LastDone();
    if (last == nullptr || last->Kind != TEditKind::Added || !LastIs(Shapes, last->Serial)) {
        BrokenStep();
        return {};
    }
    return history_->TakeLastDone();
}

std::uint64_t Tmavelo::EditMark() const {
    return history_->EditMark();
}

bool Tmavelo::SerialAt(std::size_t index, std::uint64_t serial) const {
    return serial != 0 && index < Shapes.size() && Shapes[index]->Serial == serial;
}

// Where the step finds its object, -1 for nowhere. A restack and a deletion
// find it only at the place they name, so they look there alone: a group's
// step holds one for each of thousands of objects. A deleted object is no
// longer in the list to be undone.
std::int32_t Tmavelo::StepIndex(const TEditStep& step, std::size_t from) const {
    switch (step.Kind) {
        case TEditKind::Restacked:
            return SerialAt(from, step.Serial) ? std::int32_t(from) : -1;
        case TEditKind::Deleted:
        case TEditKind::Added:
        case TEditKind::Pasted:
        case TEditKind::Grouped:
        case TEditKind::Sized:
            return -1;
        case TEditKind::Moved:
        case TEditKind::Restyled:
        case TEditKind::Resized:
        case TEditKind::Retexted:
            return IndexOfSerial(step.Serial);
    }
    return -1;
}

// Makes the step's change again (forward) or takes it back, and chooses its
// object, which stays where the history left it.
bool Tmavelo::Replay(TEditStep& step, bool forward) {
    const std::size_t from = forward ? step.From : step.To;
    const std::size_t to = forward ? step.To : step.From;
    const std::int32_t index = StepIndex(step, from);
    switch (step.Kind) {
        case TEditKind::Added:
            return false;
        case TEditKind::Moved:
            if (index < 0) return false;
            if (forward) {
                MoveObject(std::size_t(index), step.Offset.X, step.Offset.Y);
            } else {
                MoveObject(std::size_t(index), -step.Offset.X, -step.Offset.Y);
            }
            break;
        case TEditKind::Restacked:
            if (index < 0 || to >= Shapes.size()) return false;
            MoveInList(from, to);
            break;
        case TEditKind::Restyled:
            if (index < 0) return false;
            RestyleObject(std::size_t(index), forward ? step.After : step.Before);
            break;
        case TEditKind::Resized:
            if (index < 0) return false;
            SetObjectGeometry(std::size_t(index),
                              forward ? step.GeometryAfter : step.GeometryBefore);
            break;
        case TEditKind::Deleted:
            if (forward) return Delete(step);
            if (!step.Removed || step.From > Shapes.size()) return false;
            Shapes.insert(Shapes.begin() + std::ptrdiff_t(step.From), std::move(step.Removed));
            ++Current;
            ShowChangedObject(InsertedAt(step.From), ShapeReach(*Shapes[step.From]));
            break;
        case TEditKind::Pasted:
            if (!ReplayPaste(step, forward)) return false;
            if (!forward) return true;
            break;
        case TEditKind::Grouped:
            return ReplayParts(step, forward);
        case TEditKind::Retexted:
            if (index < 0 || step.Held.size() != 1) return false;
            if (!SwapText(std::size_t(index), step.Held.front())) return false;
            break;
        case TEditKind::Sized:
            ResizePicture(forward ? step.SizeAfter : step.SizeBefore);
            return true;
    }
    if (Tool == toolObject) objectTool_->ChooseSerials(StepSerials(step));
    return true;
}

// The object leaves the list into the step, which keeps it for an undo.
bool Tmavelo::Delete(TEditStep& step) {
    if (!SerialAt(step.From, step.Serial)) return false;
    step.Removed = std::move(Shapes[step.From]);
    Shapes.erase(Shapes.begin() + std::ptrdiff_t(step.From));
    --Current;
    objectTool_->Lost(step.Serial);
    ShowChangedObject({step.Serial, step.From, false}, ShapeReach(*step.Removed));
    return true;
}
