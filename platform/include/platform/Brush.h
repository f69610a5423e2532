#pragma once

#include "platform/Color.h"

enum TBrushStyle { bsSolid, bsClear };

// The brush fills the inside of shapes. Its two properties are coupled the way
// the editor relies on:
//  - setting the style to bsClear also makes the colour white;
//  - setting a colour while the style is bsClear makes the style bsSolid.
class TBrush {
public:
    TColor Color() const { return color_; }
    TBrushStyle Style() const { return style_; }

    void SetColor(TColor color) {
        color_ = color;
        if (style_ == bsClear) style_ = bsSolid;
    }

    void SetStyle(TBrushStyle style) {
        style_ = style;
        if (style == bsClear) color_ = clWhite;
    }

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};
