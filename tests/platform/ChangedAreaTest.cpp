// The area every drawing call reports: it holds every pixel the call wrote,
// lies on the bitmap, and is the call's own bounds rather than the bitmap's.
// The random cases draw on a bitmap of noise, so every write shows, and
// compare it before and after.

#include "RandomCalls.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Expected areas further down have this size worked into their numbers, such as the blit cut off
// at column 48, so changing it means recalculating them.
constexpr int bitmapWidth = 48;
constexpr int bitmapHeight = 40;

// The closing round bracket marks right and bottom as excluded. Tests also compare areas through
// this text, so a failure prints readable numbers.
std::string Text(const TRect& area) {
    std::ostringstream text;
    text << "[" << area.Left << ", " << area.Top << ", " << area.Right << ", " << area.Bottom
         << ")";
    return text.str();
}

// Records what the canvas reports during one call.
struct TReports {
    // Area holds the last report alone, so a count above 1 is the sign that an earlier one was
    // overwritten.
    int Calls = 0;
    TRect Area;
};

void Watch(TCanvas& canvas, TReports& reports) {
    // The handler keeps a reference, so the TReports must live as long as the canvas may draw. It
    // can be reset by assignment without watching again.
    canvas.SetOnChange([&reports](const TRect& area) {
        ++reports.Calls;
        reports.Area = area;
    });
}

// The smallest rectangle holding every pixel that differs; empty if none.
TRect ChangedPixels(const TBitmap& before, const TBitmap& after) {
    TRect changed;
    for (int y = 0; y < after.Height(); ++y) {
        for (int x = 0; x < after.Width(); ++x) {
            // Whole 32-bit pixels are compared. A write that stores the value already there goes
            // unseen, hence the noise beneath the random calls.
            if (before.ScanLine(y)[x] != after.ScanLine(y)[x])
                changed = Union(changed, {x, y, x + 1, y + 1});
        }
    }
    return changed;
}

bool Holds(const TRect& outer, const TRect& inner) {
    // An empty inner area fits in anything, so a call that reports an area without changing a
    // pixel passes.
    return IsEmpty(inner) || (outer.Left <= inner.Left && outer.Top <= inner.Top &&
                              outer.Right >= inner.Right && outer.Bottom >= inner.Bottom);
}

TEST(ChangedArea, HoldsEveryPixelEachRandomCallWrites) {
    TBitmap bitmap(bitmapWidth, bitmapHeight);
    TBitmap before(bitmapWidth, bitmapHeight);
    TBitmap source(23, 17);
    TCanvas& canvas = bitmap.Canvas();
    TReports reports;
    Watch(canvas, reports);
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        TRandomCalls calls(seed, bitmapWidth, bitmapHeight);
        calls.Noise(bitmap);
        calls.Noise(source);
        source.Canvas().Brush.SetColor(clWhite);
        source.Canvas().FillRect({calls.Pick(0, 10), calls.Pick(0, 10), 20, 15});
        const std::string settings = calls.Settings(canvas);
        before.Canvas().Draw(0, 0, bitmap);
        reports = {};
        canvas.ForgetChanges();
        const std::string call = calls.Call(canvas, source);
        const TRect changed = ChangedPixels(before, bitmap);
        const std::string what = "seed " + std::to_string(seed) + ": " + call + ", " + settings;
        ASSERT_LE(reports.Calls, 1) << what;
        if (reports.Calls == 0) {
            ASSERT_TRUE(IsEmpty(changed)) << what << " changed " << Text(changed) << " unreported";
            ASSERT_TRUE(IsEmpty(canvas.ChangedArea())) << what;
            continue;
        }
        ASSERT_FALSE(IsEmpty(reports.Area)) << what;
        ASSERT_TRUE(Holds({0, 0, bitmapWidth, bitmapHeight}, reports.Area))
            << what << " reported " << Text(reports.Area) << " off the bitmap";
        ASSERT_TRUE(Holds(reports.Area, changed))
            << what << " changed " << Text(changed) << ", reported " << Text(reports.Area);
        ASSERT_EQ(canvas.ChangedArea(), reports.Area) << what;
    }
}

// The area is the call's own bounds: a call that changes a few pixels does
// not report the bitmap, and the pen's reach is counted once.
struct TAreaCase {
    const char* Name;
    std::function<void(TCanvas&)> Draw;
    TRect Expected;  // empty: no report at all
};

TEST(ChangedArea, IsTheCallsOwnBoundsClippedToTheBitmap) {
    // White, like the bitmaps it is drawn on, so the blit and the stretched copy below change no
    // pixel value and must be reported all the same.
    TBitmap small(3, 3);
    const std::vector<TAreaCase> cases = {
        {"pixel", [](TCanvas& c) { c.SetPixel(7, 5, clRed); }, {7, 5, 8, 6}},
        {"pixel off the bitmap", [](TCanvas& c) { c.SetPixel(-1, 5, clRed); }, {}},
        {"thin line",
         [](TCanvas& c) {
             // The area takes in both end points, and as right and bottom are excluded, columns 2
             // to 10 and rows 3 to 9 give {2, 3, 11, 10}.
             c.MoveTo(2, 9);
             c.LineTo(10, 3);
         },
         {2, 3, 11, 10}},
        {"line of no length",
         [](TCanvas& c) {
             c.MoveTo(2, 9);
             c.LineTo(2, 9);
         },
         {}},
        {"line 5 wide",
         [](TCanvas& c) {
             // A pen wider than 1 reaches half its width, rounded down, plus one pixel: 2 + 1 = 3.
             // Left is 10 - 3 = 7 and right is 20 + 1 + 3 = 24.
             c.Pen.Width = 5;
             c.MoveTo(10, 10);
             c.LineTo(20, 12);
         },
         {7, 7, 24, 16}},
        {"line 52 wide off the corner",
         [](TCanvas& c) {
             // The reach is 26 + 1 = 27, so right is -10 + 1 + 27 = 18 and bottom 10 + 1 + 27 =
             // 38. Left and top would be negative and are cut to 0.
             c.Pen.Width = 52;
             c.MoveTo(-100, 5);
             c.LineTo(-10, 10);
         },
         {0, 0, 18, 38}},
        {"rectangle", [](TCanvas& c) { c.Rectangle(30, 20, 4, 6); }, {4, 6, 30, 20}},
        {"ellipse 4 wide",
         [](TCanvas& c) {
             // The reach is 2 + 1 = 3, added once on each side of the box: 10 - 3 = 7, 20 + 3 = 23
             // and 30 + 3 = 33.
             c.Pen.Width = 4;
             c.Ellipse(10, 10, 20, 30);
         },
         {7, 7, 23, 33}},
        {"polygon",
         [](TCanvas& c) {
             const TPoint points[] = {{5, 30}, {25, 2}, {40, 31}};
             c.Polygon(points);
         },
         {5, 2, 41, 32}},
        {"fill far beyond",
         [](TCanvas& c) { c.FillRect({INT32_MIN, 30, INT32_MAX, 20}); },
         {0, 20, bitmapWidth, 30}},
        {"blit", [&small](TCanvas& c) { c.Draw(46, -1, small); }, {46, 0, 48, 2}},
        {"stretched copy",
         [&small](TCanvas& c) { c.CopyRect({10, 12, 19, 13}, small.Canvas(), {0, 0, 3, 3}); },
         {10, 12, 19, 13}},
        {"text", [](TCanvas& c) { c.TextOut(3000, 4, "Aj"); }, {}},
    };
    for (const TAreaCase& test : cases) {
        // A fresh bitmap for each case, so a pen width set by one case does not carry over into
        // the next.
        TBitmap bitmap(bitmapWidth, bitmapHeight);
        TCanvas& canvas = bitmap.Canvas();
        TReports reports;
        Watch(canvas, reports);
        test.Draw(canvas);
        if (IsEmpty(test.Expected)) {
            EXPECT_EQ(reports.Calls, 0) << test.Name << " reported " << Text(reports.Area);
            continue;
        }
        EXPECT_EQ(reports.Calls, 1) << test.Name;
        EXPECT_EQ(Text(reports.Area), Text(test.Expected)) << test.Name;
    }
}

// What a caller that keeps a copy of the pixels relies on: every area since
// it last forgot them, as one rectangle.
TEST(ChangedArea, GathersEveryAreaUntilForgotten) {
    TBitmap bitmap(bitmapWidth, bitmapHeight);
    TCanvas& canvas = bitmap.Canvas();
    EXPECT_TRUE(IsEmpty(canvas.ChangedArea()));
    canvas.SetPixel(3, 4, clRed);
    // This pixel is off the bitmap and must add nothing, or the area would start left of column 3.
    // The other two give columns 3 to 10 and rows 1 to 4.
    canvas.SetPixel(-3, 4, clRed);
    canvas.SetPixel(10, 1, clRed);
    EXPECT_EQ(Text(canvas.ChangedArea()), Text({3, 1, 11, 5}));
    canvas.ForgetChanges();
    EXPECT_TRUE(IsEmpty(canvas.ChangedArea()));
    // The area starts over from this pixel. Had the old one survived, the result would stretch
    // back to (3, 1).
    canvas.SetPixel(20, 30, clRed);
    EXPECT_EQ(Text(canvas.ChangedArea()), Text({20, 30, 21, 31}));
}

// Held reports come once, at the last release of nested holds, as one
// rectangle; ChangedArea follows every call all the while.
TEST(ChangedArea, HeldReportsComeOnceAtTheLastRelease) {
    TBitmap bitmap(bitmapWidth, bitmapHeight);
    TCanvas& canvas = bitmap.Canvas();
    TReports reports;
    Watch(canvas, reports);
    {
        const THeldChanges outer(canvas);
        canvas.SetPixel(3, 4, clRed);
        {
            const THeldChanges inner(canvas);
            canvas.SetPixel(10, 1, clRed);
        }
        canvas.SetPixel(-3, 4, clRed);
        EXPECT_EQ(Text(canvas.ChangedArea()), Text({3, 1, 11, 5}));
        EXPECT_EQ(reports.Calls, 0);
    }
    EXPECT_EQ(reports.Calls, 1);
    EXPECT_EQ(Text(reports.Area), Text({3, 1, 11, 5}));
    {
        const THeldChanges nothing(canvas);
        canvas.SetPixel(-3, 4, clRed);
    }
    EXPECT_EQ(reports.Calls, 1) << "nothing drawn, nothing told";
    canvas.SetPixel(20, 30, clRed);
    EXPECT_EQ(reports.Calls, 2) << "reports come at once again";
}

}  // namespace
