// The selection frame's dashes, its white repaint, and the copy of its inside.
#include "EditorTest.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

// Draws selection frames straight onto the fixture's image, or drives the editor with mouse
// gestures, and compares the resulting pixels with pictures written out as text rows. A frame
// drawn with erase off gives dashes; with erase on it whitens its outline. Copies are made through
// CopyArea or the command handler KopirovatClick and read back from the fixture's clipboard, whose
// assignment count tells whether a copy took place. A plain dash drawer, working edge by edge,
// supplies the expected picture for frames that reach too far off the image to be written out by
// hand.
constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
// The distance from lowest to highest is 4294967295, so a width taken between them in 32-bit
// arithmetic would overflow.
constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();

class SelectionTest : public EditorTest {
protected:
    // The frame lives just for this call and is not put in the editor's list, so undo and repaints
    // know nothing of it. The corner in from is where the dashes start; it need not be the top
    // left one.
    void DrawFrame(TPoint from, TPoint to, bool erase) {
        Tvyberobdl frame(kindSelection, from.X, from.Y, 1, clBlack, image);
        frame.Draw(from.X, from.Y, to.X, to.Y, erase);
    }

    // Every pixel of the top-left corner tells where it is, so a copy shows
    // where each of its pixels came from.
    void PaintCoordinates() {
        // The coordinates go unscaled into the red and green bytes, so they must stay below 256. A
        // range of 64 covers the copied area, which ends at (32, 21).
        for (std::uint8_t y = 0; y < 64; ++y) {
            for (std::uint8_t x = 0; x < 64; ++x) Canvas().SetPixel(x, y, RGB(x, y, 0));
        }
    }
};

TEST_F(SelectionTest, DashesAreAnchoredAtTheStartCorner) {
    // The top edge is 22 long: dashes at columns 10 to 14 and 20 to 24, then a last one cut short
    // at 30 and 31. Column 32 of that row belongs to the right edge, which starts there. The end
    // corner (32, 21) stays blank because LineTo leaves out its end point.
    DrawFrame({10, 10}, {32, 21}, false);
    EXPECT_EQ(Picture(9, 9, 25, 14), Rows({
                                         ".........................",
                                         ".#####.....#####.....###.",
                                         ".#.....................#.",
                                         ".#.....................#.",
                                         ".#.....................#.",
                                         ".#.....................#.",
                                         ".........................",
                                         ".........................",
                                         ".........................",
                                         ".........................",
                                         ".........................",
                                         ".#.....................#.",
                                         ".#####.....#####.....##..",
                                         ".........................",
                                     }));
}

TEST_F(SelectionTest, FrameDraggedBackwardsIsTheMirrorImage) {
    // The same corners swapped: dashes now run left and up from (32, 21), so the bottom edge
    // paints 32 to 28, 22 to 18 and then 12 and 11. The blank corner moves to (10, 10).
    DrawFrame({32, 21}, {10, 10}, false);
    EXPECT_EQ(Picture(9, 9, 25, 14), Rows({
                                         ".........................",
                                         "..##.....#####.....#####.",
                                         ".#.....................#.",
                                         ".........................",
                                         ".........................",
                                         ".........................",
                                         ".........................",
                                         ".........................",
                                         ".#.....................#.",
                                         ".#.....................#.",
                                         ".#.....................#.",
                                         ".#.....................#.",
                                         ".###.....#####.....#####.",
                                         ".........................",
                                     }));
}

TEST_F(SelectionTest, ShortEdgesEndInADashOrAGap) {
    // In both frames an edge shorter than 5 has no full piece and is drawn as one line to its end.
    // That is why the 4 high sides of the first frame are solid while its 7 wide edges stop after
    // one dash.
    DrawFrame({1, 1}, {8, 5}, false);   // 7 wide: a dash, the rest left blank
    DrawFrame({1, 8}, {5, 10}, false);  // 4 wide: one solid line
    EXPECT_EQ(Picture(0, 0, 10, 12), Rows({
                                         "..........",
                                         ".#####..#.",
                                         ".#......#.",
                                         ".#......#.",
                                         ".#......#.",
                                         ".#####....",
                                         "..........",
                                         "..........",
                                         ".#####....",
                                         ".#...#....",
                                         ".####.....",
                                         "..........",
                                     }));
}

// The dashed frame step by step, every dash of every edge, however far off
// the image: the picture a frame must give wherever it lies.
void EveryDashEdge(TCanvas& canvas, TPoint start, TPoint end) {
    // The differences are taken in 64 bits because two 32-bit coordinates can lie further apart
    // than 32 bits can hold.
    const std::int64_t dx = std::int64_t(end.X) - start.X;
    const std::int64_t dy = std::int64_t(end.Y) - start.Y;
    // An edge is horizontal or vertical, so one of the two differences is zero and the sum is its
    // length. Pieces are 5 long, and whatever is left over is handled after the loop.
    const std::int64_t pieces = (std::llabs(dx) + std::llabs(dy)) / 5;
    const int sx = dx > 0 ? 1 : -1;
    const int sy = dy > 0 ? 1 : -1;
    for (std::int64_t i = 1; i <= pieces; ++i) {
        // The coordinate that does not change is taken from the start, so the sign computed for a
        // zero difference has no effect.
        const auto x = std::int32_t(dx == 0 ? start.X : start.X + 5 * i * sx);
        const auto y = std::int32_t(dy == 0 ? start.Y : start.Y + 5 * i * sy);
        // Odd pieces are dashes and even ones are gaps, counted from the start corner, so every
        // edge opens with a dash.
        if (i % 2 == 1)
            canvas.LineTo(x, y);
        else
            canvas.MoveTo(x, y);
    }
    // The remainder takes the opposite kind to the last full piece. A length of 22 has 4 pieces,
    // the last a gap, so the final 2 pixels are drawn; a length of 7 has 1 piece, a dash, so the
    // final 2 stay blank.
    if (pieces % 2 == 1)
        canvas.MoveTo(end.X, end.Y);
    else
        canvas.LineTo(end.X, end.Y);
}

// Two paths run from a to b, one by way of each neighbouring corner. The pen has to go back to a
// before the second path, or the first dash would start from b.
void EveryDashFrame(TCanvas& canvas, TPoint a, TPoint b) {
    canvas.MoveTo(a.X, a.Y);
    EveryDashEdge(canvas, a, {b.X, a.Y});
    EveryDashEdge(canvas, {b.X, a.Y}, b);
    canvas.MoveTo(a.X, a.Y);
    EveryDashEdge(canvas, a, {a.X, b.Y});
    EveryDashEdge(canvas, {a.X, b.Y}, b);
}

TEST_F(SelectionTest, FrameReachingFarOffTheImageKeepsItsDashesAnchored) {
    // The first two frames enclose the whole image and must leave it blank. The third shows its
    // top edge from column 0: the dash from -3 covers columns 0 and 1, the gap 2 to 6, and the
    // next dash 7 to 11. A frame clipped to the image first would start its dashes in the wrong
    // place.
    const std::pair<TPoint, TPoint> frames[] = {
        {{-10007, -5003}, {10011, 5009}}, {{10011, 5009}, {-10007, -5003}}, {{-3, 7}, {2001, 300}},
        {{600, -2002}, {703, 2004}},      {{-12345, 319}, {12, -4321}},
    };
    for (const auto& [from, to] : frames) {
        SCOPED_TRACE(testing::Message()
                     << from.X << "," << from.Y << " to " << to.X << "," << to.Y);
        // The repaint removes the previous frame's dashes; the reference image is new each time
        // and holds one frame.
        editor.Redraw(-1);
        DrawFrame(from, to, false);
        TImage reference(image.Width(), image.Height());
        EveryDashFrame(reference.Canvas(), from, to);
        EXPECT_EQ(Picture(0, 0, 680, 320), PixelPicture(reference.Canvas(), 0, 0, 680, 320));
    }
}

TEST_F(SelectionTest, EraseDrawsNothingForAFlatFrame) {
    Canvas().Brush.SetColor(clRed);
    Canvas().Pen.Color = clRed;
    Tobdl box(kindRectangle, 0, 0, 1, clBlack, image, clBlack);
    box.Draw(0, 0, 20, 20);
    // One frame has no width and the other no height, and both lie on the black box, so any white
    // line they painted would show at the pixels read below.
    DrawFrame({5, 5}, {5, 15}, true);
    DrawFrame({5, 5}, {15, 5}, true);
    EXPECT_EQ(Canvas().GetPixel(5, 5), clBlack);
    EXPECT_EQ(Canvas().GetPixel(5, 10), clBlack);
}

TEST_F(SelectionTest, EraseWhitensTheOutlineAndKeepsTheInside) {
    // The filled rectangle has two uses: it leaves a red brush that an erase could wrongly fill
    // with, and it is the other shape that the copy command needs beside the frame.
    editor.Tool = kindRectangle;
    editor.SetFillColor(clRed);
    Drag({30, 30}, {}, {40, 40});
    editor.Tool = kindSelection;
    Drag({1, 1}, {{7, 6}}, {7, 6});
    // Undo and redo force the frame through a repaint, which draws it with erase on. The dashes
    // from the drag must be gone afterwards, and the red brush must not have filled the inside.
    editor.Undo();
    editor.Redo();
    EXPECT_EQ(Canvas().Brush.Color(), clRed) << "the rectangle left its brush solid red";
    EXPECT_EQ(Picture(0, 0, 9, 8), Rows({
                                       ".........",
                                       ".........",
                                       ".........",
                                       ".........",
                                       ".........",
                                       ".........",
                                       ".........",
                                       ".........",
                                   }));
    KopirovatClick(editor);
    ASSERT_TRUE(clipboard.HasPicture());
    EXPECT_EQ(PixelPicture(clipboard.Picture().Canvas(), 0, 0, 6, 5),
              Rows({"......", "......", "......", "......", "......"}));
}

TEST_F(SelectionTest, CopyStretchesTheInsideOfTheFrameOntoTheFramesSize) {
    PaintCoordinates();
    // The copy is as large as the frame, 32 - 10 by 21 - 10, but its content comes from inside the
    // outline, which is 2 smaller each way.
    editor.CopyArea(10, 10, 32, 21);
    ASSERT_TRUE(clipboard.HasPicture());
    const TBitmap& copy = clipboard.Picture();
    ASSERT_EQ(copy.Width(), 22);
    ASSERT_EQ(copy.Height(), 11);
    // The 20 x 9 inside, from (11, 11) to (30, 19), stretched: each copied
    // pixel takes the source pixel whose centre is nearest to its own.
    const auto source = [](int j, int sourceSize, int destSize) {
        // This is the quotient rounded up, minus 1, so a centre that falls exactly between two
        // source pixels takes the lower one. For j = 5, 11 * 20 / 44 is exactly 5 and gives pixel
        // 4; for j = 0, 20 / 44 rounds up to 1 and gives pixel 0.
        const int numerator = (2 * j + 1) * sourceSize;
        const int denominator = 2 * destSize;
        return numerator / denominator + (numerator % denominator != 0 ? 1 : 0) - 1;
    };
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 22; ++x) {
            const int sx = 11 + source(x, 20, 22);
            const int sy = 11 + source(y, 9, 11);
            EXPECT_EQ(copy.Canvas().GetPixel(x, y), RGB(std::uint8_t(sx), std::uint8_t(sy), 0))
                << x << ", " << y;
        }
    }
    // The corners are checked against plain numbers too, so that a mistake in the formula above
    // cannot hide one in the copy.
    EXPECT_EQ(copy.Canvas().GetPixel(0, 0), RGB(11, 11, 0));
    EXPECT_EQ(copy.Canvas().GetPixel(21, 10), RGB(30, 19, 0));
}

TEST_F(SelectionTest, CopyCommandNeedsAFrameAfterAnotherShapeAndTheSelectionTool) {
    editor.Tool = kindSelection;
    // The count is not reset between steps, so each check for 0 also covers the attempts before
    // it; this first one is made with no shapes at all.
    KopirovatClick(editor);
    Drag({10, 10}, {}, {30, 30});
    KopirovatClick(editor);
    EXPECT_EQ(clipboard.AssignCount(), 0) << "a frame that is the only shape";
    editor.Undo();
    editor.Tool = kindLine;
    Drag({1, 1}, {}, {5, 5});
    editor.Tool = kindSelection;
    Drag({10, 10}, {}, {30, 30});
    editor.Tool = kindRectangle;
    KopirovatClick(editor);
    EXPECT_EQ(clipboard.AssignCount(), 0) << "another tool chosen";
    Drag({40, 40}, {}, {50, 50});
    editor.Tool = kindSelection;
    KopirovatClick(editor);
    EXPECT_EQ(clipboard.AssignCount(), 0) << "the last shape is no frame";
    Drag({10, 10}, {}, {30, 30});
    KopirovatClick(editor);
    EXPECT_EQ(clipboard.AssignCount(), 1);
    EXPECT_EQ(clipboard.Picture().Width(), 20);
}

// What the user copied before, here or in another program, stays there.
TEST_F(SelectionTest, CopyOfAFlatFrameLeavesTheClipboardAlone) {
    editor.CopyArea(10, 10, 32, 21);
    editor.CopyArea(10, 10, 10, 21);
    editor.CopyArea(10, 21, 32, 21);
    // This frame is wider than 32 bits can hold and yet has no height, so it must be recognised as
    // flat despite its extreme width.
    editor.CopyArea(lowest, 5, highest, 5);
    EXPECT_EQ(clipboard.AssignCount(), 1);
    ASSERT_TRUE(clipboard.HasPicture());
    EXPECT_EQ(clipboard.Picture().Width(), 22);
    EXPECT_EQ(clipboard.Picture().Height(), 11);
}

TEST_F(SelectionTest, CopyReachingOffTheImageIsWhiteThere) {
    // With the image painted black, white pixels in the copy can come only from beyond its edges.
    editor.ClearArea(0, 0, image.Width(), image.Height(), clBlack);
    editor.CopyArea(660, 300, 700, 330);
    ASSERT_TRUE(clipboard.HasPicture());
    const TBitmap& copy = clipboard.Picture();
    ASSERT_EQ(copy.Width(), 40);
    ASSERT_EQ(copy.Height(), 30);
    // The inside starts at (661, 301); the image ends at column 679, row 319.
    EXPECT_EQ(copy.Canvas().GetPixel(0, 0), clBlack);
    // The 38 x 28 inside is stretched to 40 x 30, so copy pixel (17, 17) comes from (677, 317),
    // still on the image. Pixel (25, 5) comes from column 685 and (5, 25) from row 324, both past
    // the edge.
    EXPECT_EQ(copy.Canvas().GetPixel(17, 17), clBlack);
    EXPECT_EQ(copy.Canvas().GetPixel(25, 5), clWhite);
    EXPECT_EQ(copy.Canvas().GetPixel(5, 25), clWhite);
}

TEST_F(SelectionTest, AbsurdFrameIsCopiedScaledDownWhole) {
    struct Case {
        TPoint from, to;
    };
    // The second frame is over four billion wide and 3 high, so scaling it in proportion would
    // bring its height to 0; it must stay at least 1. The third fits 32 bits easily but has 400
    // million pixels. It has to stay last, because the check after the loop reads the clipboard it
    // leaves.
    const Case cases[] = {
        {{lowest, lowest}, {highest, highest}},
        {{lowest, 0}, {highest, 3}},
        {{0, 0}, {20000, 20000}},
    };
    for (const Case& c : cases) {
        editor.CopyArea(c.from.X, c.from.Y, c.to.X, c.to.Y);
        ASSERT_TRUE(clipboard.HasPicture());
        const TBitmap& copy = clipboard.Picture();
        EXPECT_LE(copy.Width(), 16384);
        EXPECT_LE(copy.Height(), 16384);
        // The area limit is stricter than the side limit for a square: 2 to the 24th pixels allow
        // 4096 a side, not 16384.
        EXPECT_LE(std::int64_t(copy.Width()) * copy.Height(), std::int64_t(1) << 24);
        EXPECT_GE(copy.Height(), 1);
    }
    EXPECT_EQ(clipboard.Picture().Width(), clipboard.Picture().Height()) << "square stays square";
}

}  // namespace
