// Changes to the chosen object: moving, restacking, deleting, restyling.
// Each is one step of the history and is shown at once.
#include "core/EditHistory.h"
#include "core/KresliaciUnit.h"

#include <algorithm>

// Every shape from `lowest` up may show differently now.
void Tmavelo::ShowObjectChange(std::size_t lowest) {
    ListChanged(std::int32_t(lowest));
    DrawingChangedMidGesture();
    Redraw(Current);
}

void Tmavelo::MoveObject(std::size_t index, std::int32_t dx, std::int32_t dy) {
    MoveShapeBy(*Shapes[index], dx, dy);
    ShowObjectChange(index);
}

void Tmavelo::MoveInList(std::size_t from, std::size_t to) {
    if (from < to) {
        std::rotate(Shapes.begin() + std::ptrdiff_t(from),
                    Shapes.begin() + std::ptrdiff_t(from) + 1,
                    Shapes.begin() + std::ptrdiff_t(to) + 1);
    } else {
        std::rotate(Shapes.begin() + std::ptrdiff_t(to), Shapes.begin() + std::ptrdiff_t(from),
                    Shapes.begin() + std::ptrdiff_t(from) + 1);
    }
    ShowObjectChange(std::min(from, to));
}

void Tmavelo::MoveChosenObject(std::int32_t dx, std::int32_t dy) {
    PrepareObjectChange();
    const std::int32_t index = ChosenObject();
    if (index < 0) return;
    const TPoint step = MoveWithinRange(*Shapes[std::size_t(index)], dx, dy);
    if (step.X == 0 && step.Y == 0) return;
    MoveObject(std::size_t(index), step.X, step.Y);
    TEditStep edit;
    edit.Kind = TEditStep::TKind::Moved;
    edit.Serial = chosenSerial_;
    edit.Offset = step;
    PushEdit(std::move(edit));
}

void Tmavelo::RestackTo(std::size_t to) {
    const std::size_t from = std::size_t(ChosenObject());
    if (from == to) return;
    MoveInList(from, to);
    TEditStep edit;
    edit.Kind = TEditStep::TKind::Restacked;
    edit.Serial = chosenSerial_;
    edit.From = from;
    edit.To = to;
    PushEdit(std::move(edit));
}

void Tmavelo::RestackChosenObject(int direction) {
    PrepareObjectChange();
    const std::int32_t index = ChosenObject();
    if (index < 0) return;
    const std::int64_t to = std::int64_t(index) + (direction > 0 ? 1 : -1);
    if (to < 0 || to >= std::int64_t(Shapes.size())) return;
    RestackTo(std::size_t(to));
}

void Tmavelo::ChosenObjectToTop() {
    PrepareObjectChange();
    if (ChosenObject() < 0) return;
    RestackTo(Shapes.size() - 1);
}

void Tmavelo::ChosenObjectToBottom() {
    PrepareObjectChange();
    if (ChosenObject() < 0) return;
    RestackTo(0);
}

void Tmavelo::DeleteChosenObject() {
    PrepareObjectChange();
    const std::int32_t index = ChosenObject();
    if (index < 0) return;
    TEditStep edit;
    edit.Kind = TEditStep::TKind::Deleted;
    edit.Serial = chosenSerial_;
    edit.From = std::size_t(index);
    edit.Removed = std::move(Shapes[std::size_t(index)]);
    Shapes.erase(Shapes.begin() + index);
    --Current;
    chosenSerial_ = 0;
    ShowObjectChange(std::size_t(index));
    PushEdit(std::move(edit));
}

// Only what the object's kind has changes; a style it has already is no step.
void Tmavelo::Restyle(const TObjectStyle& wanted) {
    PrepareObjectChange();
    const std::int32_t index = ChosenObject();
    if (index < 0) return;
    Tnastroj& shape = *Shapes[std::size_t(index)];
    const TObjectStyle before = StyleOf(shape);
    ApplyStyle(shape, wanted);
    const TObjectStyle after = StyleOf(shape);
    if (after == before) return;
    ShowObjectChange(std::size_t(index));
    TEditStep edit;
    edit.Kind = TEditStep::TKind::Restyled;
    edit.Serial = chosenSerial_;
    edit.Before = before;
    edit.After = after;
    PushEdit(std::move(edit));
}

void Tmavelo::SetChosenPenColor(TColor color) {
    const std::int32_t index = ChosenObject();
    if (index < 0) return;
    TObjectStyle style = StyleOf(*Shapes[std::size_t(index)]);
    style.PenColor = color;
    Restyle(style);
}

void Tmavelo::SetChosenFillColor(TColor color) {
    const std::int32_t index = ChosenObject();
    if (index < 0) return;
    TObjectStyle style = StyleOf(*Shapes[std::size_t(index)]);
    style.FillColor = color;
    Restyle(style);
}

void Tmavelo::SetChosenPenWidth(std::int32_t width) {
    const std::int32_t index = ChosenObject();
    if (index < 0) return;
    TObjectStyle style = StyleOf(*Shapes[std::size_t(index)]);
    style.PenWidth = width;
    Restyle(style);
}
