// The controls show what is in use: the width and fill-style boxes, their
// lists, the chosen tool, the type size of the menus and the redo keys.
#include "WindowTest.h"

#include "ui/widgets/ControlSetup.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyleOptionComboBox>

#include <functional>

namespace {

class ControlsTest : public WindowTest {
protected:
    // The keyboard as the user's hands reach it: through the window, to
    // whichever control has the focus.
    void Type(const char* text) {
        for (const char* key = text; *key != '\0'; ++key) {
            QTest::keyClick(Form().windowHandle(), *key);
        }
    }
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(Form().windowHandle(), key, modifiers);
    }
    // Clicks into the box's text and selects it all, ready to type over it.
    void ClickInto(QComboBox* box) {
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        ASSERT_TRUE(box->hasFocus() || box->lineEdit()->hasFocus());
        PressKey(Qt::Key_A, Qt::ControlModifier);
    }
    void ClickArrowOf(QComboBox* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    }
    void RightPickOnPalette(QPoint at) {
        QTest::mousePress(Form().Paleta, Qt::RightButton, {}, at);
        QTest::mouseRelease(Form().Paleta, Qt::RightButton, {}, at);
    }
    const Tnastroj& DrawRectangle() {
        Drag({100, 100}, {200, 180});
        return *Editor().Shapes.back();
    }
};

enum class Finish { Enter, Leave };

struct WidthCase {
    const char* typed;
    Finish finish;
    int width;  // the width of the next rectangle, and what the box shows
};

// Starting from width 5. Only a listed width confirmed with Enter is picked;
// leaving the box is no pick, whatever was typed.
const WidthCase widthCases[] = {
    {"99", Finish::Enter, 5}, {"99", Finish::Leave, 5},  {"abc", Finish::Enter, 5},
    {"0", Finish::Leave, 5},  {"12", Finish::Enter, 12}, {"12", Finish::Leave, 5},
};

TEST_F(ControlsTest, WidthBoxShowsOnlyTheWidthInUse) {
    for (const WidthCase& step : widthCases) {
        SCOPED_TRACE(std::string(step.typed) + (step.finish == Finish::Enter ? " Enter" : " Tab"));
        WindowTest::SetUp();
        Click(Form().Obdlznik_SpeedButton);
        ClickInto(Form().HrubkaComboBox);
        Type(step.typed);
        PressKey(step.finish == Finish::Enter ? Qt::Key_Return : Qt::Key_Tab);
        EXPECT_EQ(Form().HrubkaComboBox->currentText(), QString::number(step.width));
        EXPECT_EQ(DrawRectangle().PenWidth, step.width);
    }
}

// Where the user presses after typing into the width box: every control
// that can be clicked, given as a widget and a point of it.
struct LeaveCase {
    const char* name;
    std::function<QWidget*(TMainForm&)> widget;
    QPoint at;
};

const LeaveCase leaveCases[] = {
    {"the drawing", [](TMainForm& f) -> QWidget* { return f.Image1; }, {100, 100}},
    {"a palette cell", [](TMainForm& f) -> QWidget* { return f.Paleta; }, {22, 7}},
    {"a palette grid line", [](TMainForm& f) -> QWidget* { return f.Paleta; }, {14, 7}},
    {"a tool button", [](TMainForm& f) -> QWidget* { return f.Rovna_ciaraSpeedButton; }, {8, 8}},
    {"a red button", [](TMainForm& f) -> QWidget* { return f.Zmaz_objektSpeedButton; }, {8, 8}},
    {"the outline indicator", [](TMainForm& f) -> QWidget* { return f.Obrys_Image; }, {8, 8}},
    {"a label", [](TMainForm& f) -> QWidget* { return f.ObrysLabel; }, {8, 8}},
    {"the bare panel", [](TMainForm& f) -> QWidget* { return f.NastrojePanel; }, {264, 5}},
    {"the status bar", [](TMainForm& f) -> QWidget* { return f.StatusBar1; }, {200, 8}},
};

// Width 8 in use, 33 typed without Enter: any press elsewhere leaves the
// box, which shows 8 again, the width the next line is drawn with.
TEST_F(ControlsTest, PressElsewhereLeavesTheWidthBoxShowingTheWidthInUse) {
    for (const LeaveCase& c : leaveCases) {
        SCOPED_TRACE(c.name);
        WindowTest::SetUp();
        Click(Form().Rovna_ciaraSpeedButton);
        ClickInto(Form().HrubkaComboBox);
        Type("8");
        PressKey(Qt::Key_Return);
        ClickInto(Form().HrubkaComboBox);
        Type("33");
        QTest::mouseClick(c.widget(Form()), Qt::LeftButton, {}, c.at);
        EXPECT_FALSE(Form().HrubkaComboBox->hasFocus());
        EXPECT_EQ(Form().HrubkaComboBox->currentText(), "8");
        Drag({300, 200}, {400, 200});
        EXPECT_EQ(Editor().Shapes.back()->PenWidth, 8);
        EXPECT_EQ(Form().HrubkaComboBox->currentText(), "8");
    }
}

// Opening a menu with the mouse leaves the box too.
TEST_F(ControlsTest, MenuOpenedWithTheMouseLeavesTheWidthBox) {
    Click(Form().Rovna_ciaraSpeedButton);
    ClickInto(Form().HrubkaComboBox);
    Type("33");
    QMenuBar* const bar = Form().MainMenu1;
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(Form().pravy1->menuAction()).center());
    ASSERT_TRUE(Form().pravy1->isVisible());
    QTest::keyClick(Form().pravy1, Qt::Key_Escape);
    QTest::keyClick(Form().pravy1, Qt::Key_Escape);
    EXPECT_EQ(Form().HrubkaComboBox->currentText(), "5");
}

struct FillCase {
    bool colourPicked;  // a right-button pick on the palette came first
    const char* typed;
    Finish finish;
    const char* shown;
    TColor inside;  // the colour inside the next rectangle
};

const TColor lightBlue = RGB(84, 171, 250);

const FillCase fillCases[] = {
    {false, "xyz", Finish::Enter, "Bez vyplne", clWhite},
    {false, "xyz", Finish::Leave, "Bez vyplne", clWhite},
    {true, "xyz", Finish::Enter, "Farba", lightBlue},
    {true, "vyplne", Finish::Leave, "Farba", lightBlue},
    {true, "Bez vyplne", Finish::Enter, "Bez vyplne", clWhite},
    {true, "Bez vyplne", Finish::Leave, "Bez vyplne", clWhite},
};

TEST_F(ControlsTest, FillStyleBoxGoesBackToTheStyleInUse) {
    for (const FillCase& step : fillCases) {
        SCOPED_TRACE(std::string(step.typed) + (step.colourPicked ? " after a pick" : ""));
        WindowTest::SetUp();
        Click(Form().Obdlznik_SpeedButton);
        if (step.colourPicked) RightPickOnPalette({82, 22});
        ClickInto(Form().Vypln_Styl_ComboBox);
        Type(step.typed);
        PressKey(step.finish == Finish::Enter ? Qt::Key_Return : Qt::Key_Tab);
        EXPECT_EQ(Form().Vypln_Styl_ComboBox->currentText(), step.shown);
        DrawRectangle();
        EXPECT_EQ(DrawingPixel(150, 140), step.inside);
    }
}

struct ListCase {
    TInUseComboBox* TMainForm::* box;
    const char* inUse;
};

TEST_F(ControlsTest, ListsOpenOnTheValueInUse) {
    Click(Form().Obdlznik_SpeedButton);
    ClickInto(Form().HrubkaComboBox);
    Type("12");
    PressKey(Qt::Key_Return);
    RightPickOnPalette({82, 22});
    const ListCase lists[] = {{&TMainForm::HrubkaComboBox, "12"},
                              {&TMainForm::Vypln_Styl_ComboBox, "Farba"}};
    for (const ListCase& list : lists) {
        QComboBox* box = Form().*list.box;
        SCOPED_TRACE(box->objectName().toStdString());
        ClickArrowOf(box);
        ASSERT_TRUE(box->view()->isVisible());
        EXPECT_EQ(box->view()->currentIndex().data().toString(), list.inUse);
        box->hidePopup();
    }
}

TEST_F(ControlsTest, TypedTextIsDroppedWhenTheListOpens) {
    Click(Form().Obdlznik_SpeedButton);
    ClickInto(Form().HrubkaComboBox);
    Type("30");
    ClickArrowOf(Form().HrubkaComboBox);
    EXPECT_EQ(Form().HrubkaComboBox->view()->currentIndex().data().toString(), "5");
    Form().HrubkaComboBox->hidePopup();
    EXPECT_EQ(Editor().PenWidth, 5);
}

// Also run on screens scaled by 1.5 and 2: a text that fits shows the same
// whether the cursor is at its start or its end, as nothing has to scroll.
TEST(ComboBoxTextTest, EveryBoxShowsEachOfItsTextsWhole) {
    TMainForm form(std::make_unique<TMemoryClipboard>());
    form.show();
    for (QComboBox* box : form.NastrojePanel->findChildren<QComboBox*>()) {
        QStringList texts{box->currentText()};
        for (int item = 0; item < box->count(); ++item) texts << box->itemText(item);
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = true;
        const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxArrow, box);
        EXPECT_LE(box->lineEdit()->geometry().right(), arrow.left())
            << box->objectName().toStdString();
        for (const QString& text : texts) {
            SCOPED_TRACE((box->objectName() + ": " + text).toStdString());
            ShowText(box, text);
            const QImage fromStart = box->lineEdit()->grab().toImage();
            box->lineEdit()->end(false);
            EXPECT_TRUE(box->lineEdit()->grab().toImage() == fromStart)
                << "the text moves when the cursor goes to its end: it does not fit";
        }
    }
}

// The chosen tool's face is clearly darker than a raised button's, above
// the glyph where no picture lies.
int FaceGrey(QToolButton* button) {
    const QImage shot = button->grab().toImage();
    const qreal scale = shot.devicePixelRatio();
    int sum = 0;
    int count = 0;
    for (int y = 2; y < 4; ++y) {
        for (int x = 6; x < 18; ++x) {
            sum += qGray(shot.pixel(int(x * scale), int(y * scale)));
            ++count;
        }
    }
    return sum / count;
}

TEST_F(ControlsTest, ChosenToolStandsOut) {
    QToolButton* const tools[] = {Form().CeruzkaSpeedButton,      Form().Rovna_ciaraSpeedButton,
                                  Form().Elipsa_SpeedButton,      Form().Obdlznik_SpeedButton,
                                  Form().TextSpeedButton,         Form().PolygonSpeedButton,
                                  Form().Vyber_oblastSpeedButton, Form().Vyber_objektSpeedButton};
    for (QToolButton* chosen : tools) {
        SCOPED_TRACE(chosen->objectName().toStdString());
        Click(chosen);
        QToolButton* raised = chosen == tools[0] ? tools[1] : tools[0];
        EXPECT_GE(FaceGrey(raised) - FaceGrey(chosen), 40);
    }
}

// A desktop may give menus a type size of their own; the window's menus
// keep the one of the menu bar and the tool panel.
TEST(MenuFontTest, MenusUseTheWindowsTypeSize) {
    QFont large = QApplication::font();
    large.setPointSize(14);
    QApplication::setFont(large, "QMenu");
    QApplication::setFont(large, "QMenuBar");
    {
        TMainForm form(std::make_unique<TMemoryClipboard>());
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QMenuBar* bar = form.MainMenu1;
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(form.pravy1->menuAction()).center());
        EXPECT_TRUE(form.pravy1->isVisible());
        const int panelSize = QFontInfo(form.Vypln_Styl_ComboBox->font()).pixelSize();
        EXPECT_EQ(QFontInfo(bar->font()).pixelSize(), panelSize);
        EXPECT_EQ(QFontInfo(form.pravy1->font()).pixelSize(), panelSize);
        EXPECT_EQ(QFontInfo(form.Sbor1->font()).pixelSize(), panelSize);
        form.pravy1->hide();
    }
    QApplication::setFont(QApplication::font(), "QMenu");
    QApplication::setFont(QApplication::font(), "QMenuBar");
}

struct RedoCase {
    const char* keys;
    bool fromTheWidthBox;  // typed while the width box has the focus
};

const RedoCase redoCases[] = {
    {"F4", false}, {"Ctrl+Shift+Z", false}, {"Ctrl+Y", false},
    {"F4", true},  {"Ctrl+Shift+Z", true},  {"Ctrl+Y", true},
};

TEST_F(ControlsTest, RedoKeysBringBackTheUndoneShape) {
    EXPECT_EQ(Form().Opakova1->shortcut().toString(), "F4") << "the menu shows F4";
    for (const RedoCase& redo : redoCases) {
        SCOPED_TRACE(std::string(redo.keys) + (redo.fromTheWidthBox ? " in the width box" : ""));
        WindowTest::SetUp();
        Click(Form().Obdlznik_SpeedButton);
        Editor().SetPenWidth(1);
        Drag({10, 10}, {40, 40});
        if (redo.fromTheWidthBox) ClickInto(Form().HrubkaComboBox);
        QTest::keySequence(Form().windowHandle(), QKeySequence("Ctrl+Z"));
        ASSERT_EQ(DrawingPixel(10, 25), clWhite);
        QTest::keySequence(Form().windowHandle(), QKeySequence(redo.keys));
        EXPECT_EQ(Editor().Shapes.size(), 1u);
        EXPECT_EQ(DrawingPixel(10, 25), clBlack);
    }
}

}  // namespace
