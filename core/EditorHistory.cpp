// Undo and redo move the last shape between the end of the drawing and the
// end of the redo list; the same object goes back and forth, nothing is copied.
#include "core/KresliaciUnit.h"

namespace {

void MoveLast(TShapeList& from, TShapeList& to) {
    to.push_back(std::move(from.back()));
    from.pop_back();
}

}  // namespace

// A gesture in progress loses its shape here, left as the picture showed it;
// its next move or release ends the gesture.
void Tmavelo::Undo() {
    if (Shapes.size() <= undoFloor_) return;
    KeepShownCorner();
    ListChanged(Current);
    MoveLast(Shapes, RedoList);
    --Current;
    gestureShape_ = nullptr;
    Redraw(Current);
}

void Tmavelo::Redo() {
    if (RedoList.empty()) return;
    KeepShownCorner();
    MoveLast(RedoList, Shapes);
    ++Current;
    ListChanged(Current);
    gestureShape_ = nullptr;
    Redraw(Current);
}
