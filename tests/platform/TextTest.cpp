// Text: measurement, rendering into the bitmap without antialiasing, the
// brush behind it, Slovak letters, and exact-white transparency afterwards.

#include "DrawnPicture.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

std::set<TColor> ColorsIn(const TCanvas& canvas, int left, int top, int right, int bottom) {
    std::set<TColor> colors;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) colors.insert(canvas.GetPixel(x, y));
    }
    return colors;
}

int CountIn(const TCanvas& canvas, TColor color, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) count += canvas.GetPixel(x, y) == color ? 1 : 0;
    }
    return count;
}

int CountOf(const TCanvas& canvas, TColor color) {
    return CountIn(canvas, color, 0, 0, canvas.Width(), canvas.Height());
}

// The first row, from the top, holding a pixel of the given colour; -1 if none.
int FirstRowWith(const TCanvas& canvas, TColor color) {
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if (canvas.GetPixel(x, y) == color) return y;
        }
    }
    return -1;
}

}  // namespace

TEST(TextMeasure, HeightIsTheLineHeightWhateverTheString) {
    TBitmap bitmap(1, 1);
    const TCanvas& canvas = bitmap.Canvas();
    const int height = canvas.TextHeight("Ag");
    EXPECT_GT(height, 11);
    for (const char* text : {"", "x", "..", "ÁgjŤ", "a much longer line of text"}) {
        EXPECT_EQ(canvas.TextHeight(text), height) << text;
    }
}

TEST(TextMeasure, WidthIsTheAdvanceOfTheString) {
    TBitmap bitmap(1, 1);
    const TCanvas& canvas = bitmap.Canvas();
    EXPECT_EQ(canvas.TextWidth(""), 0);
    EXPECT_GT(canvas.TextWidth("i"), 0);
    EXPECT_LT(canvas.TextWidth("iiii"), canvas.TextWidth("MMMM"));
    EXPECT_EQ(canvas.TextWidth("ab ab"), 2 * canvas.TextWidth("ab") + canvas.TextWidth(" "));
    // UTF-8: a Slovak letter is one character, not two bytes' worth of them.
    EXPECT_LT(canvas.TextWidth("č"), 2 * canvas.TextWidth("c"));
}

// Height < 0 is the character height, > 0 the line height; 0 is the same as
// a new canvas's -11.
TEST(TextMeasure, FontHeightSetsTheSize) {
    TBitmap bitmap(1, 1);
    TCanvas& canvas = bitmap.Canvas();
    const int defaultHeight = canvas.TextHeight("A");
    const int defaultWidth = canvas.TextWidth("Ahoj");
    canvas.Font.Height = 0;
    EXPECT_EQ(canvas.TextHeight("A"), defaultHeight);
    EXPECT_EQ(canvas.TextWidth("Ahoj"), defaultWidth);
    int previous = 0;
    for (int characterHeight : {8, 11, 16, 24, 40}) {
        canvas.Font.Height = -characterHeight;
        EXPECT_GT(canvas.TextHeight("A"), previous) << characterHeight;
        EXPECT_GE(canvas.TextHeight("A"), characterHeight) << characterHeight;
        previous = canvas.TextHeight("A");
    }
    for (int lineHeight = 6; lineHeight <= 60; ++lineHeight) {
        canvas.Font.Height = lineHeight;
        EXPECT_LE(canvas.TextHeight("A"), lineHeight);
        EXPECT_GE(canvas.TextHeight("A"), lineHeight - 2);
    }
}

TEST(TextOut, ClearBrushDrawsOnlyTheGlyphsInTheFontColourWithinTheCell) {
    TBitmap bitmap(60, 24);
    TCanvas& canvas = bitmap.Canvas();
    CoverThenClearBrush(canvas, clRed);
    canvas.Font.Color = clBlue;
    canvas.TextOut(5, 4, "žltý kôň");
    const int right = 5 + canvas.TextWidth("žltý kôň");
    const int bottom = 4 + canvas.TextHeight("žltý kôň");
    ASSERT_LE(right, 60);
    EXPECT_EQ(ColorsIn(canvas, 5, 4, right, bottom), (std::set<TColor>{clRed, clBlue}));
    EXPECT_EQ(CountIn(canvas, clBlue, 5, 4, right, bottom), CountOf(canvas, clBlue));
}

TEST(TextOut, SolidBrushFillsTheCellFirst) {
    TBitmap bitmap(40, 20);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush.SetColor(clYellow);
    canvas.TextOut(3, 2, "Ok");
    const int right = 3 + canvas.TextWidth("Ok");
    const int bottom = 2 + canvas.TextHeight("Ok");
    EXPECT_EQ(ColorsIn(canvas, 3, 2, right, bottom), (std::set<TColor>{clYellow, clBlack}));
    EXPECT_EQ(ColorsIn(canvas, 0, 0, 40, 2), (std::set<TColor>{clWhite}));
    EXPECT_EQ(ColorsIn(canvas, 0, bottom, 40, 20), (std::set<TColor>{clWhite}));
    EXPECT_EQ(ColorsIn(canvas, right, 0, 40, 20), (std::set<TColor>{clWhite}));
    EXPECT_EQ(ColorsIn(canvas, 0, 0, 3, 20), (std::set<TColor>{clWhite}));
}

TEST(TextOut, SlovakLettersRenderWithTheirMarks) {
    for (const auto& [plain, marked] : {std::pair{"C", "Č"}, {"Z", "Ž"}, {"A", "Á"}, {"O", "Ô"}}) {
        TBitmap withMark(20, 20);
        withMark.Canvas().TextOut(2, 2, marked);
        TBitmap without(20, 20);
        without.Canvas().TextOut(2, 2, plain);
        // The mark sits above the capital letter.
        EXPECT_LT(FirstRowWith(withMark.Canvas(), clBlack), FirstRowWith(without.Canvas(), clBlack))
            << marked;
    }
    for (const char* letter :
         {"ľ", "š", "č", "ť", "ž", "ý", "á", "í", "é", "ú", "ä", "ô", "ň", "ď", "ŕ"}) {
        TBitmap bitmap(20, 20);
        bitmap.Canvas().TextOut(2, 2, letter);
        EXPECT_GT(CountOf(bitmap.Canvas(), clBlack), 3) << letter;
    }
}

// Text rendered on white and drawn transparently leaves nothing of the white
// behind: without antialiasing there are no near-white edge pixels.
TEST(TextOut, WhiteStaysExactlyWhiteSoTransparencyLeavesNoFringe) {
    TBitmap text(80, 20);
    text.Canvas().Font.Color = clMaroon;
    text.Canvas().Font.Height = -15;
    text.Canvas().Font.Italic = true;
    text.Canvas().TextOut(0, 0, "Dobrý deň, svet");
    EXPECT_EQ(ColorsIn(text.Canvas(), 0, 0, 80, 20), (std::set<TColor>{clWhite, clMaroon}));
    text.Transparent = true;
    text.TransparentColor = clWhite;
    TBitmap picture(80, 20);
    picture.Canvas().Brush.SetColor(clAqua);
    picture.Canvas().FillRect({0, 0, 80, 20});
    picture.Canvas().Draw(0, 0, text);
    EXPECT_EQ(ColorsIn(picture.Canvas(), 0, 0, 80, 20), (std::set<TColor>{clAqua, clMaroon}));
    EXPECT_EQ(CountOf(picture.Canvas(), clMaroon), CountOf(text.Canvas(), clMaroon));
}

TEST(TextOut, StylesChangeTheGlyphs) {
    const auto inked = [](void (*style)(TFont&)) {
        TBitmap bitmap(60, 20);
        style(bitmap.Canvas().Font);
        bitmap.Canvas().TextOut(1, 1, "Mavelo");
        return CountOf(bitmap.Canvas(), clBlack);
    };
    const int regular = inked([](TFont&) {});
    EXPECT_GT(inked([](TFont& f) { f.Bold = true; }), regular);
    EXPECT_GT(inked([](TFont& f) { f.Underline = true; }), regular);
    EXPECT_GT(inked([](TFont& f) { f.StrikeOut = true; }), regular);
}

// The window's face is drawn in a face of like widths wherever a text is
// drawn, so the picture, the window's tests and these agree; a face that is
// not installed at all falls back to the sans-serif face.
TEST(TextOut, FacesStandInTheSameWayEverywhere) {
    const auto drawn = [](const char* face) {
        TBitmap bitmap(90, 20);
        bitmap.Canvas().Font.Name = face;
        bitmap.Canvas().TextOut(1, 1, "Mavelo Ww");
        return std::vector<std::uint32_t>(bitmap.Bits(), bitmap.Bits() + 90 * 20);
    };
    EXPECT_EQ(drawn("MS Sans Serif"), drawn("Liberation Sans"));
    EXPECT_EQ(drawn("No Such Face Anywhere"), drawn("DejaVu Sans"));
    EXPECT_NE(drawn("MS Sans Serif"), drawn("DejaVu Sans"));
}

TEST(TextOut, ClipsAndIgnoresFarAwayPositions) {
    TBitmap bitmap(20, 16);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush.SetColor(clRed);
    for (TPoint far :
         {TPoint{INT32_MAX, 0}, {0, INT32_MAX}, {INT32_MIN, INT32_MIN}, {-1000, 2}, {2, -1000}}) {
        canvas.TextOut(far.X, far.Y, "Far away");
    }
    EXPECT_EQ(ColorsIn(canvas, 0, 0, 20, 16), (std::set<TColor>{clWhite}));
    // Half off the left edge: the visible half is exactly what shows when
    // the whole text is drawn further right.
    TBitmap whole(60, 16);
    whole.Canvas().TextOut(10, 0, "Wq");
    canvas.Brush.SetStyle(bsClear);
    canvas.TextOut(-4, 0, "Wq");
    EXPECT_EQ(PixelPicture(canvas, 0, 0, 10, 16), PixelPicture(whole.Canvas(), 14, 0, 10, 16));
}

// Character heights beyond 4096 pixels render as 4096: nothing shows more of
// a glyph anyway, and the font engine would build it at full size.
TEST(TextMeasure, HugeHeightsAreCapped) {
    TBitmap bitmap(8, 8);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Font.Height = -4096;
    const int capped = canvas.TextHeight("A");
    for (std::int32_t height : {INT32_MIN, -5000, 5000, INT32_MAX}) {
        canvas.Font.Height = height;
        EXPECT_LE(canvas.TextHeight("A"), std::max(capped, 5000)) << height;
        canvas.TextOut(0, -100, "A");
    }
    canvas.Font.Height = INT32_MIN;
    EXPECT_EQ(canvas.TextHeight("A"), capped);
}
