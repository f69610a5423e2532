#pragma once

// One change to an object of the drawing, as the history keeps it for undo
// and redo. Adding a shape is a step too, kept apart in the editor's shape
// lists (see Tmavelo::addsDone_).

#include "core/KresliaciUnit.h"

#include <cstddef>
#include <cstdint>
#include <memory>

struct TEditStep {
    using TKind = TEditKind;
    TKind Kind = TKind::Moved;
    // Unique among the steps of one editor: names the history's top.
    std::uint64_t Id = 0;
    // How many added shapes were not undone when the step was made.
    std::size_t AddsBefore = 0;
    // The object changed.
    std::uint64_t Serial = 0;
    // Restacked: its index before and after. Deleted: its index.
    std::size_t From = 0;
    std::size_t To = 0;
    // Moved: by how much.
    TPoint Offset;
    // Restyled: its style before and after.
    TObjectStyle Before;
    TObjectStyle After;
    // Deleted: the object itself while the deletion stands.
    std::unique_ptr<Tnastroj> Removed;
};
