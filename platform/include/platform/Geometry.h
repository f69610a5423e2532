#pragma once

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
