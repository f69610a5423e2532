// Changes to several chosen objects at once: each object changes as it
// would alone, and the step for each goes into one step of the history
// (Grouped), so one undo takes all of them back and chooses them again.
#include "core/EditHistory.h"
#include "core/Editor.h"
#include "core/ObjectTool.h"
#include "core/Repaint.h"

#include <algorithm>

std::size_t Tmavelo::ChosenCount() const {
    return Tool == toolObject ? objectTool_->ChosenCount() : 0;
}

std::vector<std::size_t> Tmavelo::ChosenObjects() const {
    if (Tool != toolObject) return {};
    return objectTool_->ChosenIndices();
}

std::vector<TReach> Tmavelo::ChosenBoxes() {
    if (Tool != toolObject) return {};
    return objectTool_->ChosenBoxes();
}

void Tmavelo::ChooseAll() {
    if (Tool != toolObject) SelectTool(toolObject);
    PrepareObjectChange();
    objectTool_->ChooseAll();
}

std::vector<std::uint64_t> Tmavelo::ChosenSerials() const {
    std::vector<std::uint64_t> serials;
    for (const std::size_t index : ChosenObjects()) serials.push_back(Shapes[index]->Serial);
    return serials;
}

TReach Tmavelo::ChosenBand() const {
    return Tool == toolObject ? objectTool_->Band() : TReach{};
}

// Several chosen make a group step even when only one of them changed, so
// that its undo chooses them all again.
void Tmavelo::PushParts(std::vector<TEditStep> parts, std::vector<std::uint64_t> chosen) {
    if (parts.empty()) return;
    if (chosen.size() <= 1) return PushEdit(std::move(parts.front()));
    TEditStep step;
    step.Kind = TEditKind::Grouped;
    step.Parts = std::move(parts);
    step.Chosen = std::move(chosen);
    PushEdit(std::move(step));
}

// The parts come back in reverse, so each finds its object where the part
// after it left it; then all of them that are in the drawing are chosen.
bool Tmavelo::ReplayParts(TEditStep& step, bool forward) {
    BeginBatch();
    for (std::size_t i = 0; i < step.Parts.size(); ++i) {
        TEditStep& part = step.Parts[forward ? i : step.Parts.size() - 1 - i];
        const bool nested = part.Kind == TEditKind::Added || part.Kind == TEditKind::Grouped;
        if (nested || !Replay(part, forward)) {
            EndBatch();
            return false;
        }
    }
    EndBatch();
    std::vector<std::uint64_t> serials;
    for (const std::size_t index : objectTool_->IndicesOf(step.Chosen))
        serials.push_back(Shapes[index]->Serial);
    if (Tool == toolObject) objectTool_->ChooseSerials(std::move(serials));
    return true;
}

// One step that every object allows, so they keep their places to each
// other.
void Tmavelo::MoveChosenGroup(std::int32_t dx, std::int32_t dy) {
    const std::vector<std::size_t> indices = ChosenObjects();
    TPoint step{dx, dy};
    for (const std::size_t index : indices) step = MoveWithinRange(*Shapes[index], step.X, step.Y);
    if (step.X == 0 && step.Y == 0) return;
    std::vector<TEditStep> parts;
    BeginBatch();
    for (const std::size_t index : indices) {
        MoveObject(index, step.X, step.Y);
        TEditStep part;
        part.Kind = TEditKind::Moved;
        part.Serial = Shapes[index]->Serial;
        part.Offset = step;
        parts.push_back(std::move(part));
    }
    EndBatch();
    PushParts(std::move(parts), ChosenSerials());
}

// The highest index an object may take: a frame can only be the top shape.
std::size_t Tmavelo::TopObjectIndex() const {
    const bool frameOnTop = !Shapes.empty() && Shapes.back()->Kind == kindSelection;
    return Shapes.size() - (frameOnTop ? 2 : 1);
}

namespace {

// A step of the history restacking one object.
TEditStep Restacked(std::uint64_t serial, std::size_t from, std::size_t to) {
    TEditStep step;
    step.Kind = TEditKind::Restacked;
    step.Serial = serial;
    step.From = from;
    step.To = to;
    return step;
}

}  // namespace

// A block moves by one: each object passes the neighbour on its side unless
// that one is chosen too, from the side it moves to, so those already at the
// top (or bottom) stay and the rest keep their order.
void Tmavelo::RestackChosenGroup(int direction) {
    std::vector<std::size_t> indices = ChosenObjects();
    if (direction > 0) std::reverse(indices.begin(), indices.end());
    std::vector<char> chosen(Shapes.size(), 0);
    for (const std::size_t index : indices) chosen[index] = 1;
    std::vector<TEditStep> parts;
    BeginBatch();
    for (const std::size_t from : indices) {
        if (direction > 0 ? from >= TopObjectIndex() : from == 0) continue;
        const std::size_t to = direction > 0 ? from + 1 : from - 1;
        if (chosen[to]) continue;
        MoveInList(from, to);
        std::swap(chosen[from], chosen[to]);
        parts.push_back(Restacked(Shapes[to]->Serial, from, to));
    }
    EndBatch();
    PushParts(std::move(parts), ChosenSerials());
}

// The block can move unless it is packed at that end already.
bool Tmavelo::CanRestackChosenGroup(int direction) const {
    const std::vector<std::size_t> indices = ChosenObjects();
    if (indices.empty()) return false;
    if (direction <= 0) return indices.back() + 1 != indices.size();
    return indices.front() + indices.size() != TopObjectIndex() + 1;
}

// All of them to the top (or bottom) in their own order.
void Tmavelo::ChosenGroupTo(bool top) {
    std::vector<std::size_t> indices = ChosenObjects();
    if (top) std::reverse(indices.begin(), indices.end());
    std::vector<TEditStep> parts;
    BeginBatch();
    for (std::size_t k = 0; k < indices.size(); ++k) {
        const std::size_t from = indices[k];
        const std::size_t to = top ? TopObjectIndex() - k : k;
        if (from == to) continue;
        MoveInList(from, to);
        parts.push_back(Restacked(Shapes[to]->Serial, from, to));
    }
    EndBatch();
    PushParts(std::move(parts), ChosenSerials());
}

// From the top down, so the indices below stay where they were.
void Tmavelo::DeleteChosenGroup() {
    std::vector<std::uint64_t> chosen = ChosenSerials();
    std::vector<std::size_t> indices = ChosenObjects();
    std::vector<TEditStep> parts;
    BeginBatch();
    for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
        TEditStep part;
        part.Kind = TEditKind::Deleted;
        part.Serial = Shapes[*it]->Serial;
        part.From = *it;
        if (Delete(part)) parts.push_back(std::move(part));
    }
    EndBatch();
    PushParts(std::move(parts), std::move(chosen));
}

// Only what each object's kind has changes; an object that has the style
// already takes no part in the step.
void Tmavelo::RestyleChosen(const TStyleChange& change) {
    PrepareObjectChange();
    std::vector<TEditStep> parts;
    const std::vector<std::size_t> chosen = ChosenObjects();
    if (chosen.size() > 1) BeginBatch();
    for (const std::size_t index : chosen) {
        const TObjectStyle before = StyleOf(*Shapes[index]);
        TObjectStyle wanted = before;
        if (change.PenColor) wanted.PenColor = *change.PenColor;
        if (change.PenWidth) wanted.PenWidth = *change.PenWidth;
        if (change.FillColor) wanted.FillColor = *change.FillColor;
        if (change.Heads && Shapes[index]->Kind == kindLine) wanted.Heads = *change.Heads;
        RestyleObject(index, wanted);
        const TObjectStyle after = StyleOf(*Shapes[index]);
        if (after == before) continue;
        TEditStep part;
        part.Kind = TEditKind::Restyled;
        part.Serial = Shapes[index]->Serial;
        part.Before = before;
        part.After = after;
        parts.push_back(std::move(part));
    }
    if (chosen.size() > 1) EndBatch();
    PushParts(std::move(parts), ChosenSerials());
}
