// Changes to the chosen object: moving, restacking, deleting, restyling.
// Each is one step of the history and is shown at once; several chosen
// objects take them in ObjectGroupEdits.cpp.
#include "core/EditHistory.h"
#include "core/Editor.h"
#include "core/ObjectTool.h"
#include "core/Repaint.h"
#include "core/ShapeTool.h"

#include <algorithm>

// The index must name a shape in the list; Inserted and Through keep their defaults, so the change
// stands for one object already in place.
TObjectChange Tmavelo::ChangeAt(std::size_t index) const {
    return {Shapes[index]->Serial, index, true};
}

// Call this once the object is in the list, since its serial is read from there.
TObjectChange Tmavelo::InsertedAt(std::size_t index) const {
    TObjectChange change = ChangeAt(index);
    change.Inserted = true;
    return change;
}

// Shows the move without recording it; callers push the history step. The old reach is taken
// before the coordinates change, so the union covers both where the object was and where it is
// now.
void Tmavelo::MoveObject(std::size_t index, std::int32_t dx, std::int32_t dy) {
    Tnastroj& shape = *Shapes[index];
    const TReach before = ShapeReach(shape);
    MoveShapeBy(shape, dx, dy);
    ShowChangedObject(ChangeAt(index), Union(before, ShapeReach(shape)));
}

// A style the object has already changes no pixel and repaints nothing.
void Tmavelo::RestyleObject(std::size_t index, const TObjectStyle& style) {
    Tnastroj& shape = *Shapes[index];
    if (StyleOf(shape) == style) return;
    // A new pen width changes the reach: width 1 paints up to 2 pixels beyond the corners, width 9
    // up to 6. Both reaches are needed to clear a stroke that gets thinner.
    const TReach before = ShapeReach(shape);
    ApplyStyle(shape, style);
    ShowChangedObject(ChangeAt(index), Union(before, ShapeReach(shape)));
}

// Only where the object and the shapes it passes both reach does the
// picture change: a step past one neighbour changes their overlap alone.
void Tmavelo::MoveInList(std::size_t from, std::size_t to) {
    // Both reaches are read before the rotation, after which these indexes name other shapes.
    TReach area = ShapeReach(*Shapes[from]);
    if (to == from + 1 || from == to + 1) {
        area = Intersection(area, ShapeReach(*Shapes[to]));
    }
    // The shapes passed shift by one place and keep their order: in A B C D, moving 1 to 3 gives A
    // C D B, and moving 3 to 1 gives A D B C.
    if (from < to) {
        std::rotate(Shapes.begin() + std::ptrdiff_t(from),
                    Shapes.begin() + std::ptrdiff_t(from) + 1,
                    Shapes.begin() + std::ptrdiff_t(to) + 1);
    } else {
        std::rotate(Shapes.begin() + std::ptrdiff_t(to), Shapes.begin() + std::ptrdiff_t(from),
                    Shapes.begin() + std::ptrdiff_t(from) + 1);
    }
    RepaintShapesFrom(std::min(from, to), std::max(from, to), area);
}

void Tmavelo::MoveChosenObject(std::int32_t dx, std::int32_t dy) {
    PrepareObjectChange();
    if (ChosenCount() > 1) return MoveChosenGroup(dx, dy);
    const std::int32_t index = ChosenObject();
    if (index < 0) return;
    // The step is cut so that no coordinate leaves 32 bits: with the rightmost at 2147483640, a dx
    // of 100 becomes 7. The history keeps this cut step, so its opposite restores the exact place.
    const TPoint step = MoveWithinRange(*Shapes[std::size_t(index)], dx, dy);
    if (step.X == 0 && step.Y == 0) return;
    MoveObject(std::size_t(index), step.X, step.Y);
    TEditStep edit = ChosenStep(TEditKind::Moved);
    edit.Offset = step;
    PushEdit(std::move(edit));
}

TEditStep Tmavelo::ChosenStep(TEditKind kind) const {
    TEditStep step;
    step.Kind = kind;
    step.Serial = objectTool_->ChosenSerial();
    return step;
}

// Needs exactly one chosen object: an index of -1 would turn into a huge position here. A move to
// the same place leaves no step in the history.
void Tmavelo::RestackTo(std::size_t to) {
    const std::size_t from = std::size_t(ChosenObject());
    if (from == to) return;
    MoveInList(from, to);
    TEditStep edit = ChosenStep(TEditKind::Restacked);
    edit.From = from;
    edit.To = to;
    PushEdit(std::move(edit));
}

void Tmavelo::RestackChosenObject(int direction) {
    PrepareObjectChange();
    if (ChosenCount() > 1) return RestackChosenGroup(direction);
    if (!CanRestackChosenObject(direction)) return;
    RestackTo(std::size_t(ChosenObject() + (direction > 0 ? 1 : -1)));
}

// A frame can only be the top shape.
bool Tmavelo::CanRestackChosenObject(int direction) const {
    if (ChosenCount() > 1) return CanRestackChosenGroup(direction);
    const std::int32_t index = ChosenObject();
    if (index < 0) return false;
    if (direction <= 0) return index > 0;
    // With four shapes and a frame on top, index 2 is the highest place, as 3 < 3 fails. A chosen
    // index proves the list is not empty, so back() is valid.
    const bool frameOnTop = Shapes.back()->Kind == kindSelection;
    return std::size_t(index) + 1 < Shapes.size() - (frameOnTop ? 1 : 0);
}

void Tmavelo::ChosenObjectToTop() {
    PrepareObjectChange();
    if (ChosenCount() > 1) return ChosenGroupTo(true);
    if (ChosenObject() < 0) return;
    RestackTo(Shapes.size() - 1);
}

void Tmavelo::ChosenObjectToBottom() {
    PrepareObjectChange();
    if (ChosenCount() > 1) return ChosenGroupTo(false);
    if (ChosenObject() < 0) return;
    RestackTo(0);
}

void Tmavelo::DeleteChosenObject() {
    PrepareObjectChange();
    if (ChosenCount() > 1) return DeleteChosenGroup();
    const std::int32_t index = ChosenObject();
    if (index < 0) return;
    // The serial and place are noted while the object is still chosen and in the list.
    TEditStep edit = ChosenStep(TEditKind::Deleted);
    edit.From = std::size_t(index);
    Delete(edit);
    PushEdit(std::move(edit));
}

void Tmavelo::SetChosenPenColor(TColor color) {
    TStyleChange change;
    change.PenColor = color;
    RestyleChosen(change);
}

// ApplyStyle writes a fill only to rectangles, ellipses and polygons.
void Tmavelo::SetChosenFillColor(TColor color) {
    TStyleChange change;
    change.FillColor = color;
    RestyleChosen(change);
}

void Tmavelo::SetChosenPenWidth(std::int32_t width) {
    TStyleChange change;
    change.PenWidth = width;
    RestyleChosen(change);
}

void Tmavelo::SetChosenLineHeads(TLineHeads heads) {
    TStyleChange change;
    change.Heads = heads;
    RestyleChosen(change);
}
