#pragma once

#include <cstdint>

// The text box of a text shape, measured on the drawing's own canvas and scaled
// by the chosen font's height: the far corner lies R(w * h * 11 / 80) across
// and R(t * h / 8) down from the press point, w and t the measured width and
// height, h the font's Height (negative for a character height, so the corner
// normally lies up and left). R rounds the exact quotient to the nearest
// integer, an exact half to the even neighbour.

// R(value * multiplier / divisor) without overflow for |value| < 2^62 and a
// small positive multiplier and divisor.
std::int64_t RoundQuotientHalfEven(std::int64_t value, std::int64_t multiplier,
                                   std::int64_t divisor);

struct TextBoxOffset {
    std::int64_t Across = 0;
    std::int64_t Down = 0;
};

TextBoxOffset TextBoxOffsetFor(std::int32_t textWidth, std::int32_t textHeight,
                               std::int32_t fontHeight);

// A 64-bit coordinate brought into the 32-bit range, saturating at its ends.
std::int32_t SaturateToInt32(std::int64_t value);
