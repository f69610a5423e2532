// The file menu through the real window: saving and opening drawings, the
// title, the question about unsaved changes, exporting the picture, and
// files that cannot be opened or written.
#include "WindowTest.h"

#include "format/DrawingFile.h"
#include "ui/dialogs/SaveFileDialog.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

#include <variant>
#include <vector>

namespace {

class FileMenuTest : public WindowTest {
protected:
    // A rectangle and an ellipse over it, both filled.
    void DrawSomething() {
        QTest::mouseClick(Form().Paleta, Qt::RightButton, {}, {20, 20});
        Click(Form().Obdlznik_SpeedButton);
        Drag({20, 20}, {120, 90});
        Click(Form().Elipsa_SpeedButton);
        Drag({60, 40}, {200, 150});
    }

    // The filter picked in the dialog's type box, with the signals a user's
    // pick sends (a change made by the program sends none).
    static void ChooseFilter(QFileDialog& dialog, const QString& filter) {
        auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(types, nullptr);
        const int index = types->findText(filter);
        ASSERT_GE(index, 0);
        types->setCurrentIndex(index);
        emit types->activated(index);
        emit types->textActivated(filter);
    }

    // Answers the next file dialog with `name` in the folder, after choosing
    // `filter` when one is given.
    void AnswerFileDialog(const QString& name, const QString& filter = {}) {
        const QString path = folder_.filePath(name);
        WhenModalShows<QFileDialog>([path, filter](QFileDialog& dialog) {
            if (!filter.isEmpty()) ChooseFilter(dialog, filter);
            // Typed into the name field, as a user does.
            auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(field, nullptr);
            field->setText(path);
            static_cast<QDialog&>(dialog).accept();
        });
    }
    void CancelFileDialog() {
        WhenModalShows<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    }
    // Answers the question about unsaved changes with `button`.
    void AnswerQuestion(QMessageBox::StandardButton button) {
        WhenModalShows<QMessageBox>([button](QMessageBox& box) {
            EXPECT_EQ(box.objectName(), "UnsavedChangesQuestion");
            EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Save));
            // Qt's own buttons, in Slovak: the same words as every dialog
            // of the desktop.
            EXPECT_EQ(box.button(QMessageBox::Save)->text(), "Uložiť");
            EXPECT_EQ(box.button(QMessageBox::Discard)->text(), "Zahodiť");
            EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Zrušiť");
            box.button(button)->click();
        });
    }
    // Takes note of the error message and closes it.
    void ExpectFileError(QString* text) {
        WhenModalShows<QMessageBox>([text](QMessageBox& box) {
            EXPECT_EQ(box.objectName(), "FileErrorMessage");
            *text = box.text();
            box.accept();
        });
    }

    std::vector<std::uint32_t> Pixels() const {
        const TBitmap& picture = form_->Image1->Picture();
        return {picture.Bits(), picture.Bits() + picture.Width() * picture.Height()};
    }
    QByteArray Bytes(const QString& name) const {
        QFile file(folder_.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The command a key of the menus runs. Run through its action: after a
    // modal dialog the offscreen window gets its activation back only some
    // time later, and a key sent before then reaches no shortcut. The real
    // keys reach the window in the end-to-end test.
    void FileKeys(const char* keys) {
        for (QAction* action : form_->findChildren<QAction*>()) {
            if (action->shortcuts().contains(QKeySequence(keys))) return action->trigger();
        }
        ADD_FAILURE() << "no menu item answers " << keys;
    }

    // Answers the next save dialog with `name` typed, after checking that it
    // offers `filters` and starts on the drawing's own.
    void AnswerSaveDialog(const QString& name, const QStringList& filters,
                          const QString& filter = {}) {
        const QString path = folder_.filePath(name);
        WhenModalShows<QFileDialog>([path, filters, filter](QFileDialog& dialog) {
            EXPECT_EQ(dialog.nameFilters(), filters);
            EXPECT_EQ(dialog.selectedNameFilter(), drawingFilter);
            if (!filter.isEmpty()) ChooseFilter(dialog, filter);
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
            static_cast<QDialog&>(dialog).accept();
        });
    }
    bool HoldsADrawing(const QString& name) const {
        return std::holds_alternative<TStoredDrawing>(ReadDrawingFile(folder_.filePath(name)));
    }
    bool HoldsAPicture(const QString& name) const {
        return !QImage(folder_.filePath(name)).isNull();
    }

    static inline const QString drawingFilter = "Mavelo (vector) format(*.mvl)";
    static inline const QString pngFilter = "Obrázok PNG (*.png)";
    static inline const QStringList drawingOnly = {drawingFilter};
    static inline const QStringList allTypes = {drawingFilter, "Bitmapy (*.bmp)", pngFilter};
    QTemporaryDir folder_;
};

TEST_F(FileMenuTest, SavedDrawingOpensAsItWasDrawn) {
    DrawSomething();
    const std::vector<std::uint32_t> drawn = Pixels();
    AnswerFileDialog("kresba");
    FileKeys("Ctrl+S");
    EXPECT_EQ(Form().DrawingFile(), folder_.filePath("kresba.mvl"));
    EXPECT_FALSE(Form().HasUnsavedChanges());

    FileKeys("Ctrl+N");
    EXPECT_TRUE(Editor().Shapes.empty());
    EXPECT_NE(Pixels(), drawn);
    AnswerFileDialog("kresba.mvl");
    FileKeys("Ctrl+O");
    EXPECT_EQ(Pixels(), drawn);
    EXPECT_EQ(Editor().Shapes.size(), 2u);
    EXPECT_TRUE(Editor().RedoList.empty());
    EXPECT_EQ(Editor().Tool, kindEllipse) << "the tool stays as it was";
    EXPECT_FALSE(Form().HasUnsavedChanges());
}

TEST_F(FileMenuTest, TitleNamesTheFileAndMarksUnsavedChanges) {
    EXPECT_EQ(Form().windowTitle(), "Mavelo");
    DrawSomething();
    EXPECT_EQ(Form().windowTitle(), "*Mavelo");
    AnswerFileDialog("obrazok.mvl");
    FileKeys("Ctrl+Alt+S");
    EXPECT_EQ(Form().windowTitle(), "obrazok.mvl – Mavelo");
    Click(Form().CeruzkaSpeedButton);
    Drag({300, 200}, {340, 200});
    EXPECT_EQ(Form().windowTitle(), "*obrazok.mvl – Mavelo");
    // Back to the saved drawing is no change; beyond it again is.
    FileKeys("Ctrl+Z");
    EXPECT_EQ(Form().windowTitle(), "obrazok.mvl – Mavelo");
    FileKeys("Ctrl+Z");
    EXPECT_EQ(Form().windowTitle(), "*obrazok.mvl – Mavelo");
    FileKeys("F4");
    EXPECT_EQ(Form().windowTitle(), "obrazok.mvl – Mavelo");
    FileKeys("Ctrl+N");
    EXPECT_EQ(Form().windowTitle(), "Mavelo");
}

// A polygon's next corner changes the top shape in place, and so does
// closing it.
TEST_F(FileMenuTest, APolygonGrowingAfterASaveIsAChange) {
    Click(Form().PolygonSpeedButton);
    Click({10, 10});
    Click({80, 10});
    AnswerFileDialog("mnohouholnik.mvl");
    FileKeys("Ctrl+S");
    ASSERT_FALSE(Form().HasUnsavedChanges());
    Click({80, 80});
    EXPECT_TRUE(Form().HasUnsavedChanges());
    FileKeys("Ctrl+S");
    ASSERT_FALSE(Form().HasUnsavedChanges());
    Click(Form().CeruzkaSpeedButton);
    EXPECT_TRUE(Form().HasUnsavedChanges()) << "the tool change closed the polygon";
}

TEST_F(FileMenuTest, CancelKeepsTheChangedDrawing) {
    DrawSomething();
    const std::vector<std::uint32_t> drawn = Pixels();
    AnswerQuestion(QMessageBox::Cancel);
    FileKeys("Ctrl+N");
    EXPECT_EQ(Pixels(), drawn);
    EXPECT_EQ(Editor().Shapes.size(), 2u);
    AnswerQuestion(QMessageBox::Cancel);
    FileKeys("Ctrl+O");
    EXPECT_EQ(Editor().Shapes.size(), 2u);
    AnswerQuestion(QMessageBox::Cancel);
    EXPECT_FALSE(Form().close());
    EXPECT_TRUE(Form().isVisible());
    FileKeys("Ctrl+Z");
    EXPECT_EQ(Editor().Shapes.size(), 1u) << "the history stays too";
}

TEST_F(FileMenuTest, DontSaveLetsTheDrawingGo) {
    DrawSomething();
    AnswerQuestion(QMessageBox::Discard);
    FileKeys("Ctrl+N");
    EXPECT_TRUE(Editor().Shapes.empty());
    EXPECT_TRUE(Editor().RedoList.empty());
    EXPECT_EQ(DrawingPixel(60, 60), clWhite);
    EXPECT_TRUE(Form().close()) << "a new drawing has nothing to lose";
}

// Saving from the question: a cancelled or failed save keeps the window.
TEST_F(FileMenuTest, SaveFromTheQuestionMustSaveToGoOn) {
    DrawSomething();
    AnswerQuestion(QMessageBox::Save);
    CancelFileDialog();
    EXPECT_FALSE(Form().close());
    AnswerQuestion(QMessageBox::Save);
    AnswerFileDialog("pred-zatvorenim.mvl");
    EXPECT_TRUE(Form().close());
    EXPECT_FALSE(Bytes("pred-zatvorenim.mvl").isEmpty());
}

// A picture is an export: the drawing keeps no file and stays unsaved, and a
// later Ctrl+S asks for a drawing's name instead of writing pixels.
TEST_F(FileMenuTest, ExportedPictureIsThePictureAndTheDrawingStaysUnsaved) {
    DrawSomething();
    for (const char* filter : {"Obrázok PNG (*.png)", "Bitmapy (*.bmp)"}) {
        SCOPED_TRACE(filter);
        AnswerFileDialog("obrazok", filter);
        FileKeys("Ctrl+Shift+S");
        const QString name =
            QString("obrazok.") + (QString(filter).contains("png") ? "png" : "bmp");
        QImage image(folder_.filePath(name));
        ASSERT_FALSE(image.isNull());
        ASSERT_EQ(image.size(), QSize(680, 320));
        image = image.convertToFormat(QImage::Format_RGB32);
        const TBitmap& picture = Form().Image1->Picture();
        for (int y = 0; y < 320; y += 7) {
            for (int x = 0; x < 680; x += 5) {
                ASSERT_EQ(image.pixel(x, y) & 0xFFFFFFu, picture.Bits()[y * 680 + x] & 0xFFFFFFu)
                    << x << "," << y;
            }
        }
        EXPECT_TRUE(Form().DrawingFile().isEmpty());
        EXPECT_TRUE(Form().HasUnsavedChanges());
    }
    AnswerFileDialog("vektor.mvl");
    FileKeys("Ctrl+S");
    EXPECT_EQ(Form().DrawingFile(), folder_.filePath("vektor.mvl"));
}

TEST_F(FileMenuTest, FileThatIsNoDrawingIsToldAndChangesNothing) {
    DrawSomething();
    AnswerFileDialog("moja.mvl");
    FileKeys("Ctrl+S");
    FileKeys("Ctrl+Z");
    const std::vector<std::uint32_t> before = Pixels();
    const QString title = Form().windowTitle();
    QFile bad(folder_.filePath("obrazok.mvl"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("\x89PNG\r\n\x1a\n not a drawing at all");
    bad.close();

    AnswerQuestion(QMessageBox::Discard);
    AnswerFileDialog("obrazok.mvl");
    QString message;
    ExpectFileError(&message);
    FileKeys("Ctrl+O");
    EXPECT_TRUE(message.contains("„obrazok.mvl“")) << message.toStdString();
    EXPECT_EQ(Pixels(), before);
    EXPECT_EQ(Form().windowTitle(), title);
    EXPECT_EQ(Form().DrawingFile(), folder_.filePath("moja.mvl"));
    EXPECT_EQ(Editor().RedoList.size(), 1u) << "the history stays";
}

TEST_F(FileMenuTest, FailedSaveIsToldAndLeavesTheDrawingUnsaved) {
    DrawSomething();
    AnswerFileDialog("chyba/kresba.mvl");
    QString message;
    ExpectFileError(&message);
    FileKeys("Ctrl+S");
    EXPECT_TRUE(message.contains("„kresba.mvl“")) << message.toStdString();
    EXPECT_TRUE(Form().HasUnsavedChanges());
    EXPECT_TRUE(Form().DrawingFile().isEmpty());
    EXPECT_EQ(Form().windowTitle(), "*Mavelo");
}

TEST_F(FileMenuTest, DialogsOfferTheDrawingsAndPictures) {
    EXPECT_EQ(Form().OpenDialog()->nameFilters(),
              (QStringList{"Mavelo (vector) format(*.mvl)", "Všetky súbory (*)"}));
    EXPECT_EQ(
        Form().SaveDialog()->nameFilters(),
        (QStringList{"Mavelo (vector) format(*.mvl)", "Bitmapy (*.bmp)", "Obrázok PNG (*.png)"}));
}

// An export chooses nothing for the next save of the drawing: the question's
// save and Ctrl+S offer the drawing's format alone, proposing no picture's
// name, and Save As starts on it again.
TEST_F(FileMenuTest, SavingTheDrawingAfterAnExportSavesTheDrawing) {
    DrawSomething();
    AnswerSaveDialog("nahlad", allTypes, pngFilter);
    FileKeys("Ctrl+Alt+S");
    ASSERT_TRUE(HoldsAPicture("nahlad.png"));
    Drag({300, 200}, {340, 250});

    for (const char* keys : {"Ctrl+Alt+S", "Ctrl+S"}) {
        SCOPED_TRACE(keys);
        const QStringList filters = QString(keys) == "Ctrl+S" ? drawingOnly : allTypes;
        WhenModalShows<QFileDialog>([filters](QFileDialog& dialog) {
            EXPECT_EQ(dialog.nameFilters(), filters);
            EXPECT_EQ(dialog.selectedNameFilter(), drawingFilter);
            EXPECT_TRUE(dialog.findChild<QLineEdit*>("fileNameEdit")->text().isEmpty());
            dialog.reject();
        });
        FileKeys(keys);
    }
    AnswerQuestion(QMessageBox::Save);
    AnswerSaveDialog("moja-kresba", drawingOnly);
    EXPECT_TRUE(Form().close()) << "the drawing is saved, nothing is lost";
    EXPECT_TRUE(HoldsADrawing("moja-kresba.mvl"));
}

// The name the user gives keeps an extension the dialog offers and gets the
// chosen type's otherwise; what is written follows the final name.
TEST_F(FileMenuTest, TheNameGetsTheChosenTypesExtension) {
    struct TCase {
        const char* typed;
        bool saveAs;
        QString filter;
        const char* written;
        bool picture;
    };
    const TCase cases[] = {
        {"Plán bytu č. 2 – žltý kôň", true, drawingFilter, "Plán bytu č. 2 – žltý kôň.mvl", false},
        {"obr2.jpg", true, pngFilter, "obr2.jpg.png", true},
        {"velke.PNG", true, drawingFilter, "velke.PNG", true},
        {"kresba.MVL", true, pngFilter, "kresba.MVL", false},
        {"v1.2", false, drawingFilter, "v1.2.mvl", false},
        {"nahlad.png", false, drawingFilter, "nahlad.png.mvl", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // Ctrl+S asks for a name only while the drawing has no file.
        if (Form().HasUnsavedChanges()) AnswerQuestion(QMessageBox::Discard);
        FileKeys("Ctrl+N");
        DrawSomething();
        AnswerSaveDialog(c.typed, c.saveAs ? allTypes : drawingOnly, c.filter);
        FileKeys(c.saveAs ? "Ctrl+Alt+S" : "Ctrl+S");
        EXPECT_TRUE(c.picture ? HoldsAPicture(c.written) : HoldsADrawing(c.written));
        EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files).count(c.written), 1);
    }
}

// A drawing opened from a file named like a picture stays a drawing: Save
// asks for a drawing's name, proposing the picture's with .mvl, and the
// file it came from is left as it was.
TEST_F(FileMenuTest, ADrawingNamedLikeAPictureIsSavedAsADrawing) {
    DrawSomething();
    AnswerSaveDialog("kresba", allTypes);
    FileKeys("Ctrl+Alt+S");
    ASSERT_TRUE(QFile::rename(folder_.filePath("kresba.mvl"), folder_.filePath("kresba.png")));
    const QByteArray original = Bytes("kresba.png");
    FileKeys("Ctrl+N");
    ASSERT_TRUE(Form().OpenDrawingFile(folder_.filePath("kresba.png")));
    Drag({300, 200}, {340, 250});

    WhenModalShows<QFileDialog>([this](QFileDialog& dialog) {
        EXPECT_EQ(dialog.nameFilters(), drawingOnly);
        EXPECT_EQ(dialog.findChild<QLineEdit*>("fileNameEdit")->text(), "kresba.mvl");
        EXPECT_EQ(dialog.directory().absolutePath(), QDir(folder_.path()).absolutePath());
        static_cast<QDialog&>(dialog).accept();
    });
    FileKeys("Ctrl+S");
    EXPECT_EQ(Bytes("kresba.png"), original);
    EXPECT_TRUE(HoldsADrawing("kresba.mvl"));
    EXPECT_EQ(Form().DrawingFile(), folder_.filePath("kresba.mvl"));
    EXPECT_EQ(Form().windowTitle(), "kresba.mvl – Mavelo");
}

}  // namespace
