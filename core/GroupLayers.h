#pragma once

// Pictures that let several objects dragged at once show at each move
// without drawing any shape. Every shape paints opaque pixels of its own, so
// a pixel of the picture is the colour of the topmost shape painting it.
// Between the lowest dragged object and the highest, the drawing keeps for
// each pixel the topmost of the other shapes there (its place in the list
// and its colour, over the drawing below them all), and the dragged objects,
// drawn once where they lay, keep theirs: at a move by an offset, the
// dragged objects' pixel from the offset back shows where it lies higher in
// the list than the others' pixel, which shows otherwise.

#include "platform/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct TGroupLayers {
    // The dragged objects' places they were made for, their offset since
    // the drag's press then, and the object layers' making they go with.
    std::vector<std::size_t> Moved;
    TPoint At;
    std::uint64_t LayersMade = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool Made = false;

    // Picture-sized: the drawing below the lowest with the others of the
    // run over it, and for each pixel the place + 1 of the topmost of those
    // others painting it (0: none).
    std::vector<std::uint32_t> Still;
    std::vector<std::uint32_t> StillPlace;
    // The dragged objects drawn alone over Box (picture coordinates, wider
    // than the picture by a margin), with each pixel's topmost place + 1.
    TRect Box;
    std::vector<std::uint32_t> Moving;
    std::vector<std::uint32_t> MovingPlace;
    // The dragged objects the layers could not keep, drawn at each move:
    // picture-sized, the topmost place at each pixel of the area shown, and
    // what one of them paints.
    std::vector<std::size_t> Drawn;
    std::vector<std::uint32_t> Top;
    std::vector<std::uint32_t> Unkept;
    std::vector<std::uint32_t> UnkeptPlace;
};
