#include "FuzzChecks.h"

#include "core/EditHistory.h"
#include "core/KresliaciUnit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "editor invariant broken: %s\n", what);
    std::abort();
}

void Listed(const TShapeList& list, std::vector<const Tnastroj*>& shapes) {
    shapes.clear();
    for (const auto& shape : list) shapes.push_back(shape.get());
}

// The first `count` entries of `list` are `shapes`' first `count`.
bool SamePrefix(const TShapeList& list, const std::vector<const Tnastroj*>& shapes,
                std::size_t count) {
    if (list.size() < count || shapes.size() < count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (list[i].get() != shapes[i]) return false;
    }
    return true;
}

bool EndsAs(const TShapeList& list, std::size_t size, const Tnastroj* last) {
    return list.size() == size && (list.empty() ? last == nullptr : list.back().get() == last);
}

bool Same(const TShapeList& list, const std::vector<const Tnastroj*>& shapes) {
    return list.size() == shapes.size() && SamePrefix(list, shapes, shapes.size());
}

// Undo and redo move exactly one shape between the two lists' ends.
bool MovedOne(const TShapeList& from, const std::vector<const Tnastroj*>& fromBefore,
              const TShapeList& to, const std::vector<const Tnastroj*>& toBefore) {
    return !fromBefore.empty() && from.size() + 1 == fromBefore.size() &&
           to.size() == toBefore.size() + 1 && SamePrefix(from, fromBefore, from.size()) &&
           SamePrefix(to, toBefore, toBefore.size()) && to.back().get() == fromBefore.back();
}

void CheckShapeSlots(const Tmavelo& editor) {
    Require(std::int64_t(editor.Current) == std::int64_t(editor.Shapes.size()) - 1,
            "Current is not the last index");
    const std::size_t count = editor.Shapes.size();
    if (count > 0) Require(editor.Shapes.back() != nullptr, "an empty slot in the drawing");
    if (!editor.RedoList.empty())
        Require(editor.RedoList.back() != nullptr, "an empty slot in the redo list");
    // Shapes are added and dropped at the end only, so a frame can only come
    // to lie below the last shape right there; a list changed anywhere else
    // is walked whole (CheckWholeDrawing).
    if (count > 1) {
        Require(editor.Shapes[count - 2]->Kind != kindSelection,
                "a selection frame below the last shape");
    }
}

// After a list change anywhere: no empty slot, and a frame only on top.
void CheckWholeDrawing(const Tmavelo& editor) {
    const std::size_t count = editor.Shapes.size();
    for (std::size_t i = 0; i < count; ++i) {
        Require(editor.Shapes[i] != nullptr, "an empty slot in the drawing");
        if (i + 1 < count)
            Require(editor.Shapes[i]->Kind != kindSelection,
                    "a selection frame below the last shape");
    }
}

// An object is chosen only while the object tool is, and it is one of the
// drawing's shapes other than a frame.
void CheckChosen(const Tmavelo& editor) {
    const std::int32_t chosen = editor.ChosenObject();
    if (editor.Tool != toolObject)
        Require(chosen == -1, "an object is chosen while the object tool is not");
    if (chosen == -1) return;
    Require(chosen >= 0 && std::size_t(chosen) < editor.Shapes.size(),
            "the chosen object is outside the drawing");
    Require(editor.Shapes[std::size_t(chosen)]->Kind != kindSelection,
            "a selection frame is chosen as an object");
}

// The chosen object's box lies on the picture, and is empty while none is
// chosen. It draws the object alone, so only after the object tool's work.
void CheckChosenBox(Tmavelo& editor) {
    const TReach box = editor.ChosenBox();
    const std::vector<std::size_t> chosen = editor.ChosenObjects();
    Require(chosen.size() == editor.ChosenCount(), "a chosen object is missing from the drawing");
    for (const std::size_t index : chosen)
        Require(editor.Shapes[index]->Kind != kindSelection, "a selection frame is chosen");
    if (chosen.empty()) {
        Require(box.Empty(), "the box of no chosen object is not empty");
        return;
    }
    if (box.Empty()) return;
    Require(box.Left >= 0 && box.Top >= 0 && box.Right <= editor.Image->Width() &&
                box.Bottom <= editor.Image->Height(),
            "the chosen object's box reaches past the picture");
}

// The editor keeps what it learnt of each object's painting for the next
// band; the reference keeps no pictures and learns nothing, so its choice is
// the one made afresh. (The marks are checked against a fresh measure by
// CheckChosenBoxes.)
void CheckChosenAsReference(Tmavelo& editor, Tmavelo& reference) {
    Require(editor.ChosenObjects() == reference.ChosenObjects(),
            "the objects chosen differ from those the reference chose");
}

bool SameBox(const TReach& a, const TReach& b) {
    if (a.Empty() || b.Empty()) return a.Empty() && b.Empty();
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

// Each chosen object's box, which a drag keeps and moves with the objects,
// is the one its painting takes now, measured afresh.
void CheckChosenBoxes(Tmavelo& editor) {
    const std::vector<std::size_t> chosen = editor.ChosenObjects();
    const std::vector<TReach> boxes = editor.ChosenBoxes();
    Require(boxes.size() == chosen.size(), "a chosen object has no box");
    if (chosen.empty()) return;
    TImage scratch(editor.Image->Width(), editor.Image->Height());
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        Require(SameBox(boxes[i], PaintedBox(*editor.Shapes[chosen[i]], scratch)),
                "a chosen object's box is not where its painting is");
    }
}

// Everything undo and redo must bring back of a shape.
struct TShapeValues {
    std::uint64_t Serial = 0;
    TShapeKind Kind = kindSelection;
    TObjectStyle Style;
    std::int32_t X1 = 0;
    std::int32_t Y1 = 0;
    std::int32_t X2 = 0;
    std::int32_t Y2 = 0;
    TPointList Points;
    TPointList Vertices;
    bool Closed = false;
    std::int64_t BitmapLeft = 0;
    std::int64_t BitmapTop = 0;
    bool operator==(const TShapeValues&) const = default;
};

TShapeValues ValuesOf(const Tnastroj& shape) {
    TShapeValues values;
    values.Serial = shape.Serial;
    values.Kind = shape.Kind;
    values.Style = StyleOf(shape);
    values.X1 = shape.X1;
    values.Y1 = shape.Y1;
    values.X2 = shape.X2;
    values.Y2 = shape.Y2;
    values.Points = shape.Points;
    if (const auto* polygon = ShapeAs<Tpolygon>(&shape)) {
        values.Vertices = polygon->Vertices;
        values.Closed = polygon->Closed;
    }
    if (const auto* text = ShapeAs<Ttext>(&shape)) {
        values.BitmapLeft = text->BitmapLeft;
        values.BitmapTop = text->BitmapTop;
    }
    return values;
}

std::vector<TShapeValues> ValuesOf(const TShapeList& list) {
    std::vector<TShapeValues> values;
    values.reserve(list.size());
    for (const auto& shape : list) values.push_back(ValuesOf(*shape));
    return values;
}

void RequireSameAsFullRepaint(Tmavelo& editor, Tmavelo* reference, const char* when) {
    if (reference == nullptr) return;
    const std::string difference = DifferenceFromFullRepaint(editor, *reference);
    if (difference.empty()) return;
    std::fprintf(stderr, "the picture differs from a full repaint%s: %s\n", when,
                 difference.c_str());
    std::abort();
}

void CheckFlags(const Tmavelo& editor, const TSharedState& state, TOperation operation) {
    Require(editor.Drawing || !editor.Constrained, "Constrained outside a gesture");
    Require(!state.PolygonJustClosed || state.NewPolygon,
            "a polygon just closed, but the next polygon press would go on with it");
    if (operation == TOperation::Release)
        Require(!editor.Drawing && !editor.Constrained, "a release left the gesture running");
    if (operation == TOperation::Press) Require(state.Accepted, "a press left Accepted cleared");
}

void DrawOverSentinelPen(TImage& surface, Tnastroj& shape) {
    constexpr TColor sentinelColor = 0x00A5C3E1;
    constexpr std::int32_t sentinelWidth = 2;
    TCanvas& canvas = surface.Canvas();
    canvas.Pen = TPen{sentinelColor, sentinelWidth};
    DrawStoredShapeOn(shape, surface);
    Require(canvas.Pen.Color == sentinelColor, "a Draw changed the pen colour");
    Require(canvas.Pen.Width == sentinelWidth, "a Draw changed the pen width");
}

}  // namespace

void TKeptPixels::Keep(const TBitmap& picture) {
    width_ = picture.Width();
    height_ = picture.Height();
    pixels_.assign(picture.Bits(), picture.Bits() + std::size_t(width_) * std::size_t(height_));
}

bool TKeptPixels::Same(const TBitmap& picture) const {
    return picture.Width() == width_ && picture.Height() == height_ &&
           std::equal(pixels_.begin(), pixels_.end(), picture.Bits());
}

void TEditorChecks::Start(const Tmavelo& editor) {
    Listed(editor.Shapes, drawing_);
    Listed(editor.RedoList, redo_);
}

// The lists as the last operation left them are already known: After
// followed their change, and nothing touches the editor between operations.
void TEditorChecks::Before(Tmavelo& editor, const TSizeClipboard& clipboard, TOperation operation) {
    Require(editor.Shapes.size() == drawing_.size() && editor.RedoList.size() == redo_.size(),
            "the shape lists changed between operations");
    frameOnTop_ = !editor.Shapes.empty() && editor.Shapes.back()->Kind == kindSelection;
    pen_ = editor.Image->Canvas().Pen;
    clipboardAssigns_ = clipboard.AssignCount();
    editMark_ = editor.EditMark();
    tool_ = editor.Tool;
    if (operation == TOperation::Copy || operation == TOperation::ObjectCopy)
        picture_.Keep(editor.Image->Picture());
    if (operation != TOperation::Press) return;
    pressDrawing_ = {drawing_.size(), drawing_.empty() ? nullptr : drawing_.back()};
    pressRedo_ = {redo_.size(), redo_.empty() ? nullptr : redo_.back()};
}

void TEditorChecks::After(Tmavelo& editor, const TSharedState& state,
                          const TSizeClipboard& clipboard, TOperation operation,
                          Tmavelo* reference) {
    Require(editor.BrokenSteps() == 0,
            "a step of the history did not find its object where the history left it");
    CheckShapeSlots(editor);
    CheckChosen(editor);
    const bool listsChanged = !Same(editor.Shapes, drawing_) || !Same(editor.RedoList, redo_);
    const bool historyMoved = editor.EditMark() != editMark_;
    if (listsChanged) CheckListChange(editor, operation);
    if (historyMoved) {
        Require(operation != TOperation::Move && operation != TOperation::Copy &&
                    operation != TOperation::Cancel,
                "a move, a copy or Escape changed the history of object changes");
    }
    if (operation == TOperation::ObjectEdit ||
        (tool_ == toolObject && operation != TOperation::Move)) {
        CheckChosenBox(editor);
        if (reference != nullptr) CheckChosenAsReference(editor, *reference);
    }
    if (tool_ == toolObject) CheckChosenBoxes(editor);
    CheckFlags(editor, state, operation);
    CheckPen(editor, operation);
    if (listsChanged) {
        Listed(editor.Shapes, drawing_);
        Listed(editor.RedoList, redo_);
    }
    if (operation == TOperation::Copy) CheckCopy(editor, clipboard);
    if (operation == TOperation::ObjectCopy) {
        Require(!listsChanged && !historyMoved && picture_.Same(editor.Image->Picture()),
                "a copy of an object changed the drawing or its picture");
        // None when the object is beyond what a file may hold: the window
        // says so, and the clipboard keeps what it had.
        const int assigns = clipboard.AssignCount() - clipboardAssigns_;
        Require(assigns == 0 ||
                    (assigns == 1 && editor.ChosenCount() > 0 && clipboard.Drawing().has_value()),
                "a copy of an object filled the clipboard more than once, or without the object");
    } else if (operation != TOperation::Copy) {
        Require(clipboard.AssignCount() == clipboardAssigns_,
                "the clipboard filled without a copy");
    }
    const bool undoOrRedo = operation == TOperation::Undo || operation == TOperation::Redo;
    if ((undoOrRedo && (listsChanged || historyMoved)) ||
        ((operation == TOperation::ObjectEdit || operation == TOperation::Paste) && historyMoved))
        CheckHistoryRoundTrip(editor, reference, operation != TOperation::Undo);
    RequireSameAsFullRepaint(editor, reference, "");
}

// The lists differ from before the operation.
void TEditorChecks::CheckListChange(const Tmavelo& editor, TOperation operation) {
    CheckWholeDrawing(editor);
    switch (operation) {
        case TOperation::Press:
            if (tool_ == toolObject) return CheckObjectPress(editor);
            return CheckPress(editor);
        case TOperation::Undo:
            return CheckUndo(editor);
        case TOperation::Redo:
            return CheckRedo(editor);
        case TOperation::Cancel:
            Require(tool_ != toolObject, "Escape with the object tool changed the shape lists");
            return CheckCancel(editor);
        case TOperation::Release:
        case TOperation::Setting:
            // Only the end of an object's drag that moved it: one step more
            // in the history, and nothing left to redo.
            Require(Same(editor.Shapes, drawing_) && editor.RedoList.empty() &&
                        editor.EditMark() != editMark_,
                    "a release or a setting changed the shape lists other than by ending an "
                    "object's drag");
            return;
        case TOperation::ObjectEdit:
            return CheckObjectEdit(editor);
        case TOperation::Paste:
            return CheckPaste(editor);
        default:
            Require(false, "the shape lists changed without a press, undo, redo or Escape");
    }
}

// The object tool's press makes no shape. It may drop a leftover frame, and
// a press that ends a drag which moved an object (a second button) makes
// that move a step of the history, which empties the redo list.
void TEditorChecks::CheckObjectPress(const Tmavelo& editor) const {
    std::size_t kept = drawing_.size();
    if (frameOnTop_ && editor.Shapes.size() + 1 == kept) --kept;
    Require(editor.Shapes.size() == kept && SamePrefix(editor.Shapes, drawing_, kept),
            "a press of the object tool changed the drawing other than by dropping a frame");
    Require(
        Same(editor.RedoList, redo_) || (editor.RedoList.empty() && editor.EditMark() != editMark_),
        "a press of the object tool emptied the redo list without ending a move");
}

// An undo either moves the last shape to the redo list or takes back the
// latest change to an object: the drawing holds the same shapes, rearranged,
// or one more when a deletion is taken back. An undo during a drag that
// moved an object ends the drag, which empties the redo list, and takes the
// move back at once.
void TEditorChecks::CheckUndo(const Tmavelo& editor) {
    if (const std::optional<bool> several = StepOfSeveral(editor, true)) {
        Require(*several, "undoing a paste or a new text did more than take it back");
        return;
    }
    if (editor.EditMark() == editMark_) {
        if (MovedOne(editor.Shapes, drawing_, editor.RedoList, redo_)) return;
        Require(Same(editor.Shapes, drawing_) && editor.RedoList.empty(),
                "undo did more than move the last shape to the redo list");
        return;
    }
    Require(Same(editor.RedoList, redo_), "undoing a change to an object changed the redo list");
    Require(Rearranged(editor.Shapes, DeletedBy(editor, true), 0),
            "undoing a change to an object did more than rearrange the drawing and bring back "
            "one object");
}

// A redo moves the last undone shape back or makes the latest undone change
// to an object again (a deletion takes one object away). A redo during a
// drag that moved an object ends the drag, which leaves nothing to redo.
void TEditorChecks::CheckRedo(const Tmavelo& editor) {
    if (const std::optional<bool> several = StepOfSeveral(editor, false)) {
        Require(*several, "redoing a paste or a new text did more than make it again");
        return;
    }
    if (editor.EditMark() == editMark_) {
        Require(MovedOne(editor.RedoList, redo_, editor.Shapes, drawing_),
                "redo did more than move the last undone shape back");
        return;
    }
    if (Same(editor.Shapes, drawing_) && editor.RedoList.empty()) return;
    Require(Same(editor.RedoList, redo_), "redoing a change to an object changed the redo list");
    Require(Rearranged(editor.Shapes, 0, DeletedBy(editor, false)),
            "redoing a change to an object did more than rearrange the drawing and take one "
            "object away");
}

// A control acting on the chosen object may drop a leftover frame first;
// when it changes the object, it adds a step to the history and empties the
// redo list. A restack rearranges the drawing, a deletion takes one object
// away; nothing else changes the lists.
void TEditorChecks::CheckObjectEdit(const Tmavelo& editor) {
    const std::size_t frames = frameOnTop_ ? 1 : 0;
    if (editor.EditMark() == editMark_) {
        Require(Same(editor.RedoList, redo_),
                "a control that changed no object changed the redo list");
        Require(editor.Shapes.size() + frames == drawing_.size() &&
                    SamePrefix(editor.Shapes, drawing_, editor.Shapes.size()),
                "a control that changed no object changed the drawing other than by dropping a "
                "frame");
        return;
    }
    Require(editor.RedoList.empty(), "a change to an object kept what could be redone");
    const TEditStep* step =
        editor.History().Steps().empty() ? nullptr : &editor.History().Steps().back();
    const std::size_t made = step != nullptr && step->Kind == TEditKind::Retexted ? 1 : 0;
    Require(Rearranged(editor.Shapes, made, made + DeletedBy(editor, false) + frames),
            "a change to an object did more than rearrange the drawing and take one object away");
}

// Objects put on top at once: the drawing as before (but for a frame
// dropped), and above it the step's objects, new; nothing left to redo.
void TEditorChecks::CheckPaste(const Tmavelo& editor) const {
    std::size_t kept = drawing_.size();
    if (frameOnTop_ && !SamePrefix(editor.Shapes, drawing_, kept)) --kept;
    Require(SamePrefix(editor.Shapes, drawing_, kept), "a paste changed the drawing below it");
    if (editor.EditMark() == editMark_) {
        Require(editor.Shapes.size() == kept && Same(editor.RedoList, redo_),
                "a paste that made no step changed the lists");
        return;
    }
    const TEditStep* step = editor.History().Position() == 0
                                ? nullptr
                                : &editor.History().Steps()[editor.History().Position() - 1];
    Require(step != nullptr && step->Kind == TEditKind::Pasted && step->From == kept &&
                step->To == editor.Shapes.size() && step->To > step->From,
            "a paste did not put its objects on top in one step");
    Require(editor.RedoList.empty(), "a paste kept what could be redone");
    for (std::size_t i = kept; i < editor.Shapes.size(); ++i)
        Require(
            std::find(drawing_.begin(), drawing_.end(), editor.Shapes[i].get()) == drawing_.end(),
            "a paste put an object of the drawing on top again");
}

// How many objects the step just undone (undone) or just made takes away at
// most: those a group deletes, else one.
std::size_t TEditorChecks::DeletedBy(const Tmavelo& editor, bool undone) {
    const TEditHistory& history = editor.History();
    const std::size_t at = history.Position() - (undone ? 0 : 1);
    if (at >= history.Steps().size() || history.Steps()[at].Kind != TEditKind::Grouped) return 1;
    const std::vector<TEditStep>& parts = history.Steps()[at].Parts;
    return std::size_t(std::count_if(parts.begin(), parts.end(), [](const TEditStep& part) {
        return part.Kind == TEditKind::Deleted;
    }));
}

std::optional<bool> TEditorChecks::StepOfSeveral(const Tmavelo& editor, bool undone) {
    const TEditHistory& history = editor.History();
    const std::size_t at = history.Position() - (undone ? 0 : 1);
    if (editor.EditMark() == editMark_ || at >= history.Steps().size()) return std::nullopt;
    const TEditStep& step = history.Steps()[at];
    if (step.Kind == TEditKind::Retexted) return Rearranged(editor.Shapes, 1, 1);
    if (step.Kind != TEditKind::Pasted) return std::nullopt;
    const std::size_t count = step.To - step.From;
    const bool sameRedo = Same(editor.RedoList, redo_);
    if (undone) {
        return sameRedo && editor.Shapes.size() + count == drawing_.size() &&
               SamePrefix(editor.Shapes, drawing_, editor.Shapes.size());
    }
    return sameRedo && editor.Shapes.size() == drawing_.size() + count &&
           SamePrefix(editor.Shapes, drawing_, drawing_.size());
}

bool TEditorChecks::Rearranged(const TShapeList& list, std::size_t added, std::size_t removed) {
    sortedBefore_ = drawing_;
    std::sort(sortedBefore_.begin(), sortedBefore_.end());
    Listed(list, scratch_);
    std::sort(scratch_.begin(), scratch_.end());
    if (std::adjacent_find(scratch_.begin(), scratch_.end()) != scratch_.end()) return false;
    std::size_t onlyBefore = 0;
    std::size_t onlyAfter = 0;
    auto before = sortedBefore_.begin();
    auto after = scratch_.begin();
    while (before != sortedBefore_.end() || after != scratch_.end()) {
        if (after == scratch_.end() || (before != sortedBefore_.end() && *before < *after)) {
            ++onlyBefore;
            ++before;
        } else if (before == sortedBefore_.end() || *after < *before) {
            ++onlyAfter;
            ++after;
        } else {
            ++before;
            ++after;
        }
    }
    return onlyAfter <= added && onlyBefore <= removed;
}

// A press may drop a leftover frame from the top; then it either leaves both
// lists as they are or empties the redo list and adds one new shape.
void TEditorChecks::CheckPress(const Tmavelo& editor) const {
    std::size_t kept = drawing_.size();
    if (frameOnTop_ && !SamePrefix(editor.Shapes, drawing_, kept)) --kept;
    Require(SamePrefix(editor.Shapes, drawing_, kept),
            "a press changed a shape below the top of the drawing");
    if (editor.Shapes.size() == kept) {
        Require(Same(editor.RedoList, redo_), "a press that made nothing changed the redo list");
        return;
    }
    Require(editor.Shapes.size() == kept + 1, "a press made more than one shape");
    Require(editor.RedoList.empty(), "a press made a shape but kept the redo list");
    const Tnastroj* made = editor.Shapes.back().get();
    Require(std::find(drawing_.begin(), drawing_.begin() + std::ptrdiff_t(kept), made) ==
                drawing_.begin() + std::ptrdiff_t(kept),
            "a press put a shape of the drawing on top again");
    Require(made->Kind == editor.Tool, "a press made a shape of another kind than the tool");
}

// An Escape that changed the lists took back the latest press: they end as
// that press found them. The picture it puts back is left to the tests: a
// copy of the picture at every press would cost more than the presses do.
void TEditorChecks::CheckCancel(const Tmavelo& editor) const {
    Require(EndsAs(editor.Shapes, pressDrawing_.Size, pressDrawing_.Last) &&
                EndsAs(editor.RedoList, pressRedo_.Size, pressRedo_.Last),
            "Escape left other lists than its press found");
}

// Every Draw hands the pen back; only a new shape's constructor sets the pen
// colour, to the shape's own, and a text shape's does not even do that.
void TEditorChecks::CheckPen(const Tmavelo& editor, TOperation operation) const {
    const TPen& pen = editor.Image->Canvas().Pen;
    Require(pen.Width == pen_.Width, "the canvas's pen width changed");
    const Tnastroj* top = editor.Shapes.empty() ? nullptr : editor.Shapes.back().get();
    const bool made = operation == TOperation::Press && top != nullptr &&
                      editor.Shapes.size() >= drawing_.size() &&
                      (drawing_.empty() || top != drawing_.back());
    if (made && top->Kind != kindText) {
        Require(pen.Color == top->PenColor, "a new shape did not set the pen colour to its own");
        return;
    }
    // Escape puts back the pen colour its press found.
    if (operation == TOperation::Cancel) return;
    Require(pen.Color == pen_.Color, "the canvas's pen colour changed");
}

// The copy takes the frame's size (scaled down to fit only when huge) and
// leaves the picture as it was; anything else than a frame on top with the
// selection tool chosen copies nothing.
void TEditorChecks::CheckCopy(Tmavelo& editor, const TSizeClipboard& clipboard) {
    Require(picture_.Same(editor.Image->Picture()), "a copy changed the picture");
    const bool frameChosen = editor.Current >= 1 && editor.Shapes.back()->Kind == kindSelection &&
                             editor.Tool == kindSelection;
    // A frame still being dragged is copied as it shows; one with no pixels
    // inside leaves the clipboard as it was.
    std::int64_t width = 0;
    std::int64_t height = 0;
    if (frameChosen) {
        const Tnastroj& frame = *editor.Shapes.back();
        const TPoint end = editor.ShownEnd();
        width = std::llabs(std::int64_t(frame.X1) - end.X);
        height = std::llabs(std::int64_t(frame.Y1) - end.Y);
    }
    const bool copies = width != 0 && height != 0;
    Require(clipboard.AssignCount() == clipboardAssigns_ + (copies ? 1 : 0),
            "a copy filled the clipboard when it must not, or did not when it must");
    if (!copies) return;
    Require(clipboard.HasPicture(), "a copy of a frame left no picture");
    if (width <= 4096 && height <= 4096) {
        Require(clipboard.Width() == width && clipboard.Height() == height,
                "a copy's picture does not have the frame's size");
        return;
    }
    Require(clipboard.Width() >= 1 && clipboard.Width() <= width && clipboard.Height() >= 1 &&
                clipboard.Height() <= height,
            "a huge frame's copy is larger than the frame");
}

// After an undo, a redo or a change to an object, the picture is a repaint
// of the whole list: making the step again and taking it back (or the other
// way round after an undo) must give back exactly the same picture and lists
// (drawing_ and redo_ already follow them). The chosen object may differ: an
// undo chooses the object it changes back.
void TEditorChecks::CheckHistoryRoundTrip(Tmavelo& editor, Tmavelo* reference, bool undoFirst) {
    TBitmap& picture = editor.Image->Picture();
    picture_.Keep(picture);
    const std::uint64_t mark = editor.EditMark();
    for (Tmavelo* each : {&editor, reference}) {
        if (each == nullptr) continue;
        if (undoFirst) {
            each->Undo();
            each->Redo();
        } else {
            each->Redo();
            each->Undo();
        }
    }
    Require(Same(editor.Shapes, drawing_) && Same(editor.RedoList, redo_),
            "undo and redo did not give back the same lists");
    Require(editor.EditMark() == mark, "undo and redo did not give back the history's top");
    Require(picture_.Same(picture), "undo then redo did not give back the picture");
}

namespace {

// One undo on both editors; false, and the reference left alone, when the
// editor had nothing to undo.
bool UndoBoth(Tmavelo& editor, Tmavelo* reference) {
    const std::uint64_t mark = editor.EditMark();
    const std::size_t shapes = editor.Shapes.size();
    const std::size_t redo = editor.RedoList.size();
    editor.Undo();
    if (editor.EditMark() == mark && editor.Shapes.size() == shapes &&
        editor.RedoList.size() == redo)
        return false;
    if (reference != nullptr) reference->Undo();
    CheckShapeSlots(editor);
    return true;
}

void RedoBoth(Tmavelo& editor, Tmavelo* reference) {
    editor.Redo();
    if (reference != nullptr) reference->Redo();
    CheckShapeSlots(editor);
}

}  // namespace

// The picture to come back is a repaint of the list: the one shown may still
// hold what the last gestures drew over it and no repaint shows (a release's
// leftover rubber band, a frame's dashes), so it is taken after an undo and a
// redo of the top step, which repaint.
void TEditorChecks::CheckWholeHistory(Tmavelo& editor, Tmavelo* reference) {
    if (editor.Drawing || editor.Tool == kindPolygon) return;
    if (UndoBoth(editor, reference)) RedoBoth(editor, reference);
    const std::vector<TShapeValues> values = ValuesOf(editor.Shapes);
    TBitmap& picture = editor.Image->Picture();
    picture_.Keep(picture);
    const std::uint64_t mark = editor.EditMark();
    const std::int32_t chosen = editor.ChosenObject();
    std::size_t undone = 0;
    while (UndoBoth(editor, reference)) ++undone;
    Require(editor.Shapes.empty(), "undoing everything left shapes in the drawing");
    Require(editor.EditMark() == 0, "undoing everything left changes to objects done");
    RequireSameAsFullRepaint(editor, reference, " with everything undone");
    for (std::size_t i = 0; i < undone; ++i) RedoBoth(editor, reference);
    Require(Same(editor.Shapes, drawing_) && Same(editor.RedoList, redo_),
            "undoing everything and redoing as much did not give back the lists");
    Require(ValuesOf(editor.Shapes) == values,
            "undoing everything and redoing as much did not give back every shape as it was");
    Require(editor.EditMark() == mark,
            "undoing everything and redoing as much did not give back the history's top");
    Require(picture_.Same(picture),
            "undoing everything and redoing as much did not give back the picture");
    // Each step made again chose its object; the user's choice comes back.
    for (Tmavelo* each : {&editor, reference}) {
        if (each != nullptr) each->ChooseObject(chosen);
    }
    CheckChosen(editor);
    RequireSameAsFullRepaint(editor, reference, " after everything was undone and redone");
}

void TEditorChecks::AtEnd(Tmavelo& editor) {
    Listed(editor.Shapes, scratch_);
    for (std::size_t i = 0; i + 1 < scratch_.size(); ++i)
        Require(scratch_[i]->Kind != kindSelection, "a selection frame below the last shape");
    for (const auto& shape : editor.RedoList) scratch_.push_back(shape.get());
    Require(std::find(scratch_.begin(), scratch_.end(), nullptr) == scratch_.end(),
            "an empty slot in a list");
    std::sort(scratch_.begin(), scratch_.end());
    Require(std::adjacent_find(scratch_.begin(), scratch_.end()) == scratch_.end(),
            "a shape held twice");
    for (TShapeList* list : {&editor.Shapes, &editor.RedoList}) {
        for (auto& shape : *list) DrawOverSentinelPen(sentinelImage_, *shape);
    }
}
