// A straight line's arrowheads: the pixels a head paints at a few widths and
// directions, where the line stops, lines too short for their heads, and
// that the heads are part of the line for its reach, choosing, moving,
// restyling and undo.
#include "EditorTest.h"

#include "core/Arrowhead.h"
#include "core/EditHistory.h"
#include "core/ShapeCopy.h"
#include "core/StyleBoxes.h"

#include <cmath>
#include <memory>

namespace {

constexpr int across = 60, down = 40;

// The line drawn alone on a fresh white image, in black.
std::string LinePicture(TPoint from, TPoint to, std::int32_t width, TLineHeads heads, int columns,
                        int rows) {
    TImage image(across, down);
    Trovna_ciara line(kindLine, from.X, from.Y, width, clBlack, image, heads);
    line.Draw(from.X, from.Y, to.X, to.Y);
    return PixelPicture(image.Canvas(), 0, 0, columns, rows);
}

// The same line drawn plainly, as the canvas draws it.
std::string PlainPicture(TPoint from, TPoint to, std::int32_t width, int columns, int rows) {
    TImage image(across, down);
    TCanvas& canvas = image.Canvas();
    canvas.Pen.Width = width;
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);
    return PixelPicture(canvas, 0, 0, columns, rows);
}

}  // namespace

// A thin line's head is 10 pixels long and 5 to each side; the line stops
// at its base, and its point is the line's end, painted (a plain thin line
// leaves its end pixel out). A head along an axis is symmetric about it but
// for the rasterizer's own rule at the edges.
TEST(ArrowheadPixels, ThinLinesEndAtTheHeadsPoint) {
    EXPECT_EQ(LinePicture({2, 6}, {20, 6}, 1, TLineHeads::End, 23, 13),
              Rows({".......................", "..........##...........", "..........####.........",
                    "..........######.......", "..........########.....", "..........##########...",
                    "..###################..", "..........#########....", "..........#######......",
                    "..........#####........", "..........###..........", "..........#............",
                    "......................."}));
    EXPECT_EQ(LinePicture({2, 6}, {20, 6}, 1, TLineHeads::Start, 23, 13),
              Rows({".......................", "...........##..........", ".........####..........",
                    ".......######..........", ".....########..........", "...##########..........",
                    "..##################...", "....#########..........", "......#######..........",
                    "........#####..........", "..........###..........", "............#..........",
                    "......................."}));
    EXPECT_EQ(LinePicture({3, 3}, {20, 14}, 1, TLineHeads::End, 23, 16),
              Rows({".......................", ".......................", ".......................",
                    "...#...................", "....##........#........", "......#......###.......",
                    ".......##....###.......", ".........#..#####......", "..........#######......",
                    "...........#######.....", "...........########....", "..........#########....",
                    "..........##########...", ".........###########...", "...............######..",
                    "......................."}));
}

// Width 3: each head 8 pixels to a side and 16 long, the line between the
// two bases as wide as its pen.
TEST(ArrowheadPixels, AWiderLineHasLargerHeadsAndItsBodyBetweenThem) {
    EXPECT_EQ(LinePicture({10, 2}, {10, 36}, 3, TLineHeads::Both, 21, 38),
              Rows({".....................", ".....................", "..........#..........",
                    ".........##..........", ".........###.........", "........####.........",
                    "........#####........", ".......######........", ".......#######.......",
                    "......########.......", "......#########......", ".....##########......",
                    ".....###########.....", "....############.....", "....#############....",
                    "...##############....", "...###############...", "..################...",
                    "..#################..", ".........###.........", "..#################..",
                    "..################...", "...###############...", "...##############....",
                    "....#############....", "....############.....", ".....###########.....",
                    ".....##########......", "......#########......", "......########.......",
                    ".......#######.......", ".......######........", "........#####........",
                    "........####.........", ".........###.........", ".........##..........",
                    "..........#..........", "....................."}));
}

// A line shorter than its heads draws them whole, pointing its way from its
// end, with no body (it would lie inside them); a line of no length points
// nowhere and draws what a plain one does: nothing. Without heads a line is
// the canvas's own line, pixel for pixel.
TEST(ArrowheadPixels, ShortLinesAndLinesWithoutHeads) {
    EXPECT_EQ(LinePicture({12, 8}, {16, 8}, 1, TLineHeads::End, 20, 15),
              Rows({"....................", "....................", "....................",
                    "......##............", "......####..........", "......######........",
                    "......########......", "......##########....", "......###########...",
                    "......#########.....", "......#######.......", "......#####.........",
                    "......###...........", "......#.............", "...................."}));
    const std::string blank = PlainPicture({5, 5}, {5, 5}, 3, 12, 12);
    for (TLineHeads heads : {TLineHeads::End, TLineHeads::Start, TLineHeads::Both})
        EXPECT_EQ(LinePicture({5, 5}, {5, 5}, 3, heads, 12, 12), blank) << int(heads);
    struct Plain {
        TPoint from, to;
        std::int32_t width;
    };
    for (const Plain& line : {Plain{{3, 4}, {50, 30}, 1}, Plain{{40, 2}, {8, 33}, 6},
                              Plain{{5, 20}, {55, 20}, 13}, Plain{{9, 9}, {9, 9}, 1}}) {
        EXPECT_EQ(LinePicture(line.from, line.to, line.width, TLineHeads::None, across, down),
                  PlainPicture(line.from, line.to, line.width, across, down))
            << line.width;
    }
}

// Every pixel a line with heads paints lies within its reach, whatever its
// direction and width, short lines with heads past their start included;
// the pixel of each end with a head is painted.
TEST(ArrowheadPixels, TheReachHoldsEveryPixelOfTheHeads) {
    constexpr int side = 440, middle = 220;
    for (std::int32_t width : {0, 1, 2, 5, 17, 52}) {
        for (int degrees = 0; degrees < 360; degrees += 23) {
            for (double length : {3.0, 40.0, 150.0}) {
                const double angle = degrees * 3.14159265358979 / 180;
                const TPoint end{middle + std::int32_t(std::lround(length * std::cos(angle))),
                                 middle + std::int32_t(std::lround(length * std::sin(angle)))};
                for (TLineHeads heads : {TLineHeads::End, TLineHeads::Start, TLineHeads::Both}) {
                    TImage image(side, side);
                    ASSERT_EQ(image.Canvas().GetPixel(0, 0), clWhite);
                    Trovna_ciara line(kindLine, middle, middle, width, clBlack, image, heads);
                    line.X2 = end.X;
                    line.Y2 = end.Y;
                    line.Draw(middle, middle, end.X, end.Y);
                    SCOPED_TRACE(testing::Message() << "width " << width << ", to " << end.X << ","
                                                    << end.Y << ", heads " << int(heads));
                    const TReach reach = ShapeReach(line);
                    const TCanvas& canvas = image.Canvas();
                    const std::uint32_t white = image.Picture().ScanLine(0)[0];
                    for (int y = 0; y < side; ++y) {
                        const std::uint32_t* row = image.Picture().ScanLine(y);
                        for (int x = 0; x < side; ++x) {
                            if (row[x] != white) {
                                ASSERT_TRUE(reach.Contains(x, y)) << x << "," << y;
                            }
                        }
                    }
                    if (heads != TLineHeads::Start) {
                        EXPECT_EQ(canvas.GetPixel(end.X, end.Y), clBlack);
                    }
                    if (heads != TLineHeads::End) {
                        EXPECT_EQ(canvas.GetPixel(middle, middle), clBlack);
                    }
                }
            }
        }
    }
}

namespace {

class ArrowEditorTest : public EditorTest {
protected:
    ArrowEditorTest() { editor.SetPenWidth(1); }

    // A line of the next lines' settings, from (100, 100) to (200, 100),
    // chosen with the object tool.
    Trovna_ciara& DrawAndChooseLine() {
        ChooseTool(kindLine);
        Drag({100, 100}, {{150, 100}}, {200, 100});
        ChooseTool(toolObject);
        editor.ChooseObject(std::int32_t(editor.Shapes.size()) - 1);
        return CurrentAs<Trovna_ciara>();
    }

    TStyleBoxes boxes{editor};
};

}  // namespace

// The choice of heads sets the next lines' while nothing is chosen, a chosen
// line's as one step of the history, and nothing while another object is
// chosen, which shows no heads at all.
TEST_F(ArrowEditorTest, TheChoiceSetsTheNextLinesOrTheChosenLine) {
    EXPECT_EQ(boxes.ShownHeads(), TLineHeads::None) << "at start";
    EXPECT_EQ(boxes.PickHeads(TLineHeads::End), TLineHeads::End);
    Trovna_ciara& line = DrawAndChooseLine();
    EXPECT_EQ(line.Heads, TLineHeads::End);
    EXPECT_EQ(Canvas().GetPixel(200, 100), clBlack) << "the head's point";
    const std::size_t steps = editor.History().Position();
    EXPECT_EQ(boxes.PickHeads(TLineHeads::Start), TLineHeads::Start);
    EXPECT_EQ(line.Heads, TLineHeads::Start);
    EXPECT_EQ(editor.History().Position(), steps + 1);
    EXPECT_EQ(editor.LineHeads, TLineHeads::End) << "the next lines keep theirs";
    EXPECT_EQ(Canvas().GetPixel(200, 100), clWhite) << "the end lost its head";
    EXPECT_EQ(Canvas().GetPixel(100, 100), clBlack) << "the start has one";

    ChooseTool(kindRectangle);
    Drag({300, 50}, {}, {340, 90});
    ChooseTool(toolObject);
    editor.ChooseObject(std::int32_t(editor.Shapes.size()) - 1);
    const std::size_t withBox = editor.History().Position();
    EXPECT_EQ(boxes.ShownHeads(), std::nullopt);
    EXPECT_EQ(boxes.PickHeads(TLineHeads::Both), std::nullopt);
    EXPECT_EQ(editor.History().Position(), withBox);
    EXPECT_EQ(StyleOf(Current()).Heads, TLineHeads::None);
    EXPECT_EQ(editor.LineHeads, TLineHeads::End);
}

// A press on a head, off the line's own pixels, chooses the line; the same
// press near a plain line finds nothing.
TEST_F(ArrowEditorTest, APressOnAHeadChoosesTheLine) {
    Trovna_ciara& line = DrawAndChooseLine();
    EXPECT_EQ(editor.ObjectAt(193, 103, 0), -1);
    boxes.PickHeads(TLineHeads::End);
    EXPECT_EQ(editor.ObjectAt(193, 103, 0), 0);
    EXPECT_EQ(line.Heads, TLineHeads::End);
    const TReach box = editor.ChosenBox();
    EXPECT_EQ(box.Right, 201) << "the mark holds the head's point";
    EXPECT_EQ(box.Top, 95);
    EXPECT_EQ(box.Bottom, 106);
}

// Moving, restyling, restacking and resizing a line with heads (its end
// dragged back past its start, so the heads turn round), undone and redone,
// paints each step as a repaint of the whole drawing does, and the heads
// stay the line's through all of it.
TEST(ArrowRepaint, ChangesToALineWithHeadsShowAsAFullRepaint) {
    TRepaintTwin twin(680, 320, {});
    const auto check = [&twin](const char* step) { EXPECT_EQ(twin.Difference(), "") << step; };
    twin.Both([](Tmavelo& editor, TSharedState&) {
        editor.SetPenWidth(3);
        editor.LineHeads = TLineHeads::Both;
        editor.SelectTool(kindRectangle);
        editor.MouseDown(120, 60, ssLeft);
        editor.MouseUp(260, 200);
        editor.SelectTool(kindLine);
        editor.MouseDown(100, 100, ssLeft);
        editor.MouseMove(160, 140, ssLeft);
        editor.MouseUp(300, 150);
        editor.SelectTool(toolObject);
        editor.ChooseObject(1);
    });
    check("drawn");
    const std::pair<const char*, void (*)(Tmavelo&)> steps[] = {
        {"heads", [](Tmavelo& e) { e.SetChosenLineHeads(TLineHeads::End); }},
        {"moved", [](Tmavelo& e) { e.MoveChosenObject(-40, 25); }},
        {"wider", [](Tmavelo& e) { e.SetChosenPenWidth(9); }},
        {"below", [](Tmavelo& e) { e.RestackChosenObject(-1); }},
        {"resized", [](Tmavelo& e) { e.ResizeChosenObject(-250, 60); }},
        {"undo", [](Tmavelo& e) { e.Undo(); }},
        {"redo", [](Tmavelo& e) { e.Redo(); }},
        {"undo", [](Tmavelo& e) { e.Undo(); }},
        {"undo", [](Tmavelo& e) { e.Undo(); }},
        {"undo", [](Tmavelo& e) { e.Undo(); }},
        {"undo", [](Tmavelo& e) { e.Undo(); }},
        {"redo", [](Tmavelo& e) { e.Redo(); }},
    };
    for (const auto& [name, step] : steps) {
        // clang 14 cannot capture a structured binding in a lambda.
        const auto& act = step;
        twin.Both([&act](Tmavelo& editor, TSharedState&) { act(editor); });
        check(name);
    }
    const auto* line = ShapeAs<Trovna_ciara>(twin.Editor().Shapes[1].get());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Heads, TLineHeads::End);
    EXPECT_EQ(line->X2, 260);
    EXPECT_EQ(line->PenWidth, 3);
}

// A copy of a line with heads has them: duplicated, it shows as a full
// repaint shows it, and a paste steps aside from a line like it only when
// the heads are alike too.
TEST_F(ArrowEditorTest, ACopyOfALineKeepsItsHeads) {
    boxes.PickHeads(TLineHeads::Start);
    DrawAndChooseLine();
    editor.DuplicateChosenObject();
    ASSERT_EQ(editor.Shapes.size(), 2u);
    const auto* copy = ShapeAs<Trovna_ciara>(editor.Shapes[1].get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Heads, TLineHeads::Start);
    const std::int32_t step = Tmavelo::pasteStep;
    EXPECT_EQ(Canvas().GetPixel(100 + step, 100 + step), clBlack) << "the copy's head's point";

    TShapeList pasted;
    pasted.push_back(CopyShape(*editor.Shapes[0], image));
    ShapeAs<Trovna_ciara>(pasted.back().get())->Heads = TLineHeads::End;
    editor.PasteObjects(std::move(pasted));
    ASSERT_EQ(editor.Shapes.size(), 3u);
    EXPECT_EQ(editor.Shapes[2]->X1, 100) << "no line like it lies there: its heads differ";
    EXPECT_EQ(StyleOf(*editor.Shapes[2]).Heads, TLineHeads::End);
}
