#pragma once

// A picture enlarged into blocks of whole device pixels (see TPixelBlocks):
// every device pixel takes the colour of the one picture pixel whose block
// holds it; nothing is blended.

#include "platform/Bitmap.h"
#include "ui/PixelBlocks.h"

#include <QImage>
#include <QRect>

// The device pixels that the blocks of a width x height picture cover.
QRect PictureOnDevice(QSize picture, const TPixelBlocks& columns, const TPixelBlocks& rows);

// The part `area` of the enlarged picture (inside PictureOnDevice), in the
// source's 32-bit format. At scale 1 it shares the source's memory.
QImage BlockImage(const QImage& source, const TPixelBlocks& columns, const TPixelBlocks& rows,
                  const QRect& area);

// The bitmap's memory as an image, without copying it; valid while the
// bitmap keeps its size.
QImage WrapBitmap(const TBitmap& bitmap);
