// The text tool and its dialog: what reaches the editor after OK, Cancel or
// closing the dialog by its frame.
#include "WindowTest.h"

#include "ui/DesignMetrics.h"

#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

class TextDialogTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Click(Form().TextSpeedButton);
    }

    // Answers the dialog that the next press shows: types `text` and ends it
    // with `finish`. Reports what the edit box held when the dialog showed.
    void AnswerDialog(const QString& text, std::function<void(TFunkciaTextForm&)> finish) {
        WhenModalShows<TFunkciaTextForm>([this, text, finish](TFunkciaTextForm& dialog) {
            textOnShowing_ = dialog.FunkciaTextEdit->text();
            acceptedOnShowing_ = dialog.Accepted();
            dialog.FunkciaTextEdit->insert(text);
            finish(dialog);
        });
    }
    static void PressOk(TFunkciaTextForm& dialog) {
        QTest::mouseClick(dialog.OKBitBtn, Qt::LeftButton);
    }
    static void PressCancel(TFunkciaTextForm& dialog) {
        QTest::mouseClick(dialog.CancelBitBtn, Qt::LeftButton);
    }
    static void CloseByFrame(TFunkciaTextForm& dialog) { dialog.close(); }

    // Chooses `font` in the font dialog the font button opens.
    static void ChooseFont(TFunkciaTextForm& dialog, const QFont& font) {
        WhenModalShows<QFontDialog>([font](QFontDialog& fonts) {
            fonts.setCurrentFont(font);
            fonts.accept();
        });
        QTest::mouseClick(dialog.Vyberfont, Qt::LeftButton);
    }

    QString textOnShowing_;
    bool acceptedOnShowing_ = true;
};

TEST_F(TextDialogTest, OkHandsTextAndTheDialogsFontToTheEditor) {
    AnswerDialog("Ahoj", PressOk);
    Click({30, 40});
    EXPECT_FALSE(acceptedOnShowing_) << "showing the dialog clears Accepted";
    EXPECT_EQ(Editor().Text, "Ahoj");
    EXPECT_EQ(Editor().Font, &Form().FunkciaTextForm->FontDialog1.Font);
    EXPECT_EQ(Form().FunkciaTextForm->TextFont, Editor().Font);
    ASSERT_EQ(Editor().Shapes.size(), 1u);
    const auto* text = ShapeAs<Ttext>(Editor().Shapes[0].get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text, "Ahoj");
    EXPECT_EQ(text->X1, 30);
    EXPECT_TRUE(Form().SharedState().Accepted);
}

TEST_F(TextDialogTest, FontStartsAsTheFormsFont) {
    AnswerDialog("", PressOk);
    Click({30, 40});
    ASSERT_NE(Editor().Font, nullptr);
    EXPECT_EQ(*Editor().Font, CaptionFont("MS Sans Serif", -11, false, false));
    EXPECT_EQ(Editor().Text, "") << "OK with an empty box hands over an empty text";
}

TEST_F(TextDialogTest, CancelOrClosingTheFramePlacesNothing) {
    for (const auto finish : {PressCancel, CloseByFrame}) {
        AnswerDialog("nie", finish);
        Click({30, 40});
        EXPECT_TRUE(Editor().Shapes.empty());
        EXPECT_EQ(Editor().Text, "");
        EXPECT_EQ(Editor().Font, nullptr);
        EXPECT_TRUE(Form().SharedState().Accepted) << "the dropped press restores Accepted";
    }
}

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
    EXPECT_EQ(textOnShowing_, "");
    EXPECT_EQ(Editor().Text, "Žltý kôň");
}

TEST_F(TextDialogTest, FontChosenBeforeCancelComesWithTheNextOk) {
    QFont serif("DejaVu Serif");
    serif.setPointSize(14);
    serif.setStyleName("Bold");
    AnswerDialog("", [serif](TFunkciaTextForm& dialog) {
        ChooseFont(dialog, serif);
        PressCancel(dialog);
    });
    Click({30, 40});
    EXPECT_EQ(Editor().Font, nullptr);
    AnswerDialog("Titulok", PressOk);
    Click({30, 40});
    ASSERT_NE(Editor().Font, nullptr);
    EXPECT_EQ(*Editor().Font, CaptionFont("DejaVu Serif", -19, true, false));
}

TEST_F(TextDialogTest, FontDialogStartsFromTheChosenFont) {
    QFont boldItalic("DejaVu Sans");
    boldItalic.setPointSize(12);
    boldItalic.setStyleName("Bold Oblique");
    AnswerDialog("", [boldItalic](TFunkciaTextForm& dialog) {
        ChooseFont(dialog, boldItalic);
        WhenModalShows<QFontDialog>([](QFontDialog& fonts) { fonts.accept(); });
        QTest::mouseClick(dialog.Vyberfont, Qt::LeftButton);
        PressOk(dialog);
    });
    Click({30, 40});
    ASSERT_NE(Editor().Font, nullptr);
    EXPECT_EQ(*Editor().Font, CaptionFont("DejaVu Sans", -16, true, true));
}

// The editor holds the dialog's own font object: a later choice shows through it.
TEST_F(TextDialogTest, LaterFontChoiceShowsThroughTheEditorsFont) {
    AnswerDialog("a", PressOk);
    Click({30, 40});
    QFont large("DejaVu Sans");
    large.setPointSize(20);
    AnswerDialog("", [large](TFunkciaTextForm& dialog) {
        ChooseFont(dialog, large);
        PressCancel(dialog);
    });
    Click({30, 80});
    ASSERT_NE(Editor().Font, nullptr);
    EXPECT_EQ(Editor().Font->Height, -27);
}

TEST_F(TextDialogTest, DialogHasItsControls) {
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
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
}

}  // namespace
