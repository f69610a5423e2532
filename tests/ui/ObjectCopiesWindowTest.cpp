// Editing a placed text, duplicating, copying, cutting and pasting objects
// in the real window: the text dialog on a double click or Enter, the Edit
// menu's items and their keys, and the messages of a refused paste.
#include "ObjectToolWindowTest.h"

#include "core/EditHistory.h"
#include "format/StoredDrawing.h"

#include <QLineEdit>
#include <QMessageBox>

namespace {

class ObjectCopiesWindowTest : public ObjectToolWindowTest {
protected:
    // A text placed with the text tool, then chosen with the object tool.
    void PlaceText(const char* words, QPoint at) {
        Click(Form().TextSpeedButton);
        WhenModalShows<TFunkciaTextForm>([words](TFunkciaTextForm& dialog) {
            dialog.FunkciaTextEdit->insert(QString::fromUtf8(words));
            QTest::mouseClick(dialog.OKBitBtn, Qt::LeftButton);
        });
        Click(at);
        ASSERT_EQ(Editor().Shapes.size(), 1u);
        ChooseObjectTool();
    }
    const Ttext& Text() { return *ShapeAs<Ttext>(Editor().Shapes.at(0).get()); }
    QPoint OnText() {
        const TReach ink = TextReach(Text());
        return {int(ink.Left + ink.Right) / 2, int(ink.Top + ink.Bottom) / 2};
    }
    // The dialog's answer: what it showed, then the words typed over it and
    // OK, or Cancel.
    void AnswerTextDialog(QString& shown, const char* words, bool ok) {
        WhenModalShows<TFunkciaTextForm>([&shown, words, ok](TFunkciaTextForm& dialog) {
            shown = dialog.FunkciaTextEdit->text();
            dialog.FunkciaTextEdit->setText(QString::fromUtf8(words));
            QTest::mouseClick(ok ? dialog.OKBitBtn : dialog.CancelBitBtn, Qt::LeftButton);
        });
    }
};

TEST_F(ObjectCopiesWindowTest, ADoubleClickOnATextEditsItAndUndoTakesTheEditBack) {
    PlaceText("Plán", {100, 100});
    const TFont font = *Text().Font;
    const QImage before = Screen();
    QString shown;
    AnswerTextDialog(shown, "Plán bytu", true);
    QTest::mouseDClick(Form().Image1, Qt::LeftButton, {}, OnText());
    EXPECT_EQ(shown, QString::fromUtf8("Plán"));
    EXPECT_EQ(Text().Text, "Plán bytu");
    EXPECT_EQ(*Text().Font, font);
    EXPECT_EQ(QPoint(Text().X1, Text().Y1), QPoint(100, 100)) << "a double click is no drag";
    EXPECT_EQ(BoxText(), QString::fromUtf8("1 Text: Plán bytu"));
    EXPECT_NE(Screen(), before);
    EXPECT_TRUE(Form().HasUnsavedChanges());
    // (The offscreen screen gives the window no keyboard back after the
    // dialog, as a desktop does: the menu items themselves.)
    Form().Sp1->trigger();
    EXPECT_EQ(Text().Text, "Plán");
    EXPECT_EQ(BoxText(), QString::fromUtf8("1 Text: Plán"));
    Form().Opakova1->trigger();
    EXPECT_EQ(Text().Text, "Plán bytu");
}

// Cancel changes nothing; the text tool's dialog shows as before, empty.
TEST_F(ObjectCopiesWindowTest, EnterEditsTheChosenTextAndCancelChangesNothing) {
    PlaceText("Plán", {100, 100});
    Click(OnText());
    ASSERT_EQ(Editor().ChosenObject(), 0);
    const std::uint64_t mark = Editor().History().Mark();
    QString shown;
    AnswerTextDialog(shown, "Iný", false);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(shown, QString::fromUtf8("Plán"));
    EXPECT_EQ(Text().Text, "Plán");
    EXPECT_EQ(Editor().History().Mark(), mark);
    AnswerTextDialog(shown, "Iný", true);
    PressKey(Qt::Key_Enter);
    EXPECT_EQ(Text().Text, "Iný");
    Click(Form().TextSpeedButton);
    AnswerTextDialog(shown, "Ďalší", true);
    Click({300, 200});
    EXPECT_EQ(shown, "") << "the text tool's box starts empty";
    EXPECT_EQ(Editor().Shapes.size(), 2u);
}

TEST_F(ObjectCopiesWindowTest, CtrlDDuplicatesTheChosenObjectWhileOneIsChosen) {
    ChooseC();
    EXPECT_TRUE(Form().Duplikovat->isEnabled());
    Keys(QKeySequence("Ctrl+D"));
    ASSERT_EQ(Editor().Shapes.size(), 4u);
    EXPECT_EQ(QPoint(Shape(3).X1, Shape(3).Y1), QPoint(130, 80));
    EXPECT_EQ(Editor().ChosenObject(), 3);
    EXPECT_EQ(BoxText(), QString::fromUtf8("4 Obdĺžnik"));
    EXPECT_EQ(ScreenPixel({265, 185}), Rgb(PaletteColour(yellowCell)));
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(Form().Duplikovat->isEnabled());
    EXPECT_FALSE(Form().Vystrihnut->isEnabled());
    Keys(QKeySequence("Ctrl+D"));
    EXPECT_EQ(Editor().Shapes.size(), 4u);
}

// With the object tool the clipboard gets the object itself; a paste puts
// it back beside itself, a cut takes it away and a paste brings it back.
TEST_F(ObjectCopiesWindowTest, CopyCutAndPasteTheChosenObject) {
    ChooseC();
    const TStoredShape c = *StoreShape(Shape(2));
    Keys(QKeySequence("Ctrl+C"));
    ASSERT_TRUE(Clipboard().Drawing());
    ASSERT_TRUE(Clipboard().HasPicture());
    EXPECT_EQ(Clipboard().Picture().Width(),
              Editor().ChosenBox().Right - Editor().ChosenBox().Left);
    Keys(QKeySequence("Ctrl+V"));
    ASSERT_EQ(Editor().Shapes.size(), 4u);
    EXPECT_EQ(QPoint(Shape(3).X1, Shape(3).Y1), QPoint(130, 80)) << "beside its twin";
    EXPECT_EQ(Editor().ChosenObject(), 3);
    Keys(QKeySequence("Ctrl+X"));
    EXPECT_EQ(Editor().Shapes.size(), 3u);
    Click(Form().Elipsa_SpeedButton);
    Keys(QKeySequence("Ctrl+V"));
    ASSERT_EQ(Editor().Shapes.size(), 4u);
    EXPECT_EQ(QPoint(Shape(3).X1, Shape(3).Y1), QPoint(130, 80)) << "where it was cut from";
    EXPECT_TRUE(Form().Vyber_objektSpeedButton->isChecked()) << "the paste chose it";
    EXPECT_EQ(BoxText(), QString::fromUtf8("4 Obdĺžnik"));
    Keys(QKeySequence("Ctrl+Z"));
    Keys(QKeySequence("Ctrl+Z"));
    Keys(QKeySequence("Ctrl+Z"));
    ASSERT_EQ(Editor().Shapes.size(), 3u);
    EXPECT_EQ(StoreShape(Shape(2)), c);
}

TEST_F(ObjectCopiesWindowTest, ARefusedPasteSaysWhyAndChangesNothing) {
    DrawScene();
    clipboard_->AssignDrawing("{\"format\":\"Mavelo drawing\"", TBitmap());
    const QImage before = Screen();
    QString refusal;
    WhenModalShows<QMessageBox>([&refusal](QMessageBox& box) {
        refusal = box.objectName() + ": " + box.text();
        box.accept();
    });
    Keys(QKeySequence("Ctrl+V"));
    EXPECT_TRUE(refusal.startsWith(
        QString::fromUtf8("PasteErrorMessage: Objekty zo schránky nemožno prilepiť: ")))
        << refusal.toStdString();
    EXPECT_EQ(Editor().Shapes.size(), 3u);
    EXPECT_EQ(Screen(), before);
    EXPECT_EQ(Editor().Tool, kindRectangle) << "not even the tool changed";
    clipboard_->Assign(TBitmap(3, 3));
    Keys(QKeySequence("Ctrl+V"));
    EXPECT_EQ(Editor().Shapes.size(), 3u) << "a picture alone pastes nothing";
}

}  // namespace
