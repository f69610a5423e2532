// The text tool and its dialog: what reaches the editor after OK, Cancel or
// closing the dialog by its frame, and the font dialog behind its font button.
#include "WindowTest.h"

#include "format/FormatLimits.h"
#include "format/StoredDrawing.h"
#include "ui/dialogs/FontDialogForm.h"
#include "ui/dialogs/StandardColors.h"
#include "ui/qt/DesignMetrics.h"
#include "ui/qt/QtConversion.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

namespace {

// What the user sets in the font dialog; an empty part is left as it shows.
struct FontChoice {
    QString family;
    QString style;
    QString size;  // in points, typed
    bool underline = false;
    bool strikeOut = false;
    QString color;
};

// What the font dialog shows when it opens.
struct FontShown {
    QString family;
    QString style;
    QString size;
    bool underline = false;
    bool strikeOut = false;
    QString color;
    friend bool operator==(const FontShown&, const FontShown&) = default;
};

void PrintTo(const FontShown& shown, std::ostream* out) {
    *out << shown.family.toStdString() << " / " << shown.style.toStdString() << " / "
         << shown.size.toStdString() << (shown.underline ? " / underline" : "")
         << (shown.strikeOut ? " / strike-out" : "") << " / " << shown.color.toStdString();
}

FontShown ShownBy(const TFontDialogForm& fonts) {
    const QListWidgetItem* family = fonts.FamilyList->currentItem();
    const QListWidgetItem* style = fonts.StyleList->currentItem();
    return {family != nullptr ? family->text() : QString(),
            style != nullptr ? style->text() : QString(),
            fonts.SizeEdit->text(),
            fonts.UnderlineBox->isChecked(),
            fonts.StrikeOutBox->isChecked(),
            fonts.ColorBox->currentText()};
}

void ClickItem(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    list->scrollToItem(found.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.front()).center());
}

void PickFromBox(QComboBox* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView* view = box->view();
    const QModelIndex item = view->model()->index(box->findText(text), 0);
    ASSERT_TRUE(item.isValid()) << text.toStdString();
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
}

// Sets what `choice` names with the mouse and the keys, then presses OK.
void MakeChoice(TFontDialogForm& fonts, const FontChoice& choice) {
    if (!choice.family.isEmpty()) ClickItem(fonts.FamilyList, choice.family);
    if (!choice.style.isEmpty()) ClickItem(fonts.StyleList, choice.style);
    if (!choice.size.isEmpty()) {
        QTest::mouseClick(fonts.SizeEdit, Qt::LeftButton);
        QTest::keyClick(fonts.SizeEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(fonts.SizeEdit, choice.size);
    }
    if (choice.underline) QTest::mouseClick(fonts.UnderlineBox, Qt::LeftButton);
    if (choice.strikeOut) QTest::mouseClick(fonts.StrikeOutBox, Qt::LeftButton);
    if (!choice.color.isEmpty()) PickFromBox(fonts.ColorBox, choice.color);
    QTest::mouseClick(fonts.Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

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

    // Chooses `choice` in the font dialog the font button opens; reports what
    // the font dialog showed when it opened.
    FontShown ChooseFont(TFunkciaTextForm& dialog, const FontChoice& choice) {
        FontShown shown;
        WhenModalShows<TFontDialogForm>([&shown, choice](TFontDialogForm& fonts) {
            shown = ShownBy(fonts);
            MakeChoice(fonts, choice);
        });
        QTest::mouseClick(dialog.Vyberfont, Qt::LeftButton);
        return shown;
    }

    // Places a text with the font chosen as `choice`.
    void PlaceTextInFont(QPoint at, const QString& text, const FontChoice& choice) {
        AnswerDialog(text, [this, choice](TFunkciaTextForm& dialog) {
            ChooseFont(dialog, choice);
            PressOk(dialog);
        });
        Click(at);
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

// The drawing holds texts of a whole picture each, as many as a file may
// hold; one more is refused when it is placed, in the words Save would have
// used, and the press places nothing. Before, the window took it and only
// Save refused the drawing.
TEST_F(TextDialogTest, ATextPastTheTextsBudgetIsRefusedWhenPlaced) {
    TStoredShape whole;
    whole.Kind = kindText;
    whole.Text = "MMMMMMMM";
    whole.Font = TFont{};
    whole.Font->Height = -mvlMaxFontHeight;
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
    AnswerDialog("", [this](TFunkciaTextForm& dialog) {
        ChooseFont(dialog, {"DejaVu Serif", "Tučné", "14", false, false, ""});
        PressCancel(dialog);
    });
    Click({30, 40});
    EXPECT_EQ(Editor().Font, nullptr);
    AnswerDialog("Titulok", PressOk);
    Click({30, 40});
    ASSERT_NE(Editor().Font, nullptr);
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
    EXPECT_EQ(Editor().Font->Height, -27);
}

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
