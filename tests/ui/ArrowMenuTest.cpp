// The Edit menu's choice of arrowheads through the window: the next lines
// take it, a chosen line changes with it as one undoable step, and it shows
// what is in force, or nothing while another object is chosen.
#include "WindowTest.h"

#include <QMenu>

namespace {

class ArrowMenuTest : public WindowTest {
protected:
    // The choice, checked or not, by heads: none, end, start, both.
    std::vector<bool> Checked() {
        std::vector<bool> checked;
        for (QAction* item : Items()) checked.push_back(item->isChecked());
        return checked;
    }
    std::vector<QAction*> Items() {
        return {Form().Bez_sipky1, Form().Sipka_na_konci1, Form().Sipka_na_zaciatku1,
                Form().Sipky_na_oboch1};
    }
    // Alt+P opens the Edit menu, the item's letter picks it.
    void PickByKey(Qt::Key letter) {
        QTest::keyClick(&Form(), Qt::Key_P, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Form().pravy1->isVisible(); }, 2000));
        QTest::keyClick(Form().pravy1, letter);
        EXPECT_FALSE(Form().pravy1->isVisible());
        // The desktop gives the window the keyboard back; offscreen, the
        // test does.
        Form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    }
    const Trovna_ciara* Line() { return ShapeAs<Trovna_ciara>(Editor().Shapes.at(0).get()); }

    // Inside the head at the end of a 5-pixel line from (100, 100) to
    // (300, 100), past the line's own pixels.
    static constexpr QPoint inEndHead{285, 106};
    static constexpr QPoint inStartHead{115, 94};
};

TEST_F(ArrowMenuTest, TheNextLinesTakeTheChoiceAndAChosenLineChangesWithIt) {
    EXPECT_EQ(Checked(), (std::vector<bool>{true, false, false, false})) << "at start";
    PickByKey(Qt::Key_C);
    EXPECT_EQ(Checked(), (std::vector<bool>{false, true, false, false}));
    Click(Form().Rovna_ciaraSpeedButton);
    Drag({100, 100}, {300, 100});
    ASSERT_NE(Line(), nullptr);
    EXPECT_EQ(Line()->Heads, TLineHeads::End);
    EXPECT_EQ(DrawingPixel(inEndHead.x(), inEndHead.y()), clBlack);
    EXPECT_EQ(DrawingPixel(inStartHead.x(), inStartHead.y()), clWhite);

    Click(Form().Vyber_objektSpeedButton);
    Click({200, 100});
    ASSERT_EQ(Editor().ChosenObject(), 0);
    Form().Sipky_na_oboch1->trigger();
    EXPECT_EQ(Line()->Heads, TLineHeads::Both);
    EXPECT_EQ(DrawingPixel(inStartHead.x(), inStartHead.y()), clBlack);
    EXPECT_EQ(Checked(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(Editor().LineHeads, TLineHeads::End) << "the next lines keep theirs";
    EXPECT_TRUE(Form().windowTitle().startsWith('*')) << "a change to the drawing";

    Keys(QKeySequence("Ctrl+Z"));
    EXPECT_EQ(Line()->Heads, TLineHeads::End);
    EXPECT_EQ(DrawingPixel(inStartHead.x(), inStartHead.y()), clWhite);
    EXPECT_EQ(Checked(), (std::vector<bool>{false, true, false, false}));
    Keys(QKeySequence("F4"));
    EXPECT_EQ(Line()->Heads, TLineHeads::Both);
    EXPECT_EQ(Checked(), (std::vector<bool>{false, false, false, true}));
}

TEST_F(ArrowMenuTest, NothingCanBeChosenWhileAnotherObjectIsChosen) {
    Click(Form().Obdlznik_SpeedButton);
    Drag({100, 100}, {200, 150});
    Click(Form().Vyber_objektSpeedButton);
    Click({100, 120});
    ASSERT_EQ(Editor().ChosenObject(), 0);
    for (QAction* item : Items()) EXPECT_FALSE(item->isEnabled()) << item->objectName().data();
    EXPECT_EQ(Checked(), (std::vector<bool>{false, false, false, false}));
    Keys(QKeySequence("Escape"));
    ASSERT_EQ(Editor().ChosenObject(), -1);
    for (QAction* item : Items()) EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(Checked(), (std::vector<bool>{true, false, false, false}));
}

}  // namespace
