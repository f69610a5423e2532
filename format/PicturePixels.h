#pragma once

// A picture object's pixels from picture data and back: what a file holds
// as PNG, and what a paste or an inserted file brings in. Decoding is Qt's
// image reader, bounded before it takes memory; the pixels come out opaque
// (a transparent pixel laid over white, as it would show on the picture).

#include "core/Editor.h"
#include "format/FormatError.h"
#include "platform/Bitmap.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <memory>
#include <optional>

// The types of picture data taken in.
enum class TPictureData : std::uint8_t {
    PngOnly,  // a drawing file's picture object
    Any,      // the clipboard or a file: PNG, BMP or JPEG
};

// Decodes `data` as a picture of each side at most mvlMaxPictureSide and of
// at most `pixelsLeft` pixels, both read from its header before any pixel is
// decoded; an error otherwise, in words that follow "Obrázok nemožno
// vložiť: " or a file's key: lower case, without a full stop.
TFormatResult<std::shared_ptr<const TBitmap>> DecodePicture(QByteArrayView data, TPictureData types,
                                                            std::int64_t pixelsLeft);

// The number of pixels the picture's header tells, without decoding any;
// none when the data is no picture of the types or tells no valid size.
std::optional<std::int64_t> PicturePixelCount(QByteArrayView data, TPictureData types);

// The pixels of the picture objects of the editor's drawing, each object
// counted, as a file holds each: what a paste must leave room in.
std::int64_t PictureObjectPixels(const Tmavelo& editor);
// Why a paste is refused that would take them past mvlMaxPicturePixels.
QString PicturesTooLarge();

// The pixels as PNG. Empty only when there is no memory to encode them.
QByteArray EncodePicturePng(const TBitmap& pixels);
