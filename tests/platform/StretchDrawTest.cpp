// StretchDraw: a whole bitmap into a box, nearest by centre, mirrored.

#include "PixelPicture.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

const PixelLegend colours{{clRed, 'a'},     {clLime, 'b'}, {clBlue, 'c'}, {clYellow, 'd'},
                          {clFuchsia, 'e'}, {clAqua, 'f'}, {clGray, 'g'}, {clMaroon, 'h'}};

void Paint(TBitmap& bitmap, std::initializer_list<const char*> rows) {
    bitmap.SetSize(int(std::string(*rows.begin()).size()), int(rows.size()));
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; row[x] != 0; ++x) {
            TColor color = row[x] == '#' ? clBlack : clWhite;
            for (const auto& [value, letter] : colours) {
                if (letter == row[x]) color = value;
            }
            bitmap.Canvas().SetPixel(x, y, color);
        }
        ++y;
    }
}

std::string Picture(const TBitmap& bitmap) {
    return PixelPicture(bitmap.Canvas(), 0, 0, bitmap.Width(), bitmap.Height(), colours);
}

}  // namespace

// Destination pixel j of D takes source pixel ceil((j + 0.5) * S / D) - 1;
// mirrored, the pixel that D - 1 - j takes.
TEST(StretchDraw, TakesTheSourcePixelUnderEachCentreMirroredWhereAsked) {
    struct Case {
        int destWidth;
        bool mirror;
        std::string picture;
    };
    const Case cases[] = {
        {4, false, Rows({"abcd"})},   {4, true, Rows({"dcba"})},   {8, false, Rows({"aabbccdd"})},
        {6, false, Rows({"aabccd"})}, {6, true, Rows({"dccbaa"})}, {2, false, Rows({"ac"})},
        {3, false, Rows({"abd"})},    {3, true, Rows({"dba"})},    {1, false, Rows({"b"})},
        {1, true, Rows({"b"})},
    };
    TBitmap source;
    Paint(source, {"abcd"});
    for (const Case& c : cases) {
        TBitmap dest(c.destWidth, 1);
        dest.Canvas().StretchDraw({0, 0, c.destWidth, 1}, source, c.mirror, false);
        EXPECT_EQ(Picture(dest), c.picture) << c.destWidth << (c.mirror ? " mirrored" : "");
    }
}

TEST(StretchDraw, MapsBothAxesFromSortedCornersAndAOnePixelSource) {
    TBitmap source;
    Paint(source, {"ab", "cd"});
    TBitmap dest(5, 4);
    dest.Canvas().StretchDraw({4, 4, 0, 0}, source, false, true);
    EXPECT_EQ(Picture(dest), Rows({"ccdd.", "ccdd.", "aabb.", "aabb."}));
    dest.Canvas().StretchDraw({1, 1, 4, 2}, source, true, true);
    EXPECT_EQ(Picture(dest), Rows({"ccdd.", "cbaa.", "aabb.", "aabb."}));

    TBitmap dot;
    Paint(dot, {"e"});
    dest.Canvas().StretchDraw({0, 0, 5, 4}, dot, true, false);
    EXPECT_EQ(Picture(dest), Rows({"eeeee", "eeeee", "eeeee", "eeeee"}));
}

// A box far larger than the bitmap, its corners far off it, costs only the
// pixels that show; those get what the whole box would give them, and the
// clip rect keeps the rest.
TEST(StretchDraw, ClipsWithoutMovingAPixelAndDrawsNothingForAnEmptyBox) {
    TBitmap source;
    Paint(source, {"ab", "cd"});
    TBitmap dest(4, 2);
    dest.Canvas().StretchDraw({-2, -1, 6, 3}, source, false, false);
    EXPECT_EQ(Picture(dest), Rows({"aabb", "ccdd"}));
    Paint(dest, {"####", "####"});
    dest.Canvas().StretchDraw({INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, source, false, false);
    // The picture's pixels lie just past the box's middle: the source's last.
    EXPECT_EQ(Picture(dest), Rows({"dddd", "dddd"}));
    Paint(dest, {"####", "####"});
    dest.Canvas().SetClipRect({1, 0, 3, 1});
    dest.Canvas().StretchDraw({0, 0, 4, 2}, source, false, false);
    EXPECT_EQ(Picture(dest), Rows({"#ab#", "####"}));
    dest.Canvas().ClearClipRect();
    for (const TRect& empty : {TRect{0, 0, 0, 2}, TRect{1, 1, 3, 1}}) {
        dest.Canvas().StretchDraw(empty, source, false, false);
        EXPECT_EQ(Picture(dest), Rows({"#ab#", "####"}));
    }
}
