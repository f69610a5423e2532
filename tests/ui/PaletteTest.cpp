// Picking colours, adding custom colours, the indicators and the two boxes.
#include "WindowTest.h"

#include "core/PalettePicture.h"
#include "ui/qt/QtConversion.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Drives the palette, the two combo boxes and the colour dialog of the real window with simulated
// mouse and key input, then checks both the editor's settings and the pixels shown. A left pick
// sets the outline colour, a right pick the fill. The positions rest on a pitch of 15 pixels: cell
// n, counted from 0, ends at 15n+13 and its grid line lies at 15n+14, while row 0 and column 0 are
// grid too.
class PaletteTest : public WindowTest {
protected:
    void Pick(QPoint at, Qt::MouseButton button) {
        QTest::mousePress(Form().Paleta, button, {}, at);
        QTest::mouseRelease(Form().Paleta, button, {}, at);
    }
    // Both buttons down together, as one press with both flags.
    void PickWithBoth(QPoint at) {
        // The right press arrives before the left release, so the two presses overlap as they do
        // under a real hand.
        QTest::mousePress(Form().Paleta, Qt::LeftButton, {}, at);
        QTest::mousePress(Form().Paleta, Qt::RightButton, {}, at);
        QTest::mouseRelease(Form().Paleta, Qt::RightButton, {}, at);
        QTest::mouseRelease(Form().Paleta, Qt::LeftButton, {}, at);
    }
    const TCanvas& Palette() const { return form_->Paleta->Picture().Canvas(); }
    const TCanvas& OutlineIndicator() const { return form_->Obrys_Image->Picture().Canvas(); }
    const TCanvas& FillIndicator() const { return form_->Vypln_Image->Picture().Canvas(); }

    // Picks an item from a combo box's open list with the mouse.
    void ChooseItem(QComboBox* box, const QString& text) {
        box->showPopup();
        QAbstractItemView* list = box->view();
        // findText gives -1 for a text the box lacks, which makes the index invalid. The assertion
        // then leaves only this helper; the calling test carries on and fails at its own checks.
        const QModelIndex item = list->model()->index(box->findText(text), 0);
        ASSERT_TRUE(item.isValid());
        // An item further down a long list may lie outside the viewport, where a click at its
        // centre would miss it.
        list->scrollTo(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    }

    // Answers the colour dialog that More_colors opens with `color`, confirmed
    // or cancelled; returns the colour the dialog opened on.
    QColor AnswerColourDialog(QColor color, bool confirm) {
        QColor shown;
        // The handler must be in place before the click, since the click does not return until the
        // modal dialog closes. It fills the local `shown` by reference, so the value is ready when
        // the click comes back.
        WhenModalShows<QColorDialog>([&shown, color, confirm](QColorDialog& dialog) {
            // Read before the answer is set, or the helper would return `color` instead of the
            // colour the dialog opened on.
            shown = dialog.currentColor();
            dialog.setCurrentColor(color);
            confirm ? dialog.accept() : dialog.reject();
        });
        Click(form_->More_colors);
        return shown;
    }
};

const TColor lightBlue = RGB(84, 171, 250);

TEST_F(PaletteTest, LeftPickSetsTheOutlineColourAndItsIndicator) {
    Pick({22, 7}, Qt::LeftButton);
    EXPECT_EQ(Editor().PenColor, clGray);
    const PixelLegend gray{{clGray, 'g'}};
    EXPECT_EQ(PixelPicture(OutlineIndicator(), 0, 0, 3, 3, gray), Rows({"###", "#gg", "#gg"}));
    Pick({7, 7}, Qt::LeftButton);
    EXPECT_EQ(Editor().PenColor, clBlack);
    const PixelLegend red{{clRed, 'r'}};
    // This looks at pixels 18 to 20 both ways: the black pick reaches row and column 19, and row
    // and column 20 stay red.
    EXPECT_EQ(PixelPicture(OutlineIndicator(), 18, 18, 3, 3, red), Rows({"##r", "##r", "rrr"}));
}

TEST_F(PaletteTest, PressesOnTheGridChangeNothing) {
    // Silver differs from the starting black, so a grid press that wrongly picked black would
    // show.
    Pick({22, 22}, Qt::LeftButton);
    ASSERT_EQ(Editor().PenColor, clSilver);
    const QPoint gridPoints[] = {{0, 7},  {14, 7},  {29, 7},  {44, 22},  {7, 0},
                                 {7, 14}, {37, 29}, {134, 7}, {104, 22}, {112, 14}};
    for (const QPoint at : gridPoints) {
        SCOPED_TRACE(testing::Message() << at.x() << "," << at.y());
        Pick(at, Qt::LeftButton);
        Pick(at, Qt::RightButton);
        EXPECT_EQ(Editor().PenColor, clSilver);
        EXPECT_EQ(Editor().FillColor, clNone);
        EXPECT_EQ(Form().Vypln_Styl_ComboBox->currentText(), "Bez vyplne");
    }
}

// The grid lies after each cell, so a cell's first column and first row
// show its colour, and a press there picks it.
TEST_F(PaletteTest, PressesOnACellsFirstColumnOrRowPickItsColour) {
    // These points lie just past a grid line: x = 15 follows the line at 14, and x = 105 the one
    // at 104.
    const struct {
        QPoint At;
        TColor Shown;
    } cases[] = {{{15, 7}, clGray},     {{30, 22}, clRed},   {{7, 15}, clWhite},
                 {{45, 15}, clFuchsia}, {{105, 7}, clWhite}, {{120, 15}, clWhite}};
    for (const auto& pick : cases) {
        SCOPED_TRACE(testing::Message() << pick.At.x() << "," << pick.At.y());
        ASSERT_EQ(Palette().GetPixel(pick.At.x(), pick.At.y()), pick.Shown);
        // A colour that none of the cases expects, so a press that does nothing cannot pass on the
        // colour left by the case before, as the last two are both white.
        Editor().SetPenColor(RGB(1, 2, 3));
        Pick(pick.At, Qt::LeftButton);
        EXPECT_EQ(Editor().PenColor, pick.Shown);
    }
}

TEST_F(PaletteTest, RightPickSetsTheFillAndSwitchesTheStyleToColour) {
    Pick({82, 22}, Qt::RightButton);
    EXPECT_EQ(Editor().FillColor, lightBlue);
    EXPECT_EQ(Editor().PenColor, clBlack);
    EXPECT_EQ(Form().Vypln_Styl_ComboBox->currentText(), "Farba");
    const PixelLegend blue{{lightBlue, 'b'}};
    EXPECT_EQ(PixelPicture(FillIndicator(), 0, 0, 4, 4, blue),
              Rows({"####", "#bbb", "#bbb", "#bbb"}));
}

TEST_F(PaletteTest, ChoosingNoFillAgainBringsBackTheCross) {
    Pick({82, 22}, Qt::RightButton);
    ChooseItem(Form().Vypln_Styl_ComboBox, "Bez vyplne");
    EXPECT_EQ(Editor().FillColor, clNone);
    // The black pixels at 1,1, 2,2 and 3,3 are the start of the cross's diagonal inside the frame.
    EXPECT_EQ(PixelPicture(FillIndicator(), 0, 0, 4, 4), Rows({"####", "##..", "#.#.", "#..#"}));
    Click(Form().Obdlznik_SpeedButton);
    Drag({10, 10}, {60, 60});
    EXPECT_EQ(DrawingPixel(35, 35), clWhite) << "the rectangle is not filled";
}

TEST_F(PaletteTest, ChoosingColourStyleAloneKeepsNoFill) {
    // No fill colour has been picked yet, so the box can read "Farba" while the editor still fills
    // nothing.
    ChooseItem(Form().Vypln_Styl_ComboBox, "Farba");
    EXPECT_EQ(Form().Vypln_Styl_ComboBox->currentText(), "Farba");
    EXPECT_EQ(Editor().FillColor, clNone);
}

TEST_F(PaletteTest, TypingNoFillActsLikeChoosingIt) {
    Pick({82, 22}, Qt::RightButton);
    QLineEdit* edit = Form().Vypln_Styl_ComboBox->lineEdit();
    edit->selectAll();
    // Enter is not pressed: the fill must go as soon as the typed text matches the item.
    QTest::keyClicks(edit, "Bez vyplne");
    EXPECT_EQ(Editor().FillColor, clNone);
}

TEST_F(PaletteTest, BothButtonsSetOutlineAndFillToTheSameColour) {
    PickWithBoth({52, 22});
    EXPECT_EQ(Editor().PenColor, clFuchsia);
    EXPECT_EQ(Editor().FillColor, clFuchsia);
}

TEST_F(PaletteTest, UnfilledCustomCellGivesWhite) {
    Pick({112, 7}, Qt::LeftButton);
    EXPECT_EQ(Editor().PenColor, clWhite);
}

TEST_F(PaletteTest, CustomColoursFillTheCellsInTurn) {
    const QColor colours[] = {QColor(10, 20, 30), QColor(40, 50, 60), QColor(70, 80, 90),
                              QColor(100, 110, 120), QColor(130, 140, 150)};
    const QPoint cells[] = {{112, 7}, {127, 7}, {112, 22}, {127, 22}, {112, 7}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        AnswerColourDialog(colours[i], true);
        EXPECT_EQ(Palette().GetPixel(cells[i].x(), cells[i].y()), ToTColor(colours[i]));
        // The slot names the cell the next colour goes to. The fifth colour, i = 4, lands in the
        // first cell again and leaves the slot at (4 + 1) % 4 = 1.
        EXPECT_EQ(Form().SharedState().CustomColorSlot, (i + 1) % 4);
    }
    EXPECT_EQ(Palette().GetPixel(127, 7), ToTColor(colours[1]))
        << "the second cell keeps its colour";
    EXPECT_EQ(Editor().PenColor, clBlack) << "adding a colour picks nothing";
    // The grid around the custom cells stays red.
    for (const QPoint line : {QPoint(104, 7), QPoint(119, 7), QPoint(134, 22), QPoint(112, 0),
                              QPoint(112, 14), QPoint(127, 29)}) {
        EXPECT_EQ(Palette().GetPixel(line.x(), line.y()), clRed) << line.x() << "," << line.y();
    }
}

TEST_F(PaletteTest, ColourDialogOpensOnTheLastConfirmedColour) {
    EXPECT_EQ(AnswerColourDialog(QColor(200, 100, 0), true), QColor(Qt::black));
    // The dialog is given 1, 2, 3 and then cancelled, so slot 1 and its cell at 127,7 must stay
    // untouched.
    EXPECT_EQ(AnswerColourDialog(QColor(1, 2, 3), false), QColor(200, 100, 0));
    EXPECT_EQ(Form().SharedState().CustomColorSlot, 1) << "a cancelled dialog adds nothing";
    EXPECT_EQ(Palette().GetPixel(127, 7), clWhite);
}

TEST_F(PaletteTest, ColourDialogButtonsSpeakSlovak) {
    QStringList buttonTexts;
    WhenModalShows<QColorDialog>([&buttonTexts](QColorDialog& dialog) {
        for (const QPushButton* button : dialog.findChildren<QPushButton*>())
            buttonTexts << button->text();
        // Without this the dialog would stay open and the click below would not return.
        dialog.reject();
    });
    Click(form_->More_colors);
    EXPECT_TRUE(buttonTexts.contains("Zrušiť")) << buttonTexts.join(" | ").toStdString();
    EXPECT_TRUE(buttonTexts.contains("&Vybrať farbu z obrazovky"))
        << buttonTexts.join(" | ").toStdString();
    EXPECT_FALSE(buttonTexts.contains("Cancel"));
}

TEST_F(PaletteTest, WidthChangesOnlyWhenAnItemIsPicked) {
    Click(Form().Obdlznik_SpeedButton);
    QLineEdit* edit = Form().HrubkaComboBox->lineEdit();
    edit->selectAll();
    // Unlike the fill style box, this one ignores typed text: the width stays 5 until an item is
    // clicked.
    QTest::keyClicks(edit, "9");
    EXPECT_EQ(Editor().PenWidth, 5);
    ChooseItem(Form().HrubkaComboBox, "52");
    EXPECT_EQ(Editor().PenWidth, 52);
    Drag({100, 100}, {300, 250});
    EXPECT_EQ(Editor().Shapes.back()->PenWidth, 52);
}

// The double click's own press must not change the colours: between the
// double click and its release a palette pick is ignored. Qt delivers no
// palette press while a button is held on the drawing, so the handlers are
// called in that order directly.
TEST_F(PaletteTest, PickIsIgnoredWhileADoubleClickIsClosingAPolygon) {
    Click(Form().PolygonSpeedButton);
    Click({10, 10});
    Click({60, 10});
    Form().Image1DblClick();
    Form().Image1MouseDown(60, 10, ssLeft | ssDouble);
    // Makes sure the flag is really set, or the ignored pick below would prove nothing.
    ASSERT_TRUE(Form().SharedState().PolygonJustClosed);
    Form().PaletaMouseDown(22, 7, ssLeft);
    EXPECT_EQ(Editor().PenColor, clBlack);
    // The release ends the double click, and the same pick at 22,7 that was ignored before now
    // sets gray.
    Form().Image1MouseUp(60, 10);
    Form().PaletaMouseDown(22, 7, ssLeft);
    EXPECT_EQ(Editor().PenColor, clGray);
}

}  // namespace
