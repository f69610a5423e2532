#pragma once

#include "platform/Color.h"

#include <cstdint>
#include <string>

// A font description; a canvas copies it when it is assigned.
// Height < 0: the character height in pixels (at most 4096); Height > 0: the
// cell (line) height in pixels, met by the largest character height whose
// ascent + descent fits it; 0: a character height of 11, as on a new canvas.
// "MS Sans Serif", the window's face, is drawn in a face of like widths
// (Liberation Sans on our Debian machines); any other Name that is not
// installed falls back to the installed sans-serif face, the same one on
// every run (DejaVu Sans on our Debian machines).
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
