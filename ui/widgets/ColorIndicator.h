#pragma once

#include "platform/Bitmap.h"

#include <string_view>

// The fill indicator's text for "no fill"; also the first item of the fill
// style box.
inline constexpr std::string_view noFillText = "Bez vyplne";

// Paints a colour indicator whole. The colour to show is the brush colour of
// the indicator's own canvas, which the caller sets just before: a square in
// that colour with a black border (red when the colour is black). clNone with
// `text` "Bez vyplne" shows a white square with a black diagonal cross; with
// any other text the cross is painted over, leaving a white square.
void DrawSwatch(TBitmap& image, std::string_view text);

// Paints an indicator whose value the chosen object does not have (the fill
// of a line or a text): no colour shown, only the square's place in
// `background`, the panel's colour, within a grey border.
void DrawEmptySwatch(TBitmap& image, TColor background);
