// The double click on the drawing, the edit menu's commands, and an error
// that escapes a command.
#include "WindowTest.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <stdexcept>

namespace {

// Drives a real main window with simulated clicks, drags and keys, then checks the outcome in
// three places: the editor's shape list, the pixels of the drawing and the clipboard. The
// fixture's helpers leave a polygon or a selection frame as the newest shape, which the undo and
// copy commands then act on. The last test stands outside the fixture because it must hand the
// form a clipboard of its own at construction.
class EditMenuTest : public WindowTest {
protected:
    // An open polygon through (10,10), (60,10) and (60,60).
    const Tpolygon* BuildOpenPolygon() {
        Click(Form().PolygonSpeedButton);
        Click({10, 10});
        Click({60, 10});
        Click({60, 60});
        // The editor's list keeps ownership, so the caller gets a plain pointer and asserts that
        // it is not null.
        return ShapeAs<Tpolygon>(Editor().Shapes.back().get());
    }

    // The copy command copies only a frame that follows another shape.
    void SelectArea(QPoint from, QPoint to) {
        Click(Form().Vyber_oblastSpeedButton);
        Drag(from, to);
    }
};

TEST_F(EditMenuTest, DoubleClickClosesThePolygonAndTheNextClickStartsAnother) {
    Click(Form().PolygonSpeedButton);
    Click({10, 10});
    Click({60, 10});
    QTest::mouseDClick(Form().Image1, Qt::LeftButton, {}, {60, 60});
    ASSERT_EQ(Editor().Shapes.size(), 1u);
    const auto* polygon = ShapeAs<Tpolygon>(Editor().Shapes[0].get());
    ASSERT_NE(polygon, nullptr);
    EXPECT_TRUE(polygon->Closed);
    EXPECT_EQ(polygon->Vertices.front(), (TPoint{10, 10}));
    // Closing appends no copy of the first corner: the last vertex would then be (10,10), not
    // (60,60).
    EXPECT_EQ(polygon->Vertices.back(), (TPoint{60, 60}));
    EXPECT_FALSE(Form().SharedState().PolygonJustClosed) << "the double click's release clears it";
    EXPECT_TRUE(Form().SharedState().NewPolygon);
    // (35,35) is halfway between (60,60) and (10,10), away from the two clicked edges along y = 10
    // and x = 60.
    EXPECT_EQ(DrawingPixel(35, 35), clBlack) << "the closing edge runs back to the first corner";

    Click({200, 200});
    EXPECT_EQ(Editor().Shapes.size(), 2u);
}

TEST_F(EditMenuTest, UndoClosesAPolygonUnderConstructionAndRedoBringsItBackClosed) {
    const Tpolygon* polygon = BuildOpenPolygon();
    ASSERT_NE(polygon, nullptr);
    Keys(QKeySequence("Ctrl+Z"));
    EXPECT_TRUE(Editor().Shapes.empty());
    // (35,10) lay on the first edge, so white shows that undo also repainted the picture.
    EXPECT_EQ(DrawingPixel(35, 10), clWhite);
    Keys(QKeySequence("F4"));
    ASSERT_EQ(Editor().Shapes.size(), 1u);
    // Comparing addresses proves that undo kept the very object for redo, so the pointer taken
    // earlier still serves.
    EXPECT_EQ(Editor().Shapes[0].get(), polygon);
    EXPECT_TRUE(polygon->Closed);
    EXPECT_EQ(DrawingPixel(35, 35), clBlack);
}

TEST_F(EditMenuTest, MenuShortcutsWinOverAComboBoxsEditField) {
    Click(Form().Obdlznik_SpeedButton);
    Drag({10, 10}, {50, 50});
    Form().Vypln_Styl_ComboBox->lineEdit()->setFocus();
    // The key goes straight to the line edit, which has an undo of its own on Ctrl+Z; only the
    // window's undo can empty the shape list.
    QTest::keySequence(Form().Vypln_Styl_ComboBox->lineEdit(), QKeySequence("Ctrl+Z"));
    EXPECT_TRUE(Editor().Shapes.empty());
}

// The frame (10,10)-(32,32) copies the 20 x 20 pixels inside its outline,
// stretched to 22 x 22: the rectangle's corner at (20,20) lands at (10,10).
TEST_F(EditMenuTest, CopyPutsTheInsideOfTheSelectionOnTheClipboard) {
    Click(Form().Obdlznik_SpeedButton);
    Form().Editor.SetPenWidth(1);
    Drag({20, 20}, {40, 40});
    SelectArea({10, 10}, {32, 32});
    Keys(QKeySequence("Ctrl+C"));
    ASSERT_TRUE(Clipboard().HasPicture());
    const TBitmap& picture = Clipboard().Picture();
    EXPECT_EQ(picture.Width(), 22);
    EXPECT_EQ(picture.Height(), 22);
    // The sample starts at (8,8), so its third column and third row are pixel (10,10), where the
    // corner should land.
    EXPECT_EQ(PixelPicture(picture.Canvas(), 8, 8, 4, 4), Rows({"....", "....", "..##", "..#."}));
    Keys(QKeySequence("Ctrl+C"));
    EXPECT_EQ(Clipboard().AssignCount(), 2) << "the frame can be copied again";
}

TEST_F(EditMenuTest, CopyWithAnotherToolChosenDoesNothing) {
    // Gives the frame a shape to follow, so the changed tool is the only reason left for copying
    // nothing.
    Drag({5, 5}, {60, 60});
    SelectArea({10, 10}, {32, 21});
    Click(Form().CeruzkaSpeedButton);
    Form().Kopirovat->trigger();
    EXPECT_EQ(Clipboard().AssignCount(), 0);
}

// A click with the selection tool, or a Shift drag along the start row, makes
// a frame with no pixels inside: Ctrl+C then keeps what was copied before.
TEST_F(EditMenuTest, CopyOfAFrameWithNothingInsideKeepsTheClipboard) {
    const std::function<void()> flatFrames[] = {
        [this] { Click({100, 100}); },
        [this] {
            // Shift must be held through press, move and release, and QTest::mouseMove takes no
            // modifier, hence mouseEvent for the middle step.
            QTest::mousePress(Form().Image1, Qt::LeftButton, Qt::ShiftModifier, {100, 100});
            QTest::mouseEvent(QTest::MouseMove, Form().Image1, Qt::NoButton, Qt::ShiftModifier,
                              {140, 100});
            QTest::mouseRelease(Form().Image1, Qt::LeftButton, Qt::ShiftModifier, {140, 100});
        },
    };
    for (const auto& makeFlatFrame : flatFrames) {
        // Each round needs a fresh window and clipboard, or the count of 1 expected below would
        // carry over from the round before.
        WindowTest::SetUp();
        Drag({5, 5}, {60, 60});
        // The sides differ, 32 - 10 = 22 and 21 - 10 = 11, so the size checks identify this
        // frame's copy.
        SelectArea({10, 10}, {32, 21});
        Keys(QKeySequence("Ctrl+C"));
        makeFlatFrame();
        Keys(QKeySequence("Ctrl+C"));
        EXPECT_EQ(Clipboard().AssignCount(), 1);
        ASSERT_TRUE(Clipboard().HasPicture());
        EXPECT_EQ(Clipboard().Picture().Width(), 22);
        EXPECT_EQ(Clipboard().Picture().Height(), 11);
    }
}

// Both ways of writing throw and both ways of reading report nothing, so a copy fails inside the
// command itself.
class FailingClipboard final : public TClipboard {
public:
    void Assign(const TBitmap&) override { throw std::runtime_error("schránka je obsadená"); }
    void AssignDrawing(const std::string&, const TBitmap&) override {
        throw std::runtime_error("schránka je obsadená");
    }
    std::optional<std::string> Drawing() const override { return std::nullopt; }
    std::optional<std::string> PictureData() const override { return std::nullopt; }
};

// An error escaping a command reaches the user as a message and the program
// goes on with the drawing as it was.
TEST(ErrorTest, ErrorInACommandIsShownAndTheDrawingStays) {
    TMainForm form(std::make_unique<FailingClipboard>());
    form.show();
    form.activateWindow();
    // Shortcuts work only in the active window, so Ctrl+C must wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::mousePress(form.Image1, Qt::LeftButton, {}, {5, 5});
    QTest::mouseMove(form.Image1, {60, 60});
    QTest::mouseRelease(form.Image1, Qt::LeftButton, {}, {60, 60});
    QTest::mouseClick(form.Vyber_oblastSpeedButton, Qt::LeftButton);
    QTest::mousePress(form.Image1, Qt::LeftButton, {}, {10, 10});
    QTest::mouseMove(form.Image1, {40, 30});
    QTest::mouseRelease(form.Image1, Qt::LeftButton, {}, {40, 30});
    const std::string before = PixelPicture(form.Image1->Picture().Canvas(), 0, 0, 50, 40);

    QString shown;
    // Set up before the key is sent, because the modal box holds up keySequence until something
    // closes it.
    WhenModalShows<QMessageBox>([&shown](QMessageBox& box) {
        shown = box.text();
        box.accept();
    });
    QTest::keySequence(&form, QKeySequence("Ctrl+C"));
    EXPECT_TRUE(shown.contains("schránka je obsadená")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Kresba zostáva")) << shown.toStdString();
    EXPECT_EQ(PixelPicture(form.Image1->Picture().Canvas(), 0, 0, 50, 40), before);
    ASSERT_EQ(form.Editor.Shapes.size(), 2u);

    QTest::mouseClick(form.Obdlznik_SpeedButton, Qt::LeftButton);
    QTest::mousePress(form.Image1, Qt::LeftButton, {}, {100, 100});
    QTest::mouseRelease(form.Image1, Qt::LeftButton, {}, {150, 150});
    // One shape and the frame made two; the press drops the frame and the rectangle takes its
    // place, so the count stays 2 and index 1 is valid.
    ASSERT_EQ(form.Editor.Shapes.size(), 2u) << "the next press replaced the frame";
    EXPECT_EQ(form.Editor.Shapes[1]->Kind, kindRectangle);
}

}  // namespace
