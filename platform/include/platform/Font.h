#pragma once

#include "platform/Color.h"

#include <cstdint>
#include <string>

// A font description; a canvas copies it when it is assigned.
// Height < 0: the character height in pixels; Height > 0: the cell (line) height
// in pixels; 0: the font system's default size. The font system picks the
// nearest installed face for Name.
struct TFont {
    std::string Name = "MS Sans Serif";
    std::int32_t Height = -11;
    TColor Color = clBlack;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;

    friend bool operator==(const TFont&, const TFont&) = default;
};
