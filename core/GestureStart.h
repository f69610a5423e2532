#pragma once

// What the press of the gesture in progress changed, kept until the gesture
// ends, so that Escape can take the gesture back as if it had not begun.

#include "core/EditHistory.h"
#include "core/Shapes.h"

#include "platform/Bitmap.h"
#include "platform/Brush.h"
#include "platform/Geometry.h"
#include "platform/PixelJournal.h"

#include <cstddef>
#include <memory>
#include <vector>

struct TGestureStart {
    bool NewPolygon = false;
    // The canvas as the press found it: a new shape sets its pen colour.
    TColor PenColor = clBlack;
    TBrush Brush;
    TPoint PenPos;
    // The press added the current shape, after emptying the redo list into
    // RedoList; it may have taken a leftover frame off the drawing first.
    bool MadeShape = false;
    TShapeList RedoList;
    std::vector<TEditStep> UndoneSteps;
    std::unique_ptr<Tnastroj> DroppedFrame;
    TEditStep DroppedFrameStep;
    // The polygon the press went on with, as its corners were: a drag moves
    // only its last corner.
    std::size_t Corners = 0;
    TPoint LastCorner;
    // The picture before the press, as of the first move (the press itself
    // draws only a text, which is not taken back): kept tile by tile as the
    // gesture draws over it, so a press costs what it changes. Once the
    // picture was repainted by anything but the gesture, it is out of date:
    // the drawing is repainted from the list instead.
    TPixelJournal Picture;
    bool PictureTaken = false;
    bool PictureOutOfDate = false;
};
