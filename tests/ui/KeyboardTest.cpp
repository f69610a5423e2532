// The window without a mouse: Tab into the tools, the arrow keys to choose
// one, F10 and Alt with a letter to open the menus.
#include "WindowTest.h"

#include <QComboBox>
#include <QMenu>
#include <QMenuBar>

namespace {

// Sends key events to the real window and checks what follows in the focused widget, the checked
// tool button, the editor and the menus. Most tests first click a tool, because the checked button
// decides where Tab enters the tool group, then tab in from the last box and press the key under
// test. The arrow tests lean on this order: an arrow starts from the button that has the focus.
// Menu tests need no focus set up and wait for the menu to show instead.
class KeyboardTest : public WindowTest {
protected:
    // Keys go to the window, and from there to whatever has the focus, as
    // the desktop delivers them.
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(Form().windowHandle(), key, modifiers);
    }
    // Tabs from the last box into the tools.
    void TabIntoTheTools() {
        // Focus is set directly, so the single Tab starts from the same place whatever the test
        // clicked before.
        Form().Vyber_objektyComboBox->setFocus();
        PressKey(Qt::Key_Tab);
    }
    // Returns the first checked button in the order of ToolButtons(), or null when none is
    // checked.
    QToolButton* CheckedTool() {
        for (QToolButton* tool : ToolButtons()) {
            if (tool->isChecked()) return tool;
        }
        return nullptr;
    }
    std::vector<QToolButton*> ToolButtons() {
        return {Form().CeruzkaSpeedButton,      Form().Rovna_ciaraSpeedButton,
                Form().Elipsa_SpeedButton,      Form().Obdlznik_SpeedButton,
                Form().TextSpeedButton,         Form().PolygonSpeedButton,
                Form().Vyber_oblastSpeedButton, Form().Vyber_objektSpeedButton};
    }
    // Three corners and no closing step, so the polygon is still unfinished when the test goes on.
    void BuildOpenPolygon() {
        Click(Form().PolygonSpeedButton);
        Click(QPoint(50, 50));
        Click(QPoint(200, 60));
        Click(QPoint(120, 140));
    }
};

TEST_F(KeyboardTest, TabStopsAtTheChosenToolOnly) {
    for (QToolButton* chosen :
         {Form().CeruzkaSpeedButton, Form().Obdlznik_SpeedButton, Form().Vyber_objektSpeedButton}) {
        SCOPED_TRACE(chosen->objectName().toStdString());
        Click(chosen);
        TabIntoTheTools();
        EXPECT_EQ(QApplication::focusWidget(), chosen);
        PressKey(Qt::Key_Tab);
        // One Tab must leave the whole group, not step to the next button; Backtab must then
        // return to the chosen button, wherever it stands in the group.
        EXPECT_FALSE(chosen->parentWidget()->isAncestorOf(QApplication::focusWidget()));
        PressKey(Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), chosen);
    }
}

// After the tools the drawing, where the object tool's keys act on the object
// chosen in the box; then round to the width box.
TEST_F(KeyboardTest, TabGoesFromTheToolsToTheDrawingAndOnToTheWidthBox) {
    Click(Form().Vyber_objektSpeedButton);
    TabIntoTheTools();
    ASSERT_EQ(QApplication::focusWidget(), Form().Vyber_objektSpeedButton);
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form().Image1);
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form().HrubkaComboBox);
    PressKey(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), Form().Image1);
}

// The buttons are pointers to members because the table is built before any window exists; each
// test applies them to its own form.
struct ArrowCase {
    QToolButton* TMainForm::* from;
    Qt::Key key;
    QToolButton* TMainForm::* to;
};

// The buttons stand in two rows; an arrow moves to the neighbour on its side.
const ArrowCase arrowCases[] = {
    {&TMainForm::CeruzkaSpeedButton, Qt::Key_Right, &TMainForm::Elipsa_SpeedButton},
    {&TMainForm::CeruzkaSpeedButton, Qt::Key_Down, &TMainForm::Rovna_ciaraSpeedButton},
    {&TMainForm::Rovna_ciaraSpeedButton, Qt::Key_Right, &TMainForm::Obdlznik_SpeedButton},
    {&TMainForm::Obdlznik_SpeedButton, Qt::Key_Up, &TMainForm::Elipsa_SpeedButton},
    {&TMainForm::Elipsa_SpeedButton, Qt::Key_Right, &TMainForm::TextSpeedButton},
    {&TMainForm::TextSpeedButton, Qt::Key_Down, &TMainForm::PolygonSpeedButton},
    {&TMainForm::PolygonSpeedButton, Qt::Key_Right, &TMainForm::Vyber_oblastSpeedButton},
    {&TMainForm::Vyber_oblastSpeedButton, Qt::Key_Left, &TMainForm::PolygonSpeedButton},
    {&TMainForm::TextSpeedButton, Qt::Key_Left, &TMainForm::Elipsa_SpeedButton},
    {&TMainForm::Vyber_oblastSpeedButton, Qt::Key_Up, &TMainForm::Vyber_objektSpeedButton},
    {&TMainForm::Vyber_objektSpeedButton, Qt::Key_Left, &TMainForm::TextSpeedButton},
};

// What a tool choice leaves behind for the user: the tool, the width box,
// the polygon flag and the chosen button.
struct ChoiceOutcome {
    TTool tool;
    bool widthBoxEnabled;
    bool newPolygon;
    QToolButton* checked;
    // Compares all four fields; the button pointers can be compared because both outcomes come
    // from the same window.
    bool operator==(const ChoiceOutcome&) const = default;
};

TEST_F(KeyboardTest, AnArrowKeyChoosesTheNeighbourAsAClickOnItWould) {
    for (const ArrowCase& arrow : arrowCases) {
        QToolButton* from = Form().*arrow.from;
        QToolButton* to = Form().*arrow.to;
        SCOPED_TRACE(from->objectName().toStdString() + " -> " + to->objectName().toStdString());
        // The click from `from` to `to` gives the reference outcome. Both passes leave the same
        // tool, so effects of leaving it count equally in each.
        Click(from);
        Click(to);
        const ChoiceOutcome clicked{Editor().Tool, Form().HrubkaComboBox->isEnabled(),
                                    Form().SharedState().NewPolygon, CheckedTool()};
        // Goes back to the starting tool; otherwise Tab would land on `to` and the arrow would
        // start there.
        Click(from);
        TabIntoTheTools();
        PressKey(arrow.key);
        const ChoiceOutcome pressed{Editor().Tool, Form().HrubkaComboBox->isEnabled(),
                                    Form().SharedState().NewPolygon, CheckedTool()};
        EXPECT_EQ(pressed, clicked);
        // Equal outcomes alone would not show that the arrow reached the button named in the
        // table.
        EXPECT_EQ(CheckedTool(), to);
        EXPECT_EQ(QApplication::focusWidget(), to);
    }
}

TEST_F(KeyboardTest, AnArrowKeyAwayFromThePolygonToolClosesThePolygon) {
    BuildOpenPolygon();
    ASSERT_EQ(Editor().Shapes.size(), 1u);
    // A plain pointer into the editor's shape, read again after the key press, so the shape must
    // stay in the list until then.
    const auto* polygon = ShapeAs<Tpolygon>(Editor().Shapes[0].get());
    ASSERT_NE(polygon, nullptr);
    ASSERT_FALSE(polygon->Closed);
    TabIntoTheTools();
    ASSERT_EQ(QApplication::focusWidget(), Form().PolygonSpeedButton);
    PressKey(Qt::Key_Up);
    EXPECT_EQ(CheckedTool(), Form().TextSpeedButton);
    EXPECT_EQ(Editor().Tool, kindText);
    EXPECT_TRUE(polygon->Closed);
}

TEST_F(KeyboardTest, AToolClickedWhileTheToolsHaveTheKeyboardTakesItAlong) {
    TabIntoTheTools();
    ASSERT_EQ(QApplication::focusWidget(), Form().CeruzkaSpeedButton)
        << QApplication::focusWidget()->objectName().toStdString() << " "
        << Form().CeruzkaSpeedButton->focusPolicy() << Form().Rovna_ciaraSpeedButton->focusPolicy();
    // The focus has to move with the click: Right from the polygon button gives
    // Vyber_oblastSpeedButton, while from CeruzkaSpeedButton it would give Elipsa_SpeedButton.
    Click(Form().PolygonSpeedButton);
    EXPECT_EQ(QApplication::focusWidget(), Form().PolygonSpeedButton);
    PressKey(Qt::Key_Right);
    EXPECT_EQ(CheckedTool(), Form().Vyber_oblastSpeedButton);
    EXPECT_EQ(Editor().Tool, kindSelection);
}

struct MenuKeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QMenu* TMainForm::* opens;
};

const MenuKeyCase menuKeyCases[] = {
    {Qt::Key_F10, {}, &TMainForm::Sbor1},
    {Qt::Key_S, Qt::AltModifier, &TMainForm::Sbor1},
    {Qt::Key_P, Qt::AltModifier, &TMainForm::pravy1},
};

TEST_F(KeyboardTest, F10AndAltWithTheUnderlinedLetterOpenAMenu) {
    for (const MenuKeyCase& menuKey : menuKeyCases) {
        QMenu* menu = Form().*menuKey.opens;
        SCOPED_TRACE(QKeySequence(menuKey.key | menuKey.modifiers).toString().toStdString());
        PressKey(menuKey.key, menuKey.modifiers);
        // The wait ends as soon as the menu shows, and fails after two seconds.
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
        // An open menu would take the next case's keys, so it is closed and the event loop runs
        // briefly before going on.
        menu->close();
        QTest::qWait(20);
    }
}

TEST_F(KeyboardTest, AMenuItemsLetterRunsItsCommand) {
    Click(Form().Obdlznik_SpeedButton);
    Drag({10, 10}, {60, 40});
    // One shape must exist first, or the empty list at the end would prove nothing.
    ASSERT_EQ(Editor().Shapes.size(), 1u);
    PressKey(Qt::Key_P, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Form().pravy1->isVisible(); }, 2000));
    // The letter goes straight to the open menu and without Alt, unlike the key that opened it.
    QTest::keyClick(Form().pravy1, Qt::Key_S);
    EXPECT_TRUE(Editor().Shapes.empty());
    EXPECT_FALSE(Form().pravy1->isVisible());
}

}  // namespace
