// The object box in the real window: it lists every object, its open list
// shows every name whole, a pick from it chooses, typed text chooses only an
// object's name; screen readers hear it; a new drawing empties it.
#include "ObjectToolWindowTest.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMessageBox>

#include <tuple>

namespace {

// The list names every kind, a text by its first words; a selection frame is
// no object.
TEST_F(ObjectToolWindowTest, BoxListsEveryObjectAndChoosesThePickedOne) {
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
TEST_F(ObjectToolWindowTest, OpenListShowsEveryNameWhole) {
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
TEST_F(ObjectToolWindowTest, PickFromTheListHandsTheKeyboardToTheDrawing) {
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
TEST_F(ObjectToolWindowTest, TextTypedIntoTheBoxChoosesOnlyAnObjectsName) {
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

// Screen readers hear the box by its name and the chosen object as its
// value, and the red buttons by their names, usable or not.
TEST_F(ObjectToolWindowTest, ScreenReadersHearTheChosenObjectAndTheButtons) {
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
TEST_F(ObjectToolWindowTest, NewDrawingEmptiesTheBox) {
    ChooseC();
    WhenModalShows<QMessageBox>(
        [](QMessageBox& box) { box.button(QMessageBox::Discard)->click(); });
    Form().Nov1->trigger();
    EXPECT_EQ(BoxItems(), QStringList({"Žiaden"}));
    EXPECT_EQ(BoxText(), "Žiaden");
    EXPECT_EQ(RedButtonsEnabled(), All(false));
}

}  // namespace
