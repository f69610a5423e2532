#pragma once

// Helpers for the canvas tests: draw on a fresh bitmap, return its picture.

#include "PixelPicture.h"
#include "platform/Bitmap.h"

#include <functional>
#include <string>

// The brush colour in the pictures of DrawnPicture.
inline const PixelLegend redBrushLegend{{clRed, 'r'}};

// Draws on a new white bitmap with a black pen of the given width and a red
// brush (or a clear one) and returns the whole picture, red as 'r'.
inline std::string DrawnPicture(int width, int height, int penWidth, bool filled,
                                const std::function<void(TCanvas&)>& draw) {
    TBitmap bitmap(width, height);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen.Width = penWidth;
    if (filled)
        canvas.Brush.SetColor(clRed);
    else
        canvas.Brush.SetStyle(bsClear);
    draw(canvas);
    return PixelPicture(canvas, 0, 0, width, height, redBrushLegend);
}

// Covers the whole canvas in one colour and leaves the brush clear, to show
// what a drawing call leaves untouched.
inline void CoverThenClearBrush(TCanvas& canvas, TColor color) {
    canvas.Brush.SetColor(color);
    canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
    canvas.Brush.SetStyle(bsClear);
}

// The same drawing on a small bitmap and, moved `shift` pixels right and down,
// on one big enough to hold it whole; draw gets the shift to add to every
// coordinate. Returns the small bitmap's picture and the same area of the big
// one: clipping only removes pixels, so the two must be equal.
struct TClippedAndWhole {
    std::string Clipped;
    std::string Whole;
};

inline TClippedAndWhole DrawClippedAndWhole(int penWidth,
                                            const std::function<void(TCanvas&, int shift)>& draw) {
    constexpr int width = 24, height = 16, shift = 400;
    TBitmap small(width, height);
    TBitmap whole(2 * shift, 2 * shift);
    for (TBitmap* bitmap : {&small, &whole}) {
        bitmap->Canvas().Pen.Width = penWidth;
        bitmap->Canvas().Brush.SetColor(clRed);
    }
    draw(small.Canvas(), 0);
    draw(whole.Canvas(), shift);
    return {PixelPicture(small.Canvas(), 0, 0, width, height, redBrushLegend),
            PixelPicture(whole.Canvas(), shift, shift, width, height, redBrushLegend)};
}
