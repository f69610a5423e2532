// Drags the user ends some other way than by letting go: Ctrl+Z with the
// button down, a second button pressed, Ctrl+C in the middle of a frame's
// drag; and a polygon click after Ctrl+Z took the polygon back.
#include "WindowTest.h"

#include <QToolButton>

namespace {

using GestureEndingTest = WindowTest;

struct CornerToolCase {
    QToolButton* TMainForm::* button;
    const char* name;
};

// The frame last: the next press would drop it.
const CornerToolCase cornerTools[] = {
    {&TMainForm::Obdlznik_SpeedButton, "rectangle"},
    {&TMainForm::Elipsa_SpeedButton, "ellipse"},
    {&TMainForm::Rovna_ciaraSpeedButton, "straight line"},
    {&TMainForm::Vyber_oblastSpeedButton, "selection frame"},
};

// Press, drag, Ctrl+Z with the button still down, release, F4: the shape
// comes back as the screen showed it, the same as one drawn to that corner.
TEST_F(GestureEndingTest, RedoAfterAnUndoMidDragBringsBackWhatTheUserSaw) {
    for (const CornerToolCase& tool : cornerTools) {
        SCOPED_TRACE(tool.name);
        Click(Form().*tool.button);
        Press({10, 10});
        MoveTo({30, 20});
        MoveTo({50, 40});
        Keys(QKeySequence("Ctrl+Z"));
        Release({60, 50});
        Keys(QKeySequence("F4"));
        const Tnastroj& shape = *Editor().Shapes.back();
        EXPECT_EQ((TPoint{shape.X2, shape.Y2}), (TPoint{50, 40}));
        const std::string redone = PixelPicture(Drawing(), 0, 0, 70, 60);

        Keys(QKeySequence("Ctrl+Z"));
        Drag({10, 10}, {50, 40});
        Keys(QKeySequence("Ctrl+Z"));
        Keys(QKeySequence("F4"));
        EXPECT_EQ(redone, PixelPicture(Drawing(), 0, 0, 70, 60));
        EXPECT_EQ(DrawingPixel(0, 0), clWhite);
    }
}

// The right button goes down where the pointer is, at the first shape's
// corner on the screen.
TEST_F(GestureEndingTest, RightButtonDuringADragStartsASecondShapeAndKeepsTheFirst) {
    Click(Form().Obdlznik_SpeedButton);
    Press({10, 10});
    MoveTo({50, 40});
    Press({50, 40}, Qt::RightButton);
    MoveTo({150, 120});
    Release({150, 120}, Qt::RightButton);
    Release({150, 120});
    ASSERT_EQ(Editor().Shapes.size(), 2u);
    const Tnastroj& first = *Editor().Shapes[0];
    const Tnastroj& second = *Editor().Shapes[1];
    EXPECT_EQ((TPoint{first.X2, first.Y2}), (TPoint{50, 40}));
    EXPECT_EQ((TPoint{second.X1, second.Y1}), (TPoint{50, 40}));
    EXPECT_EQ((TPoint{second.X2, second.Y2}), (TPoint{150, 120}));
    Keys(QKeySequence("Ctrl+Z"));
    EXPECT_EQ(DrawingPixel(0, 0), clWhite) << "nothing runs to the image's corner";
    EXPECT_EQ(DrawingPixel(48, 38), clBlack) << "the first rectangle's far corner";
}

// The frame (10,10)-(32,32) is on the screen when Ctrl+C comes: its inside,
// stretched to 22 x 22, puts the rectangle's corner at (20,20) at (10,10).
TEST_F(GestureEndingTest, CopyDuringAFramesDragCopiesTheFrameOnTheScreen) {
    Click(Form().Obdlznik_SpeedButton);
    Editor().SetPenWidth(1);
    Drag({20, 20}, {40, 40});
    Click(Form().Vyber_oblastSpeedButton);
    Press({10, 10});
    MoveTo({20, 20});
    MoveTo({32, 32});
    Keys(QKeySequence("Ctrl+C"));
    Release({32, 32});
    ASSERT_TRUE(Clipboard().HasPicture());
    const TBitmap& picture = Clipboard().Picture();
    EXPECT_EQ(picture.Width(), 22);
    EXPECT_EQ(picture.Height(), 22);
    EXPECT_EQ(PixelPicture(picture.Canvas(), 8, 8, 4, 4), Rows({"....", "....", "..##", "..#."}));
}

TEST_F(GestureEndingTest, PolygonClickAfterCtrlZTookThePolygonBackStartsANewOne) {
    Click(Form().PolygonSpeedButton);
    Editor().SetPenWidth(1);
    Click(QPoint{10, 10});
    Click(QPoint{60, 10});
    Click(QPoint{60, 60});
    Keys(QKeySequence("Ctrl+Z"));
    ASSERT_TRUE(Editor().Shapes.empty());
    Click(QPoint{20, 100});
    Click(QPoint{120, 100});
    ASSERT_EQ(Editor().Shapes.size(), 1u);
    const auto* polygon = ShapeAs<Tpolygon>(Editor().Shapes[0].get());
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->Vertices, (TPointList{{20, 100}, {20, 100}, {120, 100}}));
    EXPECT_EQ(DrawingPixel(70, 100), clBlack) << "its first edge shows";
    EXPECT_EQ(DrawingPixel(35, 10), clWhite) << "the polygon taken back stays away";
}

}  // namespace
