#include "format/PictureExport.h"

#include "format/AtomicFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

std::optional<TPictureType> PictureTypeOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1StringView("bmp")) return TPictureType::Bmp;
    if (suffix == QLatin1StringView("png")) return TPictureType::Png;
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

}  // namespace

// The bitmap's pixels are 0xFFRRGGBB, a 32-bit RGB QImage's layout: the image
// wraps them without a copy, and the encoder reads them as they are.
std::optional<TFormatError> ExportPicture(const TBitmap& picture, const QString& path,
                                          TPictureType type) {
    if (picture.Width() <= 0 || picture.Height() <= 0)
        return TFormatError{QStringLiteral("Obrázok je prázdny.")};
    const QImage image(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(),
                       picture.Height(), qsizetype(picture.Width()) * 4, QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, type == TPictureType::Bmp ? "bmp" : "png");
    if (!writer.write(image))
        return TFormatError{QStringLiteral("Obrázok sa nepodarilo zakódovať: %1.")
                                .arg(EncodingFailure(writer.error()))};
    return WriteFileAtomically(path, bytes);
}
