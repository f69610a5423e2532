/*
 * Turns encoded picture data into opaque 32-bit bitmaps and back into PNG, and counts pixels for
 * the limit that a drawing's picture objects share. DecodePicture goes from cheap checks to costly
 * work: the type, the size in the header, the decoding itself, then OpaquePixels to lay the result
 * over white. PicturePixelCount stops at the header. PictureObjectPixels gives what a drawing
 * already uses of the limit.
 */
#include "format/PicturePixels.h"

#include "format/FormatLimits.h"
#include "platform/qt/QtImage.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>

namespace {

// Qt refuses to decode a picture that would take more: the largest allowed,
// 8192 x 8192 in 32 bits, with room to spare for the reader's own rows.
constexpr int allocationLimitMiB = 300;

// PNG passes for either value of `types`, the other two formats only for Any. The names are
// compared as Qt's reader reports them, in lower case.
bool TypeAllowed(const QByteArray& format, TPictureData types) {
    if (format == "png") return true;
    return types == TPictureData::Any && (format == "bmp" || format == "jpeg");
}

QString TypeRefused(TPictureData types) {
    if (types == TPictureData::PngOnly) return QStringLiteral("údaje nie sú obrázok PNG");
    return QStringLiteral("údaje nie sú obrázok PNG, BMP ani JPEG");
}

QString Damaged() {
    return QStringLiteral("obrázok sa nedá prečítať, jeho údaje sú poškodené");
}

// `pixelsLeft` is what remains of the drawing's allowance, and using it up exactly is allowed:
// with 1,000,000 left, 1000 x 1000 passes and 1000 x 1001 is refused. The message names the whole
// allowance, not the rest.
std::optional<QString> SizeRefused(QSize size, std::int64_t pixelsLeft) {
    if (!size.isValid() || size.isEmpty()) return Damaged();
    if (size.width() > mvlMaxPictureSide || size.height() > mvlMaxPictureSide)
        return QStringLiteral("obrázok má %1 × %2 bodov, najviac smie mať %3 × %3")
            .arg(size.width())
            .arg(size.height())
            .arg(mvlMaxPictureSide);
    if (std::int64_t(size.width()) * size.height() > pixelsLeft)
        return QStringLiteral("obrázky kresby by spolu mali viac ako %1 miliónov bodov")
            .arg(mvlMaxPicturePixels / 1'000'000);
    return std::nullopt;
}

// Each pixel over white by its alpha, rounded to nearest: what the picture
// shows where it lies over a white drawing.
// A picture without alpha, as most screenshots are, is copied row by row.
std::shared_ptr<const TBitmap> OpaquePixels(const QImage& decoded) {
    if (!decoded.hasAlphaChannel()) {
        const QImage rgb = decoded.convertToFormat(QImage::Format_RGB32);
        auto bitmap = std::make_shared<TBitmap>(rgb.width(), rgb.height());
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* from = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
            std::uint32_t* to = bitmap->ScanLine(y);
            // Sets the top byte to 255 whatever it held, so that this path gives opaque pixels as
            // the blending one does.
            for (int x = 0; x < rgb.width(); ++x) to[x] = from[x] | 0xFF000000u;
        }
        return bitmap;
    }
    // ARGB32 keeps colours not yet multiplied by alpha, as the blend below expects; premultiplied
    // ones would be weighted by alpha twice.
    const QImage argb = decoded.convertToFormat(QImage::Format_ARGB32);
    auto bitmap = std::make_shared<TBitmap>(argb.width(), argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(argb.constScanLine(y));
        std::uint32_t* to = bitmap->ScanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            const std::uint32_t pixel = from[x];
            const std::uint32_t alpha = pixel >> 24;
            std::uint32_t out = 0xFF000000u;
            for (int shift = 0; shift < 24; shift += 8) {
                const std::uint32_t channel = (pixel >> shift) & 0xFFu;
                // The 127 rounds to nearest. Channel 10 at alpha 100 gives (1000 + 39525 + 127) /
                // 255 = 159. Alpha 255 returns the channel unchanged and alpha 0 gives 255, so the
                // result stays within its eight bits.
                out |= ((channel * alpha + 255u * (255u - alpha) + 127u) / 255u) << shift;
            }
            to[x] = out;
        }
    }
    return bitmap;
}

}  // namespace

std::optional<std::int64_t> PicturePixelCount(QByteArrayView data, TPictureData types) {
    // fromRawData borrows the caller's bytes without copying them, so `data` must stay alive until
    // the reader is done.
    QByteArray bytes = QByteArray::fromRawData(data.data(), data.size());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead() || !TypeAllowed(reader.format(), types)) return std::nullopt;
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) return std::nullopt;
    return std::int64_t(size.width()) * size.height();
}

TFormatResult<std::shared_ptr<const TBitmap>> DecodePicture(QByteArrayView data, TPictureData types,
                                                            std::int64_t pixelsLeft) {
    QByteArray bytes = QByteArray::fromRawData(data.data(), data.size());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(allocationLimitMiB);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead() || !TypeAllowed(reader.format(), types))
        return TFormatError{TypeRefused(types)};
    const QSize size = reader.size();
    // Must come before read(), so that a picture too large by its header is refused before its
    // pixels are decoded.
    if (std::optional<QString> refused = SizeRefused(size, pixelsLeft))
        return TFormatError{*refused};
    const QImage decoded = reader.read();
    // A header that told another size than the pixels have is damage too.
    if (decoded.isNull() || decoded.size() != size) return TFormatError{Damaged()};
    return OpaquePixels(decoded);
}

std::int64_t PictureObjectPixels(const Tmavelo& editor) {
    std::int64_t pixels = 0;
    // Shapes of other kinds, and picture objects without pixels, add nothing.
    for (const auto& shape : editor.Shapes)
        if (const auto* picture = ShapeAs<Tobrazok>(shape.get()); picture && picture->Pixels)
            pixels += std::int64_t(picture->Pixels->Width()) * picture->Pixels->Height();
    return pixels;
}

// The division drops the remainder: 67,108,864 pixels are shown as 67 million.
QString PicturesTooLarge() {
    return QStringLiteral("Obrázky kresby by spolu mali viac ako %1 miliónov bodov.")
        .arg(mvlMaxPicturePixels / 1'000'000);
}

QByteArray EncodePicturePng(const TBitmap& pixels) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Returns a new empty array on failure, so the caller does not get a partly written PNG.
    if (!writer.write(BitmapAsImage(pixels))) return {};
    return bytes;
}
