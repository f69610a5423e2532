// LineTo with a wide pen against its contract worked out pixel by pixel: the
// pixels whose centre lies within half the pen's width of the segment, plus
// the pen's disc around each end. Random lines in every direction, near the
// bitmap and with ends far off it.

#include "WideMath.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

using raster::Int128;

constexpr int bitmapWidth = 48;
constexpr int bitmapHeight = 40;

// Doubled coordinates of pixel (x, y)'s centre relative to an end: an even
// pen's disc centre sits half a pixel up and left of its pixel.
struct TRelative {
    Int128 x, y;
};

TRelative Relative(int x, int y, TPoint end, int width) {
    const int shift = width % 2 == 0 ? 1 : 0;
    return {Int128(2) * (std::int64_t(x) - end.X) + shift,
            Int128(2) * (std::int64_t(y) - end.Y) + shift};
}

bool InDisc(TRelative p, int width) {
    return p.x * p.x + p.y * p.y <= Int128(width) * width;
}

// The centre's distance from the segment's line is at most width / 2, and
// it lies between the perpendiculars through the ends.
bool InBody(TRelative p, TPoint from, TPoint to, int width) {
    const Int128 dx = Int128(to.X) - from.X, dy = Int128(to.Y) - from.Y;
    const Int128 lengthSq = dx * dx + dy * dy;
    if (lengthSq == 0) return false;
    const Int128 cross = p.x * dy - p.y * dx;
    const Int128 dot = p.x * dx + p.y * dy;
    return cross * cross <= Int128(width) * width * lengthSq && dot >= 0 && dot <= 2 * lengthSq;
}

void PlainWideLine(TBitmap& bitmap, TPoint from, TPoint to, int width) {
    if (from == to) return;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const TRelative p = Relative(x, y, from, width);
            if (InDisc(p, width) || InDisc(Relative(x, y, to, width), width) ||
                InBody(p, from, to, width)) {
                bitmap.ScanLine(y)[x] = ColorToPixel(clBlack);
            }
        }
    }
}

void ExpectLikePlain(TPoint from, TPoint to, int width) {
    TBitmap drawn(bitmapWidth, bitmapHeight), expected(bitmapWidth, bitmapHeight);
    drawn.Canvas().Pen.Width = width;
    drawn.Canvas().MoveTo(from.X, from.Y);
    drawn.Canvas().LineTo(to.X, to.Y);
    PlainWideLine(expected, from, to, width);
    const std::size_t count = std::size_t(bitmapWidth) * bitmapHeight;
    ASSERT_TRUE(std::equal(drawn.Bits(), drawn.Bits() + count, expected.Bits()))
        << from.X << "," << from.Y << " to " << to.X << "," << to.Y << " width " << width;
}

}  // namespace

TEST(LineTo, WideLinesMatchTheirPixelByPixelContract) {
    std::mt19937 random(23);
    std::uniform_int_distribution<int> column(-30, bitmapWidth + 30), row(-30, bitmapHeight + 30);
    std::uniform_int_distribution<int> width(2, 13), pick(0, 9);
    // Beyond 2^24 the stroke is worked out in wider arithmetic.
    std::uniform_int_distribution<int> far(-(1 << 26), 1 << 26);
    for (int i = 0; i < 1500; ++i) {
        TPoint from{column(random), row(random)}, to{column(random), row(random)};
        if (pick(random) == 0) to = {far(random), far(random)};
        if (pick(random) == 0) to.Y = from.Y;
        if (pick(random) == 0) to.X = from.X;
        ExpectLikePlain(from, to, pick(random) == 0 ? 52 : width(random));
    }
}
