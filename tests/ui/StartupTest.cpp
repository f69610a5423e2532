// The window as it opens: its state, its controls, its menus.
#include "WindowTest.h"

#include "ui/widgets/ColorIndicator.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

using StartupTest = WindowTest;

// Adds a letter for red to the ones PixelPicture gives by itself: the fill indicator's test passes
// no legend and still reads '#' and '.'.
const PixelLegend swatchColours{{clRed, 'r'}};

// The pencil is checked twice, in the editor's Tool and on its button, because these are two
// separate states that have to agree from the start.
TEST_F(StartupTest, OpensOnTheStartingState) {
    EXPECT_EQ(Form().windowTitle(), "Mavelo");
    EXPECT_EQ(Editor().Tool, kindPencil);
    EXPECT_TRUE(Form().CeruzkaSpeedButton->isChecked());
    EXPECT_EQ(Form().HrubkaComboBox->currentText(), "5");
    // The width box shows 5 but cannot be used while the pencil is the tool; the Tab test has to
    // enable it by hand for the same reason.
    EXPECT_FALSE(Form().HrubkaComboBox->isEnabled());
    EXPECT_EQ(Form().Vypln_Styl_ComboBox->currentText(), "Bez vyplne");
    EXPECT_EQ(Form().Vyber_objektyComboBox->currentText(), "Žiaden");
    EXPECT_EQ(Editor().PenColor, clBlack);
    EXPECT_EQ(Editor().FillColor, clNone);
    EXPECT_EQ(Form().StatusText(), "");
    EXPECT_FALSE(Form().SharedState().NewPolygon);
    EXPECT_FALSE(Form().SharedState().PolygonJustClosed);
    EXPECT_TRUE(Form().SharedState().Accepted);
    EXPECT_FALSE(Form().FunkciaTextForm->isVisible());
}

TEST_F(StartupTest, DrawingIsAWhite680By320Picture) {
    EXPECT_EQ(Form().Image1->size(), QSize(680, 320));
    const TCanvas& drawing = Drawing();
    // The last column is 680 - 1 = 679 and the last row 320 - 1 = 319, so a white fill that
    // stopped one pixel short on either side would show here.
    for (const QPoint corner : {QPoint(0, 0), QPoint(679, 0), QPoint(0, 319), QPoint(679, 319)}) {
        EXPECT_EQ(drawing.GetPixel(corner.x(), corner.y()), clWhite)
            << corner.x() << "," << corner.y();
    }
}

TEST_F(StartupTest, GrowingTheWindowKeepsTheDrawingsSize) {
    Form().resize(Form().width() + 200, Form().height() + 100);
    // Layout work that Qt has queued runs here, before the sizes are read.
    QApplication::processEvents();
    // The control grows with the window while the picture inside it must not: Image1's width is
    // that of the view, Picture().Width() that of the drawing.
    EXPECT_GT(Form().Image1->width(), 680);
    EXPECT_EQ(Form().Image1->Picture().Width(), 680);
    EXPECT_EQ(Form().Image1->Picture().Height(), 320);
}

TEST_F(StartupTest, OutlineIndicatorIsBlackWithARedBorder) {
    const TCanvas& canvas = Form().Obrys_Image->Picture().Canvas();
    EXPECT_EQ(PixelPicture(canvas, 0, 0, 3, 3, swatchColours), Rows({"rrr", "r##", "r##"}));
    // The indicator is 21 pixels wide and high, so 18 to 20 are its last three columns and rows;
    // with the first three above, this shows a border exactly one pixel wide at both corners.
    EXPECT_EQ(PixelPicture(canvas, 18, 18, 3, 3, swatchColours), Rows({"##r", "##r", "rrr"}));
}

TEST_F(StartupTest, FillIndicatorShowsNoFillAsACrossedWhiteSquare) {
    const TCanvas& canvas = Form().Vypln_Image->Picture().Canvas();
    EXPECT_EQ(PixelPicture(canvas, 0, 0, 5, 5),
              Rows({"#####", "##...", "#.#..", "#..#.", "#...#"}));
    // Columns 16 to 20, the right end of the top rows. The second diagonal passes (19, 2), (18, 3)
    // and (17, 4), so it runs where x + y = 21, one pixel beside the exact corner-to-corner line.
    EXPECT_EQ(PixelPicture(canvas, 16, 0, 5, 5),
              Rows({"#####", "....#", "...##", "..#.#", ".#..#"}));
    // The diagonals cross here without sharing a pixel, since x = y and x + y = 21 have no whole
    // solution: (9, 9), (10, 10) and (11, 11) belong to the first, (11, 10) and (10, 11) to the
    // second.
    EXPECT_EQ(PixelPicture(canvas, 9, 9, 3, 3), Rows({"#..", ".##", ".##"}));
}

// The name is the widget's objectName; the bounds are left, top, width and height within the
// control's parent, as QWidget::geometry() gives them.
struct ControlCase {
    const char* name;
    QRect bounds;
    const char* hint;
};

// Where each control of the tool panel sits and what its hint says.
const ControlCase toolPanelControls[] = {
    {"CeruzkaSpeedButton", {4, 4, 24, 24}, "Ceruzka"},
    {"Rovna_ciaraSpeedButton", {4, 32, 24, 25}, "rovná ciara"},
    {"Elipsa_SpeedButton", {32, 4, 24, 24}, "pri stlačení Shift-u kreslí kružnicu"},
    {"Obdlznik_SpeedButton", {31, 32, 24, 24}, "pri stlačení Shift-u kreslí štvorec"},
    {"TextSpeedButton", {60, 4, 24, 24}, "Text"},
    {"PolygonSpeedButton", {60, 32, 24, 24}, "Mnohouholník"},
    {"Vyber_oblastSpeedButton", {88, 32, 24, 24}, "Výber obrázku"},
    {"Vyber_objektSpeedButton", {88, 4, 24, 24}, "Výber jednotlivých objektov"},
    {"Paleta", {123, 17, 135, 30}, ""},
    {"More_colors", {269, 14, 33, 36}, "Výber dalších farieb"},
    {"ObrysLabel", {312, 10, 46, 16}, ""},
    {"HrubkaComboBox", {311, 30, 50, 22}, "Hrúbka obrysovej ciary"},
    {"Obrys_Image", {365, 30, 21, 21}, "Farba obrysu"},
    {"Vypln_Label", {397, 10, 44, 16}, ""},
    {"Vypln_Styl_ComboBox", {396, 30, 77, 22}, "Typ výplne"},
    {"Vypln_Image", {477, 30, 21, 21}, "Farba výplne"},
    {"Vyber_objekty_Label1", {505, 10, 101, 16}, ""},
    {"Vyber_objektyComboBox", {507, 30, 98, 22}, "Výber jednotlivých objektov"},
    {"O_uroven_vyssieSpeedButton", {612, 4, 23, 22}, "Posun vybratého objektu o 1 úroven nahor"},
    {"O_uroven_nizsieSpeedButton", {612, 30, 23, 22}, "Posun vybratého objektu o 1 úroven nadol"},
    {"Zmaz_objektSpeedButton", {644, 5, 23, 22}, "Zmazanie vybratého objektu"},
};

TEST_F(StartupTest, ToolPanelControlsSitWhereTheLayoutPutsThem) {
    EXPECT_EQ(Form().NastrojePanel->height(), 60);
    for (const ControlCase& control : toolPanelControls) {
        SCOPED_TRACE(control.name);
        // The search starts at the panel, so a control of that name elsewhere in the window would
        // not count.
        const auto* widget = Form().NastrojePanel->findChild<QWidget*>(control.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), control.bounds);
        EXPECT_EQ(widget->toolTip(), QString(control.hint));
        // isVisible() holds only when every parent is shown too, so this needs the window itself
        // to be open.
        EXPECT_TRUE(widget->isVisible());
    }
    EXPECT_EQ(Form().ObrysLabel->text(), "Obrys:");
    EXPECT_EQ(Form().Vypln_Label->text(), "Výpln:");
    EXPECT_EQ(Form().Vyber_objekty_Label1->text(), "Vyber objekty:");
    EXPECT_EQ(Form().TextSpeedButton->text(), "Abc");
}

TEST_F(StartupTest, ComboBoxesHoldTheirItems) {
    QStringList widths;
    for (int i = 0; i < Form().HrubkaComboBox->count(); ++i) {
        widths << Form().HrubkaComboBox->itemText(i);
    }
    // Only the count and the two ends are compared, which for widths from 1 to 52 is enough to
    // notice a missing or an added item.
    EXPECT_EQ(widths.size(), 52);
    EXPECT_EQ(widths.front(), "1");
    EXPECT_EQ(widths.back(), "52");
    EXPECT_EQ(Form().Vypln_Styl_ComboBox->count(), 2);
    EXPECT_EQ(Form().Vypln_Styl_ComboBox->itemText(1), "Farba");
    ASSERT_EQ(Form().Vyber_objektyComboBox->count(), 1) << "an empty drawing has no objects";
    EXPECT_EQ(Form().Vyber_objektyComboBox->itemText(0), "Žiaden");
}

TEST_F(StartupTest, TabVisitsTheBoxesAndTheColourButtonInOrder) {
    // With the pencil chosen the box is disabled, and a disabled widget neither takes the focus
    // nor is reached by Tab; the walk could not start from it.
    Form().HrubkaComboBox->setEnabled(true);
    const QWidget* expected[] = {Form().More_colors, Form().Vypln_Styl_ComboBox,
                                 Form().Vyber_objektyComboBox};
    Form().HrubkaComboBox->setFocus();
    for (const QWidget* next : expected) {
        // Each key goes to whichever widget the previous Tab reached, so the order of the expected
        // list matters and one wrong step shifts those after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), next->objectName());
    }
}

struct MenuItemCase {
    const char* name;
    const char* caption;  // '&' before the letter the keyboard picks the item with
    const char* keys;
    bool hasIcon;
};

// The order of the rows is not checked, as each action is found by its name; the places in the
// edit menu are checked apart, after the loop.
const MenuItemCase menuItems[] = {
    {"Nov1", "&Nový", "Ctrl+N", true},
    {"Otvori1", "&Otvorit", "Ctrl+O", true},
    {"Uloi1", "&Uložit", "Ctrl+S", true},
    {"Uloiako1", "Uložit &ako", "Ctrl+Alt+S", true},
    {"Sp1", "&Spät", "Ctrl+Z", true},
    {"Opakova1", "&Opakovat", "F4", true},
    {"Vystrihnut", "&Vystrihnúť", "Ctrl+X", false},
    {"Kopirovat", "&Kopirovat", "Ctrl+C", true},
    {"Prilepit", "&Prilepiť", "Ctrl+V", false},
    {"Duplikovat", "&Duplikovať", "Ctrl+D", false},
    {"Vybrat_vsetko", "Vybr&ať všetko", "Ctrl+A", false},
    {"Bez_sipky1", "&Bez šípky", "", true},
    {"Sipka_na_konci1", "Šípka na kon&ci", "", true},
    {"Sipka_na_zaciatku1", "Šípka na &začiatku", "", true},
    {"Sipky_na_oboch1", "Šípky &na oboch koncoch", "", true},
};

TEST_F(StartupTest, MenusCarryTheirCaptionsShortcutsAndIcons) {
    EXPECT_EQ(Form().Sbor1->title(), "&Súbor");
    EXPECT_EQ(Form().pravy1->title(), "Ú&pravy");
    for (const MenuItemCase& item : menuItems) {
        SCOPED_TRACE(item.name);
        const auto* action = Form().findChild<QAction*>(item.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), item.caption);
        // shortcut() is the first of an action's shortcuts, the one the menu shows. For Uloiako1
        // that must stay Ctrl+Alt+S, while Ctrl+Shift+S may stand anywhere in the list.
        EXPECT_EQ(action->shortcut(), QKeySequence(item.keys));
        if (QString(item.name) == "Uloiako1") {
            EXPECT_TRUE(action->shortcuts().contains(QKeySequence("Ctrl+Shift+S")))
                << "the desktop's usual key for Save As";
        }
        EXPECT_EQ(!action->icon().isNull(), item.hasIcon);
    }
    const QList<QAction*> edit = Form().pravy1->actions();
    // actions() counts separators as well: two entries, the separator at index 2, five entries,
    // the separator at index 8 and four more make 13. The assertion also keeps the indexing below
    // within the list.
    ASSERT_EQ(edit.size(), 13);
    EXPECT_TRUE(edit[2]->isSeparator());
    EXPECT_TRUE(edit[8]->isSeparator()) << "the choice of arrowheads below a line of its own";
}

TEST_F(StartupTest, WindowHasItsMinimumSize) {
    // The panel's rightmost control ends at 644 + 23 = 667, so the window may be made narrower
    // than its tools reach.
    EXPECT_EQ(Form().minimumSize(), QSize(502, 319));
}

}  // namespace

namespace {

// A desktop icon theme of one picture, the file menu's "document-new", all
// red; the test's own for as long as it runs.
class DesktopThemeTest : public WindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(theme_.isValid());
        QDir folder(theme_.path());
        ASSERT_TRUE(folder.mkpath("proba/16x16"));
        QFile index(folder.filePath("proba/index.theme"));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        // Qt looks only in the folders listed under Directories, each with a section of its own;
        // Size=16 matches the size Middle asks for.
        index.write("[Icon Theme]\nName=proba\nDirectories=16x16\n\n[16x16]\nSize=16\n");
        index.close();
        QImage red(16, 16, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(folder.filePath("proba/16x16/document-new.png")));
        // The search paths and the theme's name belong to the whole process, so they are kept
        // before being replaced and TearDown can give them back to the tests that follow.
        searchPaths_ = QIcon::themeSearchPaths();
        themeName_ = QIcon::themeName();
        // This replaces the list instead of adding to it, so the themes installed on the machine
        // are not found through it.
        QIcon::setThemeSearchPaths({theme_.path()});
        QIcon::setThemeName("proba");
        // The base comes last, so that whatever it builds or shows already has the red theme to
        // find; otherwise a theme read too early would go unnoticed.
        WindowTest::SetUp();
    }
    void TearDown() override {
        QIcon::setThemeName(themeName_);
        QIcon::setThemeSearchPaths(searchPaths_);
        WindowTest::TearDown();
    }

    // The icon must not be null, or there is no pixel to read. The colour is compared with its
    // alpha, so only an opaque red equals qRgb(255, 0, 0).
    static QRgb Middle(const QAction& action) {
        return action.icon().pixmap(16, 16).toImage().pixel(8, 8);
    }

    QTemporaryDir theme_;
    QStringList searchPaths_;
    QString themeName_;
};

// Looking pictures up in the desktop's theme reads its folders: the window
// shows without it, with its own pictures, and the menu takes the theme's
// where it has one when it first opens.
TEST_F(DesktopThemeTest, MenuTakesTheThemesPicturesWhenItFirstOpens) {
    // Taken before the menu has ever opened; after popup() the same action may already carry the
    // theme's picture.
    const QRgb own = Middle(*Form().Nov1);
    EXPECT_NE(own, qRgb(255, 0, 0)) << "the theme was read while the window was built";
    // popup() returns at once, where exec() would wait for a choice, and the menu announces that
    // it is about to show before it returns.
    Form().Sbor1->popup(Form().mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(Middle(*Form().Nov1), qRgb(255, 0, 0));
    // The theme holds document-new alone, so this item must keep a picture from elsewhere and not
    // be left without one.
    EXPECT_FALSE(Form().Otvori1->icon().isNull()) << "our own, where the theme has none";
    Form().Sbor1->close();
}

}  // namespace
