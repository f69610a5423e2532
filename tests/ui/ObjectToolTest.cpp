// The object tool in the real window: choosing an object with the mouse or
// from the object box, dragging it, restacking, deleting and recolouring it
// with the buttons, the keys and the palette, and undoing all of it.
#include "WindowTest.h"

#include "ui/qt/QtConversion.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyleHints>
#include <QTemporaryDir>

#include <functional>
#include <tuple>
#include <vector>

namespace {

// Palette cells: red, lime and yellow in the second row, blue in the first.
constexpr QPoint redCell{37, 22};
constexpr QPoint limeCell{67, 22};
constexpr QPoint yellowCell{97, 22};
constexpr QPoint blueCell{82, 7};

// The scene most tests start from, each shape filled and outlined 5 pixels
// wide: rectangle A at the bottom, ellipse B over it, rectangle C on top.
constexpr QPoint onAllThree{130, 90};
constexpr QPoint onAAndB{100, 80};
constexpr QPoint onAOnly{40, 40};
constexpr QPoint onCOnly{200, 150};
constexpr QPoint bare{400, 250};

// A red button's click, or a key pressed on the drawing.
struct Way {
    QToolButton* TMainForm::* button;
    Qt::Key key;
};

class ObjectToolTest : public WindowTest {
protected:
    TColor PaletteColour(QPoint cell) const {
        return form_->Paleta->Picture().Canvas().GetPixel(cell.x(), cell.y());
    }
    void Pick(QPoint cell, Qt::MouseButton button) {
        QTest::mouseClick(Form().Paleta, button, {}, cell);
    }
    void DrawFilled(QToolButton* tool, QPoint from, QPoint to, QPoint fillCell) {
        Pick(fillCell, Qt::RightButton);
        Click(tool);
        Drag(from, to);
    }
    void DrawScene() {
        DrawFilled(Form().Obdlznik_SpeedButton, {20, 20}, {140, 110}, redCell);
        DrawFilled(Form().Elipsa_SpeedButton, {80, 50}, {220, 160}, limeCell);
        DrawFilled(Form().Obdlznik_SpeedButton, {120, 70}, {260, 180}, yellowCell);
        ASSERT_EQ(Editor().Shapes.size(), 3u);
    }
    void ChooseObjectTool() { Click(Form().Vyber_objektSpeedButton); }
    // The scene with C chosen by a click on it.
    void ChooseC() {
        DrawScene();
        ChooseObjectTool();
        Click(onCOnly);
        ASSERT_EQ(Editor().ChosenObject(), 2);
    }

    // Keys as the desktop delivers them: to the control with the focus.
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(Form().windowHandle(), key, modifiers);
    }

    // What the drawing shows on the screen (one device pixel per picture
    // pixel at scale 1), the mark included.
    QImage Screen() const {
        return form_->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QRgb ScreenPixel(QPoint at) const { return Screen().pixel(at); }
    static QRgb Rgb(TColor color) { return ToQColor(color).rgb(); }

    QString BoxText() const { return form_->Vyber_objektyComboBox->currentText(); }
    QStringList BoxItems() const {
        QStringList items;
        for (int item = 0; item < form_->Vyber_objektyComboBox->count(); ++item)
            items << form_->Vyber_objektyComboBox->itemText(item);
        return items;
    }
    std::vector<bool> RedButtonsEnabled() const {
        return {form_->O_uroven_vyssieSpeedButton->isEnabled(),
                form_->O_uroven_nizsieSpeedButton->isEnabled(),
                form_->Zmaz_objektSpeedButton->isEnabled()};
    }
    static std::vector<bool> All(bool enabled) { return {enabled, enabled, enabled}; }

    // Picks an item from a combo box's open list with the mouse.
    void ChooseItem(QComboBox* box, const QString& text) {
        box->showPopup();
        QAbstractItemView* list = box->view();
        const QModelIndex item = list->model()->index(box->findText(text), 0);
        ASSERT_TRUE(item.isValid()) << text.toStdString();
        list->scrollTo(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    }

    void Use(const Way& way) {
        if (way.button != nullptr) return Click(Form().*way.button);
        PressKey(way.key);
    }

    const Tnastroj& Shape(std::size_t index) const { return *form_->Editor.Shapes.at(index); }
};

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

TEST_F(ObjectToolTest, ClickChoosesTheTopObjectUnderThePointerAndTheBoxNamesIt) {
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

TEST_F(ObjectToolTest, DragMovesTheObjectOnTheScreen) {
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

TEST_F(ObjectToolTest, ClickThatWobblesLeavesTheObjectInPlace) {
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
TEST_F(ObjectToolTest, LoweringAndRaisingSwapTheObjectWithItsNeighbour) {
    for (const RestackCase& c : restackCases) {
        SCOPED_TRACE(c.name);
        WindowTest::SetUp();
        ChooseC();
        Use(c.lower);
        EXPECT_EQ(Editor().ChosenObject(), 1);
        EXPECT_EQ(Shape(1).Kind, kindRectangle);
        EXPECT_EQ(BoxText(), "2 Obdĺžnik");
        EXPECT_EQ(BoxItems(), QStringList({"Žiaden", "1 Obdĺžnik", "2 Obdĺžnik", "3 Elipsa"}));
        EXPECT_EQ(ScreenPixel(onAllThree), Rgb(PaletteColour(limeCell)));
        Use(c.raise);
        EXPECT_EQ(Editor().ChosenObject(), 2);
        EXPECT_EQ(BoxText(), "3 Obdĺžnik");
        EXPECT_EQ(ScreenPixel(onAllThree), Rgb(PaletteColour(yellowCell)));
    }
}

TEST_F(ObjectToolTest, HomeAndEndTakeTheObjectToTheTopAndTheBottom) {
    DrawScene();
    ChooseObjectTool();
    Click(onAOnly);
    PressKey(Qt::Key_Home);
    EXPECT_EQ(BoxText(), "3 Obdĺžnik");
    EXPECT_EQ(ScreenPixel(onAllThree), Rgb(PaletteColour(redCell)));
    PressKey(Qt::Key_End);
    EXPECT_EQ(BoxText(), "1 Obdĺžnik");
    EXPECT_EQ(ScreenPixel(onAllThree), Rgb(PaletteColour(yellowCell)));
}

struct DeleteCase {
    const char* name;
    Way remove;
};

const DeleteCase deleteCases[] = {
    {"the red cross", {&TMainForm::Zmaz_objektSpeedButton, {}}},
    {"Delete", {nullptr, Qt::Key_Delete}},
    {"Backspace", {nullptr, Qt::Key_Backspace}},
};

TEST_F(ObjectToolTest, DeletingTakesTheObjectOffTheDrawing) {
    for (const DeleteCase& c : deleteCases) {
        SCOPED_TRACE(c.name);
        WindowTest::SetUp();
        ChooseC();
        const QImage chosen = Screen();
        const TReach box = Editor().ChosenBox();
        const QPoint corner(int(box.Left) - 1, int(box.Top) - 1);
        Use(c.remove);
        ASSERT_EQ(Editor().Shapes.size(), 2u);
        EXPECT_EQ(Shape(1).Kind, kindEllipse);
        EXPECT_EQ(ScreenPixel(onAllThree), Rgb(PaletteColour(limeCell)));
        EXPECT_EQ(ScreenPixel(onCOnly), qRgb(255, 255, 255));
        EXPECT_EQ(Editor().ChosenObject(), -1);
        EXPECT_EQ(BoxText(), "Žiaden");
        EXPECT_EQ(BoxItems(), QStringList({"Žiaden", "1 Obdĺžnik", "2 Elipsa"}));
        EXPECT_EQ(RedButtonsEnabled(), All(false));
        EXPECT_EQ(chosen.pixel(corner), qRgb(0, 0, 0)) << "the mark's corner showed";
        EXPECT_EQ(ScreenPixel(corner), Rgb(DrawingPixel(corner.x(), corner.y())))
            << "the mark went with the object";
    }
}

// A move, a restack and a recolouring, then three undos: the screen shows
// what it showed before the first of them, the mark around the object at its
// old place included; the redos make them again.
TEST_F(ObjectToolTest, UndoingEachChangeBringsTheScreenBackPixelForPixel) {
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

TEST_F(ObjectToolTest, RedButtonsCanBeUsedOnlyWhileAnObjectIsChosen) {
    EXPECT_EQ(RedButtonsEnabled(), All(false)) << "at start";
    DrawScene();
    ChooseObjectTool();
    EXPECT_EQ(RedButtonsEnabled(), All(false)) << "with the object tool and nothing chosen";
    Click(onAAndB);
    EXPECT_EQ(RedButtonsEnabled(), All(true)) << "with an object chosen";
    Click(Form().Obdlznik_SpeedButton);
    EXPECT_EQ(RedButtonsEnabled(), All(false)) << "with another tool";
    ChooseObjectTool();
    EXPECT_EQ(Editor().ChosenObject(), -1) << "the object was chosen with the tool left before";
    const std::string before = PixelPicture(Drawing(), 0, 0, 300, 200);
    for (QToolButton* button : {Form().O_uroven_vyssieSpeedButton,
                                Form().O_uroven_nizsieSpeedButton, Form().Zmaz_objektSpeedButton})
        Click(button);
    EXPECT_EQ(PixelPicture(Drawing(), 0, 0, 300, 200), before);
    EXPECT_EQ(Editor().Shapes.size(), 3u);
}

// The arrows follow the object as it goes down the list and back, and a
// lone object, or one under a leftover frame, has nothing above it.
TEST_F(ObjectToolTest, RedArrowsCanBeUsedOnlyTowardsANeighbour) {
    ChooseC();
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
    ChooseItem(Form().Vyber_objektyComboBox, "1 Obdĺžnik");
    ASSERT_EQ(Editor().ChosenObject(), 0);
    ASSERT_EQ(Editor().Shapes.back()->Kind, kindSelection);
    EXPECT_EQ(RedButtonsEnabled(), (std::vector<bool>{false, false, true}))
        << "a lone object under a frame";
}

struct PickCase {
    const char* name;
    Qt::MouseButton button;
    bool fill;  // the pick changes the fill, else the outline
};

const PickCase pickCases[] = {
    {"a left pick", Qt::LeftButton, false},
    {"a right pick", Qt::RightButton, true},
};

// The pick is the chosen object's, and its indicator shows the object's new
// colour; the next shapes keep their colours.
TEST_F(ObjectToolTest, PaletteRecoloursTheChosenObjectAndNotTheNextShapes) {
    for (const PickCase& c : pickCases) {
        SCOPED_TRACE(c.name);
        WindowTest::SetUp();
        ChooseC();
        const TObjectStyle before = StyleOf(Shape(2));
        const std::string outline =
            PixelPicture(Form().Obrys_Image->Picture().Canvas(), 0, 0, 21, 21);
        const std::string fill = PixelPicture(Form().Vypln_Image->Picture().Canvas(), 0, 0, 21, 21);
        Pick(blueCell, c.button);
        const TColor blue = PaletteColour(blueCell);
        const TObjectStyle after = StyleOf(Shape(2));
        EXPECT_EQ(after.PenColor, c.fill ? before.PenColor : blue);
        EXPECT_EQ(after.FillColor, c.fill ? blue : before.FillColor);
        EXPECT_EQ(ScreenPixel(onCOnly), Rgb(c.fill ? blue : PaletteColour(yellowCell)));
        EXPECT_EQ(ScreenPixel({120, 125}), Rgb(c.fill ? clBlack : blue)) << "C's outline";
        EXPECT_EQ(Editor().PenColor, clBlack);
        EXPECT_EQ(Editor().FillColor, PaletteColour(yellowCell));
        const TPictureView* picked = c.fill ? Form().Vypln_Image : Form().Obrys_Image;
        const TPictureView* other = c.fill ? Form().Obrys_Image : Form().Vypln_Image;
        EXPECT_EQ(picked->Picture().Canvas().GetPixel(10, 10), blue);
        EXPECT_EQ(PixelPicture(other->Picture().Canvas(), 0, 0, 21, 21), c.fill ? outline : fill);
    }
}

TEST_F(ObjectToolTest, PaletteWithAnotherToolSetsTheNextShapesColours) {
    ChooseC();
    Click(Form().Obdlznik_SpeedButton);
    Pick(blueCell, Qt::LeftButton);
    Pick(redCell, Qt::RightButton);
    EXPECT_EQ(Editor().PenColor, PaletteColour(blueCell));
    EXPECT_EQ(Editor().FillColor, PaletteColour(redCell));
    EXPECT_EQ(StyleOf(Shape(2)).PenColor, clBlack);
    EXPECT_EQ(StyleOf(Shape(2)).FillColor, PaletteColour(yellowCell));
}

// The width box and the fill-style box act on the chosen object; once it is
// chosen no more they show the next shapes' width and fill style again.
TEST_F(ObjectToolTest, WidthAndFillStyleBoxesRestyleTheChosenObject) {
    ChooseC();
    ASSERT_TRUE(Form().HrubkaComboBox->isEnabled());
    ChooseItem(Form().HrubkaComboBox, "12");
    ChooseItem(Form().Vypln_Styl_ComboBox, "Bez vyplne");
    EXPECT_EQ(StyleOf(Shape(2)).PenWidth, 12);
    EXPECT_EQ(StyleOf(Shape(2)).FillColor, clNone);
    EXPECT_EQ(ScreenPixel(onAllThree), Rgb(PaletteColour(limeCell))) << "B shows through C";
    EXPECT_EQ(Editor().PenWidth, 5);
    EXPECT_EQ(Editor().FillColor, PaletteColour(yellowCell));
    ChooseItem(Form().Vypln_Styl_ComboBox, "Farba");
    EXPECT_EQ(StyleOf(Shape(2)).FillColor, PaletteColour(yellowCell));
    Click(bare);
    EXPECT_EQ(Form().HrubkaComboBox->currentText(), "5");
    EXPECT_EQ(Form().Vypln_Styl_ComboBox->currentText(), "Farba");
    EXPECT_EQ(Editor().FillColor, PaletteColour(yellowCell));
    EXPECT_EQ(StyleOf(Shape(2)).PenWidth, 12);
}

struct ArrowCase {
    Qt::Key key;
    QPoint step;
};

const ArrowCase arrowCases[] = {{Qt::Key_Left, {-1, 0}},
                                {Qt::Key_Right, {1, 0}},
                                {Qt::Key_Up, {0, -1}},
                                {Qt::Key_Down, {0, 1}}};

// The keyboard stays on the drawing: each arrow moves the object a pixel.
TEST_F(ObjectToolTest, ArrowKeysMoveTheObjectAPixelAndKeepTheKeyboardOnTheDrawing) {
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
TEST_F(ObjectToolTest, ArrowKeysOnTheToolButtonsChooseAToolAndMoveNothing) {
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

TEST_F(ObjectToolTest, EscapeChoosesNothingAndDuringADragTakesTheDragBack) {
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

// The list names every kind, a text by its first words; a selection frame is
// no object.
TEST_F(ObjectToolTest, BoxListsEveryObjectAndChoosesThePickedOne) {
    Drag({300, 30}, {330, 60});
    Click(Form().Obdlznik_SpeedButton);
    Drag({20, 20}, {60, 50});
    Click(Form().Elipsa_SpeedButton);
    Drag({80, 20}, {120, 50});
    Click(Form().Rovna_ciaraSpeedButton);
    Drag({140, 20}, {180, 50});
    Click(Form().PolygonSpeedButton);
    Click({200, 20});
    Click({240, 20});
    QTest::mouseDClick(Form().Image1, Qt::LeftButton, {}, {240, 50});
    Click(Form().TextSpeedButton);
    for (const char* text : {"Ahoj svet", "Dobrý deň, toto je veľmi dlhý text"}) {
        WhenModalShows<TFunkciaTextForm>([text](TFunkciaTextForm& dialog) {
            dialog.FunkciaTextEdit->insert(QString::fromUtf8(text));
            QTest::mouseClick(dialog.OKBitBtn, Qt::LeftButton);
        });
        Click({20, Editor().Shapes.size() == 5 ? 100 : 150});
    }
    Click(Form().Vyber_oblastSpeedButton);
    Drag({10, 10}, {100, 100});
    ASSERT_EQ(Editor().Shapes.size(), 8u);
    const QStringList expected{
        "Žiaden",  "1 Ceruzka",      "2 Obdĺžnik",        "3 Elipsa",
        "4 Čiara", "5 Mnohouholník", "6 Text: Ahoj svet", "7 Text: Dobrý deň, toto je…"};
    EXPECT_EQ(BoxItems(), expected);

    ChooseItem(Form().Vyber_objektyComboBox, "3 Elipsa");
    EXPECT_TRUE(Form().Vyber_objektSpeedButton->isChecked()) << "the pick chose the object tool";
    EXPECT_EQ(Editor().Tool, toolObject);
    EXPECT_EQ(Editor().ChosenObject(), 2);
    EXPECT_EQ(BoxText(), "3 Elipsa");
    EXPECT_EQ(RedButtonsEnabled(), All(true));
    ChooseItem(Form().Vyber_objektyComboBox, "Žiaden");
    EXPECT_EQ(Editor().ChosenObject(), -1);
    EXPECT_EQ(Editor().Tool, toolObject);
    EXPECT_EQ(RedButtonsEnabled(), All(false));
}

// The open list is as wide as its widest name needs, wider than the box,
// and stays on the screen: no name is cut. Enough texts that the list
// scrolls, so its scroll bar takes room too.
TEST_F(ObjectToolTest, OpenListShowsEveryNameWhole) {
    Click(Form().TextSpeedButton);
    for (int text = 0; text < 14; ++text) {
        WhenModalShows<TFunkciaTextForm>([](TFunkciaTextForm& dialog) {
            dialog.FunkciaTextEdit->insert(QString::fromUtf8("Legenda k plánu bytu č. 2"));
            QTest::mouseClick(dialog.OKBitBtn, Qt::LeftButton);
        });
        Click({20 + 40 * (text % 7), 20 + 120 * (text / 7)});
    }
    QComboBox* box = Form().Vyber_objektyComboBox;
    ASSERT_EQ(box->count(), 15);
    box->showPopup();
    QAbstractItemView* list = box->view();
    QWidget* popup = list->window();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_GT(popup->width(), box->width());
    EXPECT_TRUE(popup->screen()->availableGeometry().contains(popup->geometry()));
    for (int row = 0; row < box->count(); ++row) {
        const QModelIndex item = list->model()->index(row, 0);
        list->scrollTo(item);
        const QRect place = list->visualRect(item);
        const int shown = std::min(place.right(), list->viewport()->width() - 1) - place.left() + 1;
        EXPECT_GE(shown, list->sizeHintForIndex(item).width())
            << item.data().toString().toStdString();
    }
    box->hidePopup();
}

// A pick from the open list gives the drawing the keyboard, so the next
// arrow key moves the picked object; stepping through the closed box with
// the arrow keys leaves the keyboard in the box, going on to the next name.
TEST_F(ObjectToolTest, PickFromTheListHandsTheKeyboardToTheDrawing) {
    DrawScene();
    QComboBox* box = Form().Vyber_objektyComboBox;
    box->setFocus();
    ChooseItem(box, "2 Elipsa");
    ASSERT_EQ(Editor().ChosenObject(), 1);
    // The offscreen platform leaves the closed list active; a desktop gives
    // the window its activation back, as here.
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 1000));
    EXPECT_EQ(QApplication::focusWidget(), Form().Image1);
    const std::int32_t left = Shape(1).X1;
    PressKey(Qt::Key_Right);
    EXPECT_EQ(Shape(1).X1, left + 1) << "the arrow key moved the picked object";
    EXPECT_EQ(BoxText(), "2 Elipsa");

    box->setFocus();
    PressKey(Qt::Key_Down);
    EXPECT_EQ(BoxText(), "3 Obdĺžnik");
    EXPECT_TRUE(box->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == box);
    EXPECT_EQ(Shape(1).X1, left + 1);
}

// Text typed into the box that names no object goes back to the chosen
// object's name when the box is left; an object's name, completed by the
// box as it is typed, and Enter choose it.
TEST_F(ObjectToolTest, TextTypedIntoTheBoxChoosesOnlyAnObjectsName) {
    ChooseC();
    QLineEdit* edit = Form().Vyber_objektyComboBox->lineEdit();
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, "xyz");
    QTest::mouseClick(Form().NastrojePanel, Qt::LeftButton, {}, {264, 5});
    EXPECT_EQ(BoxText(), "3 Obdĺžnik");
    EXPECT_EQ(Editor().ChosenObject(), 2);
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, "1 Obd");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(Editor().ChosenObject(), 0);
    EXPECT_EQ(BoxText(), "1 Obdĺžnik");
}

// With a folder to save in.
class ObjectTitleTest : public ObjectToolTest {
protected:
    // Saves the drawing under `name` in the folder, as a file of the type
    // `filter` names (a drawing when none), through Save As.
    void SaveAs(const QString& name, const QString& filter = {}) {
        const QString path = folder_.filePath(name);
        WhenModalShows<QFileDialog>([path, filter](QFileDialog& dialog) {
            if (!filter.isEmpty()) {
                auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
                const int index = types->findText(filter);
                types->setCurrentIndex(index);
                emit types->activated(index);
                emit types->textActivated(filter);
            }
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
            static_cast<QDialog&>(dialog).accept();
        });
        Form().Uloiako1->trigger();
    }
    QTemporaryDir folder_;
};

// Choosing is no change; every change to an object is, and undoing back to
// the saved drawing is none.
TEST_F(ObjectTitleTest, TitleGetsItsStarWithAnObjectChangeAndLosesItWhenUndone) {
    DrawScene();
    SaveAs("tri.mvl");
    ASSERT_EQ(Form().windowTitle(), "tri.mvl – Mavelo");
    ChooseObjectTool();
    Click(onCOnly);
    EXPECT_EQ(Form().windowTitle(), "tri.mvl – Mavelo");
    const std::function<void()> changes[] = {
        [this] { PressKey(Qt::Key_Right); },
        [this] { Click(Form().O_uroven_nizsieSpeedButton); },
        [this] { Pick(blueCell, Qt::RightButton); },
        [this] { Click(Form().Zmaz_objektSpeedButton); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_EQ(Form().windowTitle(), "*tri.mvl – Mavelo");
        // Through the menu's action: the window may not have its activation
        // back from the file dialog yet to take the menu's keys.
        Form().Sp1->trigger();
        EXPECT_EQ(Form().windowTitle(), "tri.mvl – Mavelo");
    }
}

// The mark is shown over the picture and never drawn into it: an export
// while the object is chosen holds the drawing alone, and so does a copy.
TEST_F(ObjectTitleTest, MarkIsNoPartOfThePicture) {
    DrawScene();
    Click(Form().Vyber_oblastSpeedButton);
    Drag({100, 50}, {280, 200});
    Form().Kopirovat->trigger();
    ASSERT_TRUE(Clipboard().HasPicture());
    const std::string copied = PixelPicture(Clipboard().Picture().Canvas(), 0, 0, 180, 150);

    ChooseObjectTool();
    Click(bare);  // takes the frame away
    const std::string drawn = PixelPicture(Drawing(), 0, 0, 300, 200);
    Click(onCOnly);
    const TReach box = Editor().ChosenBox();
    const QPoint corner(int(box.Left) - 1, int(box.Top) - 1);
    ASSERT_EQ(ScreenPixel(corner), qRgb(0, 0, 0)) << "the mark shows";
    EXPECT_EQ(PixelPicture(Drawing(), 0, 0, 300, 200), drawn);
    SaveAs("obrazok.png", "Obrázok PNG (*.png)");
    QImage exported(folder_.filePath("obrazok.png"));
    ASSERT_FALSE(exported.isNull());
    exported = exported.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(exported.pixel(corner), Rgb(DrawingPixel(corner.x(), corner.y())));
    EXPECT_EQ(Editor().ChosenObject(), 2) << "exporting leaves the object chosen";

    Click(Form().Vyber_oblastSpeedButton);
    Drag({100, 50}, {280, 200});
    Form().Kopirovat->trigger();
    EXPECT_EQ(Clipboard().AssignCount(), 2);
    EXPECT_EQ(PixelPicture(Clipboard().Picture().Canvas(), 0, 0, 180, 150), copied);
}

// Screen readers hear the box by its name and the chosen object as its
// value, and the red buttons by their names, usable or not.
TEST_F(ObjectToolTest, ScreenReadersHearTheChosenObjectAndTheButtons) {
    ChooseC();
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Form().Vyber_objektyComboBox);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->role(), QAccessible::ComboBox);
    EXPECT_EQ(box->text(QAccessible::Name), "Vybraný objekt");
    EXPECT_EQ(box->text(QAccessible::Value), "3 Obdĺžnik");
    // C is the top object: there is nothing to raise it above.
    const std::tuple<QToolButton*, const char*, bool> buttons[] = {
        {Form().O_uroven_vyssieSpeedButton, "Posun vybratého objektu o úroveň nahor", false},
        {Form().O_uroven_nizsieSpeedButton, "Posun vybratého objektu o úroveň nadol", true},
        {Form().Zmaz_objektSpeedButton, "Zmazanie vybratého objektu", true},
    };
    for (const auto& [button, name, usable] : buttons) {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(spoken, nullptr);
        EXPECT_EQ(spoken->text(QAccessible::Name), QString(name));
        EXPECT_EQ(spoken->state().disabled, !usable) << name;
    }
    PressKey(Qt::Key_Escape);
    EXPECT_EQ(box->text(QAccessible::Value), "Žiaden");
    for (const auto& [button, name, usable] : buttons)
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(button)->state().disabled) << name;
}

// A new drawing has no objects to choose.
TEST_F(ObjectToolTest, NewDrawingEmptiesTheBox) {
    ChooseC();
    WhenModalShows<QMessageBox>(
        [](QMessageBox& box) { box.button(QMessageBox::Discard)->click(); });
    Form().Nov1->trigger();
    EXPECT_EQ(BoxItems(), QStringList({"Žiaden"}));
    EXPECT_EQ(BoxText(), "Žiaden");
    EXPECT_EQ(RedButtonsEnabled(), All(false));
}

}  // namespace
