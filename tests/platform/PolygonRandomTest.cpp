// Polygon against the plain reference on random figures: many corners,
// self-intersecting, repeated and horizontal edges, vertices far off the
// bitmap, thin and wide pens, with and without a brush. Pixel for pixel.

#include "PlainPolygon.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr int bitmapWidth = 96;
constexpr int bitmapHeight = 64;

using TRandom = std::mt19937;

int Between(TRandom& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// Corners around the bitmap and a little beyond it; now and then a corner
// repeats the one before or keeps its row (a horizontal edge).
std::vector<TPoint> NearCorners(TRandom& random, int count) {
    std::vector<TPoint> points;
    for (int i = 0; i < count; ++i) {
        TPoint point{Between(random, -30, bitmapWidth + 30),
                     Between(random, -30, bitmapHeight + 30)};
        const int twist = Between(random, 0, 9);
        if (!points.empty() && twist == 0) point = points.back();
        if (!points.empty() && twist == 1) point.Y = points.back().Y;
        points.push_back(point);
    }
    return points;
}

// Near corners mixed with corners anywhere in the 32-bit range.
std::vector<TPoint> FarCorners(TRandom& random, int count) {
    std::vector<TPoint> points = NearCorners(random, count);
    std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
    for (TPoint& point : points) {
        if (Between(random, 0, 2) == 0)
            point = {any(random), any(random)};
        else if (Between(random, 0, 3) == 0)
            point.X = any(random);
    }
    return points;
}

// Most corners in the lower part of the bitmap and a few above: the upper
// rows cross a few edges and the lower rows hundreds, so a scan goes from
// one way of working to the other part way down.
std::vector<TPoint> LopsidedCorners(TRandom& random, int count) {
    std::vector<TPoint> points;
    for (int i = 0; i < count; ++i) {
        const bool upper = Between(random, 0, 19) == 0;
        points.push_back(
            {Between(random, -30, bitmapWidth + 30),
             upper ? Between(random, -20, 20) : Between(random, 36, bitmapHeight + 30)});
    }
    return points;
}

struct TFigureKind {
    const char* name;
    std::function<std::vector<TPoint>(TRandom&, int)> corners;
};

// Where the canvas and the reference differ, the first pixel that does.
std::string FirstDifference(const TBitmap& drawn, const TBitmap& expected) {
    for (int y = 0; y < drawn.Height(); ++y) {
        for (int x = 0; x < drawn.Width(); ++x) {
            if (drawn.ScanLine(y)[x] != expected.ScanLine(y)[x]) {
                return "first at " + std::to_string(x) + "," + std::to_string(y);
            }
        }
    }
    return "none";
}

void ExpectLikePlain(const std::vector<TPoint>& points, int penWidth, bool filled,
                     const std::string& what) {
    TBitmap drawn(bitmapWidth, bitmapHeight);
    TBitmap expected(bitmapWidth, bitmapHeight);
    TCanvas& canvas = drawn.Canvas();
    canvas.Pen = {clBlue, penWidth};
    if (filled)
        canvas.Brush.SetColor(clRed);
    else
        canvas.Brush.SetStyle(bsClear);
    canvas.Polygon(points);
    PlainPolygon(expected, points, penWidth, clBlue,
                 filled ? std::optional<TColor>(clRed) : std::nullopt);
    const std::size_t count = std::size_t(bitmapWidth) * bitmapHeight;
    const bool same = std::equal(drawn.Bits(), drawn.Bits() + count, expected.Bits());
    EXPECT_TRUE(same) << what << " pen " << penWidth << (filled ? " filled" : " clear") << ": "
                      << FirstDifference(drawn, expected);
}

}  // namespace

TEST(Polygon, DrawsLikeThePlainReferenceOnRandomFigures) {
    const TFigureKind kinds[] = {
        {"near", NearCorners}, {"far", FarCorners}, {"lopsided", LopsidedCorners}};
    for (const TFigureKind& kind : kinds) {
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            TRandom random(seed);
            // A few corners, then enough that a row crosses hundreds of edges.
            const int count = seed <= 6 ? Between(random, 1, 12) : Between(random, 150, 900);
            const std::vector<TPoint> points = kind.corners(random, count);
            for (int penWidth : {1, 2, 3, 52}) {
                for (bool filled : {true, false}) {
                    ExpectLikePlain(points, penWidth, filled,
                                    std::string(kind.name) + " seed " + std::to_string(seed) +
                                        " corners " + std::to_string(count));
                }
            }
        }
    }
}
