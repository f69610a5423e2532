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
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTreeView>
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

// The text a view's delegate paints for `index`: QStyledItemDelegate's own,
// or whatever a delegate of the window's makes of it.
struct PaintedText : QStyledItemDelegate {
    static QString Of(const QAbstractItemView& view, const QModelIndex& index) {
        const auto* delegate = qobject_cast<QStyledItemDelegate*>(view.itemDelegateForIndex(index));
        if (delegate == nullptr) return {};
        QStyleOptionViewItem option;
        (delegate->*&PaintedText::initStyleOption)(&option, index);
        return option.text;
    }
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
            EXPECT_EQ(dialog.objectName().toStdString(), "OpenDialog1");
            if (opening == 0) dialog.setDirectory(folder_.path());
            openedIn = dialog.directory().path();
            dialog.reject();
        });
        Form().Otvori1->trigger();
        EXPECT_EQ(Form().findChildren<QFileDialog*>().size(), 1);
    }
    EXPECT_EQ(openedIn.toStdString(), folder_.path().toStdString());
    EXPECT_EQ(Form().findChild<QFileDialog*>("SaveDialog2"), nullptr);
    WhenModalShows<QFileDialog>([](QFileDialog& dialog) {
        EXPECT_EQ(dialog.objectName().toStdString(), "SaveDialog2");
        dialog.reject();
    });
    Form().Uloiako1->trigger();
    EXPECT_EQ(Form().findChildren<QFileDialog*>().size(), 2);
    WhenModalShows<QColorDialog>([](QColorDialog& dialog) {
        EXPECT_EQ(dialog.objectName().toStdString(), "PaletaColorDialog");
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
        // The dialog reads the folder on a thread of its own; names typed
        // before it has are completed from nothing, so a slow machine would
        // see no list.
        auto* model = dialog.findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        ASSERT_TRUE(QTest::qWaitFor(
            [this, model] { return model->rowCount(model->index(folder_.path())) >= 2; }, 10000))
            << "the dialog never read the folder";
        Type(dialog, "tit");
        // The list of the folder's matching names shows as the name is typed.
        listShown = QTest::qWaitFor(
            [field] { return field->completer() && field->completer()->popup()->isVisible(); },
            5000);
        Type(dialog, "led.mvl");
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
        if (dialog.isVisible()) dialog.reject();
    });
    Form().Otvori1->trigger();
    EXPECT_TRUE(listShown) << "the name field offered no completion";
    EXPECT_EQ(Form().DrawingFile().toStdString(), folder_.filePath("titled.mvl").toStdString());
    QApplication::processEvents();
    Click(Form().Elipsa_SpeedButton);
    EXPECT_EQ(Editor().Tool, kindEllipse) << "the first click after the dialog was swallowed";
}

}  // namespace

namespace {

// Qt's question before a file is replaced; the dialog stays after No.
TEST_F(FileDialogTest, ReplacingAFileIsAskedInSlovak) {
    WriteDrawing("kresba.mvl");
    QString yes;
    QString no;
    WhenModalShows<QFileDialog>([&](QFileDialog& dialog) {
        dialog.setDirectory(folder_.path());
        WhenModalShows<QMessageBox>([&yes, &no](QMessageBox& question) {
            ASSERT_NE(question.button(QMessageBox::Yes), nullptr);
            ASSERT_NE(question.button(QMessageBox::No), nullptr);
            yes = question.button(QMessageBox::Yes)->text();
            no = question.button(QMessageBox::No)->text();
            question.button(QMessageBox::No)->click();
        });
        auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(field, nullptr);
        field->setText("kresba.mvl");
        static_cast<QDialog&>(dialog).accept();
        EXPECT_TRUE(dialog.isVisible()) << "No keeps the dialog";
        dialog.reject();
    });
    Form().Uloiako1->trigger();
    EXPECT_EQ(yes.toStdString(), "&Áno");
    EXPECT_EQ(no.toStdString(), "&Nie");
    EXPECT_TRUE(Form().DrawingFile().isEmpty());
}

// The detail view of a folder with a folder and a drawing in it: every
// column in Slovak, whatever the system's locale; and the header's menu,
// which offers to show each column.
TEST_F(FileDialogTest, FileListSpeaksSlovak) {
    ASSERT_TRUE(QDir(folder_.path()).mkdir("priecinok"));
    WriteDrawing("kresba.mvl");
    const QFileInfo drawing(folder_.filePath("kresba.mvl"));
    QString folderType;
    QString size;
    QString date;
    QStringList menu;
    WhenModalShows<QFileDialog>([&](QFileDialog& dialog) {
        dialog.setDirectory(folder_.path());
        dialog.setViewMode(QFileDialog::Detail);
        auto* view = dialog.findChild<QTreeView*>("treeView");
        ASSERT_NE(view, nullptr);
        auto* files = qobject_cast<QFileSystemModel*>(view->model());
        ASSERT_NE(files, nullptr);
        const QString folderPath = folder_.filePath("priecinok");
        // Qt reads the folder in a thread of its own; a type is known once
        // the rest is.
        const auto read = [files](const QString& path) {
            return !files->index(path, 2).data().toString().isEmpty();
        };
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return read(folderPath) && read(drawing.filePath()); }, 5000));
        folderType = files->index(folderPath, 2).data().toString();
        const QModelIndex file = files->index(drawing.filePath(), 1);
        size = PaintedText::Of(*view, file);
        date = PaintedText::Of(*view, file.siblingAtColumn(3));
        for (const QAction* action : dialog.findChildren<QAction*>()) menu << action->text();
        dialog.reject();
    });
    Form().Otvori1->trigger();
    const QLocale slovak(QLocale::Slovak, QLocale::Slovakia);
    EXPECT_EQ(folderType.toStdString(), "Priečinok");
    EXPECT_EQ(size.toStdString(), slovak.formattedDataSize(drawing.size()).toStdString());
    EXPECT_EQ(date.toStdString(),
              slovak.toString(drawing.lastModified(), QLocale::ShortFormat).toStdString());
    for (const char* column : {"Zobraziť Veľkosť", "Zobraziť Typ", "Zobraziť Dátum úpravy"})
        EXPECT_TRUE(menu.contains(QString(column)))
            << column << " in " << menu.join(", ").toStdString();
}

}  // namespace
