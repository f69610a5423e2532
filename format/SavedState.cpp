/*
 * Remembers the editor's history mark and top shape, so that Matches can later tell whether the
 * drawing has changed since.
 */
#include "format/SavedState.h"

#include "core/EditHistory.h"

namespace {

// The topmost shape that belongs to the drawing.
std::optional<TStoredShape> TopOf(const TShapeList& shapes) {
    for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) {
        if ((*shape)->Kind != kindSelection) return StoreShape(**shape);
    }
    // A drawing without shapes gives none, which equals the initial top_.
    return std::nullopt;
}

}  // namespace

void TSavedState::Remember(const Tmavelo& editor) {
    known_ = true;
    mark_ = editor.History().DrawingMark();
    top_ = TopOf(editor.Shapes);
}

void TSavedState::Forget() {
    known_ = false;
}

bool TSavedState::Matches(const Tmavelo& editor) const {
    return known_ && editor.History().DrawingMark() == mark_ && TopOf(editor.Shapes) == top_;
}
