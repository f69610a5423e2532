/*
 * Holds the words of a drawing file as compile-time Latin-1 views: the keys of its objects, and
 * two small tables that pair an enum value with its word. KindName searches the kind table from
 * value to word; a search from word to value can walk the same rows by Name. Everything is
 * constant, so the code shares no changing state and needs no order of calls.
 */
#pragma once

#include "core/Shapes.h"

#include <QLatin1StringView>

#include <array>
#include <cstdint>
#include <optional>

// The names a drawing file uses, in one place for the writer and the reader.
namespace mvlKey {
// These words are part of the saved format: change one, and a file written with the old word no
// longer matches it.
inline constexpr QLatin1StringView format{"format"};
inline constexpr QLatin1StringView version{"version"};
inline constexpr QLatin1StringView minReaderVersion{"minReaderVersion"};
inline constexpr QLatin1StringView shapes{"shapes"};
inline constexpr QLatin1StringView width{"width"};
inline constexpr QLatin1StringView kind{"kind"};
inline constexpr QLatin1StringView penColor{"penColor"};
inline constexpr QLatin1StringView penWidth{"penWidth"};
inline constexpr QLatin1StringView x1{"x1"};
inline constexpr QLatin1StringView y1{"y1"};
inline constexpr QLatin1StringView x2{"x2"};
inline constexpr QLatin1StringView y2{"y2"};
inline constexpr QLatin1StringView fillColor{"fillColor"};
inline constexpr QLatin1StringView points{"points"};
inline constexpr QLatin1StringView vertices{"vertices"};
inline constexpr QLatin1StringView closed{"closed"};
inline constexpr QLatin1StringView text{"text"};
inline constexpr QLatin1StringView font{"font"};
inline constexpr QLatin1StringView name{"name"};
inline constexpr QLatin1StringView height{"height"};
inline constexpr QLatin1StringView color{"color"};
inline constexpr QLatin1StringView bold{"bold"};
inline constexpr QLatin1StringView italic{"italic"};
inline constexpr QLatin1StringView underline{"underline"};
inline constexpr QLatin1StringView strikeOut{"strikeOut"};
inline constexpr QLatin1StringView heads{"heads"};
inline constexpr QLatin1StringView png{"png"};
}  // namespace mvlKey

// A line's arrowheads by their names; a line without heads has no key.
struct THeadsName {
    TLineHeads Heads;
    QLatin1StringView Name;
};

// The row count is spelled out. A fourth row needs it raised or the table does not compile, while
// a count above the rows given would add rows with an empty name.
inline constexpr std::array<THeadsName, 3> mvlHeadsNames{{
    {TLineHeads::End, QLatin1StringView("end")},
    {TLineHeads::Start, QLatin1StringView("start")},
    {TLineHeads::Both, QLatin1StringView("both")},
}};

struct TKindName {
    TShapeKind Kind;
    QLatin1StringView Name;
};

// The kinds a drawing holds; a selection frame is never one of them.
inline constexpr std::array<TKindName, 7> mvlKindNames{{
    {kindRectangle, QLatin1StringView("rectangle")},
    {kindEllipse, QLatin1StringView("ellipse")},
    {kindPencil, QLatin1StringView("pencil")},
    {kindLine, QLatin1StringView("line")},
    {kindPolygon, QLatin1StringView("polygon")},
    {kindText, QLatin1StringView("text")},
    {kindPicture, QLatin1StringView("picture")},
}};

// Takes the first row that matches: kindLine passes three rows and returns "line" from the fourth.
// A kind without a row gives nullopt, which the caller must check for.
inline std::optional<QLatin1StringView> KindName(TShapeKind kind) {
    for (const TKindName& entry : mvlKindNames)
        if (entry.Kind == kind) return entry.Name;
    return std::nullopt;
}
