// Undo and redo walk one history: shapes added, kept as before in Shapes and
// RedoList (the same object goes back and forth, nothing is copied), and
// changes to objects, kept as steps. Each step knows how many added shapes
// stood when it was made, so the two kinds take turns in the order they came.
#include "core/EditHistory.h"
#include "core/KresliaciUnit.h"
#include "core/ObjectDrag.h"

namespace {

void MoveLast(TShapeList& from, TShapeList& to) {
    to.push_back(std::move(from.back()));
    from.pop_back();
}

}  // namespace

bool Tmavelo::EditIsLatest(const std::vector<TEditStep>& steps) const {
    return !steps.empty() && steps.back().AddsBefore == addsDone_;
}

// A gesture in progress loses its shape here, left as the picture showed it;
// its next move or release ends the gesture. A drag of an object ends as its
// release would, and is the change undone.
void Tmavelo::Undo() {
    ObjectRelease();
    if (EditIsLatest(done_)) {
        TEditStep step = std::move(done_.back());
        done_.pop_back();
        Replay(step, false);
        undone_.push_back(std::move(step));
        return;
    }
    if (addsDone_ == 0 || Shapes.empty()) return;
    KeepShownCorner();
    ListChanged(Current);
    if (Shapes.back()->Serial == chosenSerial_) chosenSerial_ = 0;
    MoveLast(Shapes, RedoList);
    --addsDone_;
    --Current;
    gestureShape_ = nullptr;
    Redraw(Current);
}

void Tmavelo::Redo() {
    ObjectRelease();
    if (EditIsLatest(undone_)) {
        TEditStep step = std::move(undone_.back());
        undone_.pop_back();
        Replay(step, true);
        done_.push_back(std::move(step));
        return;
    }
    if (RedoList.empty()) return;
    KeepShownCorner();
    MoveLast(RedoList, Shapes);
    ++addsDone_;
    ++Current;
    ListChanged(Current);
    gestureShape_ = nullptr;
    Redraw(Current);
}

void Tmavelo::PushEdit(TEditStep step) {
    DropRedo();
    step.Id = ++lastEditId_;
    step.AddsBefore = addsDone_;
    done_.push_back(std::move(step));
}

void Tmavelo::DropRedo() {
    RedoList.clear();
    undone_.clear();
}

std::uint64_t Tmavelo::EditMark() const {
    return done_.empty() ? 0 : done_.back().Id;
}

// Makes the step's change again (forward) or takes it back, and chooses its
// object, which stays where the history left it. A step that finds it
// elsewhere changes nothing rather than another object.
void Tmavelo::Replay(TEditStep& step, bool forward) {
    using TKind = TEditStep::TKind;
    const std::int32_t index = IndexOfSerial(step.Serial);
    const std::size_t from = forward ? step.From : step.To;
    const std::size_t to = forward ? step.To : step.From;
    switch (step.Kind) {
        case TKind::Moved:
            if (index < 0) break;
            if (forward) {
                MoveObject(std::size_t(index), step.Offset.X, step.Offset.Y);
            } else {
                MoveObject(std::size_t(index), -step.Offset.X, -step.Offset.Y);
            }
            break;
        case TKind::Restacked:
            if (index < 0 || std::size_t(index) != from || to >= Shapes.size()) break;
            MoveInList(from, to);
            break;
        case TKind::Restyled:
            if (index < 0) break;
            RestyleObject(std::size_t(index), forward ? step.After : step.Before);
            break;
        case TKind::Deleted:
            if (forward) return Delete(step);
            if (!step.Removed || step.From > Shapes.size()) break;
            Shapes.insert(Shapes.begin() + std::ptrdiff_t(step.From), std::move(step.Removed));
            ++Current;
            ShowChange(ChangeAt(step.From), ShapeReach(*Shapes[step.From]));
            break;
    }
    if (Tool == toolObject) chosenSerial_ = step.Serial;
}

// The object leaves the list into the step, which keeps it for an undo.
void Tmavelo::Delete(TEditStep& step) {
    if (IndexOfSerial(step.Serial) != std::int32_t(step.From)) return;
    step.Removed = std::move(Shapes[step.From]);
    Shapes.erase(Shapes.begin() + std::ptrdiff_t(step.From));
    --Current;
    if (chosenSerial_ == step.Serial) chosenSerial_ = 0;
    ShowChange({step.Serial, step.From, false}, ShapeReach(*step.Removed));
}
