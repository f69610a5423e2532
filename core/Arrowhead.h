#pragma once

// A straight line's arrowheads: the triangle at each end that has one, and
// the part of the line the pen draws, which stops where a head begins so
// that the head's point is the line's end.

#include "core/Shapes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// How far a head reaches either side of its line at its base: h = ceil(3w / 2)
// + 3 pixels for a pen of width w (taken as 1 when less), so a thin line's
// head is 5 pixels to each side and a head grows as its line thickens, its
// base always wider than the line. It is 2h long, from its point to its base
// along the line: its half-angle at the point is atan(1/2), about 26.6
// degrees. Being whole, h keeps a head along an axis symmetric about its line.
std::int64_t ArrowheadHalfWidth(std::int32_t penWidth);

struct TLineWithHeads {
    // The part of the line the pen draws, from one end to the other, each
    // end at the base of its head when it has one; none when the heads
    // together are as long as the line or longer (they are drawn whole all
    // the same, reaching past the line's other end).
    std::optional<std::array<TPoint, 2>> Body;
    // The heads, each its point (the line's end) and the two corners of its
    // base, rounded to the nearest whole pixel; a line of no length has none,
    // since it points nowhere.
    std::array<std::array<TPoint, 3>, 2> Heads{};
    std::size_t HeadCount = 0;
};

// A line from `start` to `end` drawn with these heads. Without heads, or
// with no length, the body is the whole line, exactly as a plain line draws.
TLineWithHeads LineWithHeads(TPoint start, TPoint end, std::int32_t penWidth, TLineHeads heads);

// How far beyond its two ends a line's heads can paint, in pixels across or
// down: 0 without heads.
std::int64_t HeadsReach(std::int32_t penWidth, TLineHeads heads);
