#pragma once

// Whether the editor's drawing is still the one last saved or opened.

#include "core/Editor.h"
#include "format/StoredDrawing.h"

#include <cstdint>
#include <optional>

// Saved is a place in the editor's history (TEditHistory::DrawingMark, which
// an added selection frame leaves as it was: a frame is no part of a
// drawing). Only the top shape of a drawing changes without a step, in place
// (the next corner of a polygon, a gesture going on after the save), so it
// is also compared by its values.
class TSavedState {
public:
    void Remember(const Tmavelo& editor);
    // Matches no drawing until the next Remember: a drawing restored from a
    // recovery copy is unsaved until it is saved.
    void Forget();
    bool Matches(const Tmavelo& editor) const;

private:
    bool known_ = true;
    std::uint64_t mark_ = 0;
    std::optional<TStoredShape> top_;
};
