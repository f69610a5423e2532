#pragma once

#include "platform/Bitmap.h"

// Paints a colour indicator whole. The colour to show is the brush colour of
// the indicator's own canvas, which the caller sets just before: a square in
// that colour with a black border (red when the colour is black). For "no
// fill" (`noFill`, the colour clNone) a white square with a black diagonal
// cross; clNone otherwise has the cross painted over, leaving a white square.
void DrawSwatch(TBitmap& image, bool noFill);

// Paints an indicator whose value the chosen object does not have (the fill
// of a line or a text): no colour shown, only the square's place in
// `background`, the panel's colour, within a grey border.
void DrawEmptySwatch(TBitmap& image, TColor background);
