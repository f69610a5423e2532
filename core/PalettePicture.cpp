#include "core/PalettePicture.h"

#include <array>

namespace {

constexpr int cellSide = 15;
constexpr int gridColumns = 9;

struct TFixedCell {
    TRect Cell;
    TColor Color;
};

// In the order they are painted: column by column, top cell first.
constexpr std::array<TFixedCell, 14> fixedCells{{
    {{0, 0, 15, 15}, clBlack},
    {{0, 15, 15, 30}, clWhite},
    {{15, 0, 30, 15}, clGray},
    {{15, 15, 30, 30}, clSilver},
    {{30, 0, 45, 15}, clMaroon},
    {{30, 15, 45, 30}, clRed},
    {{45, 0, 60, 15}, clPurple},
    {{45, 15, 60, 30}, clFuchsia},
    {{60, 0, 75, 15}, clGreen},
    {{60, 15, 75, 30}, clLime},
    {{75, 0, 90, 15}, RGB(18, 7, 222)},
    {{75, 15, 90, 30}, RGB(84, 171, 250)},
    {{90, 0, 105, 15}, RGB(130, 115, 79)},
    {{90, 15, 105, 30}, clYellow},
}};

constexpr std::array<TRect, customCellCount> customCells{{
    {105, 1, 119, 14},
    {120, 1, 134, 14},
    {105, 15, 119, 29},
    {120, 15, 134, 29},
}};

// The grid as painted: a line after every cell, one at the picture's left
// edge and one at its top.
bool OnGridColumn(std::int32_t x) {
    return x == 0 || x % cellSide == cellSide - 1;
}

// The two nested outlines of each column share their middle line, so the
// second row's top line is the first row's bottom one.
bool OnGridRow(std::int32_t y) {
    return y == 0 || y == cellSide - 1 || y == 2 * cellSide - 1;
}

}  // namespace

void PaintPalette(TCanvas& canvas) {
    canvas.Brush.SetStyle(bsSolid);
    for (const TFixedCell& cell : fixedCells) {
        canvas.Brush.SetColor(cell.Color);
        canvas.Pen.Color = cell.Color;
        canvas.Rectangle(cell.Cell.Left, cell.Cell.Top, cell.Cell.Right, cell.Cell.Bottom);
    }
    canvas.Pen.Color = clRed;
    canvas.Brush.SetStyle(bsClear);
    // Nested outlines from the left edge: together they leave a line after
    // every cell and along the top, middle and bottom of the picture.
    for (int i = 1; i <= gridColumns; ++i) canvas.Rectangle(0, 0, cellSide * i, cellSide);
    for (int i = 1; i <= gridColumns; ++i) canvas.Rectangle(0, 14, cellSide * i, 2 * cellSide);
}

bool IsInsideCell(std::int32_t x, std::int32_t y) {
    if (x < 0 || y < 0 || x >= paletteWidth || y >= paletteHeight) return false;
    return !OnGridColumn(x) && !OnGridRow(y);
}

TRect CustomCellRect(int slot) {
    return customCells.at(std::size_t(slot));
}
