/*
 * Fills a whole bitmap with a bordered colour square; both functions take their size from the
 * bitmap and leave the pen, and sometimes the brush, changed on its canvas.
 */
#include "ui/widgets/ColorIndicator.h"

void DrawSwatch(TBitmap& image, bool noFill) {
    TCanvas& canvas = image.Canvas();
    const int width = image.Width();
    const int height = image.Height();
    canvas.Brush.SetStyle(bsSolid);
    const TColor color = canvas.Brush.Color();
    if (color == clBlack) {
        canvas.Pen.Color = clRed;
    } else if (color == clNone) {
        // The caller's brush colour is lost here: the canvas keeps white, so the colour must be
        // set again before the next call.
        canvas.Brush.SetColor(clWhite);
        canvas.Pen.Color = clBlack;
        canvas.Rectangle(0, 0, width, height);
        canvas.MoveTo(0, 0);
        canvas.LineTo(width, height);
        canvas.MoveTo(width, 0);
        canvas.LineTo(0, height);
    } else {
        canvas.Pen.Color = clBlack;
    }
    if (!noFill) canvas.Rectangle(0, 0, width, height);
}

void DrawEmptySwatch(TBitmap& image, TColor background) {
    TCanvas& canvas = image.Canvas();
    canvas.Brush.SetStyle(bsSolid);
    canvas.Brush.SetColor(background);
    canvas.Pen.Color = clGray;
    canvas.Rectangle(0, 0, image.Width(), image.Height());
}
