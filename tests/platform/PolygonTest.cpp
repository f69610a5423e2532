// Polygon: the even-odd inside sampled at pixel centres, the closed outline
// through every vertex, wide pens, and vertices anywhere in the 32-bit range.

#include "DrawnPicture.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::string DrawPolygon(const std::vector<TPoint>& points, int width, int height, int penWidth = 1,
                        bool filled = true) {
    return DrawnPicture(width, height, penWidth, filled,
                        [&](TCanvas& canvas) { canvas.Polygon(points); });
}

std::vector<TPoint> Shifted(std::vector<TPoint> points, int shift) {
    for (TPoint& point : points) point = {point.X + shift, point.Y + shift};
    return points;
}

}  // namespace

// The five-pointed star crosses itself: its middle is covered twice, so it
// stays empty; the points are filled.
TEST(Polygon, EvenOddRuleLeavesTheMiddleOfAStarEmpty) {
    EXPECT_EQ(DrawPolygon({{7, 0}, {11, 10}, {1, 3}, {13, 3}, {3, 10}}, 15, 11),
              Rows({".......#.......", ".......#.......", "......#r#......", ".#############.",
                    "..##r#...#r##..", "....##...##....", ".....##.##.....", "....#rr#rr#....",
                    "....#r#.#r#....", "...###...###...", "...#.......#..."}));
}

// Each edge is a line that leaves out its end pixel, which the next edge
// starts on; the last edge closes the figure on the first vertex.
TEST(Polygon, OutlineIsTheClosedLineThroughEveryVertex) {
    EXPECT_EQ(DrawPolygon({{1, 1}, {6, 1}, {6, 4}}, 8, 6, 1, false),
              Rows({"........", ".######.", "..##..#.", "....###.", "......#.", "........"}));
    EXPECT_EQ(DrawPolygon({{2, 2}, {12, 4}, {4, 9}}, 15, 11),
              Rows({"...............", "...............", "..###..........", "..#rr#####.....",
                    "...#rrrrrr###..", "...#rrrrrr##...", "...#rrrr##.....", "...#rrr#.......",
                    "....###........", "....#..........", "..............."}));
}

TEST(Polygon, DegenerateFigures) {
    const std::string empty = Rows({"......", "......", "......", "......"});
    struct Case {
        std::vector<TPoint> points;
        std::string picture;
    };
    const Case cases[] = {
        {{}, empty},
        {{{2, 1}}, Rows({"......", "..#...", "......", "......"})},
        {{{2, 1}, {2, 1}, {2, 1}}, Rows({"......", "..#...", "......", "......"})},
        {{{1, 1}, {4, 2}}, Rows({"......", ".##...", "...##.", "......"})},
        {{{1, 1}, {4, 1}, {2, 1}}, Rows({"......", ".####.", "......", "......"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrawPolygon(c.points, 6, 4), c.picture) << c.points.size();
}

TEST(Polygon, WidePenStrokesEveryEdgeWithRoundJoinsAndTheBrushFillsTheRest) {
    EXPECT_EQ(DrawPolygon({{2, 2}, {12, 4}, {4, 9}}, 15, 12, 3),
              Rows({"...............", ".####..........", ".#########.....", ".#############.",
                    "..############.", "..###rrr######.", "..###r######...", "..#########....",
                    "...######......", "...####........", "...###.........", "..............."}));
}

TEST(Polygon, ClippingOnlyRemovesPixels) {
    const std::vector<TPoint> figures[] = {
        {{-40, -30}, {30, 5}, {5, 40}},
        {{10, -300}, {300, 8}, {12, 200}, {-280, 7}},
        {{-100, 3}, {120, 3}, {-50, 12}, {60, -20}, {0, 40}},
    };
    for (int penWidth : {1, 2, 5}) {
        for (const auto& figure : figures) {
            const auto [clipped, whole] = DrawClippedAndWhole(
                penWidth,
                [&](TCanvas& canvas, int shift) { canvas.Polygon(Shifted(figure, shift)); });
            EXPECT_EQ(clipped, whole)
                << "pen " << penWidth << " first vertex " << figure[0].X << "," << figure[0].Y;
        }
    }
}

// Edges tens of millions of pixels long cross the bitmap exactly where the
// same edges cut short just off the bitmap do. The figure is a bow tie of two
// lines through the bitmap, joined off it on either side; each line runs
// through P + k * d for a whole k, so its pixels do not depend on k.
TEST(Polygon, FarVerticesDrawTheSameAsNearOnes) {
    const auto bowTie = [](std::int32_t k) {
        const TPoint p1{2, 3}, d1{3, 1}, p2{1, 9}, d2{4, -1};
        return std::vector<TPoint>{{p1.X - k * d1.X, p1.Y - k * d1.Y},
                                   {p1.X + k * d1.X, p1.Y + k * d1.Y},
                                   {p2.X + k * d2.X, p2.Y + k * d2.Y},
                                   {p2.X - k * d2.X, p2.Y - k * d2.Y}};
    };
    const std::vector<TPoint> near = bowTie(8);
    const std::vector<TPoint> far = bowTie(1 << 24);
    ASSERT_NE(DrawPolygon(near, 12, 12).find('r'), std::string::npos);
    for (int penWidth : {1, 2, 5}) {
        EXPECT_EQ(DrawPolygon(near, 12, 12, penWidth), DrawPolygon(far, 12, 12, penWidth))
            << penWidth;
    }
}

TEST(Polygon, ExtremeCoordinates) {
    constexpr std::int32_t low = INT32_MIN;
    constexpr std::int32_t high = INT32_MAX;
    // The closing edge runs through the pixel centres of the diagonal.
    EXPECT_EQ(DrawPolygon({{low, low}, {high, low}, {high, high}}, 6, 4),
              Rows({"#rrrrr", ".#rrrr", "..#rrr", "...#rr"}));
    EXPECT_EQ(DrawPolygon({{low, 2}, {high, 2}, {high, high}, {low, high}}, 6, 4),
              Rows({"......", "......", "######", "rrrrrr"}));
    EXPECT_EQ(DrawPolygon({{low, 1}, {high, 1}, {high, high}, {low, high}}, 6, 4, 3),
              Rows({"######", "######", "######", "rrrrrr"}));
    // A sliver far off the bitmap draws nothing on it.
    EXPECT_EQ(DrawPolygon({{low, low}, {high, low + 5}, {high, low}}, 6, 4, 9),
              Rows({"......", "......", "......", "......"}));
}

// A solid figure in one colour: the inside and the 1-pixel outline, whatever
// the pen's width and the brush's style, both left as they were. A sliver
// with no pixel centre inside still shows as its outline.
TEST(FillPolygon, InsideAndOutlineInOneColourWithPenAndBrushUntouched) {
    struct Case {
        std::vector<TPoint> points;
        std::string picture;
    };
    const Case cases[] = {
        {{{1, 1}, {8, 4}, {1, 7}},
         Rows({"..........", ".##.......", ".####.....", ".######...", ".########.", ".######...",
               ".####.....", ".##.......", ".........."})},
        {{{1, 2}, {8, 3}, {1, 4}},
         Rows({"..........", "..........", ".####.....", ".########.", ".####.....", "..........",
               "..........", "..........", ".........."})},
        {{{4, 4}, {4, 4}, {4, 4}},
         Rows({"..........", "..........", "..........", "..........", "....#.....", "..........",
               "..........", "..........", ".........."})},
    };
    for (const Case& c : cases) {
        for (bool filled : {true, false}) {
            TBitmap bitmap(10, 9);
            TCanvas& canvas = bitmap.Canvas();
            canvas.Pen.Width = 7;
            canvas.Pen.Color = clRed;
            if (filled) canvas.Brush.SetColor(clRed);
            if (!filled) canvas.Brush.SetStyle(bsClear);
            canvas.FillPolygon(c.points, clBlack);
            EXPECT_EQ(PixelPicture(canvas, 0, 0, 10, 9, redBrushLegend), c.picture)
                << c.points.size() << " points, filled " << filled;
            EXPECT_EQ(canvas.Pen.Width, 7);
            EXPECT_EQ(canvas.Pen.Color, clRed);
            EXPECT_EQ(canvas.Brush.Style(), filled ? bsSolid : bsClear);
        }
    }
}

TEST(FillPolygon, IsPolygonWithAThinPenInTheBrushColourAndClipsLikeIt) {
    const std::vector<TPoint> figures[] = {
        {{-40, -30}, {30, 5}, {5, 40}},
        {{10, -300}, {300, 8}, {12, 200}, {-280, 7}},
        {{3, 2}, {20, 9}, {2, 14}},
    };
    for (const auto& figure : figures) {
        const auto [clipped, whole] = DrawClippedAndWhole(1, [&](TCanvas& canvas, int shift) {
            canvas.FillPolygon(Shifted(figure, shift), clRed);
        });
        EXPECT_EQ(clipped, whole);
        const std::string asPolygon = DrawnPicture(24, 16, 1, true, [&](TCanvas& canvas) {
            canvas.Pen.Color = clRed;
            canvas.Polygon(figure);
        });
        EXPECT_EQ(clipped, asPolygon);
    }
}
