#pragma once

#include "platform/Canvas.h"
#include "platform/Geometry.h"

#include <cstdint>

// The palette is a 135 x 30 picture of 9 columns and 2 rows of 15 x 15 cells:
// fourteen fixed colours in columns 0 to 6 and four custom cells in columns 7
// and 8, under a red grid. The picture is its own colour store: a pick takes
// the colour of the pixel under the pointer.
inline constexpr int paletteWidth = 135;
inline constexpr int paletteHeight = 30;
inline constexpr int customCellCount = 4;

// Paints the fixed cells and the grid; the custom cells keep what they hold
// (white on a new bitmap).
void PaintPalette(TCanvas& canvas);

// A press counts only on a pixel that shows a cell's colour: off the grid
// lines that the painting leaves (see PaintPalette) and inside the picture.
// So a press picks what the user sees under the pointer, at any screen scale.
bool IsInsideCell(std::int32_t x, std::int32_t y);

// The inside of custom cell `slot` (0 to 3: top of column 7, top of column 8,
// bottom of column 7, bottom of column 8), exactly between the grid lines.
TRect CustomCellRect(int slot);
