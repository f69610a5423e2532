// The pencil's ink: while the button is held it runs through the stroke's
// points and on to the pointer; the stroke ends where the hand lifts, and a
// click leaves a dot. Stored points between keep their spacing of more than
// 10 pixels.
#include "EditorTest.h"

#include <optional>
#include <vector>

namespace {

struct InkCase {
    const char* name;
    TPoint press;
    std::vector<TPoint> moves;
    std::optional<TPoint> release;  // none: the button is still held
    TPointList points;              // the stroke's stored points at the end
    std::vector<const char*> picture;
};

// The drawing's top-left 18 x 5 pixels after each gesture on a white image.
const InkCase inkCases[] = {
    {"held: the ink runs on to the pointer, whose own pixel is the next to come",
     {1, 1},
     {{3, 1}, {6, 3}},
     std::nullopt,
     {{1, 1}},
     {"..................", ".##...............", "...##.............", ".....#............",
      ".................."}},
    {"released: the release point ends the stroke",
     {1, 1},
     {{3, 1}, {6, 3}},
     TPoint{6, 3},
     {{1, 1}, {6, 3}},
     {"..................", ".##...............", "...##.............", ".....#............",
      ".................."}},
    {"released away from the last move: the ink goes to the release point alone",
     {1, 1},
     {{6, 3}},
     TPoint{6, 1},
     {{1, 1}, {6, 1}},
     {"..................", ".#####............", "..................", "..................",
      ".................."}},
    {"a click leaves one pixel",
     {2, 2},
     {},
     TPoint{2, 2},
     {{2, 2}},
     {"..................", "..................", "..#...............", "..................",
      ".................."}},
    {"a wobble back onto the press point leaves one pixel",
     {2, 2},
     {{3, 2}},
     TPoint{2, 2},
     {{2, 2}},
     {"..................", "..................", "..#...............", "..................",
      ".................."}},
    {"points more than 10 pixels apart are kept on the way",
     {0, 1},
     {{5, 1}, {11, 1}, {14, 1}},
     TPoint{16, 1},
     {{0, 1}, {11, 1}, {16, 1}},
     {"..................", "################..", "..................", "..................",
      ".................."}},
    {"held after a kept point: through it and on to the pointer",
     {0, 1},
     {{11, 1}, {13, 3}},
     std::nullopt,
     {{0, 1}, {11, 1}},
     {"..................", "############......", "............#.....", "..................",
      ".................."}},
};

class PencilTest : public EditorTest {};

TEST_F(PencilTest, InkFollowsTheHandAndEndsWhereItLifts) {
    for (const InkCase& c : inkCases) {
        SCOPED_TRACE(c.name);
        for (const bool keepPictures : {true, false}) {
            SCOPED_TRACE(keepPictures ? "kept pictures" : "full repaints");
            TTestEditor drawing(680, 320, {.KeepPictures = keepPictures});
            Tmavelo& pencil = drawing.editor;
            pencil.MouseDown(c.press.X, c.press.Y, ssLeft);
            for (const TPoint move : c.moves) pencil.MouseMove(move.X, move.Y, ssLeft);
            if (c.release) pencil.MouseUp(c.release->X, c.release->Y);
            ASSERT_EQ(pencil.Shapes.size(), 1U);
            EXPECT_EQ(pencil.Shapes[0]->Points, c.points);
            std::string want;
            for (const char* row : c.picture) want += std::string("\n") + row;
            EXPECT_EQ(PixelPicture(drawing.image.Canvas(), 0, 0, 18, 5), want);
            if (!c.release) continue;
            pencil.Redraw(pencil.Current);
            EXPECT_EQ(PixelPicture(drawing.image.Canvas(), 0, 0, 18, 5), want)
                << "a repaint shows the stroke as the release left it";
        }
    }
}

// A press that another tool or a second button ends before any move shows
// the dot a click leaves, as every repaint after it does.
TEST_F(PencilTest, APressEndedBeforeAnyMoveShowsItsDot) {
    struct Ending {
        const char* Name;
        void (*End)(Tmavelo&);
    } endings[] = {
        {"another tool", [](Tmavelo& e) { e.SelectTool(kindLine); }},
        {"a second button", [](Tmavelo& e) { e.MouseDown(9, 2, ssRight); }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.Name);
        editor.ReplaceDrawing({});
        ChooseTool(kindPencil);
        editor.MouseDown(3, 1, ssLeft);
        ending.End(editor);
        editor.EscapeKey();
        editor.MouseUp(9, 2);
        const std::string shown = Picture(0, 0, 6, 3);
        EXPECT_EQ(shown, "\n......\n...#..\n......");
        editor.Redraw(editor.Current);
        EXPECT_EQ(Picture(0, 0, 6, 3), shown);
    }
}

}  // namespace
