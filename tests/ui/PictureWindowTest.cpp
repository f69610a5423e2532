// Pictures from elsewhere in the real window: Ctrl+V with a picture on the
// clipboard, "Vložiť obrázok zo súboru…", a picture file dropped; the
// question for a picture larger than the drawing; data that does not decode.
#include "ObjectToolWindowTest.h"

#include "format/DrawingWriter.h"
#include "format/StoredDrawing.h"

#include <QBuffer>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// A picture of distinct colours, encoded.
QImage Colours(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(30 * x % 256, 40 * y % 256, 7));
    return image;
}

std::string Encoded(const QImage& image, const char* type = "png") {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, type);
    return bytes.toStdString();
}

class PictureWindowTest : public ObjectToolWindowTest {
protected:
    // The drawing's pixels from (x, y) on, as the picture's would be.
    bool ShowsAt(const QImage& picture, QPoint at) {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if ((DrawingPixel(at.x() + x, at.y() + y) & 0xFFFFFF) !=
                    TColor(RGB(qRed(picture.pixel(x, y)), qGreen(picture.pixel(x, y)),
                               qBlue(picture.pixel(x, y)))))
                    return false;
        return true;
    }

    // The message a refused picture gives, answered.
    QString RefusalOf(const std::function<void()>& paste) {
        QString refusal;
        WhenModalShows<QMessageBox>([&refusal](QMessageBox& box) {
            refusal = box.objectName() + ": " + box.text();
            box.accept();
        });
        paste();
        return refusal;
    }

    // A file dropped as from a file manager; it comes in once the drop is
    // over.
    void Drop(const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = Form().Image1->geometry().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&Form(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&Form(), &drop);
        QCoreApplication::processEvents();
    }

    void AnswerEnlarge(const char* button) {
        WhenModalShows<QMessageBox>([button](QMessageBox& box) {
            EXPECT_EQ(box.objectName(), "EnlargeQuestion");
            EXPECT_EQ(box.text(),
                      QString::fromUtf8("Vkladaný obrázok je väčší ako kresba. Zväčšiť kresbu?"));
            auto* chosen = box.findChild<QPushButton*>(button);
            ASSERT_NE(chosen, nullptr);
            QTest::mouseClick(chosen, Qt::LeftButton);
        });
    }
};

TEST_F(PictureWindowTest, CtrlVPutsTheClipboardsPictureOnTopChosenAsOneStep) {
    const QImage picture = Colours(5, 3);
    for (const char* type : {"png", "bmp", "jpeg"}) {
        SCOPED_TRACE(type);
        Click(Form().Obdlznik_SpeedButton);
        Drag({10, 10}, {60, 60});
        clipboard_->SetPictureData(Encoded(picture, type));
        Keys(QKeySequence("Ctrl+V"));
        ASSERT_EQ(Editor().Shapes.size(), 2u);
        EXPECT_EQ(Editor().Shapes.back()->Kind, kindPicture);
        EXPECT_EQ(Editor().ChosenObject(), 1);
        EXPECT_EQ(Editor().Tool, toolObject);
        EXPECT_TRUE(Form().Vyber_objektSpeedButton->isChecked());
        EXPECT_EQ(BoxText(), QString::fromUtf8("2 Obrázok 5 × 3"));
        // The width and the fill do not apply to it.
        EXPECT_EQ(Form().HrubkaComboBox->currentText(), "");
        EXPECT_FALSE(Form().HrubkaComboBox->isEnabled());
        EXPECT_EQ(Form().Vypln_Styl_ComboBox->currentText(), "");
        EXPECT_FALSE(Form().Vypln_Styl_ComboBox->isEnabled());
        // JPEG loses colours; the others come pixel for pixel.
        if (QByteArray(type) != "jpeg") {
            EXPECT_TRUE(ShowsAt(picture, {0, 0}));
        }
        Form().Sp1->trigger();
        EXPECT_EQ(Editor().Shapes.size(), 1u);
        Form().Sp1->trigger();
    }
}

// The objects themselves come before a picture of them.
TEST_F(PictureWindowTest, ADrawingOnTheClipboardStillPastesAsObjects) {
    DrawScene();
    ChooseObjectTool();
    Click(QPoint{30, 30});
    Keys(QKeySequence("Ctrl+C"));
    clipboard_->SetPictureData(Encoded(Colours(4, 4)));
    ASSERT_TRUE(Clipboard().Drawing().has_value());
    Keys(QKeySequence("Ctrl+V"));
    ASSERT_EQ(Editor().Shapes.size(), 4u);
    EXPECT_EQ(Editor().Shapes.back()->Kind, kindRectangle);
}

TEST_F(PictureWindowTest, DataThatDoesNotDecodeIsToldAndChangesNothing) {
    DrawScene();
    const QImage before = Screen();
    const std::string png = Encoded(Colours(6, 6));
    for (const std::string& bad : {std::string("not a picture"), png.substr(0, png.size() / 2),
                                   Encoded(Colours(6, 6), "gif")}) {
        clipboard_->SetPictureData(bad);
        // (The offscreen screen gives the window no keyboard back after a
        // message, as a desktop does: the menu item itself.)
        const QString refusal = RefusalOf([this] { Form().Prilepit->trigger(); });
        EXPECT_TRUE(
            refusal.startsWith(QString::fromUtf8("PictureErrorMessage: Obrázok nemožno vložiť: ")))
            << refusal.toStdString();
        EXPECT_EQ(Editor().Shapes.size(), 3u);
        EXPECT_EQ(Editor().Tool, kindRectangle);
        EXPECT_EQ(Screen(), before);
    }
}

// Enlarged, the picture goes to the drawing's corner and one undo takes
// both back; kept, the drawing keeps its size and shows what fits.
TEST_F(PictureWindowTest, APictureLargerThanTheDrawingAsksToEnlargeIt) {
    const QImage picture = Colours(700, 330);
    clipboard_->SetPictureData(Encoded(picture));
    AnswerEnlarge("EnlargeButton");
    Keys(QKeySequence("Ctrl+V"));
    EXPECT_EQ(Form().Image1->Picture().Width(), 700);
    EXPECT_EQ(Form().Image1->Picture().Height(), 330);
    EXPECT_TRUE(ShowsAt(picture, {0, 0}));
    Form().Sp1->trigger();
    EXPECT_EQ(Form().Image1->Picture().Width(), 680);
    EXPECT_TRUE(Editor().Shapes.empty());

    AnswerEnlarge("KeepSizeButton");
    Form().Prilepit->trigger();
    EXPECT_EQ(Form().Image1->Picture().Width(), 680);
    EXPECT_EQ(Editor().Shapes.size(), 1u);
    EXPECT_TRUE(ShowsAt(picture.copy(0, 0, 680, 320), {0, 0}));
}

// Through the program's own file dialog, as Open; a dropped picture file
// comes in the same way, with no question about the drawing.
TEST_F(PictureWindowTest, APictureFileInsertedFromTheMenuOrDroppedComesInAsAnObject) {
    QTemporaryDir folder;
    const QString path = folder.filePath("snimka.png");
    ASSERT_TRUE(Colours(8, 4).save(path));
    EXPECT_EQ(Form().Vlozit_obrazok->text(), QString::fromUtf8("Vložiť &obrázok zo súboru…"));
    EXPECT_TRUE(Form().Obrazok1->actions().contains(Form().Vlozit_obrazok));
    WhenModalShows<QFileDialog>([path](QFileDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "PictureDialog1");
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        static_cast<QDialog&>(dialog).accept();
    });
    Form().Vlozit_obrazok->trigger();
    ASSERT_EQ(Editor().Shapes.size(), 1u);
    EXPECT_TRUE(ShowsAt(Colours(8, 4), {0, 0}));

    Drop(path);
    ASSERT_EQ(Editor().Shapes.size(), 2u);
    EXPECT_EQ(Editor().Shapes.back()->X1, Tmavelo::pasteStep) << "beside its twin";
    const QString bad = folder.filePath("zla.png");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    EXPECT_TRUE(RefusalOf([&] {
                    Drop(bad);
                }).startsWith(QString::fromUtf8("PictureErrorMessage: Obrázok nemožno vložiť: ")));
    EXPECT_EQ(Editor().Shapes.size(), 2u);
}

}  // namespace
