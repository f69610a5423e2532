#pragma once

// Whether the editor's drawing is still the one last saved or opened.

#include "core/KresliaciUnit.h"
#include "format/StoredDrawing.h"

#include <cstdint>
#include <optional>
#include <vector>

// The same shapes in the same order, each as it was. Undo and redo move the
// shapes themselves back and forth, so a shape is known by its serial; only
// the top shape of a drawing changes in place (the next corner of a polygon,
// a gesture going on after the save), so it alone is also compared by its
// values. Changes to objects are told by the top of the editor's history of
// them. Selection frames are no part of a drawing and count for nothing.
class TSavedState {
public:
    void Remember(const Tmavelo& editor);
    bool Matches(const Tmavelo& editor) const;

private:
    std::vector<std::uint64_t> serials_;
    std::optional<TStoredShape> top_;
    std::uint64_t editMark_ = 0;
};
