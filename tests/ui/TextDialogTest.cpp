// The text tool and its dialog in the real window: what reaches the editor
// after OK, Cancel or closing the dialog by its frame, the texts' budget, and
// the dialog's controls.
#include "TextDialogTest.h"

#include "WholePictureText.h"
#include "format/FormatLimits.h"
#include "format/StoredDrawing.h"
#include "ui/qt/DesignMetrics.h"

#include <QMessageBox>

namespace {

TEST_F(TextDialogTest, OkHandsTextAndTheDialogsFontToTheEditor) {
    AnswerDialog("Ahoj", PressOk);
    Click({30, 40});
    EXPECT_FALSE(acceptedOnShowing_) << "showing the dialog clears Accepted";
    EXPECT_EQ(Editor().Text, "Ahoj");
    // Addresses are compared here, not values: the editor must point at the dialog's font object
    // itself, not at an equal copy.
    EXPECT_EQ(Editor().Font, &Form().FunkciaTextForm->FontDialog1.Font);
    EXPECT_EQ(Form().FunkciaTextForm->TextFont, Editor().Font);
    ASSERT_EQ(Editor().Shapes.size(), 1u);
    const auto* text = ShapeAs<Ttext>(Editor().Shapes[0].get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text, "Ahoj");
    EXPECT_EQ(text->X1, 30);
    EXPECT_TRUE(Form().SharedState().Accepted);
}

// The drawing holds texts of a whole picture each, as many as a file may
// hold; one more is refused when it is placed, in the words Save would have
// used, and the press places nothing. Before, the window took it and only
// Save refused the drawing.
TEST_F(TextDialogTest, ATextPastTheTextsBudgetIsRefusedWhenPlaced) {
    const TStoredShape whole = WholePictureText();
    TStoredDrawing drawing;
    drawing.Shapes.assign(std::size_t(mvlMaxTextPixels / (680 * 320)), whole);
    TFormatResult<TShapeList> shapes = BuildShapes(drawing, *Editor().Image);
    ASSERT_TRUE(std::holds_alternative<TShapeList>(shapes));
    Editor().ReplaceDrawing(std::move(std::get<TShapeList>(shapes)));
    const std::size_t before = Editor().Shapes.size();

    QString refusal;
    WhenModalShows<QMessageBox>([&refusal](QMessageBox& box) {
        refusal = box.objectName() + ": " + box.text();
        box.accept();
    });
    PlaceTextInFont({300, 300}, "MMMMMMMM", {"", "", "999", false, false, ""});
    EXPECT_EQ(refusal.toStdString(),
              "TextTooLargeMessage: Text nemožno vložiť: Texty kresby sú priveľké: spolu by "
              "zabrali 257 MiB, najviac smú 256 MiB. Odstráňte alebo zmenšite veľké texty tak, "
              "aby zabrali aspoň o 1 MiB menej.");
    EXPECT_EQ(Editor().Shapes.size(), before);
    EXPECT_TRUE(Form().SharedState().Accepted) << "the dropped press restores Accepted";
}

TEST_F(TextDialogTest, FontStartsAsTheFormsFont) {
    AnswerDialog("", PressOk);
    Click({30, 40});
    ASSERT_NE(Editor().Font, nullptr);
    // A negative height is the character height in pixels. At 96 dots per inch 8 points give 8 *
    // 96 / 72 = 10.67, rounded to 11.
    EXPECT_EQ(*Editor().Font, CaptionFont("MS Sans Serif", -11, false, false));
    EXPECT_EQ(Editor().Text, "") << "OK with an empty box hands over an empty text";
}

TEST_F(TextDialogTest, CancelOrClosingTheFramePlacesNothing) {
    // Both endings play on the same window, so the second round also relies on the first having
    // left no shape, text or font behind.
    for (const auto finish : {PressCancel, CloseByFrame}) {
        AnswerDialog("nie", finish);
        Click({30, 40});
        EXPECT_TRUE(Editor().Shapes.empty());
        EXPECT_EQ(Editor().Text, "");
        EXPECT_EQ(Editor().Font, nullptr);
        EXPECT_TRUE(Form().SharedState().Accepted) << "the dropped press restores Accepted";
    }
}

// Exactly one shape is expected after the drag: the rectangle, with nothing left over from the
// cancelled text and no press swallowed.
TEST_F(TextDialogTest, NextPressAfterCancelWorksNormally) {
    AnswerDialog("nie", PressCancel);
    Click({30, 40});
    Click(Form().Obdlznik_SpeedButton);
    Drag({10, 10}, {50, 50});
    EXPECT_EQ(Editor().Shapes.size(), 1u);
}

TEST_F(TextDialogTest, EachShowingStartsWithAnEmptyBox) {
    AnswerDialog("prvý", PressOk);
    Click({30, 40});
    AnswerDialog("Žltý kôň", PressOk);
    Click({30, 80});
    // Holds what the second showing found, as each answer overwrites the reading of the one
    // before.
    EXPECT_EQ(textOnShowing_, "");
    EXPECT_EQ(Editor().Text, "Žltý kôň");
}

TEST_F(TextDialogTest, FontChosenBeforeCancelComesWithTheNextOk) {
    AnswerDialog("", [this](TFunkciaTextForm& dialog) {
        ChooseFont(dialog, {"DejaVu Serif", "Tučné", "14", false, false, ""});
        PressCancel(dialog);
    });
    Click({30, 40});
    // Cancel keeps the editor without a font even though the dialog's own font has already
    // changed.
    EXPECT_EQ(Editor().Font, nullptr);
    AnswerDialog("Titulok", PressOk);
    Click({30, 40});
    ASSERT_NE(Editor().Font, nullptr);
    // The second answer chooses no font, so this one can only come from the cancelled round: 14
    // points are 18.67 pixels, rounded to 19, in bold.
    EXPECT_EQ(*Editor().Font, CaptionFont("DejaVu Serif", -19, true, false));
}

// The editor holds the dialog's own font object: a later choice shows through it.
TEST_F(TextDialogTest, LaterFontChoiceShowsThroughTheEditorsFont) {
    AnswerDialog("a", PressOk);
    Click({30, 40});
    AnswerDialog("", [this](TFunkciaTextForm& dialog) {
        ChooseFont(dialog, {"DejaVu Sans", "", "20", false, false, ""});
        PressCancel(dialog);
    });
    Click({30, 80});
    ASSERT_NE(Editor().Font, nullptr);
    // The second text was cancelled and the editor got no new pointer, yet 20 points (26.67
    // pixels, rounded to 27) are visible through the one it holds.
    EXPECT_EQ(Editor().Font->Height, -27);
}

TEST_F(TextDialogTest, DialogHasItsControls) {
    // The form is inspected without being shown; it exists as soon as the main window does.
    const TFunkciaTextForm& dialog = *Form().FunkciaTextForm;
    EXPECT_EQ(dialog.windowTitle(), "Text");
    EXPECT_EQ(dialog.FunkciaTextEdit->geometry(), QRect(63, 18, 147, 21));
    EXPECT_EQ(dialog.Vyberfont->geometry(), QRect(230, 16, 24, 24));
    EXPECT_EQ(dialog.Vyberfont->text(), "Abc");
    EXPECT_EQ(dialog.OKBitBtn->geometry(), QRect(49, 53, 75, 25));
    EXPECT_EQ(dialog.OKBitBtn->text(), "OK");
    EXPECT_EQ(dialog.CancelBitBtn->geometry(), QRect(153, 53, 75, 25));
    EXPECT_EQ(dialog.CancelBitBtn->text(), "Cancel");
    EXPECT_FALSE(dialog.OKBitBtn->isDefault());
    // Equal minimum and maximum sizes mean that the user can't resize the dialog, so the fixed
    // positions above hold.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
}

}  // namespace
