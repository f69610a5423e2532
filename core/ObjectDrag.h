#pragma once

// A drag of the chosen object with the object tool: the object follows the
// pointer from where the button went down.

#include "core/GroupResize.h"
#include "core/ObjectResize.h"
#include "platform/Geometry.h"

#include "core/Reach.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// A dragged object's painted box as the drag measured it: the whole of its
// painting lay on the picture then, so the box moves with the object (its
// painting moves by whole pixels) while it stays on the picture.
struct TMeasuredBox {
    TReach Reach;  // the object's reach when measured
    TReach Box;
    TPoint At;  // how far the drag had moved the object then
};

struct TObjectDrag {
    // The objects dragged, all that were chosen with the one pressed; none
    // while the press found none.
    std::vector<std::uint64_t> Serials;
    // The press was on one of several chosen: a click there, which does not
    // drag, chooses that one alone.
    std::uint64_t ClickChooses = 0;
    TPoint Press;
    // How far the object has been moved so far.
    TPoint Moved;
    // The pointer has gone farther from the press than a click may wobble.
    bool DraggedAway = false;
    // By serial: the window marks every dragged object at every move.
    std::unordered_map<std::uint64_t, TMeasuredBox> Boxes;
};

// A drag of one of the chosen object's handles: the object is resized from
// its geometry at the press, by how far the pointer has gone since. Several
// chosen are resized together by their common mark's handles (Members, in
// the drawing's order, and their Box: GroupResize.h).
struct TResizeDrag {
    std::uint64_t Serial = 0;  // 0 while no handle of one object is dragged
    TResizeHandle Handle = TResizeHandle::None;
    TPoint Press;
    TResizeStart Start;
    std::vector<TGroupMember> Members;  // none while no group's handle is
    TReach Box;
    bool DraggedAway = false;
    bool On() const { return Serial != 0 || !Members.empty(); }
};

// A rubber band drawn from bare picture: on its release every object wholly
// inside the box from Press to At is chosen, added to those chosen before
// when Adding; Escape gives back the choice as it was.
struct TBandDrag {
    bool On = false;
    bool Adding = false;
    TPoint Press;
    TPoint At;
    std::vector<std::uint64_t> Before;
};
