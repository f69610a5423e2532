// The canvas's own state: a new canvas's pen, brush and font, the two rules
// that couple the brush's colour and style, what each drawing call leaves
// unchanged, single pixels, and the change notification.

#include "PixelPicture.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Each test builds its own small bitmap or brush, changes it through the public calls and reads
// the result back through getters, a character picture or the raw scan line, so no state passes
// between tests. Within a test the order of calls matters: brush steps build on each other, and a
// later fill shows up only against what an earlier one painted. The expected values also rest on
// the brush rules, since a cleared brush is expected to report white.
TEST(CanvasState, NewCanvasHasBlackThinPenSolidWhiteBrushAndDefaultFont) {
    TBitmap bitmap(2, 2);
    const TCanvas& canvas = bitmap.Canvas();
    EXPECT_EQ(canvas.Pen.Color, clBlack);
    EXPECT_EQ(canvas.Pen.Width, 1);
    EXPECT_EQ(canvas.Brush.Color(), clWhite);
    EXPECT_EQ(canvas.Brush.Style(), bsSolid);
    EXPECT_EQ(canvas.Font.Name, "MS Sans Serif");
    EXPECT_EQ(canvas.Font.Height, -11);
    EXPECT_EQ(canvas.PenPos(), (TPoint{0, 0}));
}

TEST(BrushCoupling, ClearStyleMakesTheColourWhiteAndAColourMakesTheStyleSolid) {
    struct Step {
        std::function<void(TBrush&)> change;
        TColor color;
        TBrushStyle style;
    };
    // One brush goes through all the steps, so each expectation depends on the steps before it.
    // Going solid after a clear gives white, not the black set earlier, because clearing has
    // already replaced the colour. The last step sets white on a brush that is already white but
    // clear, and must still turn it solid, so SetColor can't return early on an equal colour.
    const std::vector<Step> steps = {
        {[](TBrush& b) { b.SetColor(clRed); }, clRed, bsSolid},
        {[](TBrush& b) { b.SetStyle(bsClear); }, clWhite, bsClear},
        {[](TBrush& b) { b.SetStyle(bsClear); }, clWhite, bsClear},
        {[](TBrush& b) { b.SetColor(clBlack); }, clBlack, bsSolid},
        {[](TBrush& b) { b.SetStyle(bsSolid); }, clBlack, bsSolid},
        {[](TBrush& b) { b.SetStyle(bsClear); }, clWhite, bsClear},
        {[](TBrush& b) { b.SetStyle(bsSolid); }, clWhite, bsSolid},
        {[](TBrush& b) { b.SetColor(clNone); }, clNone, bsSolid},
        {[](TBrush& b) { b.SetStyle(bsClear); }, clWhite, bsClear},
        {[](TBrush& b) { b.SetColor(clWhite); }, clWhite, bsSolid},
    };
    TBrush brush;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].change(brush);
        EXPECT_EQ(brush.Color(), steps[i].color) << "step " << i;
        EXPECT_EQ(brush.Style(), steps[i].style) << "step " << i;
    }
}

// A solid brush in clNone (which only a program mistake produces) paints the
// colour's low 24 bits, white, rather than anything undefined.
TEST(BrushCoupling, SolidClNoneBrushPaintsWhite) {
    TBitmap bitmap(3, 1);
    // A new bitmap is already white, so the row is blackened first; otherwise a white fill would
    // look the same as no fill at all.
    bitmap.Canvas().Brush.SetColor(clBlack);
    bitmap.Canvas().FillRect({0, 0, 3, 1});
    bitmap.Canvas().Brush.SetColor(clNone);
    // The right and bottom edges are left out, so this covers only column 1 and the picture
    // becomes "#.#".
    bitmap.Canvas().FillRect({1, 0, 2, 1});
    EXPECT_EQ(PixelPicture(bitmap.Canvas(), 0, 0, 3, 1), Rows({"#.#"}));
}

// Only MoveTo and LineTo move the pen; no drawing call changes the pen or the
// brush, whatever it draws.
TEST(CanvasState, DrawingCallsLeavePenBrushAndPositionAsTheyWere) {
    TBitmap other(3, 3);
    const TPoint triangle[] = {{1, 1}, {8, 2}, {3, 7}};
    // The lambdas hold the triangle and the other bitmap by reference, so both must outlive this
    // table.
    const std::vector<std::pair<std::string, std::function<void(TCanvas&)>>> calls = {
        {"Rectangle", [](TCanvas& c) { c.Rectangle(1, 1, 8, 6); }},
        {"Ellipse", [](TCanvas& c) { c.Ellipse(8, 6, 1, 1); }},
        {"Polygon", [&](TCanvas& c) { c.Polygon(triangle); }},
        {"FillRect", [](TCanvas& c) { c.FillRect({0, 0, 4, 4}); }},
        {"CopyRect", [&](TCanvas& c) { c.CopyRect({0, 0, 5, 5}, other.Canvas(), {0, 0, 3, 3}); }},
        {"Draw", [&](TCanvas& c) { c.Draw(2, 2, other); }},
        {"SetPixel", [](TCanvas& c) { c.SetPixel(2, 2, clRed); }},
        {"TextOut", [](TCanvas& c) { c.TextOut(1, 1, "Ab"); }},
    };
    for (int penWidth : {1, 4}) {
        for (bool clearBrush : {false, true}) {
            for (const auto& [name, call] : calls) {
                // A fresh canvas for each combination keeps a change made by one call from hiding
                // or causing a failure in the next.
                TBitmap bitmap(10, 8);
                TCanvas& canvas = bitmap.Canvas();
                canvas.Pen = {clGreen, penWidth};
                if (clearBrush)
                    canvas.Brush.SetStyle(bsClear);
                else
                    canvas.Brush.SetColor(clPurple);
                canvas.MoveTo(5, 6);
                call(canvas);
                EXPECT_EQ(canvas.Pen.Color, clGreen) << name;
                EXPECT_EQ(canvas.Pen.Width, penWidth) << name;
                EXPECT_EQ(canvas.Brush.Style(), clearBrush ? bsClear : bsSolid) << name;
                // Clearing the brush turns its colour white, so purple is expected only in the
                // solid case.
                EXPECT_EQ(canvas.Brush.Color(), clearBrush ? clWhite : clPurple) << name;
                EXPECT_EQ(canvas.PenPos(), (TPoint{5, 6})) << name;
            }
        }
    }
}

TEST(Pixels, ReadAndWriteOnePixelAndIgnoreTheOutside) {
    TBitmap bitmap(3, 2);
    TCanvas& canvas = bitmap.Canvas();
    canvas.SetPixel(2, 1, RGB(1, 2, 3));
    EXPECT_EQ(canvas.GetPixel(2, 1), RGB(1, 2, 3));
    EXPECT_EQ(canvas.GetPixel(0, 0), clWhite);
    // Valid columns are 0 to 2 and rows 0 to 1, so the first four points lie one step past each
    // side; the last tries the integer extremes.
    for (TPoint outside : {TPoint{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {INT32_MIN, INT32_MAX}}) {
        canvas.SetPixel(outside.X, outside.Y, clBlack);
        EXPECT_EQ(canvas.GetPixel(outside.X, outside.Y), clNone);
    }
    // A black write that landed inside by mistake would show here as '#'.
    EXPECT_EQ(PixelPicture(canvas, 0, 0, 3, 2, {{RGB(1, 2, 3), 'x'}}), Rows({"...", "..x"}));
    // The buffer holds 0xFFRRGGBB, the layout a 32-bit QImage reads.
    EXPECT_EQ(bitmap.ScanLine(1)[2], 0xFF010203u);
}

TEST(OnChange, IsCalledOnceForEveryDrawingCall) {
    TBitmap bitmap(4, 4);
    TCanvas& canvas = bitmap.Canvas();
    int calls = 0;
    // The handler counts calls and ignores the rectangle, so the reported area is not checked
    // here.
    canvas.SetOnChange([&](const TRect&) { ++calls; });
    canvas.MoveTo(0, 0);
    EXPECT_EQ(calls, 0);
    canvas.LineTo(3, 3);
    canvas.Rectangle(0, 0, 3, 3);
    canvas.Ellipse(0, 0, 4, 4);
    const TPoint points[] = {{0, 0}, {3, 0}, {0, 3}};
    canvas.Polygon(points);
    canvas.FillRect({0, 0, 2, 2});
    canvas.SetPixel(1, 1, clRed);
    // The bitmap is drawn onto itself, and that still counts as one call.
    canvas.Draw(0, 0, bitmap);
    // Seven calls draw, from LineTo to Draw; MoveTo adds nothing.
    EXPECT_EQ(calls, 7);
}
