// TBitmap sizes and their white background; TImage's picture made at first use.

#include "PixelPicture.h"
#include "platform/Bitmap.h"
#include "platform/Image.h"

#include <gtest/gtest.h>

// Each dimension is clamped on its own: the width of -4 becomes 0 while the height keeps its 5.
TEST(Bitmap, NewBitmapIsWhiteAndNegativeSizesAreEmpty) {
    TBitmap bitmap(3, 2);
    EXPECT_EQ(PixelPicture(bitmap.Canvas(), 0, 0, 3, 2), Rows({"...", "..."}));
    const TBitmap empty;
    EXPECT_EQ(empty.Width(), 0);
    EXPECT_EQ(empty.Height(), 0);
    TBitmap negative(-4, 5);
    EXPECT_EQ(negative.Width(), 0);
    EXPECT_EQ(negative.Height(), 5);
    negative.Canvas().Rectangle(0, 0, 3, 3);  // nothing to paint on, nothing breaks
    EXPECT_EQ(negative.Canvas().GetPixel(0, 0), clNone);
}

TEST(Bitmap, ResizingKeepsWhatStillFitsAndAddsWhite) {
    TBitmap bitmap(3, 2);
    bitmap.Canvas().Brush.SetColor(clBlack);
    bitmap.Canvas().FillRect({0, 0, 3, 2});
    bitmap.SetWidth(5);
    EXPECT_EQ(PixelPicture(bitmap.Canvas(), 0, 0, 5, 2), Rows({"###..", "###.."}));
    bitmap.SetHeight(3);
    EXPECT_EQ(PixelPicture(bitmap.Canvas(), 0, 0, 5, 3), Rows({"###..", "###..", "....."}));
    // Shrinking discards what no longer fits. Growing back from 2x1 to 4x2 therefore shows two
    // black pixels and white around them, not the black that was there before.
    bitmap.SetSize(2, 1);
    bitmap.SetSize(4, 2);
    EXPECT_EQ(PixelPicture(bitmap.Canvas(), 0, 0, 4, 2), Rows({"##..", "...."}));
    bitmap.SetHeight(-1);
    EXPECT_EQ(bitmap.Height(), 0);
    EXPECT_EQ(bitmap.Width(), 4);
}

// A kept picture takes the image's size and pixels, whatever it held before.
TEST(Bitmap, AssignedPixelsAreTheOthersWhole) {
    TBitmap image(4, 2);
    image.Canvas().Brush.SetColor(clBlack);
    image.Canvas().FillRect({1, 0, 3, 2});
    TBitmap empty;
    TBitmap larger(9, 7);
    for (TBitmap* kept : {&empty, &larger}) {
        kept->AssignPixels(image);
        EXPECT_EQ(kept->Width(), 4);
        EXPECT_EQ(kept->Height(), 2);
        EXPECT_EQ(PixelPicture(kept->Canvas(), 0, 0, 4, 2), Rows({".##.", ".##."}));
    }
}

TEST(Image, PictureIsMadeWhiteAtItsSizeAtFirstUseAndKept) {
    TImage image(5, 3);
    EXPECT_EQ(image.Width(), 5);
    // The two address comparisons below make sure that Picture() and Canvas() lead to one object
    // that stays in place, so a reference taken once remains good for later calls.
    TBitmap& picture = image.Picture();
    EXPECT_EQ(picture.Width(), 5);
    EXPECT_EQ(picture.Height(), 3);
    EXPECT_EQ(&image.Canvas(), &picture.Canvas());
    EXPECT_EQ(&image.Picture(), &picture);
    EXPECT_EQ(PixelPicture(image.Canvas(), 0, 0, 5, 3), Rows({".....", ".....", "....."}));
}

// A window showing the image learns of every change, whether it asked before
// or after the picture was first used.
TEST(Image, ReportsChangesToItsWindow) {
    for (bool askFirst : {true, false}) {
        TImage image(4, 4);
        int changes = 0;
        // With askFirst false this pixel brings the picture into being before a handler exists. It
        // is not counted: the expected 2 are the SetPixel and the Rectangle after SetOnChange, one
        // report per call.
        if (!askFirst) image.Canvas().SetPixel(0, 0, clRed);
        image.SetOnChange([&](const TRect&) { ++changes; });
        image.Canvas().SetPixel(1, 1, clBlack);
        image.Canvas().Rectangle(0, 0, 2, 2);
        EXPECT_EQ(changes, 2) << askFirst;
    }
}
