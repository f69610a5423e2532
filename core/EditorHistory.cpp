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
        Revert(step);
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
        Reapply(step);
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

// The object goes back where and as it was, and is chosen again.
void Tmavelo::Revert(TEditStep& step) {
    using TKind = TEditStep::TKind;
    switch (step.Kind) {
        case TKind::Moved:
            MoveObject(std::size_t(IndexOfSerial(step.Serial)), -step.Offset.X, -step.Offset.Y);
            break;
        case TKind::Restacked:
            MoveInList(step.To, step.From);
            break;
        case TKind::Restyled: {
            const std::size_t index = std::size_t(IndexOfSerial(step.Serial));
            ApplyStyle(*Shapes[index], step.Before);
            ShowObjectChange(index);
            break;
        }
        case TKind::Deleted:
            Shapes.insert(Shapes.begin() + std::ptrdiff_t(step.From), std::move(step.Removed));
            ++Current;
            ShowObjectChange(step.From);
            break;
    }
    if (Tool == toolObject) chosenSerial_ = step.Serial;
}

void Tmavelo::Reapply(TEditStep& step) {
    using TKind = TEditStep::TKind;
    switch (step.Kind) {
        case TKind::Moved:
            MoveObject(std::size_t(IndexOfSerial(step.Serial)), step.Offset.X, step.Offset.Y);
            break;
        case TKind::Restacked:
            MoveInList(step.From, step.To);
            break;
        case TKind::Restyled: {
            const std::size_t index = std::size_t(IndexOfSerial(step.Serial));
            ApplyStyle(*Shapes[index], step.After);
            ShowObjectChange(index);
            break;
        }
        case TKind::Deleted:
            step.Removed = std::move(Shapes[step.From]);
            Shapes.erase(Shapes.begin() + std::ptrdiff_t(step.From));
            --Current;
            ShowObjectChange(step.From);
            if (chosenSerial_ == step.Serial) chosenSerial_ = 0;
            return;
    }
    if (Tool == toolObject) chosenSerial_ = step.Serial;
}
