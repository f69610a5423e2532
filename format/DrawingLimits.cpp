/*
 * Checks a drawing against the limits the reader applies, before the writer encodes any of it. The
 * checks run from the number of shapes through each shape in turn to the pixels of all pictures
 * together, and the first failure is the one reported. The writer relies on this pass: it
 * dereferences a picture's bitmap without testing it.
 */
#include "format/DrawingLimits.h"

#include "format/FileKeys.h"
#include "format/FormatLimits.h"

namespace {

TFormatError ShapeError(std::size_t index, const QString& what) {
    // Shapes are counted from 1 in messages: index 2 is reported as "tvar č. 3".
    return {QStringLiteral("Kresbu nemožno uložiť: tvar č. %1 %2.").arg(index + 1).arg(what)};
}

// Text that survives the way to UTF-16 and back unchanged.
bool ValidUtf8(const std::string& text) {
    // Decoding replaces malformed bytes with U+FFFD, so a lone byte FF comes back as EF BF BD and
    // the comparison fails.
    return QString::fromStdString(text).toStdString() == text;
}

std::optional<QString> PictureBeyondLimits(const TStoredShape& shape) {
    const TBitmap* pixels = shape.Pixels.Bitmap.get();
    if (pixels == nullptr || pixels->Width() < 1 || pixels->Height() < 1)
        return QStringLiteral("je obrázok bez bodov");
    if (pixels->Width() > mvlMaxPictureSide || pixels->Height() > mvlMaxPictureSide)
        return QStringLiteral("je obrázok väčší ako %1 × %1 bodov").arg(mvlMaxPictureSide);
    // The reader refuses such a box too, so a picture saved with one could not be opened again.
    if (shape.X1 == shape.X2 || shape.Y1 == shape.Y2)
        return QStringLiteral("je obrázok s prázdnym rámom");
    return std::nullopt;
}

std::int64_t PicturePixels(const TStoredDrawing& drawing) {
    std::int64_t pixels = 0;
    for (const TStoredShape& shape : drawing.Shapes)
        if (shape.Kind == kindPicture && shape.Pixels.Bitmap != nullptr)
            pixels += std::int64_t(shape.Pixels.Bitmap->Width()) * shape.Pixels.Bitmap->Height();
    return pixels;
}

std::optional<QString> ShapeBeyondLimits(const TStoredShape& shape) {
    if (!KindName(shape.Kind)) return QStringLiteral("je neznámeho druhu %1").arg(int(shape.Kind));
    // Pictures leave here, as the writer stores no pen, points or text for them.
    if (shape.Kind == kindPicture) return PictureBeyondLimits(shape);
    if (shape.PenWidth < 0 || shape.PenWidth > mvlMaxPenWidth)
        return QStringLiteral("má hrúbku čiary %1 mimo 0 až %2")
            .arg(shape.PenWidth)
            .arg(mvlMaxPenWidth);
    if (std::int64_t(shape.Points.size()) > mvlMaxPointsPerShape ||
        std::int64_t(shape.Vertices.size()) > mvlMaxPointsPerShape)
        return QStringLiteral("má viac ako %1 bodov").arg(mvlMaxPointsPerShape);
    if (!ValidUtf8(shape.Text)) return QStringLiteral("má text, ktorý nie je platné UTF-8");
    // Counted in UTF-16 code units like the reader's limit, not in bytes: a character outside the
    // basic plane takes four bytes in UTF-8 but counts as two.
    if (QString::fromStdString(shape.Text).size() > mvlMaxTextLength)
        return QStringLiteral("má text dlhší ako %1 znakov").arg(mvlMaxTextLength);
    // A missing font is allowed; a text without one is written with null.
    if (!shape.Font) return std::nullopt;
    const TFont& font = *shape.Font;
    if (!ValidUtf8(font.Name) || QString::fromStdString(font.Name).size() > mvlMaxFontNameLength)
        return QStringLiteral("má neplatný názov písma");
    if (font.Height < -mvlMaxFontHeight || font.Height > mvlMaxFontHeight)
        return QStringLiteral("má výšku písma %1 mimo −%2 až %2")
            .arg(font.Height)
            .arg(mvlMaxFontHeight);
    return std::nullopt;
}

}  // namespace

std::optional<TFormatError> BeyondFileLimits(const TStoredDrawing& drawing) {
    if (std::int64_t(drawing.Shapes.size()) > mvlMaxShapes)
        return TFormatError{QStringLiteral("Kresbu nemožno uložiť: má %1 tvarov, súbor ich "
                                           "unesie najviac %2.")
                                .arg(drawing.Shapes.size())
                                .arg(mvlMaxShapes)};
    for (std::size_t i = 0; i < drawing.Shapes.size(); ++i)
        if (std::optional<QString> what = ShapeBeyondLimits(drawing.Shapes[i]))
            return ShapeError(i, *what);
    // Comes after the loop, when each picture is known to have a bitmap and sides within their
    // limit.
    if (PicturePixels(drawing) > mvlMaxPicturePixels)
        return TFormatError{QStringLiteral("Kresbu nemožno uložiť: jej obrázky majú spolu viac "
                                           "ako %1 miliónov bodov.")
                                .arg(mvlMaxPicturePixels / 1'000'000)};
    return std::nullopt;
}
