#include "FuzzChecks.h"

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

// Brings `shapes` up to `list` after a change that the checks found to be
// at the end only: the entries that differ at the end are dropped and the
// list's new ones added, so the copy costs no walk of the whole list.
void FollowEnd(const TShapeList& list, std::vector<const Tnastroj*>& shapes) {
    if (shapes.size() > list.size()) shapes.resize(list.size());
    while (!shapes.empty() && shapes.back() != list[shapes.size() - 1].get()) shapes.pop_back();
    for (std::size_t i = shapes.size(); i < list.size(); ++i) shapes.push_back(list[i].get());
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
    // Every list change happens at the end, so a frame can only come to lie
    // below the last shape right there.
    if (count > 1) {
        Require(editor.Shapes[count - 2]->Kind != kindSelection,
                "a selection frame below the last shape");
    }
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
    TImage* const image = shape.Image;
    shape.Image = &surface;
    canvas.Pen = TPen{sentinelColor, sentinelWidth};
    DrawStoredShape(shape);
    shape.Image = image;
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
    if (operation == TOperation::Copy) picture_.Keep(editor.Image->Picture());
    if (operation != TOperation::Press) return;
    pressDrawing_ = {drawing_.size(), drawing_.empty() ? nullptr : drawing_.back()};
    pressRedo_ = {redo_.size(), redo_.empty() ? nullptr : redo_.back()};
}

void TEditorChecks::After(Tmavelo& editor, const TSharedState& state,
                          const TSizeClipboard& clipboard, TOperation operation,
                          Tmavelo* reference) {
    CheckShapeSlots(editor);
    const bool listsChanged = !Same(editor.Shapes, drawing_) || !Same(editor.RedoList, redo_);
    if (listsChanged) CheckListChange(editor, operation);
    CheckFlags(editor, state, operation);
    CheckPen(editor, operation);
    FollowEnd(editor.Shapes, drawing_);
    FollowEnd(editor.RedoList, redo_);
    if (operation == TOperation::Copy) CheckCopy(editor, clipboard);
    if (operation != TOperation::Copy)
        Require(clipboard.AssignCount() == clipboardAssigns_,
                "the clipboard filled without a copy");
    if (listsChanged && (operation == TOperation::Undo || operation == TOperation::Redo))
        CheckHistoryRoundTrip(editor, reference);
    if (reference == nullptr) return;
    const std::string difference = DifferenceFromFullRepaint(editor, *reference);
    if (difference.empty()) return;
    std::fprintf(stderr, "the picture differs from a full repaint: %s\n", difference.c_str());
    std::abort();
}

// The lists differ from before the operation.
void TEditorChecks::CheckListChange(const Tmavelo& editor, TOperation operation) const {
    switch (operation) {
        case TOperation::Press:
            CheckPress(editor);
            return;
        case TOperation::Undo:
            Require(MovedOne(editor.Shapes, drawing_, editor.RedoList, redo_),
                    "undo did more than move the last shape to the redo list");
            return;
        case TOperation::Redo:
            Require(MovedOne(editor.RedoList, redo_, editor.Shapes, drawing_),
                    "redo did more than move the last undone shape back");
            return;
        case TOperation::Cancel:
            CheckCancel(editor);
            return;
        default:
            Require(false, "the shape lists changed without a press, undo, redo or Escape");
    }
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

// After an undo or redo that moved a shape, the picture is a repaint of the
// whole list: undoing and redoing once more must give back exactly the same
// picture and lists (drawing_ and redo_ already follow them).
void TEditorChecks::CheckHistoryRoundTrip(Tmavelo& editor, Tmavelo* reference) {
    TBitmap& picture = editor.Image->Picture();
    picture_.Keep(picture);
    const bool undoFirst = !editor.Shapes.empty();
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
    Require(picture_.Same(picture), "undo then redo did not give back the picture");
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
