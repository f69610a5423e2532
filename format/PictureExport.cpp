/*
 * Encodes a bitmap as an image in memory and passes the finished bytes to WriteFileAtomically, so
 * a failed encoding ends before the target file is touched. ExportPicture encodes the bitmap at
 * its own size, ExportThumbnail a scaled one; both turn an empty bitmap away first, because the
 * scaling divides by its longer side. PictureSuffix ties a type to its file extension and to the
 * name Qt's encoder is chosen by.
 */
#include "format/PictureExport.h"

#include "format/AtomicFile.h"
#include "platform/qt/QtImage.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

#include <algorithm>

namespace {

// The types PictureTypeOf can recognise. A new type needs a row here as well as a case in
// PictureSuffix.
constexpr TPictureType pictureTypes[] = {TPictureType::Bmp, TPictureType::Png};

}  // namespace

QString PictureSuffix(TPictureType type) {
    switch (type) {
        case TPictureType::Bmp:
            return QStringLiteral("bmp");
        case TPictureType::Png:
            return QStringLiteral("png");
    }
    return {};
}

std::optional<TPictureType> PictureTypeOf(const QString& path) {
    // Only what follows the last dot counts: "a.b.PNG" gives "PNG" and so Png. A name without a
    // dot gives an empty suffix, which matches no type.
    const QString suffix = QFileInfo(path).suffix();
    for (const TPictureType type : pictureTypes) {
        if (suffix.compare(PictureSuffix(type), Qt::CaseInsensitive) == 0) return type;
    }
    return std::nullopt;
}

namespace {

// Qt's own description is in English; the cause is said in Slovak.
QString EncodingFailure(QImageWriter::ImageWriterError error) {
    switch (error) {
        case QImageWriter::UnsupportedFormatError:
            return QStringLiteral("tento typ obrázka sa nedá zapísať");
        case QImageWriter::InvalidImageError:
            return QStringLiteral("obrázok je neplatný");
        case QImageWriter::DeviceError:  // the bytes go to memory
            return QStringLiteral("na zakódovanie obrázka nie je dosť pamäte");
        default:
            return QStringLiteral("kodér obrázka zlyhal");
    }
}

// The image's bytes in the type's encoding, written atomically.
std::optional<TFormatError> WriteImage(const QImage& image, const QString& path,
                                       TPictureType type) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, PictureSuffix(type).toLatin1());
    if (!writer.write(image))
        return TFormatError{QStringLiteral("Obrázok sa nepodarilo zakódovať: %1.")
                                .arg(EncodingFailure(writer.error()))};
    return WriteFileAtomically(path, bytes);
}

std::optional<TFormatError> EmptyPicture(const TBitmap& picture) {
    if (picture.Width() > 0 && picture.Height() > 0) return std::nullopt;
    return TFormatError{QStringLiteral("Obrázok je prázdny.")};
}

}  // namespace

// The encoder reads the bitmap's pixels where they are (BitmapAsImage).
std::optional<TFormatError> ExportPicture(const TBitmap& picture, const QString& path,
                                          TPictureType type) {
    if (auto empty = EmptyPicture(picture)) return empty;
    return WriteImage(BitmapAsImage(picture), path, type);
}

// Needs a picture with at least one side above zero, as `longest` is both a divisor and the
// clamp's upper bound.
QSize ThumbnailSize(const TBitmap& picture, int size) {
    const qint64 width = picture.Width(), height = picture.Height();
    const qint64 longest = std::max(width, height);
    const qint64 side = std::clamp<qint64>(size, 1, longest);
    // To the nearest pixel, in 64 bits, so that no product overflows.
    const auto scaled = [&](qint64 length) {
        // Adding half the divisor rounds to nearest. For 800 x 600 and size 256, the height is
        // (600 * 256 + 400) / 800 = 192. For 1000 x 2 and size 100, the height comes to 0 and is
        // raised to 1.
        return int(std::max<qint64>(1, (length * side + longest / 2) / longest));
    };
    return {scaled(width), scaled(height)};
}

std::optional<TFormatError> ExportThumbnail(const TBitmap& picture, int size, const QString& path) {
    if (auto empty = EmptyPicture(picture)) return empty;
    // ThumbnailSize has already kept the proportions, so Qt is told to take that size as it is.
    const QImage thumbnail = BitmapAsImage(picture).scaled(
        ThumbnailSize(picture, size), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return WriteImage(thumbnail, path, TPictureType::Png);
}
