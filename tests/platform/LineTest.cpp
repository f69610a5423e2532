// MoveTo and LineTo: which pixels a line lights, at any coordinates.

#include "DrawnPicture.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>

namespace {

using PixelSet = std::set<std::pair<int, int>>;

PixelSet LitPixels(const TCanvas& canvas) {
    PixelSet lit;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if (canvas.GetPixel(x, y) != clWhite) lit.insert({x, y});
        }
    }
    return lit;
}

std::string DrawLine(TPoint from, TPoint to, int width = 1, int size = 9) {
    TBitmap bitmap(size, size);
    bitmap.Canvas().Pen.Width = width;
    bitmap.Canvas().MoveTo(from.X, from.Y);
    bitmap.Canvas().LineTo(to.X, to.Y);
    return PixelPicture(bitmap.Canvas(), 0, 0, size, size);
}

}  // namespace

TEST(LineTo, LeavesOutTheEndPixelAndMovesThePen) {
    TBitmap bitmap(8, 3);
    TCanvas& canvas = bitmap.Canvas();
    canvas.MoveTo(1, 1);
    canvas.LineTo(6, 1);
    EXPECT_EQ(canvas.PenPos(), (TPoint{6, 1}));
    canvas.LineTo(6, 1);  // zero length: nothing, not even the end point
    EXPECT_EQ(PixelPicture(canvas, 0, 0, 8, 3), Rows({"........", ".#####..", "........"}));
}

TEST(LineTo, ZeroLengthDrawsNothingWhateverThePen) {
    for (int width : {1, 2, 5}) {
        EXPECT_EQ(DrawLine({4, 4}, {4, 4}, width), DrawLine({0, 0}, {0, 0}, 1, 9)) << width;
        EXPECT_EQ(DrawLine({4, 4}, {4, 4}, width).find('#'), std::string::npos) << width;
    }
}

// An exact half goes to the smaller coordinate: up for flat lines, left for
// steep ones, whichever way the line runs. Every line starts at (4, 4).
TEST(LineTo, HalfwayPixelsRoundTowardsTheSmallerCoordinateInEveryOctant) {
    struct Case {
        TPoint to;
        std::string picture;
    };
    const Case cases[] = {
        {{8, 6},
         Rows({".........", ".........", ".........", ".........", "....##...", "......##.",
               ".........", ".........", "........."})},
        {{8, 2},
         Rows({".........", ".........", ".......#.", ".....##..", "....#....", ".........",
               ".........", ".........", "........."})},
        {{0, 6},
         Rows({".........", ".........", ".........", ".........", "...##....", ".##......",
               ".........", ".........", "........."})},
        {{0, 2},
         Rows({".........", ".........", ".#.......", "..##.....", "....#....", ".........",
               ".........", ".........", "........."})},
        {{6, 8},
         Rows({".........", ".........", ".........", ".........", "....#....", "....#....",
               ".....#...", ".....#...", "........."})},
        {{6, 0},
         Rows({".........", ".....#...", ".....#...", "....#....", "....#....", ".........",
               ".........", ".........", "........."})},
        {{2, 8},
         Rows({".........", ".........", ".........", ".........", "....#....", "...#.....",
               "...#.....", "..#......", "........."})},
        {{2, 0},
         Rows({".........", "..#......", "...#.....", "...#.....", "....#....", ".........",
               ".........", ".........", "........."})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrawLine({4, 4}, c.to), c.picture) << "to " << c.to.X << "," << c.to.Y;
    }
}

// A line from A to B and one from B to A differ only in the end each leaves out.
TEST(LineTo, BothDirectionsLightTheSamePixelsApartFromTheEnds) {
    const std::pair<TPoint, TPoint> lines[] = {
        {{0, 0}, {13, 5}},  {{2, 11}, {15, 0}}, {{1, 1}, {4, 15}},  {{14, 2}, {3, 9}},
        {{0, 7}, {15, 7}},  {{6, 0}, {6, 15}},  {{0, 0}, {15, 15}}, {{3, 1}, {12, 4}},
        {{15, 15}, {0, 8}}, {{5, 2}, {10, 14}},
    };
    for (const auto& [a, b] : lines) {
        TBitmap forward(16, 16);
        forward.Canvas().MoveTo(a.X, a.Y);
        forward.Canvas().LineTo(b.X, b.Y);
        forward.Canvas().SetPixel(b.X, b.Y, clBlack);
        TBitmap backward(16, 16);
        backward.Canvas().MoveTo(b.X, b.Y);
        backward.Canvas().LineTo(a.X, a.Y);
        backward.Canvas().SetPixel(a.X, a.Y, clBlack);
        EXPECT_EQ(LitPixels(forward.Canvas()), LitPixels(backward.Canvas()))
            << a.X << "," << a.Y << " - " << b.X << "," << b.Y;
    }
}

// A line drawn partly off the bitmap lights exactly the pixels that the same
// line lights on a bitmap big enough to hold it whole, whatever the pen.
TEST(LineTo, ClippingOnlyRemovesPixels) {
    const std::pair<TPoint, TPoint> lines[] = {
        {{-300, -40}, {310, 52}}, {{295, 37}, {-280, -30}}, {{-7, 300}, {9, -290}},
        {{12, -250}, {-3, 260}},  {{-200, 3}, {250, 4}},    {{-100, -100}, {100, 100}},
        {{19, -1}, {-1, 11}},     {{-90, 200}, {70, -300}}, {{5, 5}, {5, 6}},
    };
    for (int width : {1, 2, 3, 6}) {
        for (const auto& [a, b] : lines) {
            const TPoint from = a, to = b;  // a lambda may not capture a structured binding
            const auto [clipped, whole] =
                DrawClippedAndWhole(width, [&](TCanvas& canvas, int shift) {
                    canvas.MoveTo(from.X + shift, from.Y + shift);
                    canvas.LineTo(to.X + shift, to.Y + shift);
                });
            EXPECT_EQ(clipped, whole)
                << width << ": " << a.X << "," << a.Y << " - " << b.X << "," << b.Y;
        }
    }
}

TEST(LineTo, ExtremeCoordinatesAreExactWhereTheLineShows) {
    constexpr std::int32_t low = INT32_MIN;
    constexpr std::int32_t high = INT32_MAX;
    struct Case {
        TPoint from, to;
        std::string picture;
    };
    const Case cases[] = {
        {{-2000000000, -2000000000},
         {2000000000, 2000000000},
         Rows({"#.....", ".#....", "..#...", "...#..", "....#.", ".....#"})},
        {{low, low},
         {high, high},
         Rows({"#.....", ".#....", "..#...", "...#..", "....#.", ".....#"})},
        // n = 4e9 and x = 0 is step n/2: an exact half, so it stays on row 2.
        {{-2000000000, 2},
         {2000000000, 3},
         Rows({"......", "......", "#.....", ".#####", "......", "......"})},
        {{high, 4}, {low, 4}, Rows({"......", "......", "......", "......", "######", "......"})},
        {{3, low}, {3, high}, Rows({"...#..", "...#..", "...#..", "...#..", "...#..", "...#.."})},
        {{low, high},
         {high, low},
         Rows({"......", "......", "......", "......", "......", "......"})},
    };
    for (const Case& c : cases) {
        TBitmap bitmap(6, 6);
        bitmap.Canvas().MoveTo(c.from.X, c.from.Y);
        bitmap.Canvas().LineTo(c.to.X, c.to.Y);
        EXPECT_EQ(PixelPicture(bitmap.Canvas(), 0, 0, 6, 6), c.picture)
            << c.from.X << "," << c.from.Y << " - " << c.to.X << "," << c.to.Y;
    }
}

TEST(LineTo, WidePenHasRoundCapsAndPaintsTheEndPoint) {
    EXPECT_EQ(DrawLine({2, 4}, {6, 4}, 3),
              Rows({".........", ".........", ".........", ".#######.", ".#######.", ".#######.",
                    ".........", ".........", "........."}));
    EXPECT_EQ(DrawLine({2, 4}, {6, 4}, 5),
              Rows({".........", ".........", ".#######.", "#########", "#########", "#########",
                    ".#######.", ".........", "........."}));
    // An even width cannot centre on a pixel: its disc sits half a pixel up
    // and left, and still spans exactly that many pixels.
    EXPECT_EQ(DrawLine({3, 4}, {5, 4}, 4),
              Rows({".........", ".........", "..####...", ".######..", ".######..", "..####...",
                    ".........", ".........", "........."}));
    EXPECT_EQ(DrawLine({2, 2}, {6, 6}, 3),
              Rows({".........", ".###.....", ".####....", ".#####...", "..#####..", "...#####.",
                    "....####.", ".....###.", "........."}));
}

TEST(LineTo, WidePenAtExtremeCoordinates) {
    TBitmap bitmap(6, 6);
    bitmap.Canvas().Pen.Width = 3;
    bitmap.Canvas().MoveTo(INT32_MIN, 2);
    bitmap.Canvas().LineTo(INT32_MAX, 2);
    EXPECT_EQ(PixelPicture(bitmap.Canvas(), 0, 0, 6, 6),
              Rows({"......", "######", "######", "######", "......", "......"}));
}

// Where a line shows, it does not matter how far away its ends are: a line
// through the bitmap with ends half a billion pixels out lights what the same
// line with ends just off the bitmap lights.
TEST(LineTo, FarEndsDrawTheSameAsNearOnes) {
    const std::pair<TPoint, TPoint> near[] = {{{-40, -40}, {40, 40}},
                                              {{-40, -20}, {40, 20}},
                                              {{20, -35}, {-10, 25}},
                                              {{-30, 3}, {30, 3}}};
    for (int width : {1, 3, 4, 9}) {
        for (const auto& [a, b] : near) {
            // Moving each end by a whole number of (b - a) keeps every step
            // k * (b - a) / n of the line, so its pixels stay where they were.
            const TPoint step{b.X - a.X, b.Y - a.Y};
            constexpr std::int32_t times = (1 << 29) / 80;
            const TPoint farA{a.X - times * step.X, a.Y - times * step.Y};
            const TPoint farB{b.X + times * step.X, b.Y + times * step.Y};
            ASSERT_NE(DrawLine(a, b, width, 12).find('#'), std::string::npos);
            EXPECT_EQ(DrawLine(a, b, width, 12), DrawLine(farA, farB, width, 12))
                << width << ": " << a.X << "," << a.Y << " - " << b.X << "," << b.Y;
        }
    }
}

TEST(LineTo, WidthZeroOrLessDrawsAsOne) {
    for (int width : {0, -1, INT32_MIN})
        EXPECT_EQ(DrawLine({1, 2}, {7, 5}, width), DrawLine({1, 2}, {7, 5}, 1));
}
