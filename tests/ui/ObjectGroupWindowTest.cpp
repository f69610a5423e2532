// Several objects chosen in the window: "Vybrať všetko", the rubber band,
// Shift+click, the marks, the object box's count and the red buttons.
#include "ObjectToolWindowTest.h"

#include "ui/mainwindow/ObjectList.h"
#include "ui/widgets/InUseComboBox.h"

#include <QAccessible>
#include <QAction>

namespace {

// A number of chosen objects and the text that must stand for it.
struct CountCase {
    std::size_t count;
    const char* text;
};

TEST(ChosenCountTextTest, TheNounTakesTheFormTheNumberAsksFor) {
    // The cases sit on both sides of the change of form: 4 still takes "objekty", 5 already takes
    // "objektov". 22 takes "objektov" as well, so the whole number decides and not its last digit.
    const CountCase cases[] = {{1, "1 objekt"},          {2, "2 objekty"},    {4, "4 objekty"},
                               {5, "5 objektov"},        {11, "11 objektov"}, {22, "22 objektov"},
                               {10000, "10000 objektov"}};
    for (const CountCase& c : cases) EXPECT_EQ(ChosenCountText(c.count), QString(c.text));
}

const QRgb lightGrey = qRgb(192, 192, 192);

TEST_F(ObjectToolWindowTest, SelectAllChoosesTheObjectToolAndEveryObject) {
    DrawScene();
    // Starting from the rectangle tool makes the switch to the object tool below visible.
    ASSERT_EQ(Editor().Tool, kindRectangle);
    PressKey(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Editor().Tool, toolObject);
    EXPECT_TRUE(Form().Vyber_objektSpeedButton->isChecked());
    EXPECT_EQ(Editor().ChosenCount(), 3u);
    EXPECT_EQ(BoxText(), "3 objekty");
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Form().Vyber_objektyComboBox);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(QAccessible::Value), "3 objekty");
    const QAction* item = Form().findChild<QAction*>("Vybrat_vsetko");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Vybr&ať všetko");
    EXPECT_EQ(RedButtonsEnabled(), (std::vector<bool>{false, false, true}))
        << "all three fill the list: there is nowhere to restack them";
    // One Delete empties the drawing and one Ctrl+Z must bring all three back, so the removal has
    // to be a single step in the history.
    PressKey(Qt::Key_Delete);
    EXPECT_TRUE(Editor().Shapes.empty());
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Editor().Shapes.size(), 3u);
    EXPECT_EQ(BoxText(), "3 objekty") << "undo chooses them again";
    PressKey(Qt::Key_Escape);
    EXPECT_EQ(BoxText(), "Žiaden");
}

// A light mark round each, the mark round them all; the band shows while it
// is drawn, on the screen only.
TEST_F(ObjectToolWindowTest, TheBandAndTheMarksShowOnTheScreenOnly) {
    DrawScene();
    ChooseObjectTool();
    // Taken with the object tool on and nothing chosen, the state to which both later comparisons
    // with this image return.
    const QImage before = Screen();
    Press({10, 10});
    MoveTo({150, 120});
    MoveTo({300, 200});
    // The band's line runs one pixel outside the press at (10, 10), so its corner is at (9, 9).
    EXPECT_EQ(ScreenPixel({9, 9}), qRgb(0, 0, 0)) << "the band's corner";
    EXPECT_EQ(Form().Image1->Picture().Canvas().GetPixel(9, 9), clWhite);
    // Escape comes while the button is still down, so the release after it must not choose what
    // the band had covered.
    PressKey(Qt::Key_Escape);
    Release({300, 200});
    EXPECT_EQ(Editor().ChosenCount(), 0u);
    EXPECT_EQ(Screen(), before) << "Escape takes the band back";
    // The band takes what lies wholly inside it. C runs to (260, 180), past the band's corner at
    // (230, 170), so covering a part of C is not enough.
    Drag({10, 10}, {230, 170});
    ASSERT_EQ(Editor().ChosenObjects(), (std::vector<std::size_t>{0, 1}))
        << "C reaches past the band";
    EXPECT_EQ(BoxText(), "2 objekty");
    QTest::mouseClick(Form().Image1, Qt::LeftButton, Qt::ShiftModifier, onCOnly);
    EXPECT_EQ(BoxText(), "3 objekty");
    const std::vector<TReach> boxes = Editor().ChosenBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    // A mark lies one pixel outside the object's reach, hence the minus one on both axes.
    const QPoint lightCorner(int(boxes[1].Left) - 1, int(boxes[1].Top) - 1);
    EXPECT_EQ(ScreenPixel(lightCorner), lightGrey) << "B's own light mark";
    const TReach all = Editor().ChosenBox();
    EXPECT_EQ(ScreenPixel({int(all.Left) - 1, int(all.Top) - 1}), qRgb(0, 0, 0));
    EXPECT_EQ(Form().Image1->Picture().Canvas().GetPixel(lightCorner.x(), lightCorner.y()),
              Form().Image1->Picture().Canvas().GetPixel(lightCorner.x() + 1, lightCorner.y()))
        << "the picture holds no mark";
    // Shift+click on an object already chosen takes it out and keeps the others, so the count
    // falls from 3 to 2.
    QTest::mouseClick(Form().Image1, Qt::LeftButton, Qt::ShiftModifier, onAOnly);
    EXPECT_EQ(BoxText(), "2 objekty");
    Click(bare);
    EXPECT_EQ(BoxText(), "Žiaden");
    EXPECT_EQ(Screen(), before);
}

// One pick restyles every chosen object, one undo takes it back.
TEST_F(ObjectToolWindowTest, APaletteOfSeveralIsOneStep) {
    DrawScene();
    PressKey(Qt::Key_A, Qt::ControlModifier);
    Pick(blueCell, Qt::LeftButton);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Shape(i).PenColor, PaletteColour(blueCell));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Editor().ChosenCount(), 3u);
    // The first and the last object are both black again after a single undo; with a step for each
    // object, one of them would still be blue.
    EXPECT_EQ(Shape(0).PenColor, clBlack);
    EXPECT_EQ(Shape(2).PenColor, clBlack);
    EXPECT_EQ(BoxText(), "3 objekty");
}

}  // namespace
