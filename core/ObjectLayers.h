#pragma once

// Pictures that let the chosen object change without drawing any other
// shape: the drawing below it and the drawing above it, within an area of
// the picture (all of it while the object is dragged). Several objects
// dragged at once have the drawing below the lowest and above the highest,
// and what lies between is drawn at each move. A change to the
// object within that area then shows by putting back the part below, drawing
// the object and laying the part above over it, at the cost of the area
// alone however long the list. They stay good while nothing but that object
// changes.

#include "platform/Geometry.h"
#include "platform/Image.h"

#include <cstddef>
#include <cstdint>

struct TObjectLayers {
    TObjectLayers(int width, int height) : Below(width, height), Above(width, height) {}

    // The object they were made for, its place, and how many other shapes
    // the list held then.
    std::uint64_t Serial = 0;
    std::size_t Index = 0;
    std::size_t Through = 0;  // a run of several: see TObjectChange
    std::size_t Others = 0;
    // The part of the picture they hold.
    TRect Area;
    // The canvas's pen width they were drawn with (pencil strokes take it).
    std::int32_t PenWidth = 1;
    // The editor's count of changes to its list when they were last good.
    std::uint64_t Stamp = 0;
    bool Made = false;

    // Shapes [0, Index), repainted as on the image.
    TImage Below;
    // Shapes (Index + Through, Count) drawn over pixels no drawing ever
    // leaves (0): a pixel they painted is opaque, the others are not.
    TImage Above;
};
