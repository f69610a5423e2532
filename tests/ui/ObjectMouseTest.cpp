// The object tool with the mouse in the real window: a click chooses the
// object under the pointer and the box names it, a drag moves it, a wobble
// within the drag distance does not, and undo brings the screen back.
#include "ObjectToolWindowTest.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <string>
#include <vector>

namespace {

struct ClickCase {
    QPoint at;
    std::int32_t chosen;
    const char* boxShows;
    std::vector<bool> redButtons;  // up, down, delete: which can be used
};

// A click chooses the topmost object under the pointer; bare picture none.
// The red arrows can be used only where the object has a neighbour that way.
const ClickCase clickCases[] = {
    {onAllThree, 2, "3 Obdĺžnik", {false, true, true}},
    {onAAndB, 1, "2 Elipsa", {true, true, true}},
    {onAOnly, 0, "1 Obdĺžnik", {true, false, true}},
    {bare, -1, "Žiaden", {false, false, false}},
};

TEST_F(ObjectToolWindowTest, ClickChoosesTheTopObjectUnderThePointerAndTheBoxNamesIt) {
    DrawScene();
    const std::string before = PixelPicture(Drawing(), 0, 0, 300, 200);
    ChooseObjectTool();
    for (const ClickCase& c : clickCases) {
        SCOPED_TRACE(c.boxShows);
        Click(c.at);
        EXPECT_EQ(Editor().ChosenObject(), c.chosen);
        EXPECT_EQ(BoxText(), QString(c.boxShows));
        EXPECT_EQ(RedButtonsEnabled(), c.redButtons);
    }
    EXPECT_EQ(PixelPicture(Drawing(), 0, 0, 300, 200), before) << "a click moves nothing";
    EXPECT_EQ(Editor().Shapes.size(), 3u);
}

TEST_F(ObjectToolWindowTest, DragMovesTheObjectOnTheScreen) {
    DrawScene();
    ChooseObjectTool();
    const QPoint uncovered(125, 75);  // under C now, under B alone once C moves
    ASSERT_EQ(ScreenPixel(uncovered), Rgb(PaletteColour(yellowCell)));
    Drag(onCOnly, onCOnly + QPoint(30, 20));
    EXPECT_EQ(BoxText(), "3 Obdĺžnik");
    EXPECT_EQ((std::array{Shape(2).X1, Shape(2).Y1, Shape(2).X2, Shape(2).Y2}),
              (std::array{150, 90, 290, 200}));
    EXPECT_EQ(ScreenPixel(uncovered), Rgb(PaletteColour(limeCell)));
    EXPECT_EQ(ScreenPixel({270, 185}), Rgb(PaletteColour(yellowCell)));
    EXPECT_EQ(DrawingPixel(270, 185), PaletteColour(yellowCell));
}

// How far the press moves across: `dragDistances` times the desktop's drag
// distance, plus `pixels`.
struct WobbleCase {
    const char* name;
    int dragDistances;
    int pixels;
    bool moves;
};

const WobbleCase wobbleCases[] = {
    {"a wobble of one pixel", 0, 1, false},
    {"a wobble as far as the drag distance", 1, 0, false},
    {"a drag past the drag distance", 1, 1, true},
};

TEST_F(ObjectToolWindowTest, ClickThatWobblesLeavesTheObjectInPlace) {
    for (const WobbleCase& c : wobbleCases) {
        SCOPED_TRACE(c.name);
        WindowTest::SetUp();
        ChooseC();
        const std::string before = PixelPicture(Drawing(), 100, 60, 200, 140);
        const int across = c.dragDistances * QGuiApplication::styleHints()->startDragDistance();
        const QPoint to = onCOnly + QPoint(across + c.pixels, 0);
        Press(onCOnly);
        MoveTo(to);
        Release(to);
        EXPECT_EQ(Shape(2).X1, c.moves ? 120 + across + c.pixels : 120);
        EXPECT_EQ(PixelPicture(Drawing(), 100, 60, 200, 140) == before, !c.moves);
        EXPECT_EQ(Editor().ChosenObject(), 2);
    }
}

// A move, a restack and a recolouring, then three undos: the screen shows
// what it showed before the first of them, the mark around the object at its
// old place included; the redos make them again.
TEST_F(ObjectToolWindowTest, UndoingEachChangeBringsTheScreenBackPixelForPixel) {
    ChooseC();
    const QImage before = Screen();
    Drag(onCOnly, onCOnly + QPoint(-60, -40));
    Click(Form().O_uroven_nizsieSpeedButton);
    Pick(blueCell, Qt::LeftButton);
    const QImage after = Screen();
    ASSERT_NE(after, before);
    for (int undo = 0; undo < 3; ++undo) Keys(QKeySequence("Ctrl+Z"));
    EXPECT_TRUE(Screen() == before) << "the screen differs after three undos";
    EXPECT_EQ(BoxText(), "3 Obdĺžnik");
    EXPECT_EQ(Editor().ChosenObject(), 2);
    for (int redo = 0; redo < 3; ++redo) Keys(QKeySequence("F4"));
    EXPECT_TRUE(Screen() == after) << "the screen differs after three redos";
    EXPECT_EQ(BoxText(), "2 Obdĺžnik");
}

}  // namespace
