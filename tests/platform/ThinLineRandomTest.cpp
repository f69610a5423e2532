// LineTo with a 1-pixel pen against its contract worked out pixel by pixel,
// on random lines in every direction, partly off the bitmap.

#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

namespace {

constexpr int bitmapWidth = 48;
constexpr int bitmapHeight = 40;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// k * delta / n rounded to nearest, an exact half to the smaller value.
std::int64_t RoundedAcross(std::int64_t k, std::int64_t delta, std::int64_t n) {
    const std::int64_t twice = 2 * k * delta + n;  // 2 (k delta / n + 1/2) n
    const std::int64_t rounded = FloorDiv(twice, 2 * n);
    return twice % (2 * n) == 0 ? rounded - 1 : rounded;
}

// n = max(|dx|, |dy|) pixels from the start, the end left out.
void PlainLine(TBitmap& bitmap, TPoint from, TPoint to) {
    const std::int64_t dx = std::int64_t(to.X) - from.X, dy = std::int64_t(to.Y) - from.Y;
    const std::int64_t n = std::max(std::llabs(dx), std::llabs(dy));
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    for (std::int64_t k = 0; k < n; ++k) {
        const std::int64_t x = from.X + (xMajor ? (dx > 0 ? k : -k) : RoundedAcross(k, dx, n));
        const std::int64_t y = from.Y + (xMajor ? RoundedAcross(k, dy, n) : (dy > 0 ? k : -k));
        if (x >= 0 && y >= 0 && x < bitmap.Width() && y < bitmap.Height()) {
            bitmap.ScanLine(int(y))[x] = ColorToPixel(clBlack);
        }
    }
}

void ExpectLikePlain(TPoint from, TPoint to) {
    TBitmap drawn(bitmapWidth, bitmapHeight), expected(bitmapWidth, bitmapHeight);
    drawn.Canvas().MoveTo(from.X, from.Y);
    drawn.Canvas().LineTo(to.X, to.Y);
    PlainLine(expected, from, to);
    const std::size_t count = std::size_t(bitmapWidth) * bitmapHeight;
    ASSERT_TRUE(std::equal(drawn.Bits(), drawn.Bits() + count, expected.Bits()))
        << from.X << "," << from.Y << " to " << to.X << "," << to.Y;
}

}  // namespace

TEST(LineTo, ThinLinesMatchTheirPixelByPixelContract) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> column(-60, bitmapWidth + 60), row(-60, bitmapHeight + 60);
    for (int i = 0; i < 3000; ++i) {
        ExpectLikePlain({column(random), row(random)}, {column(random), row(random)});
    }
}

// Lines of tens of thousands of pixels are walked another way than short
// ones; where they cross the bitmap they keep the same rule.
TEST(LineTo, LongThinLinesMatchTheirPixelByPixelContract) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> far(-70000, 70000), near(-10, bitmapWidth + 10);
    for (int i = 0; i < 300; ++i) {
        const TPoint from{far(random), far(random)};
        // Through a point near the bitmap, so that most of them cross it.
        const TPoint through{near(random), near(random)};
        const TPoint to{2 * through.X - from.X + near(random), 2 * through.Y - from.Y};
        ExpectLikePlain(from, to);
    }
}
