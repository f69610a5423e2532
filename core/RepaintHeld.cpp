// Showing the changes to several objects made at once: one repaint of the
// areas they changed, however many they are; and what choosing and marking
// many objects asks of every one of them, kept.
#include "core/Repaint.h"

#include <algorithm>

TReach TRepaint::ReachOf(std::size_t index) {
    const TShapeList& shapes = editor_.Shapes;
    return kept_ ? kept_->ReachOf(shapes, index) : ShapeReach(*shapes[index]);
}

TPaintedKnown& TRepaint::PaintedKnown(std::size_t index) {
    std::optional<TPaintedKnown>& known = kept_->PaintedSlot(editor_.Shapes, index);
    if (!known) {
        const Tnastroj& shape = *editor_.Shapes[index];
        known =
            NothingPaintedKnown(shape, kept_->ReachOf(editor_.Shapes, index), editor_.Scratch());
    }
    return *known;
}

TReach TRepaint::PaintedBoxOf(std::size_t index) {
    Tnastroj& shape = *editor_.Shapes[index];
    if (!kept_) return PaintedBox(shape, editor_.Scratch());
    TPaintedKnown& known = PaintedKnown(index);
    if (!known.Exact) {
        known.Bound = PaintedBox(shape, editor_.Scratch());
        known.Exact = true;
    }
    return known.Bound;
}

bool TRepaint::PaintsOutside(std::size_t index, const TReach& inside) {
    Tnastroj& shape = *editor_.Shapes[index];
    if (!kept_) return ::PaintsOutside(shape, inside, editor_.Scratch());
    return ::PaintsOutside(shape, inside, editor_.Scratch(), PaintedKnown(index));
}

void TRepaint::HoldChangedObject(const TObjectChange& change, const TReach& area) {
    HoldChangedShapes(change.Index, HighestChanged(change), area);
}

void TRepaint::HoldChangedShapes(std::size_t lowest, std::size_t highest, const TReach& area) {
    held_.push_back({lowest, highest, ClipToImage(area)});
    heldArea_ = Union(heldArea_, area);
}

// The notices go to the kept pictures in the order the changes were made,
// each with its own places and area, as they would have gone one by one: a
// checkpoint above an object restyled or moved in its place stays, stale
// within that object's area alone, and is mended from the one below it
// rather than made anew from the lowest change up.
//
// Over most of the picture, the mending would draw every shape from the
// lowest change up and copy each checkpoint twice: the drawing is repainted
// from the lowest change instead, which keeps the checkpoints anew as it
// passes them.
void TRepaint::ShowHeldChanges() {
    if (held_.empty()) return;
    const TReach area = heldArea_;
    heldArea_ = TReach{};
    if (CoversMost(ClipToImage(area))) {
        std::size_t lowest = held_.front().Lowest;
        for (const THeldChange& change : held_) lowest = std::min(lowest, change.Lowest);
        held_.clear();
        ShapeChanged(std::int32_t(lowest));
        return Redraw(editor_.Current);
    }
    for (const THeldChange& change : held_)
        ObjectsChanged(change.Lowest, change.Highest, change.Area);
    held_.clear();
    if (kept_ && ShowsWholeDrawing()) {
        RepaintArea(area);
    } else {
        Redraw(editor_.Current);
    }
}

bool TRepaint::CoversMost(const TRect& area) const {
    const std::int64_t covered = std::int64_t(area.Right - area.Left) * (area.Bottom - area.Top);
    return 2 * covered >= std::int64_t(image_.Width()) * image_.Height();
}
