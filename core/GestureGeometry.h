#pragma once

#include "platform/Geometry.h"

#include <optional>

// The arithmetic of gestures. Pointer positions may be anywhere in the 32-bit
// range while a button is held, so every difference is taken in 64 bits.

// The corner of the square that Shift draws from start towards the pointer:
// its side is the shorter of the pointer's two distances from start, in the
// pointer's quadrant. None when the pointer is on start's row or column.
// The corner always lies between start and the pointer, so it fits in 32 bits.
std::optional<TPoint> SquareCorner(TPoint start, TPoint pointer);

// Whether the pencil takes the pointer as its next point: strictly more than
// 10 pixels from the last one.
bool FarEnoughForPencil(TPoint last, TPoint pointer);

// Whether `pointer` lies at most `distance` from `start`, counted across plus
// down (the measure by which desktops tell a click from a drag).
bool WithinDistance(TPoint start, TPoint pointer, std::int32_t distance);
