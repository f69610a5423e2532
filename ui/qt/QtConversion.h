#pragma once

// The few places where the window turns the drawing surface's values into
// Qt's and back. Sizes of fonts follow the 96-dpi design: a TFont height is
// a size in pixels (negative: the character height, as the dialogs give it),
// shown at the point size that the design's 96 dots per inch give it; a
// positive cell height is taken as the same size, near enough for a caption.

#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/ShiftState.h"

#include <QColor>
#include <QFont>

QColor ToQColor(TColor color);
TColor ToTColor(const QColor& color);

QFont ToQFont(const TFont& font);
// The colour is not part of a QFont; the result takes the one given.
TFont ToTFont(const QFont& font, TColor color);

// A font height and the point size it shows at, both ways.
int PointSizeOfHeight(std::int32_t height);
std::int32_t HeightOfPointSize(double pointSize);

// One byte of flags, as the editor reads them: Shift 1, Alt 2, Ctrl 4,
// left button 8, right button 16, middle button 32.
TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
