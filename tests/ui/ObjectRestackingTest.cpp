// Restacking and deleting the chosen object in the real window, by the red
// buttons and by the keys, and when the red buttons can be used.
#include "ObjectToolWindowTest.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Two opposite ways to restack. A Way holds either a button of the form or a key, and the other
// half stays empty.
struct RestackCase {
    const char* name;
    Way lower;
    Way raise;
};

const RestackCase restackCases[] = {
    {"the red arrows",
     {&TMainForm::O_uroven_nizsieSpeedButton, {}},
     {&TMainForm::O_uroven_vyssieSpeedButton, {}}},
    {"Page Down and Page Up", {nullptr, Qt::Key_PageDown}, {nullptr, Qt::Key_PageUp}},
};

// C goes below B and back: where all three overlap, B shows and then C.
TEST_F(ObjectToolWindowTest, LoweringAndRaisingSwapTheObjectWithItsNeighbour) {
    for (const RestackCase& c : restackCases) {
        SCOPED_TRACE(c.name);
        // Each case starts over with a new scene, because the numbers below hold only for a
        // drawing of exactly three objects with C on top.
        WindowTest::SetUp();
        ChooseC();
        Use(c.lower);
        // C goes from index 2 to 1 and B takes index 2. The choice follows the object, not the
        // index it had.
        EXPECT_EQ(Editor().ChosenObject(), 1);
        EXPECT_EQ(Shape(1).Kind, kindRectangle);
        EXPECT_EQ(BoxText(), "2 Obdĺžnik");
        // The box numbers objects from 1, bottom first, so index 1 reads "2". "Žiaden" stands
        // before them all.
        EXPECT_EQ(BoxItems(), QStringList({"Žiaden", "1 Obdĺžnik", "2 Obdĺžnik", "3 Elipsa"}));
        EXPECT_EQ(ScreenPixel(onAllThree), Rgb(PaletteColour(limeCell)));
        Use(c.raise);
        EXPECT_EQ(Editor().ChosenObject(), 2);
        EXPECT_EQ(BoxText(), "3 Obdĺžnik");
        EXPECT_EQ(ScreenPixel(onAllThree), Rgb(PaletteColour(yellowCell)));
    }
}

TEST_F(ObjectToolWindowTest, HomeAndEndTakeTheObjectToTheTopAndTheBottom) {
    DrawScene();
    ChooseObjectTool();
    Click(onAOnly);
    PressKey(Qt::Key_Home);
    // A and C are both "Obdĺžnik", so the number tells where A now is, and the red pixel below
    // shows that it really covers the other two.
    EXPECT_EQ(BoxText(), "3 Obdĺžnik");
    EXPECT_EQ(ScreenPixel(onAllThree), Rgb(PaletteColour(redCell)));
    PressKey(Qt::Key_End);
    EXPECT_EQ(BoxText(), "1 Obdĺžnik");
    EXPECT_EQ(ScreenPixel(onAllThree), Rgb(PaletteColour(yellowCell)));
}

// One way to delete the chosen object, by a button or by a key.
struct DeleteCase {
    const char* name;
    Way remove;
};

const DeleteCase deleteCases[] = {
    {"the red cross", {&TMainForm::Zmaz_objektSpeedButton, {}}},
    {"Delete", {nullptr, Qt::Key_Delete}},
    {"Backspace", {nullptr, Qt::Key_Backspace}},
};

TEST_F(ObjectToolWindowTest, DeletingTakesTheObjectOffTheDrawing) {
    for (const DeleteCase& c : deleteCases) {
        SCOPED_TRACE(c.name);
        WindowTest::SetUp();
        ChooseC();
        // The image and the box are taken before the removal, since afterwards nothing is chosen
        // and there is no mark left to measure.
        const QImage chosen = Screen();
        const TReach box = Editor().ChosenBox();
        const QPoint corner(int(box.Left) - 1, int(box.Top) - 1);
        Use(c.remove);
        ASSERT_EQ(Editor().Shapes.size(), 2u);
        // B keeps index 1, as C was above it.
        EXPECT_EQ(Shape(1).Kind, kindEllipse);
        EXPECT_EQ(ScreenPixel(onAllThree), Rgb(PaletteColour(limeCell)));
        EXPECT_EQ(ScreenPixel(onCOnly), qRgb(255, 255, 255));
        EXPECT_EQ(Editor().ChosenObject(), -1);
        EXPECT_EQ(BoxText(), "Žiaden");
        EXPECT_EQ(BoxItems(), QStringList({"Žiaden", "1 Obdĺžnik", "2 Elipsa"}));
        EXPECT_EQ(RedButtonsEnabled(), All(false));
        EXPECT_EQ(chosen.pixel(corner), qRgb(0, 0, 0)) << "the mark's corner showed";
        // With the mark gone the screen must show the drawing's own pixel here, whatever its
        // colour.
        EXPECT_EQ(ScreenPixel(corner), Rgb(DrawingPixel(corner.x(), corner.y())))
            << "the mark went with the object";
    }
}

TEST_F(ObjectToolWindowTest, RedButtonsCanBeUsedOnlyWhileAnObjectIsChosen) {
    EXPECT_EQ(RedButtonsEnabled(), All(false)) << "at start";
    DrawScene();
    ChooseObjectTool();
    EXPECT_EQ(RedButtonsEnabled(), All(false)) << "with the object tool and nothing chosen";
    // B is the middle one of three, with a neighbour both above and below, so all three buttons
    // can be used.
    Click(onAAndB);
    EXPECT_EQ(RedButtonsEnabled(), All(true)) << "with an object chosen";
    Click(Form().Obdlznik_SpeedButton);
    EXPECT_EQ(RedButtonsEnabled(), All(false)) << "with another tool";
    ChooseObjectTool();
    EXPECT_EQ(Editor().ChosenObject(), -1) << "the object was chosen with the tool left before";
    const std::string before = PixelPicture(Drawing(), 0, 0, 300, 200);
    // With nothing chosen, a click on any of the red buttons must leave the picture and the number
    // of objects as they were.
    for (QToolButton* button : {Form().O_uroven_vyssieSpeedButton,
                                Form().O_uroven_nizsieSpeedButton, Form().Zmaz_objektSpeedButton})
        Click(button);
    EXPECT_EQ(PixelPicture(Drawing(), 0, 0, 300, 200), before);
    EXPECT_EQ(Editor().Shapes.size(), 3u);
}

// The arrows follow the object as it goes down the list and back, and a
// lone object, or one under a leftover frame, has nothing above it.
TEST_F(ObjectToolWindowTest, RedArrowsCanBeUsedOnlyTowardsANeighbour) {
    ChooseC();
    // The steps build on one another, so their order matters: C goes from index 2 to 1, then to 0,
    // back to 1 by undo and up to 2. The flags stand for up, down and delete.
    const std::pair<std::function<void()>, std::vector<bool>> steps[] = {
        {[this] { Click(Form().O_uroven_nizsieSpeedButton); }, {true, true, true}},
        {[this] { Click(Form().O_uroven_nizsieSpeedButton); }, {true, false, true}},
        {[this] { Form().Sp1->trigger(); }, {true, true, true}},
        {[this] { Click(Form().O_uroven_vyssieSpeedButton); }, {false, true, true}},
    };
    for (const auto& [step, usable] : steps) {
        step();
        EXPECT_EQ(RedButtonsEnabled(), usable) << "C is object " << Editor().ChosenObject();
    }

    WindowTest::SetUp();
    Click(Form().Obdlznik_SpeedButton);
    Drag({20, 20}, {140, 110});
    Click(Form().Vyber_oblastSpeedButton);
    Drag({10, 10}, {200, 150});
    // The rectangle is picked by its name in the box, with the frame left in the drawing.
    ChooseItem(Form().Vyber_objektyComboBox, "1 Obdĺžnik");
    ASSERT_EQ(Editor().ChosenObject(), 0);
    // The frame is last in Shapes, above the rectangle at index 0. A test of the index against the
    // size of the list alone would find room above and wrongly enable the up arrow.
    ASSERT_EQ(Editor().Shapes.back()->Kind, kindSelection);
    EXPECT_EQ(RedButtonsEnabled(), (std::vector<bool>{false, false, true}))
        << "a lone object under a frame";
}

}  // namespace
