#pragma once

// A drag of the chosen object with the object tool: the object follows the
// pointer from where the button went down.

#include "core/ObjectResize.h"
#include "platform/Geometry.h"

#include <cstdint>

struct TObjectDrag {
    // The object dragged; 0 while the press found none.
    std::uint64_t Serial = 0;
    TPoint Press;
    // How far the object has been moved so far.
    TPoint Moved;
    // The pointer has gone farther from the press than a click may wobble.
    bool DraggedAway = false;
};

// A drag of one of the chosen object's handles: the object is resized from
// its geometry at the press, by how far the pointer has gone since.
struct TResizeDrag {
    std::uint64_t Serial = 0;  // 0 while no handle is dragged
    TResizeHandle Handle = TResizeHandle::None;
    TPoint Press;
    TResizeStart Start;
    bool DraggedAway = false;
};
