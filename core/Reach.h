#pragma once

// Boxes of pixels in 64 bits, and the picture's part of one: a shape's reach
// may lie far beyond the image, where 32-bit rectangles (TRect) cannot go.

#include "platform/Geometry.h"

#include <algorithm>
#include <cstdint>

// A box of pixels [Left, Right) x [Top, Bottom) in 64 bits. Empty when
// Left >= Right or Top >= Bottom.
struct TReach {
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::int64_t Right = 0;
    std::int64_t Bottom = 0;
    bool Empty() const { return Left >= Right || Top >= Bottom; }
    bool Contains(std::int64_t x, std::int64_t y) const {
        return x >= Left && x < Right && y >= Top && y < Bottom;
    }
};

// The smallest box holding both; an empty one adds nothing (as Union does
// for TRect).
inline TReach Union(const TReach& a, const TReach& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

// The pixels in both; an empty box when they do not meet.
inline TReach Intersection(const TReach& a, const TReach& b) {
    const TReach both{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                      std::min(a.Bottom, b.Bottom)};
    return both.Empty() ? TReach{} : both;
}

// The part of `box` on a width x height picture, in the picture's own
// coordinates; an empty rectangle when none of it is on the picture.
inline TRect OnPicture(const TReach& box, std::int32_t width, std::int32_t height) {
    const auto clamp = [](std::int64_t value, std::int32_t size) {
        return std::int32_t(std::clamp<std::int64_t>(value, 0, size));
    };
    const TRect part{clamp(box.Left, width), clamp(box.Top, height), clamp(box.Right, width),
                     clamp(box.Bottom, height)};
    return IsEmpty(part) ? TRect{} : part;
}

inline TReach ReachOf(const TRect& rect) {
    return {rect.Left, rect.Top, rect.Right, rect.Bottom};
}

// Whether a box meets `area`: a shape of this reach can paint a pixel of it.
inline bool ReachMeets(const TReach& reach, const TRect& area) {
    return reach.Left < area.Right && area.Left < reach.Right && reach.Top < area.Bottom &&
           area.Top < reach.Bottom;
}
