// The tool buttons and the mouse on the drawing.
#include "WindowTest.h"

#include <QComboBox>
#include <QToolButton>

namespace {

using ToolsTest = WindowTest;

// What a tool's button does to the width combo box: force it on, force it off, or leave it as it
// was. The last can only be told from the other two by pressing the button from both starting
// states.
enum class WidthBox { Enabled, Disabled, Unchanged };

// The button is a pointer to a member, not to a widget, because each test gets a form of its own;
// Form().*button finds the widget in the current one.
struct ToolCase {
    QToolButton* TMainForm::* button;
    TTool tool;
    WidthBox widthBox;
};

// Two tests walk this table, and the one that counts pressed buttons sees only the buttons listed
// here, so a new tool needs a row of its own.
const ToolCase toolCases[] = {
    {&TMainForm::CeruzkaSpeedButton, kindPencil, WidthBox::Disabled},
    {&TMainForm::Rovna_ciaraSpeedButton, kindLine, WidthBox::Enabled},
    {&TMainForm::Elipsa_SpeedButton, kindEllipse, WidthBox::Enabled},
    {&TMainForm::Obdlznik_SpeedButton, kindRectangle, WidthBox::Enabled},
    {&TMainForm::TextSpeedButton, kindText, WidthBox::Unchanged},
    {&TMainForm::PolygonSpeedButton, kindPolygon, WidthBox::Enabled},
    {&TMainForm::Vyber_oblastSpeedButton, kindSelection, WidthBox::Disabled},
    {&TMainForm::Vyber_objektSpeedButton, toolObject, WidthBox::Enabled},
};

TEST_F(ToolsTest, EachToolButtonSetsTheToolAndTheWidthBox) {
    for (const ToolCase& tool : toolCases) {
        QToolButton* button = Form().*tool.button;
        SCOPED_TRACE(button->objectName().toStdString());
        // The second pass presses a button that is already down, so a repeated press must also set
        // the width box and leave the button checked.
        for (const bool enabledBefore : {false, true}) {
            Form().HrubkaComboBox->setEnabled(enabledBefore);
            Click(button);
            EXPECT_EQ(Editor().Tool, tool.tool);
            EXPECT_TRUE(button->isChecked());
            // The text tool expects false after false and true after true; the pencil expects
            // false both times, the line true both times.
            const bool expected = tool.widthBox == WidthBox::Unchanged
                                      ? enabledBefore
                                      : tool.widthBox == WidthBox::Enabled;
            EXPECT_EQ(Form().HrubkaComboBox->isEnabled(), expected);
        }
    }
}

TEST_F(ToolsTest, OnlyThePolygonButtonStartsANewPolygon) {
    // Another tool goes first, to show that pressing a tool button does not by itself raise the
    // flag.
    Click(Form().Obdlznik_SpeedButton);
    EXPECT_FALSE(Form().SharedState().NewPolygon);
    Click(Form().PolygonSpeedButton);
    EXPECT_TRUE(Form().SharedState().NewPolygon);
}

// The object tool chooses and moves what is drawn; a drag on bare picture
// makes nothing.
TEST_F(ToolsTest, ObjectSelectionButtonChoosesTheObjectToolWhichDrawsNothing) {
    Click(Form().Obdlznik_SpeedButton);
    Drag({20, 20}, {60, 50});
    // Taken with the rectangle already drawn. The 120 by 120 area also covers the later drag from
    // (80,80) to (110,110), which starts clear of the rectangle.
    const std::string before = PixelPicture(Drawing(), 0, 0, 120, 120);
    Click(Form().Vyber_objektSpeedButton);
    EXPECT_TRUE(Form().Vyber_objektSpeedButton->isChecked());
    EXPECT_FALSE(Form().Obdlznik_SpeedButton->isChecked());
    Drag({80, 80}, {110, 110});
    EXPECT_EQ(Editor().Shapes.size(), 1u);
    EXPECT_EQ(PixelPicture(Drawing(), 0, 0, 120, 120), before);
}

TEST_F(ToolsTest, ExactlyOneToolButtonIsDownAtATime) {
    for (const ToolCase& tool : toolCases) {
        Click(Form().*tool.button);
        int down = 0;
        // Each isChecked() adds 0 or 1, so the sum is the number of buttons down.
        for (const ToolCase& other : toolCases) down += (Form().*other.button)->isChecked();
        EXPECT_EQ(down, 1);
    }
}

TEST_F(ToolsTest, DragDrawsARectangleIntoTheEditorAndThePicture) {
    Click(Form().Obdlznik_SpeedButton);
    Editor().SetPenWidth(1);
    Drag({10, 20}, {30, 40});
    ASSERT_EQ(Editor().Shapes.size(), 1u);
    const Tnastroj& shape = *Editor().Shapes[0];
    EXPECT_EQ(shape.Kind, kindRectangle);
    EXPECT_EQ((std::array{shape.X1, shape.Y1, shape.X2, shape.Y2}), (std::array{10, 20, 30, 40}));
    // The window starts at (9,19), one pixel outside the corner: row 19 is blank, row 20 has the
    // top edge from x = 10, and row 21 has only the left edge, as the inside is not filled.
    EXPECT_EQ(PixelPicture(Drawing(), 9, 19, 4, 3), Rows({"....", ".###", ".#.."}));
}

// No tool button is pressed first: the test relies on a new window starting with the pencil.
TEST_F(ToolsTest, PencilStrokeFollowsThePointer) {
    Press({10, 10});
    MoveTo({40, 10});
    MoveTo({40, 40});
    Release({40, 40});
    ASSERT_EQ(Editor().Shapes.size(), 1u);
    // The release repeats the last move's position and adds no fourth point.
    EXPECT_EQ(Editor().Shapes[0]->Points, (TPointList{{10, 10}, {40, 10}, {40, 40}}));
    // Neither pixel is a point the mouse reported; both lie halfway along a segment, so they are
    // black only if the points are joined by lines.
    EXPECT_EQ(DrawingPixel(25, 10), clBlack);
    EXPECT_EQ(DrawingPixel(40, 25), clBlack);
}

// The pointer goes right one pixel at a time, as a slow hand does: the ink
// keeps up with it while the button is held, and reaches the release point.
TEST_F(ToolsTest, PencilInkKeepsUpWithTheHandAndEndsWhereItLifts) {
    Press({220, 40});
    for (int x = 221; x <= 260; ++x) MoveTo({x, 40});
    // The columns are x = 255 to 261, so five inked pixels end at 259 while the pointer is at 260.
    EXPECT_EQ(PixelPicture(Drawing(), 255, 39, 7, 3), Rows({".......", "#####..", "......."}))
        << "the ink reaches the pixel before the pointer";
    for (int x = 261; x <= 280; ++x) MoveTo({x, 40});
    Release({280, 40});
    ASSERT_EQ(Editor().Shapes.size(), 1u);
    EXPECT_EQ(Editor().Shapes[0]->Points.back(), (TPoint{280, 40}));
    // The columns start at x = 270, so ten inked pixels end at 279: the stored stroke ends at 280,
    // but its last pixel is left blank.
    EXPECT_EQ(PixelPicture(Drawing(), 270, 39, 12, 3),
              Rows({"............", "##########..", "............"}));
}

// One stroke after the press: the moves, which may be none, then the release. In the row, index 0
// is x = 99, so ".#####.." is ink from 100 to 104 for a release at 105.
struct ShortStrokeCase {
    const char* name;
    std::vector<QPoint> moves;
    QPoint release;
    const char* row;  // row 100 from x = 99 on
};

// Pressed at (100,100): strokes that never get 10 pixels away still show.
const ShortStrokeCase shortStrokes[] = {
    {"a click", {}, {100, 100}, ".#......"},
    {"a stroke of five pixels", {{102, 100}, {105, 100}}, {105, 100}, ".#####.."},
    {"released beyond the last move", {{102, 100}}, {104, 100}, ".####..."},
};

TEST_F(ToolsTest, PencilDrawsShortStrokesAndDots) {
    for (const ShortStrokeCase& c : shortStrokes) {
        SCOPED_TRACE(c.name);
        // Replaces the window with a new one, so that ink from the previous case is not in the
        // picture; all the strokes start at the same pixel.
        WindowTest::SetUp();
        Press({100, 100});
        for (const QPoint move : c.moves) MoveTo(move);
        Release(c.release);
        // The rows above and below must stay blank, so the stroke is one pixel thick.
        EXPECT_EQ(PixelPicture(Drawing(), 99, 99, 8, 3), Rows({"........", c.row, "........"}));
    }
}

TEST_F(ToolsTest, ChangingToolClosesThePolygonUnderConstruction) {
    Click(Form().PolygonSpeedButton);
    Click({10, 10});
    Click({60, 10});
    Click({60, 60});
    // The pointer is kept across the tool change, so the check below is on the same object: the
    // polygon is closed in place, not replaced.
    const auto* polygon = ShapeAs<Tpolygon>(Editor().Shapes.back().get());
    ASSERT_NE(polygon, nullptr);
    EXPECT_FALSE(polygon->Closed);
    Click(Form().Elipsa_SpeedButton);
    EXPECT_TRUE(polygon->Closed);
    EXPECT_EQ(Editor().Tool, kindEllipse);
}

TEST_F(ToolsTest, ToolChangeAfterARectangleLeavesItAlone) {
    Click(Form().Obdlznik_SpeedButton);
    Drag({10, 10}, {40, 40});
    const std::string before = PixelPicture(Drawing(), 0, 0, 50, 50);
    // The polygon tool is chosen and left without a click on the drawing, so there is no polygon
    // to close and no shape may be added.
    Click(Form().PolygonSpeedButton);
    Click(Form().Rovna_ciaraSpeedButton);
    EXPECT_EQ(PixelPicture(Drawing(), 0, 0, 50, 50), before);
    EXPECT_EQ(Editor().Shapes.size(), 1u);
}

TEST_F(ToolsTest, StatusBarShowsThePointerInImagePixels) {
    // No button is held here: the position follows a hovering pointer too. The second position is
    // the last pixel of the 680 by 320 picture.
    MoveTo({12, 34});
    EXPECT_EQ(Form().StatusText(), "[12,34]");
    MoveTo({679, 319});
    EXPECT_EQ(Form().StatusText(), "[679,319]");
}

// The pointer jumps into the drawing in one move from a control of the tool
// panel: the first move already shows the pixel under it.
TEST_F(ToolsTest, StatusBarShowsThePixelOnTheFirstMoveIntoTheDrawing) {
    QWidget* const controls[] = {Form().CeruzkaSpeedButton, Form().NastrojePanel,
                                 Form().HrubkaComboBox, Form().Paleta};
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        // Puts the pointer on the control, so that the next move is the one that enters the
        // drawing. The second round uses another target, so text left from the first cannot pass.
        QTest::mouseMove(control, QPoint(5, 5));
        MoveTo({200, 150});
        EXPECT_EQ(Form().StatusText().toStdString(), "[200,150]");
        QTest::mouseMove(control, QPoint(5, 5));
        MoveTo({37, 11});
        EXPECT_EQ(Form().StatusText().toStdString(), "[37,11]");
    }
}

TEST_F(ToolsTest, StatusBarShowsNegativePositionsWhileDraggingPastTheEdge) {
    Click(Form().Rovna_ciaraSpeedButton);
    Press({5, 30});
    MoveTo({-7, 30});
    EXPECT_EQ(Form().StatusText(), "[-7,30]");
    MoveTo({-20, -3});
    EXPECT_EQ(Form().StatusText(), "[-20,-3]");
    Release({-20, -3});
    ASSERT_EQ(Editor().Shapes.size(), 1u);
    // The line keeps the end point as dragged, not clamped to the picture's edge.
    EXPECT_EQ(Editor().Shapes[0]->X2, -20);
    EXPECT_EQ(Editor().Shapes[0]->Y2, -3);
}

// The editor tells the buttons apart by the flags of the shift byte alone.
TEST_F(ToolsTest, OnlyALeftPressStartsAShape) {
    Click(Form().Obdlznik_SpeedButton);
    Press({10, 10}, Qt::RightButton);
    MoveTo({40, 40});
    Release({40, 40}, Qt::RightButton);
    EXPECT_TRUE(Editor().Shapes.empty());
    // The same gesture with the left button does make a shape, so the empty list above is due to
    // the button and not to the tool or the path.
    Drag({10, 10}, {40, 40});
    EXPECT_EQ(Editor().Shapes.size(), 1u);
}

}  // namespace
