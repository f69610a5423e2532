#pragma once

// Reading the values of a parsed file one by one, each checked for its type
// and range: Qt's JSON classes hand out a default for a value of the wrong
// type (toInt() gives 0 for 3.7 or "7"), which must never pass for data.

#include "core/Shapes.h"

#include <QCborValue>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QString>

#include <cstdint>

// Thrown at the first bad value and caught where the file is read: its
// message names the place and the key.
struct TReadFault {
    QString Message;
};

// Which object of the file a message speaks of: the header, a shape or a
// shape's font. Its words ("tvar č. 3, písmo") are made only for a message,
// not for every shape read.
struct TPlace {
    qsizetype Shape = -1;  // the shape's index; -1 for the header
    bool Font = false;     // the shape's font rather than the shape

    QString Text() const;
};

class TCheckedObject {
public:
    TCheckedObject(const QJsonObject& object, TPlace where);

    bool Has(QLatin1StringView key) const;
    // Present; any type.
    QJsonValue Value(QLatin1StringView key) const;
    // An exact integer within [low, high]: not 3.7, not 1e10 when beyond,
    // not null, not a string.
    std::int32_t Int(QLatin1StringView key, std::int64_t low, std::int64_t high) const;
    bool Bool(QLatin1StringView key) const;
    // Valid Unicode of at most maxLength UTF-16 code units.
    QString String(QLatin1StringView key, qsizetype maxLength) const;
    TColor Color(QLatin1StringView key) const;
    // Between 1 and maxCount [x, y] pairs of 32-bit integers.
    TPointList Points(QLatin1StringView key, qsizetype maxCount) const;
    TPlace Where() const { return where_; }

    [[noreturn]] void Fail(QLatin1StringView key, const QString& what) const;

private:
    TPoint Point(QLatin1StringView key, QCborValueConstRef value, qsizetype index) const;

    QJsonObject object_;
    TPlace where_;
};
