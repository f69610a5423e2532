// The journal puts back exactly the pixels a canvas drew over since it
// started, whatever the calls were, and keeps only the tiles they wrote in.

#include "RandomCalls.h"
#include "platform/Bitmap.h"
#include "platform/PixelJournal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// Several tiles, the last column and row of them cut short.
constexpr int bitmapWidth = 100;
constexpr int bitmapHeight = 70;

bool SamePixels(const TBitmap& a, const TBitmap& b) {
    return std::equal(a.Bits(), a.Bits() + a.Width() * a.Height(), b.Bits());
}

TEST(PixelJournal, PutsBackWhatRandomCallsDrewOver) {
    TBitmap bitmap(bitmapWidth, bitmapHeight);
    TBitmap before(bitmapWidth, bitmapHeight);
    TBitmap source(23, 17);
    TCanvas& canvas = bitmap.Canvas();
    TPixelJournal journal;
    for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
        TRandomCalls calls(seed, bitmapWidth, bitmapHeight);
        calls.Noise(bitmap);
        calls.Noise(source);
        before.Canvas().Draw(0, 0, bitmap);
        journal.Start(bitmap);
        canvas.ForgetChanges();
        std::string what = "seed " + std::to_string(seed) + ":";
        for (int i = calls.Pick(1, 4); i > 0; --i) {
            what += " " + calls.Settings(canvas);
            what += " " + calls.Call(canvas, source);
        }
        const TRect drawn = canvas.ChangedArea();
        canvas.ForgetChanges();
        canvas.ClearClipRect();
        canvas.PutBack(journal);
        ASSERT_TRUE(SamePixels(bitmap, before)) << what;
        // Written back: the tiles the calls reached, nothing further.
        const TRect back = canvas.ChangedArea();
        ASSERT_EQ(IsEmpty(back), IsEmpty(drawn)) << what;
        if (IsEmpty(back)) continue;
        ASSERT_LE(back.Left, drawn.Left) << what;
        ASSERT_GT(back.Left, drawn.Left - 32) << what;
        ASSERT_LE(back.Top, drawn.Top) << what;
        ASSERT_GT(back.Top, drawn.Top - 32) << what;
        ASSERT_GE(back.Right, drawn.Right) << what;
        ASSERT_LT(back.Right, drawn.Right + 32) << what;
        ASSERT_GE(back.Bottom, drawn.Bottom) << what;
        ASSERT_LT(back.Bottom, drawn.Bottom + 32) << what;
    }
}

// With a twin that shows the bitmap's pixels but within an area: the calls
// go to either, in any order, and the twin's pixels are replaced or it goes
// away at times. Putting back still gives the pixels the bitmap started
// with, whether the journal was stopped first or not.
TEST(PixelJournal, PutsBackWhatRandomCallsDrewOverWithATwin) {
    TBitmap bitmap(bitmapWidth, bitmapHeight);
    TBitmap before(bitmapWidth, bitmapHeight);
    TBitmap source(23, 17);
    TBitmap other(bitmapWidth, bitmapHeight);
    TCanvas& canvas = bitmap.Canvas();
    TPixelJournal journal;
    for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
        TRandomCalls calls(seed, bitmapWidth, bitmapHeight);
        calls.Noise(bitmap);
        calls.Noise(source);
        calls.Noise(other);
        before.Canvas().Draw(0, 0, bitmap);
        auto twin = std::make_unique<TBitmap>(bitmapWidth, bitmapHeight);
        twin->Canvas().Draw(0, 0, bitmap);
        const TRect differs{calls.X(), calls.Y(), calls.X(), calls.Y()};
        twin->Canvas().SetClipRect(differs);
        std::string what = "seed " + std::to_string(seed) + ": unlike in " +
                           calls.Call(twin->Canvas(), source) + ";";
        twin->Canvas().ClearClipRect();
        journal.Start(bitmap);
        journal.StartTwin(*twin, differs);
        for (int i = calls.Pick(1, 6); i > 0; --i) {
            const int pick = calls.Pick(0, 9);
            if (pick < 5) {
                what += " " + calls.Settings(canvas) + " " + calls.Call(canvas, source);
            } else if (pick < 8 && twin) {
                what += " twin: " + calls.Call(twin->Canvas(), source);
            } else if (pick == 8 && twin) {
                what += " twin replaced";
                twin->AssignPixels(other);
            } else {
                what += " twin gone";
                twin.reset();
            }
        }
        if (calls.Pick(0, 1) == 0) {
            what += " stopped";
            journal.Stop();
            if (twin) twin->Canvas().Draw(0, 0, other);
        }
        canvas.ClearClipRect();
        canvas.PutBack(journal);
        ASSERT_TRUE(SamePixels(bitmap, before)) << what;
    }
}

// What the twin holds too is not copied: putting the twin back over the
// bitmap costs nothing to keep, a line drawn anew keeps nothing while the
// twin holds what it drew over, and a change to the twin there copies the
// tile then. What was written within the area the two differ in is copied
// at once.
TEST(PixelJournal, KeepsNoTileTheTwinHolds) {
    TBitmap bitmap(bitmapWidth, bitmapHeight);
    TBitmap twin(bitmapWidth, bitmapHeight);
    TCanvas& canvas = bitmap.Canvas();
    canvas.SetPixel(5, 5, clRed);
    TPixelJournal journal;
    journal.Start(bitmap);
    journal.StartTwin(twin, {5, 5, 6, 6});
    canvas.CopyRect({40, 0, 100, 70}, twin.Canvas(), {40, 0, 100, 70});
    canvas.MoveTo(40, 40);
    canvas.LineTo(90, 60);
    EXPECT_EQ(journal.CopiedTiles(), 0U);
    twin.Canvas().SetPixel(91, 61, clBlue);
    EXPECT_EQ(journal.CopiedTiles(), 1U) << "the tile of the line's end";
    canvas.SetPixel(6, 6, clBlue);
    EXPECT_EQ(journal.CopiedTiles(), 2U) << "the tile the two differ in";
    twin.Canvas().SetPixel(70, 50, clBlue);
    canvas.PutBack(journal);
    EXPECT_EQ(canvas.GetPixel(5, 5), clRed);
    EXPECT_EQ(canvas.GetPixel(6, 6), clWhite);
    EXPECT_EQ(canvas.GetPixel(70, 50), clWhite);
    EXPECT_EQ(canvas.GetPixel(91, 61), clWhite);
}

// Writing back is not kept, and a stopped journal keeps nothing more: what
// was drawn after it stopped stays.
TEST(PixelJournal, KeepsOnlyWhatWasDrawnWhileStarted) {
    TBitmap bitmap(bitmapWidth, bitmapHeight);
    TCanvas& canvas = bitmap.Canvas();
    TPixelJournal journal;
    journal.Start(bitmap);
    canvas.SetPixel(5, 5, clRed);
    journal.Stop();
    canvas.SetPixel(90, 60, clBlue);
    canvas.PutBack(journal);
    EXPECT_EQ(canvas.GetPixel(5, 5), clWhite);
    EXPECT_EQ(canvas.GetPixel(90, 60), clBlue);
}

// A second journal takes the canvas over: the first keeps nothing more.
TEST(PixelJournal, OneJournalACanvas) {
    TBitmap bitmap(bitmapWidth, bitmapHeight);
    TCanvas& canvas = bitmap.Canvas();
    TPixelJournal first;
    TPixelJournal second;
    first.Start(bitmap);
    second.Start(bitmap);
    EXPECT_FALSE(first.Started());
    canvas.SetPixel(5, 5, clRed);
    canvas.PutBack(first);
    EXPECT_EQ(canvas.GetPixel(5, 5), clRed);
    canvas.PutBack(second);
    EXPECT_EQ(canvas.GetPixel(5, 5), clWhite);
}

// Either may go first: the other is told.
TEST(PixelJournal, OutlivesItsBitmapAndTheOtherWayRound) {
    auto journal = std::make_unique<TPixelJournal>();
    {
        TBitmap bitmap(bitmapWidth, bitmapHeight);
        journal->Start(bitmap);
    }
    EXPECT_FALSE(journal->Started());
    TBitmap bitmap(bitmapWidth, bitmapHeight);
    journal->Start(bitmap);
    journal.reset();
    bitmap.Canvas().SetPixel(5, 5, clRed);
    EXPECT_EQ(bitmap.Canvas().GetPixel(5, 5), clRed);
}

}  // namespace
