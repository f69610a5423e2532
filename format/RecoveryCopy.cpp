/*
 * Turns a drawing and its recovery header into bytes and back. Writing serialises the drawing
 * first and then puts one line of JSON in front. Reading finds the end of that line, checks its
 * values and hands the rest to the drawing reader, so nothing of the drawing is parsed until the
 * header has passed. A refusal on either way comes back as a TFormatError in the result.
 */
#include "format/RecoveryCopy.h"

#include "format/DrawingReader.h"
#include "format/DrawingWriter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <new>
#include <optional>

namespace {

constexpr std::int32_t maxRestored = 1000;
constexpr qsizetype maxPathLength = 4096;

TFormatError Damaged() {
    return {QStringLiteral("Záložná kópia je poškodená alebo neúplná.")};
}

QByteArray HeaderLine(const TRecoveryHeader& header) {
    QJsonObject object;
    object["format"] = QString::fromLatin1(recoveryFormatName);
    object["version"] = recoveryVersion;
    object["drawingFile"] = header.DrawingFile;
    object["made"] = header.Made.toUTC().toString(Qt::ISODateWithMs);
    object["restored"] = header.Restored;
    // Compact JSON has no line breaks and escapes those inside strings, so the added newline is
    // the first in the bytes; the reader relies on this to find the header's end.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// A whole number in [low, high], or none.
std::optional<std::int32_t> WholeNumber(const QJsonValue& value, std::int32_t low,
                                        std::int32_t high) {
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    // The range is tested first because converting a double outside int32 is undefined; written as
    // a negation, the test also refuses NaN. For 2.5 the cast gives 2, which differs, so there is
    // no value.
    if (!(number >= low && number <= high) || number != static_cast<std::int32_t>(number))
        return std::nullopt;
    return static_cast<std::int32_t>(number);
}

// The drawing's file is absolute or none, on one line, without a NUL.
bool ValidDrawingFile(const QString& path) {
    if (path.isEmpty()) return true;
    return path.size() <= maxPathLength && path.startsWith('/') && !path.contains(QChar(0)) &&
           !path.contains('\n');
}

TFormatResult<TRecoveryHeader> HeaderFromObject(const QJsonObject& object) {
    if (object.value("format").toString() != QString::fromLatin1(recoveryFormatName))
        return TFormatError{QStringLiteral("Súbor nie je záložná kópia programu Mavelo.")};
    // A missing version or 0 counts as damage, while 2 passes here and gets the newer-version
    // message below, as recoveryVersion is 1.
    const auto version = WholeNumber(object.value("version"), 1, 1'000'000);
    if (!version) return Damaged();
    if (*version > recoveryVersion)
        return TFormatError{QStringLiteral("Záložnú kópiu urobila novšia verzia programu Mavelo.")};
    TRecoveryHeader header;
    const QJsonValue file = object.value("drawingFile");
    const auto restored = WholeNumber(object.value("restored"), 0, maxRestored);
    header.Made = QDateTime::fromString(object.value("made").toString(), Qt::ISODateWithMs);
    if (!file.isString() || !ValidDrawingFile(file.toString()) || !restored ||
        !header.Made.isValid())
        return Damaged();
    header.DrawingFile = file.toString();
    header.Made = header.Made.toUTC();
    header.Restored = *restored;
    return header;
}

TFormatResult<TRecoveryHeader> ReadHeader(QByteArrayView line) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return Damaged();
    return HeaderFromObject(document.object());
}

}  // namespace

TFormatResult<QByteArray> RecoveryCopyToBytes(const TRecoveryHeader& header,
                                              const TStoredDrawing& drawing) {
    TFormatResult<QByteArray> bytes = DrawingToBytes(drawing);
    if (auto* text = std::get_if<QByteArray>(&bytes)) text->prepend(HeaderLine(header));
    return bytes;
}

// The header is at most one short line; whatever follows it must read as a
// drawing file, so a copy cut short anywhere is refused.
TFormatResult<TRecoveryCopy> RecoveryCopyFromBytes(QByteArrayView bytes) {
    try {
        // The search covers at most recoveryMaxHeaderBytes, so the last place a newline is
        // accepted is index 8191; min keeps first() within shorter input.
        const qsizetype end =
            bytes.first(std::min(bytes.size(), recoveryMaxHeaderBytes)).indexOf('\n');
        if (end < 0) return Damaged();
        TFormatResult<TRecoveryHeader> header = ReadHeader(bytes.first(end));
        if (const auto* error = std::get_if<TFormatError>(&header)) return *error;
        // end is below the size, so end + 1 is at most the size, and a copy with nothing after its
        // header gives an empty view.
        TFormatResult<TStoredDrawing> drawing = DrawingFromBytes(bytes.sliced(end + 1));
        if (const auto* error = std::get_if<TFormatError>(&drawing)) return *error;
        return TRecoveryCopy{std::get<TRecoveryHeader>(header),
                             std::move(std::get<TStoredDrawing>(drawing))};
    } catch (const std::bad_alloc&) {
        return TFormatError{QStringLiteral("Na prácu s kresbou nie je dosť pamäte.")};
    }
}
