// The object tool's keys in the real window: the arrows move the chosen
// object a pixel, on the tool buttons they choose a tool, Escape chooses
// nothing and takes a drag back.
#include "ObjectToolWindowTest.h"

namespace {

struct ArrowCase {
    Qt::Key key;
    QPoint step;
};

const ArrowCase arrowCases[] = {{Qt::Key_Left, {-1, 0}},
                                {Qt::Key_Right, {1, 0}},
                                {Qt::Key_Up, {0, -1}},
                                {Qt::Key_Down, {0, 1}}};

// The keyboard stays on the drawing: each arrow moves the object a pixel.
TEST_F(ObjectToolWindowTest, ArrowKeysMoveTheObjectAPixelAndKeepTheKeyboardOnTheDrawing) {
    ChooseC();
    ASSERT_EQ(QApplication::focusWidget(), Form().Image1);
    QPoint at(Shape(2).X1, Shape(2).Y1);
    for (const ArrowCase& c : arrowCases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        PressKey(c.key);
        PressKey(c.key);
        at += 2 * c.step;
        EXPECT_EQ(QPoint(Shape(2).X1, Shape(2).Y1), at);
        EXPECT_EQ(QApplication::focusWidget(), Form().Image1);
    }
    EXPECT_EQ(ScreenPixel({Shape(2).X1 + 10, Shape(2).Y1 + 10}), Rgb(PaletteColour(yellowCell)));
}

// On the tool buttons the arrow keys still choose the neighbouring tool.
TEST_F(ObjectToolWindowTest, ArrowKeysOnTheToolButtonsChooseAToolAndMoveNothing) {
    ChooseC();
    Form().Vyber_objektyComboBox->setFocus();
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Form().Vyber_objektSpeedButton);
    PressKey(Qt::Key_Left);
    EXPECT_TRUE(Form().TextSpeedButton->isChecked());
    EXPECT_EQ(Editor().Tool, kindText);
    EXPECT_EQ(Shape(2).X1, 120);
    EXPECT_EQ(BoxText(), "Žiaden");
}

TEST_F(ObjectToolWindowTest, EscapeChoosesNothingAndDuringADragTakesTheDragBack) {
    DrawScene();
    ChooseObjectTool();
    const QImage nothingChosen = Screen();
    Press(onCOnly);
    MoveTo(onCOnly + QPoint(20, 10));
    MoveTo(onCOnly + QPoint(40, 20));
    PressKey(Qt::Key_Escape);
    Release(onCOnly + QPoint(40, 20));
    EXPECT_EQ(Shape(2).X1, 120) << "the drag was taken back";
    EXPECT_EQ(BoxText(), "3 Obdĺžnik");
    PressKey(Qt::Key_Escape);
    EXPECT_EQ(Editor().ChosenObject(), -1);
    EXPECT_EQ(BoxText(), "Žiaden");
    EXPECT_EQ(RedButtonsEnabled(), All(false));
    EXPECT_TRUE(Screen() == nothingChosen) << "the mark is still on the screen";
}

}  // namespace
