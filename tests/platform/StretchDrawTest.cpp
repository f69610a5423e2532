// StretchDraw: a whole bitmap into a box, nearest by centre, mirrored.

#include "LegendBitmap.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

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
    PaintLegend(source, {"abcd"});
    for (const Case& c : cases) {
        TBitmap dest(c.destWidth, 1);
        dest.Canvas().StretchDraw({0, 0, c.destWidth, 1}, source, c.mirror, false);
        EXPECT_EQ(LegendPicture(dest), c.picture) << c.destWidth << (c.mirror ? " mirrored" : "");
    }
}

TEST(StretchDraw, MapsBothAxesFromSortedCornersAndAOnePixelSource) {
    TBitmap source;
    PaintLegend(source, {"ab", "cd"});
    TBitmap dest(5, 4);
    dest.Canvas().StretchDraw({4, 4, 0, 0}, source, false, true);
    EXPECT_EQ(LegendPicture(dest), Rows({"ccdd.", "ccdd.", "aabb.", "aabb."}));
    dest.Canvas().StretchDraw({1, 1, 4, 2}, source, true, true);
    EXPECT_EQ(LegendPicture(dest), Rows({"ccdd.", "cbaa.", "aabb.", "aabb."}));

    TBitmap dot;
    PaintLegend(dot, {"e"});
    dest.Canvas().StretchDraw({0, 0, 5, 4}, dot, true, false);
    EXPECT_EQ(LegendPicture(dest), Rows({"eeeee", "eeeee", "eeeee", "eeeee"}));
}

// A box far larger than the bitmap, its corners far off it, costs only the
// pixels that show; those get what the whole box would give them, and the
// clip rect keeps the rest.
TEST(StretchDraw, ClipsWithoutMovingAPixelAndDrawsNothingForAnEmptyBox) {
    TBitmap source;
    PaintLegend(source, {"ab", "cd"});
    TBitmap dest(4, 2);
    dest.Canvas().StretchDraw({-2, -1, 6, 3}, source, false, false);
    EXPECT_EQ(LegendPicture(dest), Rows({"aabb", "ccdd"}));
    PaintLegend(dest, {"####", "####"});
    dest.Canvas().StretchDraw({INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, source, false, false);
    // The picture's pixels lie just past the box's middle: the source's last.
    EXPECT_EQ(LegendPicture(dest), Rows({"dddd", "dddd"}));
    PaintLegend(dest, {"####", "####"});
    dest.Canvas().SetClipRect({1, 0, 3, 1});
    dest.Canvas().StretchDraw({0, 0, 4, 2}, source, false, false);
    EXPECT_EQ(LegendPicture(dest), Rows({"#ab#", "####"}));
    dest.Canvas().ClearClipRect();
    for (const TRect& empty : {TRect{0, 0, 0, 2}, TRect{1, 1, 3, 1}}) {
        dest.Canvas().StretchDraw(empty, source, false, false);
        EXPECT_EQ(LegendPicture(dest), Rows({"#ab#", "####"}));
    }
}
