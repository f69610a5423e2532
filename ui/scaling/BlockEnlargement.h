#pragma once

// A picture enlarged into blocks of whole device pixels (see TPixelBlocks):
// every device pixel takes the colour of the one picture pixel whose block
// holds it; nothing is blended.

#include "ui/scaling/PixelBlocks.h"

#include <QImage>
#include <QRect>

// The device pixels that the blocks of a width x height picture cover.
QRect PictureOnDevice(QSize picture, const TPixelBlocks& columns, const TPixelBlocks& rows);

// The part `area` of the enlarged picture (inside PictureOnDevice), in the
// source's 32-bit format. At scale 1 it shares the source's memory.
QImage EnlargeInBlocks(const QImage& source, const TPixelBlocks& columns, const TPixelBlocks& rows,
                       const QRect& area);
