#pragma once

// The window was laid out at 96 dots per inch with a frame of 4 pixels on
// every side and a 23-pixel caption; outer sizes of that layout become the
// client sizes Qt wants by taking the frame off. Qt's own logical pixels are
// 96-dpi pixels, so every position and size of a control carries over as is.

#include "platform/Font.h"

#include <QSize>

#include <string>

// The design's dots per inch: a font height in pixels shows at the point
// size these give it.
inline constexpr double designDpi = 96.0;

inline constexpr int designFrameWidth = 8;    // left and right border
inline constexpr int designFrameHeight = 31;  // caption and top and bottom border

constexpr QSize ClientOfOuter(int outerWidth, int outerHeight) {
    return QSize(outerWidth - designFrameWidth, outerHeight - designFrameHeight);
}

// The forms' font: "MS Sans Serif" of height -11 (8 point).
inline TFont FormFont() {
    return TFont{};
}

inline TFont CaptionFont(std::string name, std::int32_t height, bool bold, bool italic) {
    TFont font;
    font.Name = std::move(name);
    font.Height = height;
    font.Bold = bold;
    font.Italic = italic;
    return font;
}

// The "Abc" captions of the text tool and of the text dialog's font button.
inline TFont AbcCaptionFont() {
    return CaptionFont("Times New Roman", -12, false, true);
}
