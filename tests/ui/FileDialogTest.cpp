// Qt's file dialogs as the window shows them: built only when first needed,
// in Slovak throughout (their file list and the questions they ask), and
// gone whole once they close, so the next click reaches what it aims at.
#include "WindowTest.h"

#include "format/DrawingFile.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWindow>

namespace {

class FileDialogTest : public WindowTest {
protected:
    // A drawing file named `name` in the folder: a rectangle.
    void WriteDrawing(const QString& name) {
        Click(Form().Obdlznik_SpeedButton);
        Drag({20, 20}, {120, 90});
        ASSERT_FALSE(SaveEditorDrawing(Editor(), folder_.filePath(name)).has_value());
        Editor().Undo();
    }

    QTemporaryDir folder_;
};

// Keys typed as a user types them: to the window with the keyboard, so that
// an open completion list takes them, as it does on a desktop.
void Type(QWidget& dialog, const QString& text) {
    for (const QChar letter : text) QTest::keyClick(dialog.windowHandle(), letter.toLatin1());
}

// The window shows without them (nor the colour dialog); each is built once,
// the first time it is needed, and keeps the folder it was last in.
TEST_F(FileDialogTest, DialogsAreBuiltWhenFirstNeeded) {
    EXPECT_TRUE(Form().findChildren<QFileDialog*>().isEmpty());
    EXPECT_TRUE(Form().findChildren<QFileSystemModel*>().isEmpty()) << "no folder is read";
    EXPECT_TRUE(Form().findChildren<QColorDialog*>().isEmpty());
    QString openedIn;
    for (int opening = 0; opening < 2; ++opening) {
        WhenModalShows<QFileDialog>([this, opening, &openedIn](QFileDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), "OpenDialog1");
            if (opening == 0) dialog.setDirectory(folder_.path());
            openedIn = dialog.directory().path();
            dialog.reject();
        });
        Form().Otvori1->trigger();
        EXPECT_EQ(Form().findChildren<QFileDialog*>().size(), 1);
    }
    EXPECT_EQ(openedIn, folder_.path());
    EXPECT_EQ(Form().findChild<QFileDialog*>("SaveDialog2"), nullptr);
    WhenModalShows<QFileDialog>([](QFileDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "SaveDialog2");
        dialog.reject();
    });
    Form().Uloiako1->trigger();
    EXPECT_EQ(Form().findChildren<QFileDialog*>().size(), 2);
    WhenModalShows<QColorDialog>([](QColorDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "PaletaColorDialog");
        dialog.reject();
    });
    Click(Form().More_colors);
    EXPECT_EQ(Form().findChildren<QColorDialog*>().size(), 1);
}

TEST_F(FileDialogTest, NoClickIsLostAfterOpeningByATypedName) {
    WriteDrawing("titled.mvl");
    WriteDrawing("titulok.mvl");
    bool listShown = false;
    WhenModalShows<QFileDialog>([this, &listShown](QFileDialog& dialog) {
        dialog.setDirectory(folder_.path());
        auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(field, nullptr);
        Type(dialog, "tit");
        // The list of the folder's matching names comes once the folder is read.
        listShown = QTest::qWaitFor(
            [field] { return field->completer() && field->completer()->popup()->isVisible(); },
            5000);
        Type(dialog, "led.mvl");
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
        if (dialog.isVisible()) dialog.reject();
    });
    Form().Otvori1->trigger();
    EXPECT_TRUE(listShown) << "the name field offered no completion";
    EXPECT_EQ(Form().DrawingFile(), folder_.filePath("titled.mvl"));
    QApplication::processEvents();
    Click(Form().Elipsa_SpeedButton);
    EXPECT_EQ(Editor().Tool, kindEllipse) << "the first click after the dialog was swallowed";
}

}  // namespace
