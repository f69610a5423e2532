#pragma once

// A bitmap's pixels seen as a QImage, without copying them: the pixel buffer
// is laid out as Qt's 32-bit RGB format. For the layers that speak Qt.

#include "platform/Bitmap.h"

#include <QImage>

#include <cstdint>

// Read-only; valid while the pixels keep their place and size.
QImage PixelsAsImage(const std::uint32_t* pixels, int width, int height);
// The same for painting into the pixels.
QImage PixelsAsPaintableImage(std::uint32_t* pixels, int width, int height);
QImage BitmapAsImage(const TBitmap& bitmap);
