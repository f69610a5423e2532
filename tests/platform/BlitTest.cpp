// FillRect, CopyRect (with its stretch mapping) and Draw (with transparency).

#include "LegendBitmap.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// Checks the pixel copying and filling of TCanvas by painting tiny bitmaps from letter rows and
// reading the result back as letter rows. PaintLegend sets up a source, a FillRect, CopyRect or
// Draw call changes a destination, and LegendPicture or PixelPicture turns the pixels into text to
// compare with Rows. Several tests go on painting the same bitmap, so their later expectations
// include what earlier calls left there.
TEST(FillRect, FillsLeftTopToRightBottomExcludedInTheBrushColourWhateverItsStyle) {
    TBitmap bitmap(6, 4);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush.SetColor(clRed);
    canvas.FillRect({4, 3, 1, 1});  // reversed corners are sorted
    EXPECT_EQ(LegendPicture(bitmap), Rows({"......", ".aaa..", ".aaa..", "......"}));
    canvas.Brush.SetStyle(bsClear);  // which also makes the brush white
    canvas.FillRect({0, 0, 3, 2});
    EXPECT_EQ(LegendPicture(bitmap), Rows({"......", "...a..", ".aaa..", "......"}));
    canvas.Brush.SetColor(clBlue);
    canvas.FillRect({INT32_MIN, 3, INT32_MAX, INT32_MAX});
    canvas.FillRect({5, 0, 5, 4});
    EXPECT_EQ(LegendPicture(bitmap), Rows({"......", "...a..", ".aaa..", "cccccc"}));
}

// Destination pixel j of D takes source pixel ceil((j + 0.5) * S / D) - 1:
// the source pixel under the destination pixel's centre, an exact tie going
// to the lower index.
TEST(CopyRect, StretchTakesTheSourcePixelUnderEachDestinationCentre) {
    struct Case {
        int sourceWidth, destWidth;
        std::string picture;
    };
    // In 4 to 1, the only centre is 0.5 * 4 / 1 = 2, a tie between pixels 1 and 2, and ceil(2) - 1
    // = 1 gives b. In 4 to 3 the centres 0.67, 2 and 3.33 give pixels 0, 1 and 3, so c is left
    // out.
    const Case cases[] = {
        {4, 4, Rows({"abcd"})}, {3, 5, Rows({"aabcc"})}, {2, 4, Rows({"aabb"})},
        {4, 2, Rows({"ac"})},   {3, 2, Rows({"ac"})},    {2, 1, Rows({"a"})},
        {4, 1, Rows({"b"})},    {4, 3, Rows({"abd"})},   {1, 3, Rows({"aaa"})},
    };
    TBitmap source;
    PaintLegend(source, {"abcd"});
    for (const Case& c : cases) {
        TBitmap dest(c.destWidth, 1);
        dest.Canvas().CopyRect({0, 0, c.destWidth, 1}, source.Canvas(), {0, 0, c.sourceWidth, 1});
        EXPECT_EQ(LegendPicture(dest), c.picture) << c.sourceWidth << " -> " << c.destWidth;
    }
}

TEST(CopyRect, MapsBothAxesAndReadsWhiteOutsideTheSource) {
    TBitmap source;
    PaintLegend(source, {"ab", "cd"});
    TBitmap dest(5, 4);
    dest.Canvas().CopyRect({0, 0, 4, 4}, source.Canvas(), {0, 0, 2, 2});
    EXPECT_EQ(LegendPicture(dest), Rows({"aabb.", "aabb.", "ccdd.", "ccdd."}));

    PaintLegend(dest, {"#####", "#####", "#####"});
    // Both rectangles are 4 by 3, so nothing stretches: source columns -1 to 2 land in columns 1
    // to 4, and only columns 0 and 1 of source row 1 exist. Column 0 lies outside the destination
    // and keeps its black.
    dest.Canvas().CopyRect({1, 0, 5, 3}, source.Canvas(), {-1, 1, 3, 4});
    EXPECT_EQ(LegendPicture(dest), Rows({"#.cd.", "#....", "#...."}));

    // Stretched, the outside reads white just the same.
    dest.Canvas().CopyRect({0, 0, 5, 2}, source.Canvas(), {-1, 1, 2, 3});
    EXPECT_EQ(LegendPicture(dest), Rows({"..cdd", ".....", "#...."}));
}

TEST(CopyRect, EmptyOrInvertedRectanglesDrawNothing) {
    TBitmap source;
    PaintLegend(source, {"ab", "cd"});
    // Zero width, zero height, then left and right swapped, then top and bottom swapped. Unlike
    // FillRect, CopyRect does not sort reversed corners, and the loop tries each rectangle both as
    // destination and as source.
    const TRect rects[] = {{0, 0, 0, 2}, {0, 0, 2, 0}, {2, 0, 0, 2}, {0, 2, 2, 0}};
    for (const TRect& rect : rects) {
        TBitmap dest(2, 2);
        dest.Canvas().CopyRect(rect, source.Canvas(), {0, 0, 2, 2});
        dest.Canvas().CopyRect({0, 0, 2, 2}, source.Canvas(), rect);
        EXPECT_EQ(LegendPicture(dest), Rows({"..", ".."}))
            << rect.Left << "," << rect.Top << "," << rect.Right;
    }
}

// The part of the destination on the bitmap gets what it would get if the
// whole destination were there.
TEST(CopyRect, ClippingTheDestinationMovesNothing) {
    TBitmap source;
    PaintLegend(source, {"abcd", "efgh"});
    TBitmap dest(4, 2);
    // The destination is 8 by 4, of which columns 3 to 6 and rows 1 and 2 are on the bitmap.
    // Column 3 has its centre at 3.5 * 4 / 8 = 1.75, so the first visible pixel is b, not a.
    dest.Canvas().CopyRect({-3, -1, 5, 3}, source.Canvas(), {0, 0, 4, 2});
    EXPECT_EQ(LegendPicture(dest), Rows({"bccd", "fggh"}));
    // The width here is 2^32 - 1, more than a 32-bit int holds. The four visible columns sit just
    // past the middle, so all of them take source column 2 and row 1, which is g.
    dest.Canvas().CopyRect({INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, source.Canvas(),
                           {0, 0, 4, 2});
    EXPECT_EQ(LegendPicture(dest), Rows({"gggg", "gggg"}));
}

// A selection much larger than the picture it is copied from: the picture
// lands where it belongs and everything around it reads white.
TEST(CopyRect, LargeSourceAroundASmallBitmap) {
    TBitmap source;
    PaintLegend(source, {"abcd", "efgh"});
    TBitmap dest(300, 200);
    dest.Canvas().Brush.SetColor(clBlack);
    dest.Canvas().FillRect({0, 0, 300, 200});
    dest.Canvas().CopyRect({0, 0, 300, 200}, source.Canvas(), {-100, -50, 200, 150});
    EXPECT_EQ(PixelPicture(dest.Canvas(), 98, 49, 8, 4, legendColours),
              Rows({"........", "..abcd..", "..efgh..", "........"}));
    EXPECT_EQ(dest.Canvas().GetPixel(0, 0), clWhite);
    EXPECT_EQ(dest.Canvas().GetPixel(299, 199), clWhite);
}

TEST(CopyRect, FromItsOwnCanvasReadsThePixelsAsTheyWereBefore) {
    TBitmap bitmap;
    PaintLegend(bitmap, {"abcd"});
    // Source and destination overlap by two pixels. Copying left to right in place would read
    // pixels already overwritten and give aaaa.
    bitmap.Canvas().CopyRect({1, 0, 4, 1}, bitmap.Canvas(), {0, 0, 3, 1});
    EXPECT_EQ(LegendPicture(bitmap), Rows({"aabc"}));
}

TEST(Draw, PutsTheTopLeftCornerAtThePointAndClips) {
    TBitmap picture;
    PaintLegend(picture, {"ab", "cd"});
    TBitmap bitmap(4, 3);
    bitmap.Canvas().Draw(1, 1, picture);
    bitmap.Canvas().Draw(-1, -1, picture);
    bitmap.Canvas().Draw(3, 2, picture);
    // Adding the picture's width to INT32_MAX would overflow an int; the expected result is that
    // nothing is painted.
    bitmap.Canvas().Draw(INT32_MAX, INT32_MIN, picture);
    EXPECT_EQ(LegendPicture(bitmap), Rows({"d...", ".ab.", ".cda"}));
}

TEST(Draw, TransparentBitmapSkipsExactlyItsTransparentColour) {
    TBitmap picture;
    PaintLegend(picture, {".a#", "bga"});
    picture.Canvas().SetPixel(0, 1, RGB(255, 255, 254));  // almost white: drawn
    struct Case {
        bool transparent;
        TColor key;
        std::string picture;
    };
    // The fuchsia background shows as e wherever a pixel was skipped, and the almost white pixel
    // shows as ?. With clNone as the key no pixel matches, so the whole picture is drawn.
    const Case cases[] = {
        {false, clWhite, Rows({".a#", "?ga"})},
        {true, clWhite, Rows({"ea#", "?ga"})},
        {true, clRed, Rows({".e#", "?ge"})},
        {true, clNone, Rows({".a#", "?ga"})},
    };
    for (const Case& c : cases) {
        picture.Transparent = c.transparent;
        picture.TransparentColor = c.key;
        TBitmap bitmap(3, 2);
        bitmap.Canvas().Brush.SetColor(clFuchsia);
        bitmap.Canvas().FillRect({0, 0, 3, 2});
        bitmap.Canvas().Draw(0, 0, picture);
        EXPECT_EQ(LegendPicture(bitmap), c.picture) << c.transparent << " " << c.key;
    }
}
