// Rectangle and Ellipse against the pixel-by-pixel reference on random boxes:
// every size from a single pixel up, partly off the bitmap or with corners far
// away, thin and wide pens, with and without a brush.

#include "PlainBoxes.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

constexpr int bitmapWidth = 40;
constexpr int bitmapHeight = 32;

using TRandom = std::mt19937;

int Between(TRandom& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// Boxes of a few pixels to a little more than the bitmap, anywhere around it;
// now and then one corner is far off.
TPlainBox RandomBox(TRandom& random) {
    const int x = Between(random, -30, bitmapWidth + 5);
    const int y = Between(random, -30, bitmapHeight + 5);
    const int small = Between(random, 0, 2) == 0;
    TPlainBox box{x, y, x + Between(random, -3, small ? 3 : 60),
                  y + Between(random, -3, small ? 3 : 50)};
    if (Between(random, 0, 9) == 0) box.X2 = std::uniform_int_distribution<std::int32_t>()(random);
    if (Between(random, 0, 9) == 0) box.Y1 = std::uniform_int_distribution<std::int32_t>()(random);
    return box;
}

bool SamePixels(const TBitmap& a, const TBitmap& b) {
    const std::size_t count = std::size_t(a.Width()) * std::size_t(a.Height());
    return std::equal(a.Bits(), a.Bits() + count, b.Bits());
}

void ExpectLikePlain(TPlainFigure figure, TPlainBox box, int penWidth, bool filled) {
    TBitmap drawn(bitmapWidth, bitmapHeight);
    TBitmap expected(bitmapWidth, bitmapHeight);
    TCanvas& canvas = drawn.Canvas();
    canvas.Pen = {clBlue, penWidth};
    if (filled)
        canvas.Brush.SetColor(clRed);
    else
        canvas.Brush.SetStyle(bsClear);
    if (figure == TPlainFigure::rectangle)
        canvas.Rectangle(box.X1, box.Y1, box.X2, box.Y2);
    else
        canvas.Ellipse(box.X1, box.Y1, box.X2, box.Y2);
    PlainBoxFigure(expected, figure, box, penWidth, clBlue,
                   filled ? std::optional<TColor>(clRed) : std::nullopt);
    EXPECT_TRUE(SamePixels(drawn, expected))
        << (figure == TPlainFigure::rectangle ? "rectangle " : "ellipse ") << box.X1 << ","
        << box.Y1 << "," << box.X2 << "," << box.Y2 << " pen " << penWidth
        << (filled ? " filled" : " clear");
}

}  // namespace

TEST(BoxFigures, DrawLikeThePlainReferenceOnRandomBoxes) {
    TRandom random(7);
    for (int i = 0; i < 160; ++i) {
        const TPlainBox box = RandomBox(random);
        // Mostly the editor's everyday widths, now and then its widest.
        const int penWidth = Between(random, 0, 15) == 0 ? 52 : Between(random, 0, 12);
        const bool filled = Between(random, 0, 1) == 0;
        ExpectLikePlain(TPlainFigure::rectangle, box, penWidth, filled);
        ExpectLikePlain(TPlainFigure::ellipse, box, penWidth, filled);
    }
}
