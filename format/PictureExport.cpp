#include "format/PictureExport.h"

#include "format/AtomicFile.h"
#include "platform/qt/QtImage.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

namespace {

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

}  // namespace

// The encoder reads the bitmap's pixels where they are (BitmapAsImage).
std::optional<TFormatError> ExportPicture(const TBitmap& picture, const QString& path,
                                          TPictureType type) {
    if (picture.Width() <= 0 || picture.Height() <= 0)
        return TFormatError{QStringLiteral("Obrázok je prázdny.")};
    const QImage image = BitmapAsImage(picture);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, PictureSuffix(type).toLatin1());
    if (!writer.write(image))
        return TFormatError{QStringLiteral("Obrázok sa nepodarilo zakódovať: %1.")
                                .arg(EncodingFailure(writer.error()))};
    return WriteFileAtomically(path, bytes);
}
