// Object changes and the drawing's file in the real window: the title's star
// follows the changes, and the mark is no part of an export or a copy.
#include "ObjectToolWindowTest.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include <functional>
#include <string>

namespace {

// With a folder to save in.
class ObjectTitleTest : public ObjectToolWindowTest {
protected:
    // Saves the drawing under `name` in the folder, as a file of the type
    // `filter` names (a drawing when none), through Save As.
    void SaveAs(const QString& name, const QString& filter = {}) {
        const QString path = folder_.filePath(name);
        WhenModalShows<QFileDialog>([path, filter](QFileDialog& dialog) {
            if (!filter.isEmpty()) {
                auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
                const int index = types->findText(filter);
                types->setCurrentIndex(index);
                emit types->activated(index);
                emit types->textActivated(filter);
            }
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
            static_cast<QDialog&>(dialog).accept();
        });
        Form().Uloiako1->trigger();
    }
    QTemporaryDir folder_;
};

// Choosing is no change; every change to an object is, and undoing back to
// the saved drawing is none.
TEST_F(ObjectTitleTest, TitleGetsItsStarWithAnObjectChangeAndLosesItWhenUndone) {
    DrawScene();
    SaveAs("tri.mvl");
    ASSERT_EQ(Form().windowTitle(), "tri.mvl – Mavelo");
    ChooseObjectTool();
    Click(onCOnly);
    EXPECT_EQ(Form().windowTitle(), "tri.mvl – Mavelo");
    const std::function<void()> changes[] = {
        [this] { PressKey(Qt::Key_Right); },
        [this] { Click(Form().O_uroven_nizsieSpeedButton); },
        [this] { Pick(blueCell, Qt::RightButton); },
        [this] { Click(Form().Zmaz_objektSpeedButton); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_EQ(Form().windowTitle(), "*tri.mvl – Mavelo");
        // Through the menu's action: the window may not have its activation
        // back from the file dialog yet to take the menu's keys.
        Form().Sp1->trigger();
        EXPECT_EQ(Form().windowTitle(), "tri.mvl – Mavelo");
    }
}

// The mark is shown over the picture and never drawn into it: an export
// while the object is chosen holds the drawing alone, and so does a copy.
TEST_F(ObjectTitleTest, MarkIsNoPartOfThePicture) {
    DrawScene();
    Click(Form().Vyber_oblastSpeedButton);
    Drag({100, 50}, {280, 200});
    Form().Kopirovat->trigger();
    ASSERT_TRUE(Clipboard().HasPicture());
    const std::string copied = PixelPicture(Clipboard().Picture().Canvas(), 0, 0, 180, 150);

    ChooseObjectTool();
    Click(bare);  // takes the frame away
    const std::string drawn = PixelPicture(Drawing(), 0, 0, 300, 200);
    Click(onCOnly);
    const TReach box = Editor().ChosenBox();
    const QPoint corner(int(box.Left) - 1, int(box.Top) - 1);
    ASSERT_EQ(ScreenPixel(corner), qRgb(0, 0, 0)) << "the mark shows";
    EXPECT_EQ(PixelPicture(Drawing(), 0, 0, 300, 200), drawn);
    SaveAs("obrazok.png", "Obrázok PNG (*.png)");
    QImage exported(folder_.filePath("obrazok.png"));
    ASSERT_FALSE(exported.isNull());
    exported = exported.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(exported.pixel(corner), Rgb(DrawingPixel(corner.x(), corner.y())));
    EXPECT_EQ(Editor().ChosenObject(), 2) << "exporting leaves the object chosen";

    Click(Form().Vyber_oblastSpeedButton);
    Drag({100, 50}, {280, 200});
    Form().Kopirovat->trigger();
    EXPECT_EQ(Clipboard().AssignCount(), 2);
    EXPECT_EQ(PixelPicture(Clipboard().Picture().Canvas(), 0, 0, 180, 150), copied);
}

}  // namespace
