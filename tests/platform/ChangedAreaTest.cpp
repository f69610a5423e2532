// The area every drawing call reports: it holds every pixel the call wrote,
// lies on the bitmap, and is the call's own bounds rather than the bitmap's.
// The random cases draw on a bitmap of noise, so every write shows, and
// compare it before and after.

#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Expected areas further down have this size worked into their numbers, such as the blit cut off
// at column 48, so changing it means recalculating them.
constexpr int bitmapWidth = 48;
constexpr int bitmapHeight = 40;

using TRandom = std::mt19937;

// Both ends are included. The numbers for a given seed depend on the standard library, as the
// standard fixes the output of mt19937 but not how the distribution uses it.
int Between(TRandom& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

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

// Mostly around the bitmap, partly or wholly off it; now and then anywhere.
class TRandomCalls {
public:
    // All random choices of one case come from this seed in the order they are made. Adding or
    // moving a Pick changes everything drawn after it for every seed.
    explicit TRandomCalls(std::uint32_t seed) : random_(seed) {}

    std::int32_t X() { return Coordinate(bitmapWidth); }
    std::int32_t Y() { return Coordinate(bitmapHeight); }
    int Pick(int low, int high) { return Between(random_, low, high); }
    // Red and green vary while blue is fixed, just as Noise varies two bytes of a pixel and fixes
    // the others, so that a drawn colour does not match the noise by chance.
    TColor Color() { return RGB(std::uint8_t(Pick(0, 255)), std::uint8_t(Pick(0, 255)), 0xA5); }

    void Noise(TBitmap& bitmap) {
        for (int y = 0; y < bitmap.Height(); ++y) {
            for (int x = 0; x < bitmap.Width(); ++x)
                bitmap.ScanLine(y)[x] =
                    0xFF000000u | (std::uint32_t(random_()) & 0xFFFF00u) | 0x11u;
        }
    }

    // Pens up to 52 wide, brushes solid or clear, fonts of all styles.
    std::string Settings(TCanvas& canvas) {
        // One pen in four may be up to 52 wide, the rest stay within 6, so that most strokes leave
        // part of the bitmap untouched.
        canvas.Pen.Width = Pick(0, 3) == 0 ? Pick(1, 52) : Pick(1, 6);
        canvas.Pen.Color = Color();
        if (Pick(0, 1) == 0) {
            canvas.Brush.SetColor(Color());
        } else {
            // A clear brush is also white, and FillRect paints with it whatever its style, so
            // fills show up in this branch too.
            canvas.Brush.SetStyle(bsClear);
        }
        // Both signs of Height are tried, the negative one four times out of five.
        canvas.Font.Height = Pick(0, 4) == 0 ? Pick(8, 40) : -Pick(6, 48);
        canvas.Font.Color = Color();
        canvas.Font.Bold = Pick(0, 1) == 1;
        canvas.Font.Italic = Pick(0, 1) == 1;
        canvas.Font.Underline = Pick(0, 2) == 0;
        canvas.Font.StrikeOut = Pick(0, 2) == 0;
        return "pen " + std::to_string(canvas.Pen.Width) +
               (canvas.Brush.Style() == bsSolid ? ", solid brush" : ", clear brush");
    }

private:
    std::int32_t Coordinate(int size) {
        // One coordinate in 25 can be anywhere in the 32-bit range. The others reach 70 pixels
        // past either edge, so many figures are cut off or miss the bitmap.
        if (Pick(0, 24) == 0) return std::uniform_int_distribution<std::int32_t>()(random_);
        return Pick(-70, size + 70);
    }

    TRandom random_;
};

std::string Where(std::int32_t x, std::int32_t y) {
    // Appended, not "(" + std::to_string(...): GCC 12 at -O3 warns falsely
    // (-Wrestrict) of a literal put in front of a temporary string.
    std::string where = "(";
    where += std::to_string(x) + ", " + std::to_string(y) + ")";
    return where;
}

// One random call of each kind; returns what it drew, for the message.
std::string RandomCall(TRandomCalls& calls, TCanvas& canvas, TBitmap& source) {
    // All four are drawn before the kind is chosen, even where a case uses just two, so every kind
    // starts from the same point in the random sequence.
    const std::int32_t x1 = calls.X(), y1 = calls.Y(), x2 = calls.X(), y2 = calls.Y();
    switch (calls.Pick(0, 9)) {
        case 0:
        case 1:
            canvas.MoveTo(x1, y1);
            canvas.LineTo(x2, y2);
            return "line " + Where(x1, y1) + " to " + Where(x2, y2);
        case 2:
            canvas.Rectangle(x1, y1, x2, y2);
            return "rectangle " + Where(x1, y1) + " " + Where(x2, y2);
        case 3:
            canvas.Ellipse(x1, y1, x1 + calls.Pick(-30, 30), y1 + calls.Pick(-30, 30));
            return "ellipse at " + Where(x1, y1);
        case 4: {
            std::vector<TPoint> points{{x1, y1}, {x2, y2}};
            // Picks of -1 and 0 add nothing, so a polygon has 2 to 6 points, and a third of them
            // have just the two.
            for (int i = calls.Pick(-1, 4); i > 0; --i) points.push_back({calls.X(), calls.Y()});
            canvas.Polygon(points);
            return "polygon of " + std::to_string(points.size()) + " from " + Where(x1, y1);
        }
        case 5:
            canvas.FillRect({x1, y1, x2, y2});
            return "fill " + Where(x1, y1) + " " + Where(x2, y2);
        case 6: {
            static constexpr std::array<const char*, 4> texts = {"Aj", "ŽÁČ_gy", "W", "iÍ|"};
            const char* text = texts[std::size_t(calls.Pick(0, 3))];
            // The remainder keeps the sign of x1, so even a coordinate from far away is folded
            // into -79 to 79, near enough for the text to show. Blits and pixels below do the same
            // with 90 and 60.
            canvas.TextOut(x1 % 80, y1 % 80, text);
            return std::string("text ") + text + " at " + Where(x1 % 80, y1 % 80);
        }
        case 7:
            source.Transparent = calls.Pick(0, 1) == 1;
            canvas.Draw(x1 % 90, y1 % 90, source);
            return std::string(source.Transparent ? "transparent " : "") + "blit at " +
                   Where(x1 % 90, y1 % 90);
        case 8: {
            // The corners are picked independently, so the source rectangle can be empty or
            // inverted, in which case nothing is drawn and no report is due.
            const TRect from{calls.Pick(-5, 20), calls.Pick(-5, 20), calls.Pick(-5, 30),
                             calls.Pick(-5, 30)};
            // One copy in three reads from the canvas it writes to, where source and destination
            // may overlap.
            const bool own = calls.Pick(0, 2) == 0;
            canvas.CopyRect({x1, y1, x2, y2}, own ? canvas : source.Canvas(), from);
            return std::string("copy") + (own ? " of its own" : "") + " to " + Where(x1, y1) + " " +
                   Where(x2, y2);
        }
        default:
            canvas.SetPixel(x1 % 60, y1 % 60, calls.Color());
            return "pixel " + Where(x1 % 60, y1 % 60);
    }
}

TEST(ChangedArea, HoldsEveryPixelEachRandomCallWrites) {
    TBitmap bitmap(bitmapWidth, bitmapHeight);
    TBitmap before(bitmapWidth, bitmapHeight);
    TBitmap source(23, 17);
    TCanvas& canvas = bitmap.Canvas();
    TReports reports;
    Watch(canvas, reports);
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        // Noise, source and settings are all made afresh from the seed, so a failing seed named in
        // the message does not depend on those before it.
        TRandomCalls calls(seed);
        calls.Noise(bitmap);
        calls.Noise(source);
        source.Canvas().Brush.SetColor(clWhite);
        source.Canvas().FillRect({calls.Pick(0, 10), calls.Pick(0, 10), 20, 15});
        const std::string settings = calls.Settings(canvas);
        // The copy must be taken after the noise and before the random call, as it is what
        // ChangedPixels compares with.
        before.Canvas().Draw(0, 0, bitmap);
        reports = {};
        // Clearing both the recorded report and the canvas's gathered area just before the call
        // makes them describe this one call, which the equality at the end of the loop needs.
        canvas.ForgetChanges();
        const std::string call = RandomCall(calls, canvas, source);
        const TRect changed = ChangedPixels(before, bitmap);
        const std::string what = "seed " + std::to_string(seed) + ": " + call + ", " + settings;
        ASSERT_LE(reports.Calls, 1) << what;
        // Without a report nothing may have changed, and the gathered area must be empty too. The
        // reverse is not asked: a reported area may be larger than the pixels that differ.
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

}  // namespace
