#include "format/DrawingReader.h"

#include "format/CheckedValues.h"
#include "format/FileKeys.h"
#include "format/FormatLimits.h"
#include "format/JsonScan.h"
#include "format/PicturePixels.h"

#include <QCborArray>
#include <QCborMap>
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

// Members of the parsed objects, to compare with the scan's count of the
// text's. Walked through const references into Qt's own tree: QJsonDocument
// keeps it as CBOR values, which the CBOR classes read without a copy.
qsizetype MembersWithin(QCborValueConstRef value);

// The members of `object` and of every object within it, the value of
// `checked` left out (none when empty): a list of points already read,
// which holds nothing but pairs of numbers.
qsizetype MembersBeside(const QCborMap& object, QLatin1StringView checked = {}) {
    const auto skipped = checked.isEmpty() ? object.constEnd() : object.constFind(checked);
    qsizetype members = object.size();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        if (it != skipped) members += MembersWithin(it.value());
    return members;
}

qsizetype MembersWithin(QCborValueConstRef value) {
    if (value.isMap()) return MembersBeside(value.toMap());
    if (!value.isArray()) return 0;
    const QCborArray array = value.toArray();
    qsizetype members = 0;
    for (auto it = array.constBegin(); it != array.constEnd(); ++it) members += MembersWithin(*it);
    return members;
}

QCborMap AsCbor(const QJsonObject& object) {
    return QCborMap::fromJsonObject(QJsonObject(object));
}

TFormatError DuplicateKey() {
    return {QStringLiteral("Chybná kresba: niektorý objekt má ten istý kľúč viackrát.")};
}

std::optional<TFont> ReadFont(const TCheckedObject& shape) {
    const QJsonValue value = shape.Value(mvlKey::font);
    if (value.isNull()) return std::nullopt;
    if (!value.isObject()) shape.Fail(mvlKey::font, QStringLiteral("musí byť písmo alebo null"));
    TPlace where = shape.Where();
    where.Font = true;
    const TCheckedObject in(value.toObject(), where);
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

TShapeKind ReadKind(const TCheckedObject& in) {
    const QString name = in.String(mvlKey::kind, 64);
    for (const TKindName& entry : mvlKindNames)
        if (name == entry.Name) return entry.Kind;
    in.Fail(mvlKey::kind, QStringLiteral("neznámy druh tvaru „%1“").arg(name));
}

// A line without the key has no heads.
TLineHeads ReadHeads(const TCheckedObject& in) {
    if (!in.Has(mvlKey::heads)) return TLineHeads::None;
    const QString name = in.String(mvlKey::heads, 16);
    for (const THeadsName& entry : mvlHeadsNames)
        if (name == entry.Name) return entry.Heads;
    in.Fail(mvlKey::heads, QStringLiteral("musí byť \"end\", \"start\" alebo \"both\""));
}

// A picture's data: base64 of PNG data. The text is at most the file.
QByteArray PictureData(const TCheckedObject& in) {
    const QByteArray text = in.String(mvlKey::png, mvlMaxFileBytes).toLatin1();
    QByteArray::FromBase64Result data =
        QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!data) in.Fail(mvlKey::png, QStringLiteral("nie je platné kódovanie base64"));
    return std::move(*data);
}

// Decoded within what the pictures read before it left of their limit; its
// box must hold a pixel.
TStoredPixels ReadPixels(const TCheckedObject& in, const TStoredShape& shape,
                         std::int64_t& pixelsLeft) {
    if (shape.X1 == shape.X2 || shape.Y1 == shape.Y2)
        in.Fail(mvlKey::x2, QStringLiteral("rám obrázka nesmie byť prázdny"));
    TFormatResult<std::shared_ptr<const TBitmap>> pixels =
        DecodePicture(PictureData(in), TPictureData::PngOnly, pixelsLeft);
    if (const auto* error = std::get_if<TFormatError>(&pixels))
        in.Fail(mvlKey::png, error->Message);
    TStoredPixels stored{std::get<std::shared_ptr<const TBitmap>>(std::move(pixels))};
    pixelsLeft -= std::int64_t(stored.Bitmap->Width()) * stored.Bitmap->Height();
    return stored;
}

void ReadKindFields(const TCheckedObject& in, TStoredShape& shape, std::int64_t& pixelsLeft) {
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
        case kindLine:
            shape.Heads = ReadHeads(in);
            return;
        case kindPicture:
            shape.Pixels = ReadPixels(in, shape, pixelsLeft);
            return;
        case kindSelection:  // no kind of a file's
            return;
    }
}

// The list of points a kind keeps, if any.
QLatin1StringView PointsKey(TShapeKind kind) {
    switch (kind) {
        case kindPencil:
            return mvlKey::points;
        case kindPolygon:
            return mvlKey::vertices;
        case kindSelection:
        case kindRectangle:
        case kindEllipse:
        case kindLine:
        case kindText:
        case kindPicture:
            return {};
    }
    return {};
}

// The drawing read so far, and the members of its objects.
struct TReading {
    TStoredDrawing Drawing;
    qsizetype Members = 0;
    std::int64_t PicturePixelsLeft = mvlMaxPicturePixels;
};

TStoredShape ReadShape(QJsonValueConstRef value, qsizetype index, TReading& reading) {
    const TPlace where{index};
    if (!value.isObject())
        throw TReadFault{QStringLiteral("Chybná kresba: %1 nie je objekt.").arg(where.Text())};
    const QJsonObject object = value.toObject();
    const TCheckedObject in(object, where);
    TStoredShape shape;
    shape.Kind = ReadKind(in);
    shape.X1 = in.Int(mvlKey::x1, int32Low, int32High);
    shape.Y1 = in.Int(mvlKey::y1, int32Low, int32High);
    shape.X2 = in.Int(mvlKey::x2, int32Low, int32High);
    shape.Y2 = in.Int(mvlKey::y2, int32Low, int32High);
    if (shape.Kind != kindText && shape.Kind != kindPicture) {
        shape.PenColor = in.Color(mvlKey::penColor);
        shape.PenWidth = in.Int(mvlKey::penWidth, 0, mvlMaxPenWidth);
    }
    ReadKindFields(in, shape, reading.PicturePixelsLeft);
    reading.Members += MembersBeside(AsCbor(object), PointsKey(shape.Kind));
    return shape;
}

// The header: a drawing of this format whose oldest reader is not newer
// than this one. Checked before the shapes, whose form a newer version may
// have changed.
void CheckHeader(const QJsonObject& root) {
    if (root.value(mvlKey::format).toString() != QLatin1StringView(mvlFormatName))
        throw TReadFault{NotADrawing().Message};
    const TCheckedObject in(root, TPlace{});
    const std::int32_t oldestReader = in.Int(mvlKey::minReaderVersion, 1, int32High);
    if (oldestReader > mvlVersion)
        throw TReadFault{QStringLiteral("Kresbu uložila novšia verzia programu Mavelo: potrebuje "
                                        "čítačku formátu verzie %1, tento program číta verziu %2.")
                             .arg(oldestReader)
                             .arg(mvlVersion)};
    in.Int(mvlKey::version, oldestReader, int32High);
}

// The picture's size: both sides or neither (the start size).
void ReadSize(const TCheckedObject& in, TStoredDrawing& drawing) {
    if (!in.Has(mvlKey::width) && !in.Has(mvlKey::height)) return;
    drawing.Width = in.Int(mvlKey::width, 1, Tmavelo::maxPictureSide);
    drawing.Height = in.Int(mvlKey::height, 1, Tmavelo::maxPictureSide);
}

// The pixels all the pictures' headers tell, before any is decoded: a file
// past the limit takes no memory for its pictures. A picture whose header
// tells nothing is refused when it is read.
void CheckPicturePixels(const QJsonArray& shapes, const TCheckedObject& header) {
    std::int64_t pixels = 0;
    qsizetype index = 0;
    for (auto it = shapes.constBegin(); it != shapes.constEnd(); ++it, ++index) {
        const QJsonObject object = it->toObject();
        if (object.value(mvlKey::kind).toString() != QLatin1StringView("picture")) continue;
        const TCheckedObject in(object, TPlace{index});
        if (!in.Has(mvlKey::png)) continue;
        pixels += PicturePixelCount(PictureData(in), TPictureData::PngOnly).value_or(0);
        if (pixels > mvlMaxPicturePixels)
            header.Fail(mvlKey::shapes, QStringLiteral("obrázky majú spolu viac ako %1 miliónov "
                                                       "bodov")
                                            .arg(mvlMaxPicturePixels / 1'000'000));
    }
}

TReading ReadDrawing(const QJsonObject& root) {
    CheckHeader(root);
    const TCheckedObject in(root, TPlace{});
    const QJsonValue shapes = in.Value(mvlKey::shapes);
    if (!shapes.isArray()) in.Fail(mvlKey::shapes, QStringLiteral("musí byť zoznam tvarov"));
    const QJsonArray array = shapes.toArray();
    if (array.size() > mvlMaxShapes)
        in.Fail(mvlKey::shapes, QStringLiteral("tvarov je %1, najviac smie byť %2")
                                    .arg(array.size())
                                    .arg(mvlMaxShapes));
    CheckPicturePixels(array, in);
    TReading reading;
    ReadSize(in, reading.Drawing);
    reading.Members = MembersBeside(AsCbor(root), mvlKey::shapes);
    reading.Drawing.Shapes.reserve(std::size_t(array.size()));
    qsizetype index = 0;
    for (auto it = array.constBegin(); it != array.constEnd(); ++it)
        reading.Drawing.Shapes.push_back(ReadShape(*it, index++, reading));
    return reading;
}

// A key given twice is the fault reported, whatever else is wrong: Qt kept
// only one of its values. The members are counted as the values are read, so
// the lists of points are walked once; a file refused for a value is walked
// whole to tell which fault it has.
TFormatResult<TStoredDrawing> ReadRoot(const QJsonObject& root, qsizetype textMembers) {
    try {
        TReading reading = ReadDrawing(root);
        if (reading.Members != textMembers) return DuplicateKey();
        return std::move(reading.Drawing);
    } catch (const TReadFault&) {
        if (MembersBeside(AsCbor(root)) != textMembers) return DuplicateKey();
        throw;
    }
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
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(bytes.data(), bytes.size()), &error);
    if (error.error != QJsonParseError::NoError) return ParseFailure(bytes, error);
    if (!document.isObject()) return NotADrawing();
    return ReadRoot(document.object(), scan.ObjectMembers);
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
