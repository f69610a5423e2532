/*
 * Reads typed values out of a JSON object and stops at the first one that breaks its rule. The
 * getters fetch through Value, which demands that the key is present, then check type and limits.
 * A failed check goes to Fail, which throws a TReadFault naming the place, the key and the rule.
 * Since Fail does not return, the code after a check relies on the value being good.
 */
#include "format/CheckedValues.h"

#include "format/ColorText.h"

#include <QCborArray>
#include <QJsonArray>

#include <cmath>
#include <limits>

namespace {

constexpr std::int64_t int32Low = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t int32High = std::numeric_limits<std::int32_t>::max();

// The integer a JSON number stands for exactly, if any in [low, high].
std::optional<std::int32_t> ExactInt(double number, std::int64_t low, std::int64_t high) {
    if (!std::isfinite(number) || std::floor(number) != number) return std::nullopt;
    // Checked before the cast, since converting a double outside the 32-bit range is undefined.
    // Both bounds must themselves fit 32 bits.
    if (number < double(low) || number > double(high)) return std::nullopt;
    return std::int32_t(number);
}

std::optional<std::int32_t> ExactInt(const QJsonValue& value, std::int64_t low, std::int64_t high) {
    if (!value.isDouble()) return std::nullopt;
    return ExactInt(value.toDouble(), low, high);
}

// The same number as Qt's tree keeps it: an integer of 64 bits where the text
// had one, else a double; QJsonValue shows both as a double.
std::optional<std::int32_t> ExactInt(const QCborValue& value, std::int64_t low, std::int64_t high) {
    if (value.isInteger()) {
        const qint64 number = value.toInteger();
        // Compared while still 64 bits wide: 4294967297 narrowed first would pass as 1.
        if (number < low || number > high) return std::nullopt;
        return std::int32_t(number);
    }
    if (!value.isDouble()) return std::nullopt;
    // A whole number held as a double, such as 2.0, is still accepted; 2.5 is not.
    return ExactInt(value.toDouble(), low, high);
}

}  // namespace

QString TPlace::Text() const {
    // A negative Shape stands for the header; shapes count from 0 here but from 1 in the message,
    // so Shape 0 reads "tvar č. 1".
    if (Shape < 0) return QStringLiteral("hlavička");
    const QString shape = QStringLiteral("tvar č. %1").arg(Shape + 1);
    return Font ? shape + QStringLiteral(", písmo") : shape;
}

TCheckedObject::TCheckedObject(const QJsonObject& object, TPlace where)
    : object_(object), where_(where) {}

void TCheckedObject::Fail(QLatin1StringView key, const QString& what) const {
    // The three texts go in with one arg call, so a percent sign followed by a digit inside a key
    // or reason is not taken for a placeholder.
    throw TReadFault{
        QStringLiteral("Chybná kresba: %1, kľúč „%2“: %3.").arg(where_.Text(), QString(key), what)};
}

bool TCheckedObject::Has(QLatin1StringView key) const {
    return object_.contains(key);
}

QJsonValue TCheckedObject::Value(QLatin1StringView key) const {
    const QJsonValue value = object_.value(key);
    // Only an absent key is undefined. A JSON null passes here and is refused by the caller's type
    // check.
    if (value.isUndefined()) Fail(key, QStringLiteral("chýba"));
    return value;
}

std::int32_t TCheckedObject::Int(QLatin1StringView key, std::int64_t low, std::int64_t high) const {
    const std::optional<std::int32_t> number = ExactInt(Value(key), low, high);
    if (!number) Fail(key, QStringLiteral("musí byť celé číslo od %1 do %2").arg(low).arg(high));
    return *number;
}

bool TCheckedObject::Bool(QLatin1StringView key) const {
    const QJsonValue value = Value(key);
    if (!value.isBool()) Fail(key, QStringLiteral("musí byť true alebo false"));
    return value.toBool();
}

QString TCheckedObject::String(QLatin1StringView key, qsizetype maxLength) const {
    const QJsonValue value = Value(key);
    if (!value.isString()) Fail(key, QStringLiteral("musí byť text"));
    QString text = value.toString();
    // The length counts UTF-16 units, so a character outside the basic plane counts as two.
    if (text.size() > maxLength)
        Fail(key, QStringLiteral("text je dlhší ako %1 znakov").arg(maxLength));
    // Refuses a surrogate without its partner.
    if (!QStringView(text).isValidUtf16()) Fail(key, QStringLiteral("text obsahuje neplatný znak"));
    return text;
}

TColor TCheckedObject::Color(QLatin1StringView key) const {
    const QJsonValue value = Value(key);
    // A value that is no string takes the same path as an unreadable colour, so both get one
    // message.
    const std::optional<TColor> color =
        value.isString() ? ColorFromText(value.toString()) : std::nullopt;
    if (!color) Fail(key, QStringLiteral("musí byť farba ako \"#rrggbb\" alebo \"none\""));
    return *color;
}

TPointList TCheckedObject::Points(QLatin1StringView key, qsizetype maxCount) const {
    const QJsonValue value = Value(key);
    if (!value.isArray()) Fail(key, QStringLiteral("musí byť zoznam bodov [x, y]"));
    // Qt keeps a parsed document as CBOR values: the CBOR classes read the
    // same array, shared and not copied, with fewer steps for each point.
    const QCborArray array = QCborArray::fromJsonArray(value.toArray());
    if (array.isEmpty()) Fail(key, QStringLiteral("zoznam bodov je prázdny"));
    // The count is limited before the reserve below, so a file's long list cannot make it allocate
    // for more than maxCount points.
    if (array.size() > maxCount)
        Fail(key,
             QStringLiteral("bodov je %1, najviac smie byť %2").arg(array.size()).arg(maxCount));
    TPointList points;
    points.reserve(std::size_t(array.size()));
    qsizetype index = 0;
    for (auto it = array.constBegin(); it != array.constEnd(); ++it)
        points.push_back(Point(key, *it, index++));
    return points;
}

TPoint TCheckedObject::Point(QLatin1StringView key, QCborValueConstRef value,
                             qsizetype index) const {
    // Anything but an array becomes an empty pair, which the size tests then refuse along with [1]
    // and [1, 2, 3].
    const QCborArray pair = value.isArray() ? value.toArray() : QCborArray();
    const std::optional<std::int32_t> x =
        pair.size() == 2 ? ExactInt(pair.at(0), int32Low, int32High) : std::nullopt;
    const std::optional<std::int32_t> y =
        pair.size() == 2 ? ExactInt(pair.at(1), int32Low, int32High) : std::nullopt;
    if (!x || !y)
        Fail(key, QStringLiteral("bod č. %1 musí byť dvojica celých 32-bitových čísel [x, y]")
                      .arg(index + 1));
    return {*x, *y};
}
