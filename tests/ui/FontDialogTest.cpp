// The font dialog behind the text dialog's font button, in the real window:
// it opens on the font in use, offers the sixteen colours by name, its size
// list follows the size field, and the text is drawn in what it chose.
#include "TextDialogTest.h"

#include "ui/dialogs/StandardColors.h"
#include "ui/qt/DesignMetrics.h"
#include "ui/qt/QtConversion.h"

namespace {

struct ReopenCase {
    FontChoice choice;
    FontShown shown;  // when the font dialog opens again
    TFont font;       // in use after OK on it unchanged
};

TFont Styled(TFont font, bool underline, bool strikeOut, TColor color) {
    font.Underline = underline;
    font.StrikeOut = strikeOut;
    font.Color = color;
    return font;
}

// The window's own face, "MS Sans Serif", is not installed: it is drawn in
// Liberation Sans, and the dialog shows that face.
const ReopenCase reopenCases[] = {
    {{"Liberation Sans", "Kurzíva", "24", false, false, ""},
     {"Liberation Sans", "Kurzíva", "24", false, false, "Čierna"},
     CaptionFont("Liberation Sans", -32, false, true)},
    {{"Liberation Sans", "Tučná kurzíva", "12", false, false, ""},
     {"Liberation Sans", "Tučná kurzíva", "12", false, false, "Čierna"},
     CaptionFont("Liberation Sans", -16, true, true)},
    {{"DejaVu Sans", "Kurzíva", "10", true, false, "Modrá"},
     {"DejaVu Sans", "Kurzíva", "10", true, false, "Modrá"},
     Styled(CaptionFont("DejaVu Sans", -13, false, true), true, false, clBlue)},
    {{"Liberation Serif", "Tučné", "9", false, true, "Gaštanová"},
     {"Liberation Serif", "Tučné", "9", false, true, "Gaštanová"},
     Styled(CaptionFont("Liberation Serif", -12, true, false), false, true, clMaroon)},
    {{"", "", "", false, false, ""},
     {"Liberation Sans", "Normálne", "8", false, false, "Čierna"},
     CaptionFont("Liberation Sans", -11, false, false)},
    {{"", "Kurzíva", "", false, false, ""},
     {"Liberation Sans", "Kurzíva", "8", false, false, "Čierna"},
     CaptionFont("Liberation Sans", -11, false, true)},
};

// The user chooses a font, places a text, opens the font dialog again and
// presses OK on it: it showed the font in use, and the next text keeps it.
TEST_F(TextDialogTest, FontDialogStartsOnTheFontInUse) {
    for (const ReopenCase& step : reopenCases) {
        SCOPED_TRACE(::testing::PrintToString(step.shown));
        WindowTest::SetUp();
        Click(Form().TextSpeedButton);
        PlaceTextInFont({30, 40}, "prvý", step.choice);
        FontShown shown;
        AnswerDialog("druhý", [this, &shown](TFunkciaTextForm& dialog) {
            shown = ChooseFont(dialog, FontChoice{});
            PressOk(dialog);
        });
        Click({30, 120});
        EXPECT_EQ(shown, step.shown);
        ASSERT_NE(Editor().Font, nullptr);
        EXPECT_EQ(*Editor().Font, step.font);
        ASSERT_EQ(Editor().Shapes.size(), 2u);
    }
}

TEST_F(TextDialogTest, FontDialogOffersTheSixteenColoursByName) {
    QStringList offered;
    AnswerDialog("", [&offered](TFunkciaTextForm& dialog) {
        WhenModalShows<TFontDialogForm>([&offered](TFontDialogForm& fonts) {
            for (int item = 0; item < fonts.ColorBox->count(); ++item) {
                offered << fonts.ColorBox->itemText(item);
                const QImage swatch = fonts.ColorBox->itemIcon(item).pixmap(24, 12).toImage();
                EXPECT_EQ(ToTColor(swatch.pixelColor(12, 6)), standardColors[item].Color)
                    << offered.back().toStdString();
            }
            fonts.reject();
        });
        QTest::mouseClick(dialog.Vyberfont, Qt::LeftButton);
        PressCancel(dialog);
    });
    Click({30, 40});
    EXPECT_EQ(offered,
              (QStringList{"Čierna", "Gaštanová", "Zelená", "Olivová", "Námornícka modrá",
                           "Purpurová", "Modrozelená", "Sivá", "Strieborná", "Červená", "Limetková",
                           "Žltá", "Modrá", "Fuchsiová", "Azúrová", "Biela"}));
}

// The text is drawn in the chosen colour: red letters, nothing black.
TEST_F(TextDialogTest, TextIsDrawnInTheChosenColour) {
    PlaceTextInFont({30, 40}, "Ahoj", {"Liberation Sans", "Tučné", "20", false, false, "Červená"});
    ASSERT_NE(Editor().Font, nullptr);
    EXPECT_EQ(Editor().Font->Color, clRed);
    int red = 0;
    int black = 0;
    for (int y = 40; y < 80; ++y) {
        for (int x = 30; x < 130; ++x) {
            red += DrawingPixel(x, y) == clRed;
            black += DrawingPixel(x, y) == clBlack;
        }
    }
    EXPECT_GT(red, 50);
    EXPECT_EQ(black, 0);
}

struct SizeClickCase {
    QString style;
    QString size;
};

// A style clicked first, then a size in the list: the list highlights the
// size the field shows, and only that one.
TEST_F(TextDialogTest, SizeListHighlightsTheSizeInTheField) {
    const SizeClickCase cases[] = {{"Normálne", "16"}, {"Tučné", "12"}, {"Kurzíva", "72"}};
    for (const SizeClickCase& c : cases) {
        SCOPED_TRACE(c.style.toStdString() + " " + c.size.toStdString());
        WindowTest::SetUp();
        Click(Form().TextSpeedButton);
        QString field;
        QStringList highlighted;
        AnswerDialog("Ahoj", [&](TFunkciaTextForm& dialog) {
            WhenModalShows<TFontDialogForm>([&](TFontDialogForm& fonts) {
                ClickItem(fonts.StyleList, c.style);
                ClickItem(fonts.SizeList, c.size);
                field = fonts.SizeEdit->text();
                for (const QListWidgetItem* item : fonts.SizeList->selectedItems())
                    highlighted << item->text();
                fonts.accept();
            });
            QTest::mouseClick(dialog.Vyberfont, Qt::LeftButton);
            PressOk(dialog);
        });
        Click({30, 40});
        EXPECT_EQ(field, c.size);
        EXPECT_EQ(highlighted.join(", ").toStdString(), c.size.toStdString());
    }
}

// After the font dialog the user types on: the keys reach the text box, not
// the font button (where a space would open the font dialog again).
TEST_F(TextDialogTest, TypingGoesOnInTheTextBoxAfterTheFontDialog) {
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "OK" : "Cancel");
        WindowTest::SetUp();
        Click(Form().TextSpeedButton);
        AnswerDialog("", [confirm](TFunkciaTextForm& dialog) {
            for (const char key : std::string("ahoj")) QTest::keyClick(dialog.windowHandle(), key);
            WhenModalShows<TFontDialogForm>(
                [confirm](TFontDialogForm& fonts) { confirm ? fonts.accept() : fonts.reject(); });
            QTest::mouseClick(dialog.Vyberfont, Qt::LeftButton);
            EXPECT_EQ(dialog.focusWidget(), dialog.FunkciaTextEdit);
            for (const char key : std::string("svet")) QTest::keyClick(dialog.windowHandle(), key);
            PressOk(dialog);
        });
        Click({30, 40});
        EXPECT_EQ(Editor().Text, "ahojsvet");
    }
}

}  // namespace
