#pragma once

// A text in the largest font a file may hold, whose kept pixels take a whole
// window-sized picture: the drawings that test the texts' budget are made of
// these.

#include "format/FormatLimits.h"
#include "format/StoredDrawing.h"

inline TStoredShape WholePictureText() {
    TStoredShape text;
    text.Kind = kindText;
    text.Text = "MMMMMMMM";
    text.Font = TFont{};
    text.Font->Height = -mvlMaxFontHeight;
    return text;
}
