/*
 * Turns the values of a parsed JSON object into the program's types, or throws TReadFault at the
 * first one that does not fit. The getters fetch through Value, which rejects a missing key, then
 * test the type and the range or length before they hand the result on. Fail builds the message
 * from the object's place and the key and does not return, so the code after a failed test can use
 * the value without another check.
 */
#include "format/CheckedValues.h"

#include "format/ColorText.h"

#include <QJsonArray>

#include <cmath>
#include <limits>

namespace {

constexpr std::int64_t int32Low = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t int32High = std::numeric_limits<std::int32_t>::max();

// The integer a JSON number stands for exactly, if any in [low, high].
std::optional<std::int32_t> ExactInt(const QJsonValue& value, std::int64_t low, std::int64_t high) {
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::floor(number) != number) return std::nullopt;
    // The range is tested while the number is still a double, because converting a double that
    // does not fit the target type is undefined behaviour. Callers must keep low and high within
    // 32 bits for that to hold.
    if (number < double(low) || number > double(high)) return std::nullopt;
    return std::int32_t(number);
}

}  // namespace

TCheckedObject::TCheckedObject(const QJsonObject& object, QString where)
    : object_(object), where_(std::move(where)) {}

void TCheckedObject::Fail(QLatin1StringView key, const QString& what) const {
    throw TReadFault{
        QStringLiteral("Chybná kresba: %1, kľúč „%2“: %3.").arg(where_, QString(key), what)};
}

bool TCheckedObject::Has(QLatin1StringView key) const {
    return object_.contains(key);
}

QJsonValue TCheckedObject::Value(QLatin1StringView key) const {
    const QJsonValue value = object_.value(key);
    // A key set to null is present and passes here; the typed getters refuse it later, while
    // ReadFont accepts it.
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
    if (text.size() > maxLength)
        Fail(key, QStringLiteral("text je dlhší ako %1 znakov").arg(maxLength));
    // A lone surrogate half has no valid UTF-8 form, so it would be changed without notice when
    // the text is later converted with toStdString.
    if (!QStringView(text).isValidUtf16()) Fail(key, QStringLiteral("text obsahuje neplatný znak"));
    return text;
}

TColor TCheckedObject::Color(QLatin1StringView key) const {
    const QJsonValue value = Value(key);
    const std::optional<TColor> color =
        value.isString() ? ColorFromText(value.toString()) : std::nullopt;
    if (!color) Fail(key, QStringLiteral("musí byť farba ako \"#rrggbb\" alebo \"none\""));
    return *color;
}

TPointList TCheckedObject::Points(QLatin1StringView key, qsizetype maxCount) const {
    const QJsonValue value = Value(key);
    if (!value.isArray()) Fail(key, QStringLiteral("musí byť zoznam bodov [x, y]"));
    const QJsonArray array = value.toArray();
    if (array.isEmpty()) Fail(key, QStringLiteral("zoznam bodov je prázdny"));
    // Tested before reserve, so an excessive count in the file does not decide how much memory is
    // asked for.
    if (array.size() > maxCount)
        Fail(key,
             QStringLiteral("bodov je %1, najviac smie byť %2").arg(array.size()).arg(maxCount));
    TPointList points;
    points.reserve(std::size_t(array.size()));
    for (qsizetype i = 0; i < array.size(); ++i) points.push_back(Point(key, array.at(i), i));
    return points;
}

TPoint TCheckedObject::Point(QLatin1StringView key, const QJsonValue& value,
                             qsizetype index) const {
    // toArray gives an empty array for a value that is none, so the size tests leave x and y empty
    // and one message covers a wrong type, a wrong length and a bad number. [1, 2, 3] and [1, 2.5]
    // both end there.
    const QJsonArray pair = value.toArray();
    const std::optional<std::int32_t> x =
        pair.size() == 2 ? ExactInt(pair.at(0), int32Low, int32High) : std::nullopt;
    const std::optional<std::int32_t> y =
        pair.size() == 2 ? ExactInt(pair.at(1), int32Low, int32High) : std::nullopt;
    if (!value.isArray() || !x || !y)
        Fail(key, QStringLiteral("bod č. %1 musí byť dvojica celých 32-bitových čísel [x, y]")
                      .arg(index + 1));
    return {*x, *y};
}
