/*
 * Lends bitmap memory to Qt by wrapping it in QImage objects whose row stride, width * 4 bytes,
 * matches the unpadded rows.
 */
#include "platform/qt/QtImage.h"

QImage PixelsAsImage(const std::uint32_t* pixels, int width, int height) {
    // The const constructor never copies the pixels.
    return QImage(reinterpret_cast<const uchar*>(pixels), width, height, qsizetype(width) * 4,
                  QImage::Format_RGB32);
}

// Paint while no copy of the image exists: QImage shares implicitly, so writing to a shared one
// detaches it from this buffer.
QImage PixelsAsPaintableImage(std::uint32_t* pixels, int width, int height) {
    return QImage(reinterpret_cast<uchar*>(pixels), width, height, qsizetype(width) * 4,
                  QImage::Format_RGB32);
}

QImage BitmapAsImage(const TBitmap& bitmap) {
    return PixelsAsImage(bitmap.Bits(), bitmap.Width(), bitmap.Height());
}
