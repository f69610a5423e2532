#pragma once

// Rectangle and Ellipse worked out pixel by pixel from their pixel contract,
// as the reference for the canvas's row-by-row painters: the 1-pixel outline
// and the inside by their definitions, a wide pen as its disc around every
// outline pixel.

#include "platform/Bitmap.h"

#include <cstdint>
#include <optional>

enum class TPlainFigure { rectangle, ellipse };

struct TPlainBox {
    std::int32_t X1, Y1, X2, Y2;
};

// Paints the figure as TCanvas::Rectangle or TCanvas::Ellipse does with the
// given pen and brush (no brush: a clear one).
void PlainBoxFigure(TBitmap& bitmap, TPlainFigure figure, TPlainBox corners, int penWidth,
                    TColor pen, std::optional<TColor> brush);
