/*
 * Converts colours between the editor's number and the text in a file, both ways through
 * SwapRedAndBlue; clNone and its word are handled before any digits.
 */
#include "format/ColorText.h"

namespace {

constexpr char noneText[] = "none";

// Red and blue change places: the editor keeps $xxBBGGRR, a file reads
// #xxRRGGBB. Its own inverse.
std::uint32_t SwapRedAndBlue(std::uint32_t value) {
    return (value & 0xFF00FF00u) | ((value & 0xFFu) << 16) | ((value >> 16) & 0xFFu);
}

bool AllHexDigits(QStringView digits) {
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        const bool hex = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (!hex) return false;
    }
    return true;
}

}  // namespace

QString ColorToText(TColor color) {
    if (color == clNone) return QString::fromLatin1(noneText);
    const int digits = color > 0xFFFFFFu ? 8 : 6;
    // Padding restores leading zeros: 0xFF0000 swaps to 0xFF, prints as ff and becomes #0000ff.
    return QLatin1Char('#') +
           QString::number(SwapRedAndBlue(color), 16).rightJustified(digits, '0');
}

std::optional<TColor> ColorFromText(const QString& text) {
    if (text == QLatin1String(noneText)) return clNone;
    if (!text.startsWith(QLatin1Char('#'))) return std::nullopt;
    const QStringView digits = QStringView(text).mid(1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // toUInt alone would also take forms such as a leading plus sign, so the digits are tested
    // first.
    if (!AllHexDigits(digits)) return std::nullopt;
    bool ok = false;
    const std::uint32_t value = digits.toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    return SwapRedAndBlue(value);
}
