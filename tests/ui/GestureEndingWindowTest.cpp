// Drags the user ends some other way than by letting go, as the window
// passes the keys and buttons on (the rules are the core's): Ctrl+Z with the
// button down, a second button pressed, Ctrl+C in the middle of a frame's
// drag, Escape; and a polygon click after Ctrl+Z took the polygon back.
#include "WindowTest.h"

#include <QToolButton>

namespace {

class GestureEndingWindowTest : public WindowTest {
protected:
    // The key goes where the keyboard is after a press on the drawing.
    void Escape() { QTest::keyClick(Form().Image1, Qt::Key_Escape); }
    std::string Shown() { return PixelPicture(Drawing(), 0, 0, 200, 120); }
};

// Press, drag, Ctrl+Z with the button still down, release, F4: the shape
// comes back as the screen showed it, the same as one drawn to that corner.
// The keys reach the editor mid-drag; each tool's rule is the core's
// (GestureEndingCoreTest).
TEST_F(GestureEndingWindowTest, RedoAfterAnUndoMidDragBringsBackWhatTheUserSaw) {
    Click(Form().Obdlznik_SpeedButton);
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

// The right button goes down where the pointer is, at the first shape's
// corner on the screen.
TEST_F(GestureEndingWindowTest, RightButtonDuringADragStartsASecondShapeAndKeepsTheFirst) {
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
TEST_F(GestureEndingWindowTest, CopyDuringAFramesDragCopiesTheFrameOnTheScreen) {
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

TEST_F(GestureEndingWindowTest, PolygonClickAfterCtrlZTookThePolygonBackStartsANewOne) {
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

// Escape with the button held: no shape, no undo step, the picture as before
// the press; the rest of the drag and the release do nothing. The key reaches
// the editor mid-drag; each tool's rule is the core's (CancelTest).
TEST_F(GestureEndingWindowTest, EscapeTakesTheDragBackAsIfItHadNotBegun) {
    Click(Form().Obdlznik_SpeedButton);
    Drag({10, 10}, {40, 30});
    const std::string before = Shown();
    Click(Form().Elipsa_SpeedButton);
    Press({60, 50});
    MoveTo({100, 80});
    MoveTo({150, 100});
    Escape();
    EXPECT_TRUE(Shown() == before) << "the picture differs from the one before the press";
    MoveTo({170, 110});
    Release({170, 110});
    EXPECT_EQ(Editor().Shapes.size(), 1u);
    EXPECT_TRUE(Shown() == before) << "the rest of the drag drew";
    Keys(QKeySequence("Ctrl+Z"));
    EXPECT_TRUE(Editor().Shapes.empty()) << "the rectangle was the last undo step";
}

// A press that would add a corner to the open polygon: Escape takes back that
// press only, and the polygon goes on from its corners as they were.
TEST_F(GestureEndingWindowTest, EscapeTakesBackOnlyThePolygonsLatestCorner) {
    Click(Form().PolygonSpeedButton);
    Click(QPoint{20, 20});
    Click(QPoint{100, 20});
    const TPointList corners = ShapeAs<Tpolygon>(Editor().Shapes.back().get())->Vertices;
    const std::string before = Shown();
    Press({100, 100});
    MoveTo({120, 110});
    Escape();
    Release({120, 110});
    ASSERT_EQ(Editor().Shapes.size(), 1u);
    const auto* polygon = ShapeAs<Tpolygon>(Editor().Shapes.back().get());
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->Vertices, corners);
    EXPECT_FALSE(polygon->Closed);
    EXPECT_TRUE(Shown() == before) << "the picture differs from the one before the press";
    Click(QPoint{20, 100});
    EXPECT_EQ(polygon->Vertices.size(), corners.size() + 1) << "the next click adds its corner";
}

// The press dropped the frame on the screen; Escape brings it back, dashes
// and all, and Ctrl+C copies it.
TEST_F(GestureEndingWindowTest, EscapeBringsBackTheFrameThePressDropped) {
    Drag({5, 5}, {60, 60});
    Click(Form().Vyber_oblastSpeedButton);
    Drag({10, 10}, {32, 21});
    const std::string before = Shown();
    Press({100, 100});
    MoveTo({150, 110});
    Escape();
    Release({150, 110});
    EXPECT_TRUE(Shown() == before) << "the picture differs from the one before the press";
    ASSERT_EQ(Editor().Shapes.size(), 2u);
    Keys(QKeySequence("Ctrl+C"));
    ASSERT_TRUE(Clipboard().HasPicture());
    EXPECT_EQ(Clipboard().Picture().Width(), 22);
    EXPECT_EQ(Clipboard().Picture().Height(), 11);
}

}  // namespace
