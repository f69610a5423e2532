#include "format/DrawingWriter.h"

#include "format/ColorText.h"
#include "format/DrawingLimits.h"
#include "format/FileKeys.h"
#include "format/FormatLimits.h"
#include "format/JsonScan.h"
#include "format/PicturePixels.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <QJsonObject>
#include <algorithm>

namespace {

QJsonArray PointsArray(const TPointList& points) {
    QJsonArray array;
    for (const TPoint& point : points) array.append(QJsonArray{point.X, point.Y});
    return array;
}

QJsonObject FontObject(const TFont& font) {
    return QJsonObject{
        {mvlKey::name, QString::fromStdString(font.Name)},
        {mvlKey::height, font.Height},
        {mvlKey::color, ColorToText(font.Color)},
        {mvlKey::bold, font.Bold},
        {mvlKey::italic, font.Italic},
        {mvlKey::underline, font.Underline},
        {mvlKey::strikeOut, font.StrikeOut},
    };
}

// False when a picture could not be encoded.
bool AddKindFields(QJsonObject& object, const TStoredShape& shape) {
    switch (shape.Kind) {
        case kindRectangle:
        case kindEllipse:
            object.insert(mvlKey::fillColor, ColorToText(shape.FillColor));
            break;
        case kindPencil:
            object.insert(mvlKey::points, PointsArray(shape.Points));
            break;
        case kindPolygon:
            object.insert(mvlKey::vertices, PointsArray(shape.Vertices));
            object.insert(mvlKey::closed, shape.Closed);
            object.insert(mvlKey::fillColor, ColorToText(shape.FillColor));
            break;
        case kindText:
            object.insert(mvlKey::text, QString::fromStdString(shape.Text));
            object.insert(mvlKey::font, shape.Font ? QJsonValue(FontObject(*shape.Font))
                                                   : QJsonValue(QJsonValue::Null));
            break;
        case kindLine:
            for (const THeadsName& entry : mvlHeadsNames)
                if (entry.Heads == shape.Heads) object.insert(mvlKey::heads, QString(entry.Name));
            break;
        case kindPicture: {
            const QByteArray png = EncodePicturePng(*shape.Pixels.Bitmap);  // DrawingLimits
            object.insert(mvlKey::png, QString::fromLatin1(png.toBase64()));
            return !png.isEmpty();
        }
        case kindSelection:  // never saved (DrawingLimits)
            break;
    }
    return true;
}

std::optional<QJsonObject> ShapeObject(const TStoredShape& shape) {
    QJsonObject object{
        {mvlKey::kind, QString(KindName(shape.Kind).value_or(QLatin1StringView()))},
        {mvlKey::x1, shape.X1},
        {mvlKey::y1, shape.Y1},
        {mvlKey::x2, shape.X2},
        {mvlKey::y2, shape.Y2},
    };
    if (shape.Kind != kindText && shape.Kind != kindPicture) {
        object.insert(mvlKey::penColor, ColorToText(shape.PenColor));
        object.insert(mvlKey::penWidth, shape.PenWidth);
    }
    if (!AddKindFields(object, shape)) return std::nullopt;
    return object;
}

bool IsSized(const TStoredDrawing& drawing) {
    return drawing.Width != Tmavelo::startWidth || drawing.Height != Tmavelo::startHeight;
}

// The oldest version that holds the drawing: a reader of an older one would
// show its arrows as plain lines, or its picture cut to the start size, and
// could not read a picture object at all.
std::int32_t VersionFor(const TStoredDrawing& drawing) {
    std::int32_t version = IsSized(drawing) ? mvlSizedVersion : mvlMinReaderVersion;
    for (const TStoredShape& shape : drawing.Shapes) {
        if (shape.Kind == kindLine && shape.Heads != TLineHeads::None)
            version = std::max(version, mvlHeadsVersion);
        if (shape.Kind == kindPicture) version = std::max(version, mvlPictureVersion);
    }
    return version;
}

// The header comes first and always in the same order, so a file's first
// bytes tell what it is; Qt would sort the keys. Every reader of `version`
// can read the drawing, and only those. The size comes only when it is not
// the start size.
QByteArray HeaderLine(const TStoredDrawing& drawing, std::int32_t version) {
    QByteArray line = QByteArrayLiteral("{\"format\":\"") + mvlFormatName +
                      "\",\"version\":" + QByteArray::number(version) +
                      ",\"minReaderVersion\":" + QByteArray::number(version);
    if (IsSized(drawing))
        line += ",\"width\":" + QByteArray::number(drawing.Width) +
                ",\"height\":" + QByteArray::number(drawing.Height);
    return line + ",\"shapes\":[\n";
}

}  // namespace

TFormatResult<QByteArray> DrawingToBytes(const TStoredDrawing& drawing) {
    if (std::optional<TFormatError> error = BeyondFileLimits(drawing)) return *error;
    QByteArray bytes = HeaderLine(drawing, VersionFor(drawing));
    for (std::size_t i = 0; i < drawing.Shapes.size(); ++i) {
        const std::optional<QJsonObject> shape = ShapeObject(drawing.Shapes[i]);
        if (!shape)
            return TFormatError{
                QStringLiteral("Kresbu nemožno uložiť: na zakódovanie obrázka "
                               "nie je dosť pamäte.")};
        bytes += QJsonDocument(*shape).toJson(QJsonDocument::Compact);
        bytes += i + 1 < drawing.Shapes.size() ? ",\n" : "\n";
        if (bytes.size() > mvlMaxFileBytes)
            return TFormatError{QStringLiteral("Kresbu nemožno uložiť: súbor by bol väčší ako "
                                               "%1 MiB.")
                                    .arg(mvlMaxFileBytes >> 20)};
    }
    bytes += "]}\n";
    // Points count towards the reader's limit on containers; checked on the
    // bytes the way the reader will check them.
    if (ScanJson(bytes, mvlMaxDepth, mvlMaxContainers).TooManyContainers)
        return TFormatError{QStringLiteral("Kresbu nemožno uložiť: má spolu viac ako %1 bodov.")
                                .arg(mvlMaxContainers)};
    return bytes;
}
