// Rectangle and Ellipse: which rows and columns the box covers, the outline
// and the inside, wide pens, and boxes anywhere in the 32-bit range.

#include "DrawnPicture.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

namespace {

// In the expected pictures '#' is the outline, 'r' the red brush and '.' the white left untouched.
const PixelLegend& legend = redBrushLegend;

enum class Figure { rectangle, ellipse };

struct TBoxArgs {
    std::int32_t x1, y1, x2, y2;
};

// The corners are passed on as given, unsorted, so tests with swapped corners exercise the
// canvas's own ordering.
void DrawFigure(TCanvas& canvas, Figure figure, TBoxArgs box) {
    if (figure == Figure::rectangle)
        canvas.Rectangle(box.x1, box.y1, box.x2, box.y2);
    else
        canvas.Ellipse(box.x1, box.y1, box.x2, box.y2);
}

// The defaults are a 1-pixel pen and a filled inside. Pass false for filled to draw with a clear
// brush.
std::string Draw(Figure figure, TBoxArgs box, int width, int height, int penWidth = 1,
                 bool filled = true) {
    return DrawnPicture(width, height, penWidth, filled,
                        [&](TCanvas& canvas) { DrawFigure(canvas, figure, box); });
}

// The figure partly off a small bitmap shows exactly what it shows there
// when drawn whole on a big one.
void ExpectClippedLikeWhole(Figure figure, TBoxArgs box, int penWidth) {
    // The callback draws the same figure twice, moved by whatever shift it is handed. The shift is
    // added to all four coordinates in plain int arithmetic, so boxes near the 32-bit limits must
    // not be passed here.
    const auto [clipped, whole] = DrawClippedAndWhole(penWidth, [&](TCanvas& canvas, int shift) {
        DrawFigure(canvas, figure,
                   {box.x1 + shift, box.y1 + shift, box.x2 + shift, box.y2 + shift});
    });
    EXPECT_EQ(clipped, whole) << "pen " << penWidth << " box " << box.x1 << "," << box.y1 << ","
                              << box.x2 << "," << box.y2;
}

}  // namespace

TEST(Rectangle, CoversTheSmallerCornerUpToButNotIncludingTheLarger) {
    const std::string expected =
        Rows({"........", ".#####..", ".#rrr#..", ".#rrr#..", ".#####..", "........"});
    // One box given from each of its four corners. It covers columns 1 to 5 and rows 1 to 4, since
    // the larger coordinates 6 and 5 are excluded.
    for (TBoxArgs box : {TBoxArgs{1, 1, 6, 5}, {6, 5, 1, 1}, {1, 5, 6, 1}, {6, 1, 1, 5}}) {
        EXPECT_EQ(Draw(Figure::rectangle, box, 8, 6), expected) << box.x1 << "," << box.y1;
    }
}

TEST(Rectangle, DegenerateBoxes) {
    struct Case {
        TBoxArgs box;
        std::string picture;
    };
    // A side of 0 draws nothing at all. A side of 1 or 2 is all outline, as no pixel is left
    // between the two edges, and 3x3 is the smallest box with an inside, its single centre pixel.
    const Case cases[] = {
        {{3, 1, 3, 5}, Rows({"......", "......", "......", "......", "......"})},
        {{1, 2, 6, 2}, Rows({"......", "......", "......", "......", "......"})},
        {{2, 1, 3, 4}, Rows({"......", "..#...", "..#...", "..#...", "......"})},
        {{2, 1, 4, 4}, Rows({"......", "..##..", "..##..", "..##..", "......"})},
        {{1, 2, 6, 3}, Rows({"......", "......", ".#####", "......", "......"})},
        {{1, 2, 6, 4}, Rows({"......", "......", ".#####", ".#####", "......"})},
        {{0, 0, 3, 3}, Rows({"###...", "#r#...", "###...", "......", "......"})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Draw(Figure::rectangle, c.box, 6, 5), c.picture)
            << c.box.x1 << "," << c.box.y1 << "," << c.box.x2 << "," << c.box.y2;
    }
}

TEST(Rectangle, ClearBrushLeavesTheInsideAlone) {
    TBitmap bitmap(7, 5);
    TCanvas& canvas = bitmap.Canvas();
    // The canvas is red before drawing, so here 'r' means background showing through and not a
    // brush at work.
    CoverThenClearBrush(canvas, clRed);
    canvas.Rectangle(1, 0, 6, 4);
    canvas.Ellipse(2, 1, 5, 4);  // a 3x3 ellipse is all outline but its centre
    EXPECT_EQ(PixelPicture(canvas, 0, 0, 7, 5, legend),
              Rows({"r#####r", "r#####r", "r##r##r", "r#####r", "rrrrrrr"}));
}

// A wide pen is centred on the 1-pixel outline, with a disc at each corner;
// the brush fills only what the stroke leaves inside.
TEST(Rectangle, WidePen) {
    // The outline runs along columns 2 to 9 and rows 2 to 7. A pen of 3 adds one pixel on either
    // side, so the stroke spans columns 1 to 10 and rows 1 to 8, leaving columns 4 to 7 of rows 4
    // and 5 to the brush.
    EXPECT_EQ(
        Draw(Figure::rectangle, {2, 2, 10, 8}, 12, 10, 3),
        Rows({"............", ".##########.", ".##########.", ".##########.", ".###rrrr###.",
              ".###rrrr###.", ".##########.", ".##########.", ".##########.", "............"}));
    // A pen of 5 reaches two pixels out, to columns 0 and 12 and rows 0 and 11. Its disc lacks the
    // corner pixels of its 5x5 square, which is why the four corners of the picture stay white.
    EXPECT_EQ(Draw(Figure::rectangle, {2, 2, 11, 10}, 13, 12, 5),
              Rows({".###########.", "#############", "#############", "#############",
                    "#############", "#####rrr#####", "#####rrr#####", "#############",
                    "#############", "#############", "#############", ".###########."}));
    // Even widths sit half a pixel up and left of the outline.
    EXPECT_EQ(
        Draw(Figure::rectangle, {2, 2, 10, 8}, 12, 10, 2),
        Rows({"............", ".#########..", ".#########..", ".##rrrrr##..", ".##rrrrr##..",
              ".##rrrrr##..", ".#########..", ".#########..", "............", "............"}));
}

TEST(Ellipse, TouchesAllFourSidesOfItsBoxInAnyCornerOrder) {
    const std::string expected = Rows({".........", "..#####..", ".#rrrrr#.", ".#rrrrr#.",
                                       ".#rrrrr#.", ".#rrrrr#.", "..#####..", "........."});
    for (TBoxArgs box : {TBoxArgs{1, 1, 8, 7}, {8, 7, 1, 1}, {1, 7, 8, 1}, {8, 1, 1, 7}}) {
        EXPECT_EQ(Draw(Figure::ellipse, box, 9, 8), expected) << box.x1 << "," << box.y1;
    }
    // An even width with an odd height: 10x7 pixels, in columns 2 to 11 and rows 2 to 8. The case
    // above has it the other way round, 7x6.
    EXPECT_EQ(Draw(Figure::ellipse, {2, 2, 12, 9}, 13, 10),
              Rows({".............", ".............", "....######...", "...#rrrrrr#..",
                    "..#rrrrrrrr#.", "..#rrrrrrrr#.", "..#rrrrrrrr#.", "...#rrrrrr#..",
                    "....######...", "............."}));
}

TEST(Ellipse, WithASideOfOneOrTwoIsTheRectangle) {
    for (TBoxArgs box :
         {TBoxArgs{1, 1, 2, 6}, {1, 1, 3, 6}, {1, 2, 7, 3}, {1, 2, 7, 4}, {2, 2, 4, 3}}) {
        EXPECT_EQ(Draw(Figure::ellipse, box, 8, 7), Draw(Figure::rectangle, box, 8, 7))
            << box.x1 << "," << box.y1 << "," << box.x2 << "," << box.y2;
    }
    // With no width the ellipse leaves the bitmap as blank as an empty box does.
    EXPECT_EQ(Draw(Figure::ellipse, {4, 1, 4, 6}, 8, 7), Draw(Figure::ellipse, {0, 0, 0, 0}, 8, 7));
}

namespace {

// The picture of a whole canvas, one string per row.
std::vector<std::string> PictureRows(const TCanvas& canvas) {
    std::vector<std::string> rows;
    for (int y = 0; y < canvas.Height(); ++y) {
        // PixelPicture puts one character in front of the row, which substr(1) drops, so that
        // index x in the string is column x of the canvas.
        rows.push_back(PixelPicture(canvas, 0, y, canvas.Width(), 1, legend).substr(1));
    }
    return rows;
}

}  // namespace

// Every ellipse from 3x3 to 24x20, drawn with a 1-pixel margin: a mirror image
// of itself about both middle lines; the outline reaches the box's first and
// last column and row and never leaves the box; each row is outline, then
// inside, then outline.
TEST(Ellipse, IsExactlySymmetricAndEachRowRunsOutlineInsideOutline) {
    const std::regex margin("\\.+");
    // The middle group is optional because rows near the top and bottom can be outline from end to
    // end. The dots at both ends demand that the margin columns stay white.
    const std::regex boxRow("\\.+#+(r+#+)?\\.+");
    for (int w = 3; w <= 24; ++w) {
        for (int h = 3; h <= 20; ++h) {
            TBitmap bitmap(w + 2, h + 2);
            bitmap.Canvas().Brush.SetColor(clRed);
            bitmap.Canvas().Ellipse(1, 1, w + 1, h + 1);
            const std::vector<std::string> rows = PictureRows(bitmap.Canvas());
            bool leftColumnTouched = false;
            for (int y = 0; y < h + 2; ++y) {
                const std::string& row = rows[y];
                EXPECT_EQ(row, std::string(row.rbegin(), row.rend()))
                    << w << "x" << h << " row " << y;
                // Rows run from 0 to h + 1 with the margin, so row y mirrors row h + 1 - y: the
                // margins 0 and h + 1 pair up, as do the box's rows 1 and h.
                EXPECT_EQ(row, rows[h + 1 - y]) << w << "x" << h << " row " << y;
                const bool inBox = y >= 1 && y <= h;
                EXPECT_TRUE(std::regex_match(row, inBox ? boxRow : margin))
                    << w << "x" << h << " row " << y << " " << row;
                leftColumnTouched = leftColumnTouched || row[1] == '#';
            }
            // Looking at the first column and first row is enough. The mirror checks above carry
            // the result over to the last column and the last row.
            EXPECT_TRUE(leftColumnTouched) << w << "x" << h;
            EXPECT_NE(rows[1].find('#'), std::string::npos) << w << "x" << h;
        }
    }
}

TEST(Ellipse, WidePenIsCentredOnTheOutlineAndStaysSymmetric) {
    // Odd widths alone can pass, since an even pen sits half a pixel off the outline and would
    // break the mirror image.
    for (int penWidth : {3, 5}) {
        TBitmap bitmap(22, 18);
        bitmap.Canvas().Pen.Width = penWidth;
        bitmap.Canvas().Brush.SetColor(clRed);
        // The box covers columns 4 to 17 of 22 and rows 4 to 13 of 18, leaving 4 free pixels on
        // every side. It must stay centred, because the loop mirrors the whole canvas and not the
        // box.
        bitmap.Canvas().Ellipse(4, 4, 18, 14);
        const std::vector<std::string> rows = PictureRows(bitmap.Canvas());
        for (std::size_t y = 0; y < rows.size(); ++y) {
            EXPECT_EQ(rows[y], std::string(rows[y].rbegin(), rows[y].rend()))
                << penWidth << " row " << y;
            EXPECT_EQ(rows[y], rows[rows.size() - 1 - y]) << penWidth << " row " << y;
        }
    }
    // The outline lies in columns 3 to 13 and rows 3 to 11, so the stroke of 3 reaches columns 2
    // to 14 and rows 2 to 12.
    EXPECT_EQ(
        Draw(Figure::ellipse, {3, 3, 14, 12}, 17, 15, 3),
        Rows({".................", ".................", ".....#######.....", "...###########...",
              "...###########...", "..#####rrr#####..", "..####rrrrr####..", "..###rrrrrrr###..",
              "..####rrrrr####..", "..#####rrr#####..", "...###########...", "...###########...",
              ".....#######.....", ".................", "................."}));
}

TEST(Rectangle, ClippingOnlyRemovesPixels) {
    // Thin, even and odd wide pens are each tried, as an even pen lies unevenly about the outline
    // and so meets the bitmap's edges differently.
    for (int penWidth : {1, 2, 5}) {
        for (TBoxArgs box :
             {TBoxArgs{-50, -40, 10, 8}, {20, -3, -100, 14}, {-7, 5, 30, 200}, {3, 2, 18, 12}}) {
            ExpectClippedLikeWhole(Figure::rectangle, box, penWidth);
        }
    }
}

TEST(Ellipse, ClippingOnlyRemovesPixels) {
    for (int penWidth : {1, 2, 5}) {
        // Compared with the rectangle's list there is one more box, 222x164 pixels, of which
        // little more than the lower right end can show. Its curve must follow from the whole box
        // and not from the visible part.
        for (TBoxArgs box : {TBoxArgs{-50, -40, 10, 8},
                             {20, -3, -100, 14},
                             {-7, 5, 30, 200},
                             {-200, -150, 22, 14},
                             {3, 2, 18, 12}}) {
            ExpectClippedLikeWhole(Figure::ellipse, box, penWidth);
        }
    }
}

// Boxes as large as 32-bit corners allow: drawn correctly where they show.
TEST(BoxFigures, ExtremeCoordinates) {
    constexpr std::int32_t low = INT32_MIN;
    constexpr std::int32_t high = INT32_MAX;
    const std::string allInside = Rows({"rrrrrr", "rrrrrr", "rrrrrr", "rrrrrr"});
    // The sides measure 4294967295 pixels, beyond a signed 32-bit number. The outline is some two
    // billion pixels away in every direction, so the bitmap shows nothing but the inside.
    EXPECT_EQ(Draw(Figure::rectangle, {low, low, high, high}, 6, 4), allInside);
    EXPECT_EQ(Draw(Figure::ellipse, {low, low, high, high}, 6, 4), allInside);
    EXPECT_EQ(Draw(Figure::ellipse, {low, low, high, high}, 6, 4, 7), allInside);
    // The left edge is column 2 and the bottom edge row 2, while the other two edges are out of
    // sight. With the pen of 3 below, they widen to columns 1 to 3 and rows 1 to 3.
    EXPECT_EQ(Draw(Figure::rectangle, {2, low, high, 3}, 6, 4),
              Rows({"..#rrr", "..#rrr", "..####", "......"}));
    EXPECT_EQ(Draw(Figure::rectangle, {2, low, high, 3}, 6, 4, 3),
              Rows({".###rr", ".#####", ".#####", ".#####"}));
    // The flat top of an ellipse two billion pixels wide.
    EXPECT_EQ(Draw(Figure::ellipse, {-2000000000, 1, 2000000000, 2000000000}, 6, 4),
              Rows({"......", "######", "rrrrrr", "rrrrrr"}));
    // The same box with a clear brush leaves the bitmap white, which shows that the 'r' pixels
    // above came from the brush and not the pen.
    EXPECT_EQ(Draw(Figure::ellipse, {low, low, high, high}, 6, 4, 1, false),
              Rows({"......", "......", "......", "......"}));
    // The widest pen draws as 4096 pixels wide: over everything here.
    const std::string allStroke = Rows({"######", "######", "######", "######"});
    EXPECT_EQ(Draw(Figure::ellipse, {0, 0, 5, 4}, 6, 4, high), allStroke);
    // Half of 4096 is 2048, far too little to reach in from edges two billion pixels away. In the
    // next line the edges are about 2000 pixels away, within that reach, so the stroke covers
    // everything.
    EXPECT_EQ(Draw(Figure::rectangle, {low, low, high, high}, 6, 4, high), allInside);
    EXPECT_EQ(Draw(Figure::rectangle, {-2000, -2000, 2000, 2000}, 6, 4, high), allStroke);
}
