/*
 * Turns the raw bytes of a file into a TStoredDrawing, with the cheap checks ahead of the costly
 * ones. DrawingFromBytes tests the size, ParseAndRead scans nesting and container counts before Qt
 * builds its tree, and ReadDrawing checks the header before it reads the shapes in order. Parsing
 * problems come back as a TFormatError; from ReadDrawing down the code throws TReadFault at the
 * first bad value, and DrawingFromBytes turns that into the returned error. A drawing is therefore
 * returned complete or not at all.
 */
#include "format/DrawingReader.h"

#include "format/CheckedValues.h"
#include "format/FileKeys.h"
#include "format/FormatLimits.h"
#include "format/JsonScan.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <limits>
#include <new>

namespace {

constexpr std::int64_t int32Low = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t int32High = std::numeric_limits<std::int32_t>::max();

TFormatError NotADrawing() {
    return {QStringLiteral("Súbor nie je kresba programu Mavelo.")};
}

}  // namespace

TFormatError FileTooLarge(qint64 bytes) {
    return {QStringLiteral("Súbor je príliš veľký (%1 bajtov); kresba môže mať najviac %2 MiB.")
                .arg(bytes)
                .arg(mvlMaxFileBytes >> 20)};
}

namespace {

// A file that begins like a drawing but does not parse was cut short or
// damaged; anything else is not a drawing at all.
TFormatError ParseFailure(QByteArrayView bytes, const QJsonParseError& error) {
    if (error.error == QJsonParseError::IllegalUTF8String)
        return {QStringLiteral("Súbor nie je platný text v kódovaní UTF-8 (bajt %1).")
                    .arg(error.offset)};
    // The writer puts the format name first, so finding it in quotes within the first 256 bytes
    // marks a damaged drawing. The length is capped because first() must not be asked for more
    // bytes than there are.
    const QByteArray name = QByteArray("\"") + mvlFormatName + "\"";
    if (!bytes.first(std::min<qsizetype>(bytes.size(), 256)).toByteArray().contains(name))
        return NotADrawing();
    // Qt's description of the error is in English; the place says enough.
    return {
        QStringLiteral("Kresba je poškodená alebo neúplná: chyba na bajte %1.").arg(error.offset)};
}

// Counts the keys of all objects in the tree; arrays are walked through but add nothing
// themselves: {"a":{"b":1},"c":[{"d":2}]} gives 4. The recursion is bounded because ParseAndRead
// has already refused files nested too deeply.
qsizetype ObjectMembers(const QJsonValue& value) {
    qsizetype members = 0;
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        members += object.size();
        for (auto it = object.begin(); it != object.end(); ++it) members += ObjectMembers(*it);
    } else if (value.isArray()) {
        for (const QJsonValue& item : value.toArray()) members += ObjectMembers(item);
    }
    return members;
}

std::optional<TFont> ReadFont(const TCheckedObject& shape) {
    const QJsonValue value = shape.Value(mvlKey::font);
    // Null is a valid value and means that the text has no font, which is how the writer stores
    // it; a missing key still fails in Value.
    if (value.isNull()) return std::nullopt;
    if (!value.isObject()) shape.Fail(mvlKey::font, QStringLiteral("musí byť písmo alebo null"));
    // The longer place name makes a fault read as "tvar č. 3, písmo", which tells it from a key of
    // the shape itself.
    const TCheckedObject in(value.toObject(), shape.Where() + QStringLiteral(", písmo"));
    TFont font;
    font.Name = in.String(mvlKey::name, mvlMaxFontNameLength).toStdString();
    font.Height = in.Int(mvlKey::height, -mvlMaxFontHeight, mvlMaxFontHeight);
    font.Color = in.Color(mvlKey::color);
    font.Bold = in.Bool(mvlKey::bold);
    font.Italic = in.Bool(mvlKey::italic);
    font.Underline = in.Bool(mvlKey::underline);
    font.StrikeOut = in.Bool(mvlKey::strikeOut);
    return font;
}

std::uint8_t ReadKind(const TCheckedObject& in) {
    // The cap of 64 also bounds the name quoted in the message below.
    const QString name = in.String(mvlKey::kind, 64);
    for (const TKindName& entry : mvlKindNames)
        if (name == entry.Name) return entry.Kind;
    // Fail does not return, so no path leaves this function without a kind.
    in.Fail(mvlKey::kind, QStringLiteral("neznámy druh tvaru „%1“").arg(name));
}

void ReadKindFields(const TCheckedObject& in, TStoredShape& shape) {
    // Has to ask for the same fields per kind as AddKindFields writes. A kind not listed has only
    // the common fields.
    switch (shape.Kind) {
        case kindRectangle:
        case kindEllipse:
            shape.FillColor = in.Color(mvlKey::fillColor);
            return;
        case kindPencil:
            shape.Points = in.Points(mvlKey::points, mvlMaxPointsPerShape);
            return;
        case kindPolygon:
            shape.Vertices = in.Points(mvlKey::vertices, mvlMaxPointsPerShape);
            shape.Closed = in.Bool(mvlKey::closed);
            shape.FillColor = in.Color(mvlKey::fillColor);
            return;
        case kindText:
            shape.Text = in.String(mvlKey::text, mvlMaxTextLength).toStdString();
            shape.Font = ReadFont(in);
            return;
        default:
            return;
    }
}

TStoredShape ReadShape(const QJsonValue& value, qsizetype index) {
    const QString where = QStringLiteral("tvar č. %1").arg(index + 1);
    if (!value.isObject())
        throw TReadFault{QStringLiteral("Chybná kresba: %1 nie je objekt.").arg(where)};
    const TCheckedObject in(value.toObject(), where);
    TStoredShape shape;
    shape.Kind = ReadKind(in);
    shape.X1 = in.Int(mvlKey::x1, int32Low, int32High);
    shape.Y1 = in.Int(mvlKey::y1, int32Low, int32High);
    shape.X2 = in.Int(mvlKey::x2, int32Low, int32High);
    shape.Y2 = in.Int(mvlKey::y2, int32Low, int32High);
    // The writer stores a text without pen fields, so requiring them here would refuse every saved
    // text.
    if (shape.Kind != kindText) {
        shape.PenColor = in.Color(mvlKey::penColor);
        shape.PenWidth = in.Int(mvlKey::penWidth, 0, mvlMaxPenWidth);
    }
    ReadKindFields(in, shape);
    return shape;
}

// The header: a drawing of this format whose oldest reader is not newer
// than this one. Checked before the shapes, whose form a newer version may
// have changed.
void CheckHeader(const QJsonObject& root) {
    // Read without TCheckedObject, so a missing or non-string format is reported as not being a
    // drawing and not as a bad key.
    if (root.value(mvlKey::format).toString() != QLatin1StringView(mvlFormatName))
        throw TReadFault{NotADrawing().Message};
    const TCheckedObject in(root, QStringLiteral("hlavička"));
    const std::int32_t oldestReader = in.Int(mvlKey::minReaderVersion, 1, int32High);
    if (oldestReader > mvlVersion)
        throw TReadFault{QStringLiteral("Kresbu uložila novšia verzia programu Mavelo: potrebuje "
                                        "čítačku formátu verzie %1, tento program číta verziu %2.")
                             .arg(oldestReader)
                             .arg(mvlVersion)};
    // Called for its check alone, the number is not used: version may not lie below
    // minReaderVersion, so 1 with a minReaderVersion of 2 is refused. A version above mvlVersion
    // is accepted as long as minReaderVersion is not above it.
    in.Int(mvlKey::version, oldestReader, int32High);
}

TStoredDrawing ReadDrawing(const QJsonObject& root) {
    CheckHeader(root);
    const TCheckedObject in(root, QStringLiteral("hlavička"));
    const QJsonValue shapes = in.Value(mvlKey::shapes);
    if (!shapes.isArray()) in.Fail(mvlKey::shapes, QStringLiteral("musí byť zoznam tvarov"));
    const QJsonArray array = shapes.toArray();
    // Tested before the reserve below, so an excessive count is refused without asking for its
    // memory.
    if (array.size() > mvlMaxShapes)
        in.Fail(mvlKey::shapes, QStringLiteral("tvarov je %1, najviac smie byť %2")
                                    .arg(array.size())
                                    .arg(mvlMaxShapes));
    TStoredDrawing drawing;
    drawing.Shapes.reserve(std::size_t(array.size()));
    for (qsizetype i = 0; i < array.size(); ++i)
        drawing.Shapes.push_back(ReadShape(array.at(i), i));
    return drawing;
}

TFormatResult<TStoredDrawing> ParseAndRead(QByteArrayView bytes) {
    const TJsonScan scan = ScanJson(bytes, mvlMaxDepth, mvlMaxContainers);
    if (scan.TooDeep)
        return TFormatError{QStringLiteral("Kresba je vnorená príliš hlboko (viac ako %1 úrovní).")
                                .arg(mvlMaxDepth)};
    if (scan.TooManyContainers)
        return TFormatError{QStringLiteral("Kresba má priveľa polí a objektov (viac ako %1).")
                                .arg(mvlMaxContainers)};
    QJsonParseError error{};
    // fromRawData makes no copy, so the bytes must stay alive and unchanged during the parse.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(bytes.data(), bytes.size()), &error);
    if (error.error != QJsonParseError::NoError) return ParseFailure(bytes, error);
    if (!document.isObject()) return NotADrawing();
    const QJsonObject root = document.object();
    // Qt keeps one entry per key, so a repeated key makes the tree's count smaller than the one
    // scanned from the bytes: {"a":1,"a":2} gives 1 against 2. Without this test one of the values
    // would be lost silently.
    if (ObjectMembers(root) != scan.ObjectMembers)
        return TFormatError{
            QStringLiteral("Chybná kresba: niektorý objekt má ten istý kľúč viackrát.")};
    return ReadDrawing(root);
}

}  // namespace

TFormatResult<TStoredDrawing> DrawingFromBytes(QByteArrayView bytes) {
    if (bytes.size() > mvlMaxFileBytes) return FileTooLarge(bytes.size());
    if (bytes.isEmpty()) return TFormatError{QStringLiteral("Súbor je prázdny, nie je to kresba.")};
    try {
        return ParseAndRead(bytes);
    } catch (const TReadFault& fault) {
        return TFormatError{fault.Message};
    } catch (const std::bad_alloc&) {
        return TFormatError{QStringLiteral("Na otvorenie kresby nie je dosť pamäte.")};
    }
}
