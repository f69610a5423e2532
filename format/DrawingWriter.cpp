#include "format/DrawingWriter.h"

#include "format/ColorText.h"
#include "format/DrawingLimits.h"
#include "format/FileKeys.h"
#include "format/FormatLimits.h"
#include "format/JsonScan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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

void AddKindFields(QJsonObject& object, const TStoredShape& shape) {
    switch (shape.Kind) {
        case kindRectangle:
        case kindEllipse:
            object.insert(mvlKey::fillColor, ColorToText(shape.FillColor));
            return;
        case kindPencil:
            object.insert(mvlKey::points, PointsArray(shape.Points));
            return;
        case kindPolygon:
            object.insert(mvlKey::vertices, PointsArray(shape.Vertices));
            object.insert(mvlKey::closed, shape.Closed);
            object.insert(mvlKey::fillColor, ColorToText(shape.FillColor));
            return;
        case kindText:
            object.insert(mvlKey::text, QString::fromStdString(shape.Text));
            object.insert(mvlKey::font, shape.Font ? QJsonValue(FontObject(*shape.Font))
                                                   : QJsonValue(QJsonValue::Null));
            return;
        case kindSelection:  // never saved (DrawingLimits)
        case kindLine:
            return;
    }
}

QJsonObject ShapeObject(const TStoredShape& shape) {
    QJsonObject object{
        {mvlKey::kind, QString(KindName(shape.Kind).value_or(QLatin1StringView()))},
        {mvlKey::x1, shape.X1},
        {mvlKey::y1, shape.Y1},
        {mvlKey::x2, shape.X2},
        {mvlKey::y2, shape.Y2},
    };
    if (shape.Kind != kindText) {
        object.insert(mvlKey::penColor, ColorToText(shape.PenColor));
        object.insert(mvlKey::penWidth, shape.PenWidth);
    }
    AddKindFields(object, shape);
    return object;
}

// The header comes first and always in the same order, so a file's first
// bytes tell what it is; Qt would sort the keys.
// The size comes only when it is not the start size (FormatLimits.h).
QByteArray HeaderLine(const TStoredDrawing& drawing) {
    const bool sized =
        drawing.Width != Tmavelo::startWidth || drawing.Height != Tmavelo::startHeight;
    const std::int32_t version = sized ? mvlSizedVersion : mvlMinReaderVersion;
    QByteArray line = QByteArrayLiteral("{\"format\":\"") + mvlFormatName +
                      "\",\"version\":" + QByteArray::number(version) +
                      ",\"minReaderVersion\":" + QByteArray::number(version);
    if (sized)
        line += ",\"width\":" + QByteArray::number(drawing.Width) +
                ",\"height\":" + QByteArray::number(drawing.Height);
    return line + ",\"shapes\":[\n";
}

}  // namespace

TFormatResult<QByteArray> DrawingToBytes(const TStoredDrawing& drawing) {
    if (std::optional<TFormatError> error = BeyondFileLimits(drawing)) return *error;
    QByteArray bytes = HeaderLine(drawing);
    for (std::size_t i = 0; i < drawing.Shapes.size(); ++i) {
        bytes += QJsonDocument(ShapeObject(drawing.Shapes[i])).toJson(QJsonDocument::Compact);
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
