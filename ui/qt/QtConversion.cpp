/*
 * Converts colours, fonts and input state between Qt's types and the drawing surface's. Heights
 * and point sizes use the same 96-to-72 ratio both ways, each rounded to a whole number, so a
 * fractional point size may not survive a round trip.
 */
#include "ui/qt/QtConversion.h"

#include "platform/qt/QtFont.h"
#include "ui/qt/DesignMetrics.h"

#include <cmath>

namespace {

constexpr double pointsPerInch = 72.0;

}  // namespace

int PointSizeOfHeight(std::int32_t height) {
    return int(std::lround(std::abs(height) * pointsPerInch / designDpi));
}

std::int32_t HeightOfPointSize(double pointSize) {
    // The minus sign marks a character height: 8 points give 10.67, stored as -11, which
    // PointSizeOfHeight turns back into 8.
    return -std::int32_t(std::lround(pointSize * designDpi / pointsPerInch));
}

QColor ToQColor(TColor color) {
    return QColor(int(color & 0xFFu), int((color >> 8) & 0xFFu), int((color >> 16) & 0xFFu));
}

TColor ToTColor(const QColor& color) {
    return RGB(std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue()));
}

// The face is the one the drawing's texts are drawn in, so the font dialog
// and its sample show what the picture will.
QFont ToQFont(const TFont& font) {
    QFont result = FontFace(font);
    // Qt rejects a point size of 0, so a zero height keeps the size FontFace gave.
    if (font.Height != 0) result.setPointSize(PointSizeOfHeight(font.Height));
    return result;
}

TFont ToTFont(const QFont& font, TColor color) {
    TFont result;
    result.Name = font.family().toStdString();
    // Qt reports a pixel size of -1 for a font sized in points.
    if (font.pixelSize() > 0) {
        result.Height = -font.pixelSize();
    } else {
        result.Height = HeightOfPointSize(font.pointSizeF());
    }
    result.Color = color;
    result.Bold = font.weight() >= QFont::Bold;
    result.Italic = font.italic();
    result.Underline = font.underline();
    result.StrikeOut = font.strikeOut();
    return result;
}

TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    TShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= ssShift;
    if (modifiers & Qt::AltModifier) shift |= ssAlt;
    if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
    if (buttons & Qt::LeftButton) shift |= ssLeft;
    if (buttons & Qt::RightButton) shift |= ssRight;
    if (buttons & Qt::MiddleButton) shift |= ssMiddle;
    return shift;
}
