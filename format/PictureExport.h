#pragma once

// The drawing's picture as an image file, pixel for pixel as the editor shows
// it. An export: the drawing itself is only ever kept in a .mvl file.

#include "format/FormatError.h"
#include "platform/Bitmap.h"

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
