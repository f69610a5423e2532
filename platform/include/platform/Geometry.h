#pragma once

#include <algorithm>
#include <cstdint>

// A point in pixels of the image concerned: origin top-left, Y grows downwards.
// Mouse positions may lie anywhere in the 32-bit range while a button is held.
struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A rectangle as (left, top, right, bottom); the right column and the bottom row
// are not part of it.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

// A rectangle with no pixel in it.
inline bool IsEmpty(const TRect& rect) {
    return rect.Left >= rect.Right || rect.Top >= rect.Bottom;
}

// The smallest rectangle holding both; an empty one adds nothing.
inline TRect Union(const TRect& a, const TRect& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

// The pixels in both; an empty rectangle when they do not meet.
inline TRect Intersection(const TRect& a, const TRect& b) {
    const TRect both{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                     std::min(a.Bottom, b.Bottom)};
    return IsEmpty(both) ? TRect{} : both;
}
