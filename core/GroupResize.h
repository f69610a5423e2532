#pragma once

// Resizing several chosen objects at once by a handle of the mark round
// them all: the box that holds every one of them is resized as one object's
// box would be (ResizeMaps), and each object takes the place and size that
// puts in its own box, by its own kind's rule. Worked out at every move from
// the objects as the press found them, like one object's resize.

#include "core/ObjectResize.h"

#include <cstdint>
#include <vector>

// One object of a resized group, as the press found it.
struct TGroupMember {
    std::uint64_t Serial = 0;
    TResizeStart Start;
};

// The box a group's resize moves: the smallest holding each member's own
// box (TResizeStart::Box), far sides in; a text's painted box counts as
// the pixels it covers. Empty members or none give an empty box.
TReach GroupBox(const std::vector<TGroupMember>& members);

// A resize of a group: its box at the press, the handle dragged, and the
// maps that take the box where the drag takes it (ResizeMaps).
struct TGroupScale {
    TReach Box;
    TResizeHandle Handle = TResizeHandle::None;
    TResizeMaps Maps;
};
TGroupScale GroupScale(const TReach& box, TResizeHandle handle, std::int64_t dx, std::int64_t dy,
                       bool keepProportions);

// A member's geometry when the group's box is scaled. Its own box's sides
// go where the maps put them, at least one pixel apart where they were
// apart (within the group's new box), and its corners and points are
// scaled between them, rounded to whole pixels; the outline's width stays.
// A text's font follows the group's height for a corner handle (within
// ScaledFontHeight's limits) and keeps its size for a side one; its place
// is ResizeInGroup's.
TShapeGeometry GroupMemberGeometry(const TResizeStart& member, const TGroupScale& scale);

// Gives the shape its GroupMemberGeometry; a text then moves so that the
// middle of its painted box lies where the maps put the middle of its box
// at the press (a text is never mirrored). False when the shape has that
// geometry already, and is left as it was.
bool ResizeInGroup(Tnastroj& shape, const TResizeStart& member, const TGroupScale& scale);
