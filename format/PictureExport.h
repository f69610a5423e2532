#pragma once

// The drawing's picture as an image file, pixel for pixel as the editor shows
// it. An export: the drawing itself is only ever kept in a .mvl file.

#include "format/FormatError.h"
#include "platform/Bitmap.h"

#include <QSize>
#include <QString>

#include <optional>

enum class TPictureType { Bmp, Png };

// The extension of a type's files, without the dot ("bmp", "png"): the one
// list of them, which the save dialog offers and the encoder is named by.
QString PictureSuffix(TPictureType type);

// By the name's extension (PictureSuffix, in any case); none for another.
std::optional<TPictureType> PictureTypeOf(const QString& path);

// Writes the picture atomically: an earlier file stays as it was on failure.
std::optional<TFormatError> ExportPicture(const TBitmap& picture, const QString& path,
                                          TPictureType type);

// The picture's size shrunk to fit a square of `size` pixels (at least 1),
// keeping its shape, never enlarged, and never thinner than one pixel.
QSize ThumbnailSize(const TBitmap& picture, int size);

// A file manager's thumbnail: the picture at ThumbnailSize, smoothed (each
// pixel the average of the area it covers, so thin lines stay visible as
// lighter ones rather than vanish), written as a PNG atomically.
std::optional<TFormatError> ExportThumbnail(const TBitmap& picture, int size, const QString& path);
