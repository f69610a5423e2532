// The clip rect: within it every drawing call paints exactly what it paints
// on the whole bitmap, outside it no pixel changes, and the changed area is
// the call's own, clipped to it. Each case draws once on the whole bitmap and
// once clipped, from the same start.

#include "PixelPicture.h"
#include "RandomCalls.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int bitmapWidth = 40;
constexpr int bitmapHeight = 30;

// Pen black, brush red, font blue; the rest is the picture drawn over and
// the blits' source.
const PixelLegend legend{{clSilver, ':'}, {clRed, 'r'},    {clBlue, 'b'},
                         {clLime, 'l'},   {clYellow, 'y'}, {clAqua, 'a'}};

std::string Text(const TRect& rect) {
    std::ostringstream text;
    text << "[" << rect.Left << ", " << rect.Top << ", " << rect.Right << ", " << rect.Bottom
         << ")";
    return text.str();
}

bool Inside(const TRect& rect, int x, int y) {
    return x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom;
}

// What the shapes are drawn over: silver with a yellow and a lime block, so
// a clear brush, a transparent blit and a copy of the canvas itself show
// something of it.
void PaintBackground(TBitmap& bitmap) {
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush.SetColor(clSilver);
    canvas.FillRect({0, 0, bitmap.Width(), bitmap.Height()});
    canvas.Brush.SetColor(clYellow);
    canvas.FillRect({24, 2, 36, 10});
    canvas.Brush.SetColor(clLime);
    canvas.FillRect({3, 18, 9, 27});
    canvas.ForgetChanges();
}

// The blits' source, 12 x 9: white (the transparent colour) around an aqua
// frame with a black cross.
void PaintSource(TBitmap& source) {
    source.SetSize(12, 9);
    TCanvas& canvas = source.Canvas();
    canvas.Brush.SetColor(clAqua);
    canvas.FillRect({2, 1, 11, 8});
    canvas.Brush.SetColor(clWhite);
    canvas.FillRect({4, 3, 9, 6});
    canvas.MoveTo(0, 0);
    canvas.LineTo(12, 9);
    canvas.MoveTo(11, 0);
    canvas.LineTo(-1, 9);
}

// Every report a canvas makes.
std::vector<TRect>& Watch(TCanvas& canvas, std::vector<TRect>& reports) {
    canvas.SetOnChange([&reports](const TRect& area) { reports.push_back(area); });
    return reports;
}

// The reports of the whole bitmap's calls, each clipped: what the clipped
// calls report, a call whose area misses the clip reporting nothing.
std::vector<TRect> ClippedReports(const std::vector<TRect>& whole, const TRect& clip) {
    std::vector<TRect> clipped;
    for (const TRect& area : whole) {
        const TRect part = Intersection(area, clip);
        if (!IsEmpty(part)) clipped.push_back(part);
    }
    return clipped;
}

std::string Texts(const std::vector<TRect>& areas) {
    std::string text;
    for (const TRect& area : areas) text += Text(area) + " ";
    return text;
}

struct TClipCase {
    const char* Name;
    TRect Clip;
};

const TClipCase clipCases[] = {
    {"inside", {8, 6, 30, 22}},
    {"across the top left corner", {-5, -5, 12, 10}},
    {"across the right and bottom edges", {25, 18, 60, 50}},
    {"one pixel", {13, 9, 14, 10}},
    {"one row", {-10, 12, 50, 13}},
    {"one column", {31, -4, 32, 40}},
    {"empty", {10, 10, 10, 20}},
    {"reversed", {30, 20, 10, 5}},
    {"right of the bitmap", {bitmapWidth, 0, 80, bitmapHeight}},
    {"above and left of the bitmap", {-20, -20, 0, 0}},
    {"the whole bitmap", {0, 0, bitmapWidth, bitmapHeight}},
    {"everything", {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}},
};

// One drawing: a name, the pen and brush it is drawn with, and the calls.
struct TDrawing {
    std::string Name;
    int PenWidth = 1;
    bool Filled = false;
    std::function<void(TCanvas&)> Draw;
};

void Prepare(TCanvas& canvas, const TDrawing& drawing) {
    canvas.Pen.Width = drawing.PenWidth;
    canvas.Pen.Color = clBlack;
    if (drawing.Filled)
        canvas.Brush.SetColor(clRed);
    else
        canvas.Brush.SetStyle(bsClear);
    canvas.Font.Color = clBlue;
    canvas.Font.Height = -14;
}

// The drawing's calls with each of the pens and, where a brush shows, with
// it solid and clear.
void AddVariants(std::vector<TDrawing>& drawings, const std::string& name,
                 std::initializer_list<int> pens, bool brushShows,
                 const std::function<void(TCanvas&)>& draw) {
    for (int pen : pens) {
        for (bool filled : {false, true}) {
            if (filled && !brushShows) continue;
            drawings.push_back({name + ", pen " + std::to_string(pen) + (filled ? ", filled" : ""),
                                pen, filled, draw});
        }
    }
}

void PolyLine(TCanvas& canvas, std::initializer_list<TPoint> points) {
    canvas.MoveTo(points.begin()->X, points.begin()->Y);
    for (const TPoint& point : points) canvas.LineTo(point.X, point.Y);
}

// A comb of 40 slanted teeth across the whole bitmap and beyond: many edges
// cross every row.
std::vector<TPoint> Comb() {
    std::vector<TPoint> points;
    for (int i = 0; i < 40; ++i) {
        points.push_back({-20 + 2 * i, 2});
        points.push_back({-19 + 2 * i, 27});
    }
    points.push_back({60, 35});
    points.push_back({-20, 35});
    return points;
}

std::vector<TDrawing> Drawings(TBitmap& source) {
    std::vector<TDrawing> drawings;
    AddVariants(drawings, "lines in every direction", {1, 2, 5, 52}, false, [](TCanvas& c) {
        PolyLine(c, {{-5, 3}, {45, 27}, {20, -10}, {2, 35}, {38, 1}, {38, 29}, {-3, 14}, {20, 15}});
    });
    AddVariants(drawings, "short lines", {1, 2, 5}, false, [](TCanvas& c) {
        PolyLine(c, {{12, 10}, {20, 14}, {15, 20}, {12, 10}, {13, 9}, {26, 9}, {26, 21}});
    });
    AddVariants(drawings, "lines with far ends", {1, 3}, false, [](TCanvas& c) {
        c.MoveTo(20 - 1000000000, 15 - 700000000);
        c.LineTo(20 + 1000000000, 15 + 700000000);
        c.MoveTo(INT32_MIN, 12);
        c.LineTo(INT32_MAX, 13);
        c.MoveTo(7, INT32_MAX);
        c.LineTo(33, INT32_MIN);
        c.MoveTo(-100000, 2);  // long enough to be walked step by step
        c.LineTo(100000, 28);
    });
    AddVariants(drawings, "rectangles", {1, 2, 5, 52}, true, [](TCanvas& c) {
        c.Rectangle(4, 3, 33, 25);
        c.Rectangle(-10, 12, 25, 60);
        c.Rectangle(30, 14, 31, 15);
    });
    AddVariants(drawings, "ellipses", {1, 2, 5, 52}, true, [](TCanvas& c) {
        c.Ellipse(3, 2, 36, 27);
        c.Ellipse(20, -30, 70, 20);
        c.Ellipse(9, 20, 13, 22);
    });
    // Semi-axes far beyond what the bitmap shows; its top runs across it.
    AddVariants(drawings, "a huge ellipse", {1, 4}, true,
                [](TCanvas& c) { c.Ellipse(-99980, 5, 100020, 200005); });
    AddVariants(drawings, "a star, even-odd", {1, 3, 52}, true, [](TCanvas& c) {
        const TPoint star[] = {{20, 1}, {31, 28}, {3, 10}, {37, 10}, {9, 28}};
        c.Polygon(star);
    });
    AddVariants(drawings, "a comb of many corners", {1, 2}, true, [](TCanvas& c) {
        const std::vector<TPoint> comb = Comb();
        c.Polygon(comb);
    });
    AddVariants(drawings, "polygons far out and of one point", {1, 5}, true, [](TCanvas& c) {
        const TPoint far[] = {{-2000000000, -5}, {2000000000, 40}, {17, 2000000000}};
        c.Polygon(far);
        const TPoint dot[] = {{14, 9}, {14, 9}};
        c.Polygon(dot);
    });
    AddVariants(drawings, "texts", {1}, true, [](TCanvas& c) {
        c.TextOut(2, 4, "ŽÁČ_gy");
        c.TextOut(20, 14, "Wij");
        c.TextOut(26, -6, "Ñ");
    });
    drawings.push_back({"fills", 1, true, [](TCanvas& c) {
                            c.FillRect({5, 4, 30, 26});
                            c.FillRect({INT32_MIN, 10, INT32_MAX, 12});
                        }});
    drawings.push_back({"pixels", 1, true, [](TCanvas& c) {
                            for (int i = -2; i < 34; ++i) c.SetPixel(i + 4, i, clBlue);
                        }});
    for (const bool transparent : {false, true}) {
        drawings.push_back({transparent ? "transparent blits" : "blits", 1, true,
                            [&source, transparent](TCanvas& c) {
                                source.Transparent = transparent;
                                c.Draw(-3, 5, source);
                                c.Draw(30, 22, source);
                                c.Draw(14, 10, source);
                            }});
    }
    drawings.push_back({"copies, stretched and shrunk", 1, true, [&source](TCanvas& c) {
                            c.CopyRect({2, 3, 37, 29}, source.Canvas(), {0, 0, 12, 9});
                            c.CopyRect({20, 2, 26, 6}, source.Canvas(), {0, 0, 12, 9});
                            c.CopyRect({1, 1, 19, 28}, source.Canvas(), {-3, -2, 8, 15});
                        }});
    // One copy each: a second would read what the first left, which outside
    // the clip is not what it leaves on the whole bitmap.
    drawings.push_back({"a copy of the canvas itself, shrunk", 1, true, [](TCanvas& c) {
                            c.CopyRect({5, 5, 35, 25}, c, {0, 0, bitmapWidth, bitmapHeight});
                        }});
    drawings.push_back({"a copy of the canvas itself, stretched", 1, true,
                        [](TCanvas& c) { c.CopyRect({-7, 9, 50, 19}, c, {20, 0, 40, 8}); }});
    return drawings;
}

}  // namespace

TEST(ClipRect, PaintsExactlyTheWholeBitmapsPixelsInsideAndNothingOutside) {
    TBitmap source;
    PaintSource(source);
    for (const TDrawing& drawing : Drawings(source)) {
        TBitmap whole(bitmapWidth, bitmapHeight);
        PaintBackground(whole);
        Prepare(whole.Canvas(), drawing);
        std::vector<TRect> wholeReports;
        Watch(whole.Canvas(), wholeReports);
        drawing.Draw(whole.Canvas());
        for (const TClipCase& clip : clipCases) {
            TBitmap clipped(bitmapWidth, bitmapHeight);
            TBitmap expected(bitmapWidth, bitmapHeight);
            PaintBackground(clipped);
            PaintBackground(expected);
            for (int y = 0; y < bitmapHeight; ++y) {
                for (int x = 0; x < bitmapWidth; ++x) {
                    if (Inside(clip.Clip, x, y)) expected.ScanLine(y)[x] = whole.ScanLine(y)[x];
                }
            }
            TCanvas& canvas = clipped.Canvas();
            Prepare(canvas, drawing);
            std::vector<TRect> reports;
            Watch(canvas, reports);
            canvas.SetClipRect(clip.Clip);
            drawing.Draw(canvas);
            const std::string what = drawing.Name + ", clipped " + clip.Name;
            EXPECT_EQ(PixelPicture(canvas, 0, 0, bitmapWidth, bitmapHeight, legend),
                      PixelPicture(expected.Canvas(), 0, 0, bitmapWidth, bitmapHeight, legend))
                << what;
            EXPECT_EQ(canvas.PenPos(), whole.Canvas().PenPos()) << what;
            const TRect bitmapClip = Intersection(clip.Clip, {0, 0, bitmapWidth, bitmapHeight});
            EXPECT_EQ(Texts(reports), Texts(ClippedReports(wholeReports, bitmapClip))) << what;
        }
    }
}

namespace {

// Noise with a white block, for the blits and copies to read.
void MakeSource(TRandomCalls& calls, TBitmap& source) {
    source.SetSize(calls.Pick(1, 30), calls.Pick(1, 25));
    calls.Noise(source);
    source.Canvas().Brush.SetColor(clWhite);
    source.Canvas().FillRect({calls.Pick(0, 10), calls.Pick(0, 10), 20, 15});
}

// Mostly a small area anywhere about the bitmap, now and then a large one;
// at times empty or reversed.
TRect RandomClip(std::uint32_t seed, int width, int height) {
    TRandomCalls random(~seed, width, height);
    const int left = random.Pick(-20, width + 5), top = random.Pick(-20, height + 5);
    const bool small = random.Pick(0, 3) > 0;
    return {left, top, left + random.Pick(-2, small ? 12 : 90),
            top + random.Pick(-2, small ? 10 : 70)};
}

}  // namespace

TEST(ClipRect, RandomCallsPaintTheWholeBitmapsPixelsInsideAndNothingOutside) {
    constexpr int width = 64, height = 48;
    TBitmap whole(width, height), clipped(width, height), before(width, height);
    TBitmap wholeSource, clippedSource;
    std::vector<TRect> wholeReports, reports;
    Watch(whole.Canvas(), wholeReports);
    Watch(clipped.Canvas(), reports);
    for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
        // Two generators of the same seed make the same calls on both bitmaps.
        TRandomCalls calls(seed, width, height), sameCalls(seed, width, height);
        calls.Noise(whole);
        sameCalls.Noise(clipped);
        before.Canvas().Draw(0, 0, clipped);
        MakeSource(calls, wholeSource);
        MakeSource(sameCalls, clippedSource);
        calls.Settings(whole.Canvas());
        const std::string settings = sameCalls.Settings(clipped.Canvas());
        const TRect clip = RandomClip(seed, width, height);
        clipped.Canvas().SetClipRect(clip);
        wholeReports.clear();
        reports.clear();
        const std::string call = calls.Call(whole.Canvas(), wholeSource);
        sameCalls.Call(clipped.Canvas(), clippedSource);
        const std::string what =
            "seed " + std::to_string(seed) + ": " + call + ", " + settings + ", clip " + Text(clip);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const TBitmap& expected = Inside(clip, x, y) ? whole : before;
                ASSERT_EQ(clipped.ScanLine(y)[x], expected.ScanLine(y)[x])
                    << what << " at " << Where(x, y);
            }
        }
        ASSERT_EQ(Texts(reports),
                  Texts(ClippedReports(wholeReports, Intersection(clip, {0, 0, width, height}))))
            << what;
    }
}

// The rule as a picture: a filled box and a line reaching into a clip of 5 x 4
// paint there as on the whole bitmap; outside it, and where they do not
// reach, the silver stays.
TEST(ClipRect, LeavesEveryPixelOutsideAsItWas) {
    TBitmap bitmap(10, 7);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush.SetColor(clSilver);
    canvas.FillRect({0, 0, 10, 7});
    canvas.SetClipRect({2, 1, 7, 5});
    canvas.Brush.SetColor(clRed);
    canvas.Rectangle(-3, 2, 5, 12);
    canvas.MoveTo(0, 0);
    canvas.LineTo(9, 9);
    EXPECT_EQ(PixelPicture(canvas, 0, 0, 10, 7, legend),
              Rows({"::::::::::", "::::::::::", "::###:::::", "::r##:::::", "::rr#:::::",
                    "::::::::::", "::::::::::"}));
}

TEST(ClipRect, IsTheBitmapUnlessSetAndLiesWithinIt) {
    TBitmap bitmap(40, 30);
    TCanvas& canvas = bitmap.Canvas();
    EXPECT_EQ(Text(canvas.ClipRect()), Text({0, 0, 40, 30}));
    const struct {
        TRect Set;
        TRect InForce;
    } cases[] = {
        {{5, 6, 20, 25}, {5, 6, 20, 25}},
        {{-5, 3, 100, 8}, {0, 3, 40, 8}},
        {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, {0, 0, 40, 30}},
        {{50, 0, 60, 30}, {}},
        {{10, 10, 10, 20}, {}},
        {{30, 20, 10, 5}, {}},
    };
    for (const auto& c : cases) {
        canvas.SetClipRect(c.Set);
        EXPECT_EQ(Text(canvas.ClipRect()), Text(c.InForce)) << Text(c.Set);
    }
    canvas.SetClipRect({10, 5, 35, 25});
    bitmap.SetSize(20, 12);
    EXPECT_EQ(Text(canvas.ClipRect()), Text({10, 5, 20, 12}));
    bitmap.SetSize(50, 40);
    EXPECT_EQ(Text(canvas.ClipRect()), Text({10, 5, 35, 25}));
    canvas.ClearClipRect();
    EXPECT_EQ(Text(canvas.ClipRect()), Text({0, 0, 50, 40}));
}

// Reading is not drawing: a pixel outside the clip still reads as it is.
TEST(ClipRect, LeavesReadingAlone) {
    TBitmap bitmap(6, 4);
    TCanvas& canvas = bitmap.Canvas();
    canvas.SetPixel(5, 3, clRed);
    canvas.SetClipRect({0, 0, 2, 2});
    EXPECT_EQ(canvas.GetPixel(5, 3), clRed);
    canvas.SetPixel(5, 2, clRed);
    EXPECT_EQ(canvas.GetPixel(5, 2), clWhite);
    EXPECT_EQ(canvas.GetPixel(6, 2), clNone);
}

// The changed area is the call's own bounds clipped: a call wholly outside
// reports nothing and leaves ChangedArea as it was.
TEST(ClipRect, ClipsTheChangedArea) {
    TBitmap bitmap(48, 40);
    TCanvas& canvas = bitmap.Canvas();
    std::vector<TRect> reports;
    Watch(canvas, reports);
    canvas.SetClipRect({10, 8, 30, 20});
    canvas.Pen.Width = 5;
    canvas.MoveTo(0, 0);
    canvas.LineTo(40, 30);
    canvas.Rectangle(34, 24, 46, 38);
    canvas.SetPixel(9, 8, clRed);
    canvas.FillRect({0, 19, 48, 25});
    canvas.TextOut(12, 30, "Aj");
    canvas.Ellipse(25, 2, 35, 12);
    EXPECT_EQ(Texts(reports), Texts({{10, 8, 30, 20}, {10, 19, 30, 20}, {22, 8, 30, 15}}));
    EXPECT_EQ(Text(canvas.ChangedArea()), Text({10, 8, 30, 20}));
    canvas.ForgetChanges();
    canvas.SetClipRect({});
    canvas.FillRect({0, 0, 48, 40});
    EXPECT_TRUE(IsEmpty(canvas.ChangedArea()));
    EXPECT_EQ(reports.size(), 3u);
}
