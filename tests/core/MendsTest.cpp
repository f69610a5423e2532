// Gestures that lose their shape: an undo or redo in the middle of a drag, a
// polygon press with no polygon to go on with, a tool changed mid-drag. They
// end quietly and touch no other shape; the flags stay consistent.
#include "EditorTest.h"

#include <cstdint>

namespace {

// Breaks mouse gestures off halfway by calling the editor directly, then checks that the rest of
// the gesture changes nothing. A test presses, lets undo, redo or a new tool come between, and
// sends the late move and release, often through MoveAndRelease. ExpectIdle then reads the flags
// of both the editor and the shared state, so it belongs after the release. Stored points and
// pixels show whether a shape was touched.
class LostGestureTest : public EditorTest {
protected:
    LostGestureTest() { editor.SetPenWidth(1); }

    // The rest of a gesture: a move, and the release where it ended.
    void MoveAndRelease(TPoint to) {
        editor.MouseMove(to.X, to.Y, ssLeft);
        editor.MouseUp(to.X, to.Y);
    }

    // Current must be the index of the top shape. The size becomes an int before 1 is taken off,
    // so an empty list gives -1 and not a huge unsigned number.
    void ExpectIdle() {
        EXPECT_FALSE(editor.Drawing);
        EXPECT_FALSE(editor.Constrained);
        EXPECT_FALSE(state.PolygonJustClosed);
        EXPECT_EQ(editor.Current, int(editor.Shapes.size()) - 1);
    }
};

TEST_F(LostGestureTest, UndoDuringADragEndsTheGesture) {
    editor.Tool = kindPencil;
    Drag({1, 1}, {{40, 1}}, {40, 1});
    editor.Tool = kindRectangle;
    editor.MouseDown(10, 10, ssLeft);
    // Shift makes this a constrained move, which gives the Constrained check in ExpectIdle
    // something to catch. The span is 20 by 20 already, so the corner stays at (30, 30).
    editor.MouseMove(30, 30, TShiftState(ssLeft | ssShift));
    Sp1Click(editor);
    // Taken after the undo as the picture to keep. The late points lie outside these 50 x 50
    // pixels, but a rectangle drawn from (10, 10) to them would still put its top and left edges
    // inside.
    const std::string afterUndo = Picture(0, 0, 50, 50);
    editor.MouseMove(60, 60, ssLeft);
    editor.MouseUp(70, 70);
    ExpectIdle();
    const auto& undone = *ShapeAs<Tobdl>(editor.RedoList.back().get());
    EXPECT_EQ((TPoint{undone.X2, undone.Y2}), (TPoint{30, 30})) << "the constrained move set it";
    EXPECT_EQ(CurrentAs<Tceruzka>().Points, (TPointList{{1, 1}, {40, 1}}));
    EXPECT_EQ(Picture(0, 0, 50, 50), afterUndo);
}

TEST_F(LostGestureTest, RedoDuringADragEndsTheGestureEvenIfTheShapeComesBack) {
    ClickPolygon({{1, 1}});
    editor.Tool = kindLine;
    Drag({1, 5}, {}, {9, 5});
    editor.Undo();
    // The polygon tool goes on with the polygon; F4 brings the line back on top.
    editor.Tool = kindPolygon;
    // This press must not empty the redo list, or the line could not come back. After the redo the
    // line is Current and the polygon lies at index 0, so the late release could spoil either;
    // both are checked.
    editor.MouseDown(20, 20, ssLeft);
    editor.Redo();
    MoveAndRelease({40, 40});
    ExpectIdle();
    EXPECT_EQ((TPoint{Current().X2, Current().Y2}), (TPoint{9, 5}));
    EXPECT_EQ(ShapeAs<Tpolygon>(editor.Shapes[0].get())->Vertices, (TPointList{{1, 1}, {1, 1}}));

    editor.Tool = kindPencil;
    editor.MouseDown(20, 20, ssLeft);
    editor.Undo();
    editor.Redo();
    MoveAndRelease({60, 60});
    ExpectIdle();
    EXPECT_EQ(CurrentAs<Tceruzka>().Points, (TPointList{{20, 20}}));
}

TEST_F(LostGestureTest, PolygonPressWithNothingToGoOnWithStartsANewPolygon) {
    ClickPolygon({{1, 1}, {9, 1}});
    editor.Tool = kindRectangle;
    Drag({20, 20}, {}, {30, 30});
    editor.Tool = kindPolygon;
    // The move pulls the first vertex from (40, 40) to (45, 45) and the release adds (50, 50),
    // hence two vertices.
    Drag({40, 40}, {{45, 45}}, {50, 50});
    ExpectIdle();
    ASSERT_EQ(editor.Shapes.size(), 3U);
    EXPECT_EQ((TPoint{editor.Shapes[1]->X2, editor.Shapes[1]->Y2}), (TPoint{30, 30}))
        << "the rectangle";
    EXPECT_EQ(CurrentAs<Tpolygon>().Vertices, (TPointList{{45, 45}, {50, 50}}));
    Click({60, 40});
    EXPECT_EQ(CurrentAs<Tpolygon>().Vertices.size(), 3U) << "the next click goes on with it";
}

TEST_F(LostGestureTest, PolygonPressAfterUndoLeavesTheFinishedPolygonAlone) {
    ClickPolygon({{1, 1}, {20, 1}});
    DoubleClick({20, 10});
    Click({40, 40});
    Click({60, 40});
    Sp1Click(editor);  // closes the second polygon and takes it back
    // The address shows that the same object stays in the list, while corners is a copy and so
    // would reveal a changed vertex.
    const Tnastroj* finished = &Current();
    const TPointList corners = CurrentAs<Tpolygon>().Vertices;
    Drag({70, 30}, {{75, 35}}, {78, 38});
    ExpectIdle();
    ASSERT_EQ(editor.Shapes.size(), 2U);
    EXPECT_EQ(editor.Shapes[0].get(), finished);
    EXPECT_EQ(ShapeAs<Tpolygon>(editor.Shapes[0].get())->Vertices, corners);
    EXPECT_EQ(CurrentAs<Tpolygon>().Vertices, (TPointList{{75, 35}, {78, 38}}));
}

TEST_F(LostGestureTest, ToolChangedMidDragTouchesNoShapeOfAnotherKind) {
    editor.Tool = kindPencil;
    editor.MouseDown(5, 5, ssLeft);
    editor.Tool = kindPolygon;
    MoveAndRelease({50, 50});
    ExpectIdle();
    EXPECT_EQ(CurrentAs<Tceruzka>().Points, (TPointList{{5, 5}}));
}

TEST_F(LostGestureTest, DoubleClickPressWithAnotherToolEndsCleanly) {
    ClickPolygon({{1, 1}, {9, 1}});
    Image1DblClick(editor, state);
    editor.Tool = kindRectangle;
    // The release at (30, 30) must not add a fourth vertex to the closed polygon.
    editor.MouseDown(9, 1, TShiftState(ssLeft | ssDouble));
    MoveAndRelease({30, 30});
    ExpectIdle();
    EXPECT_EQ(CurrentAs<Tpolygon>().Vertices.size(), 3U);
    Drag({20, 20}, {}, {30, 30});
    EXPECT_EQ(Current().Kind, kindRectangle) << "the next press works";
}

TEST_F(LostGestureTest, TextGestureAfterADoubleClickLeavesTheNextPressWorking) {
    TFont font;
    ClickPolygon({{1, 1}, {9, 1}});
    ChooseTool(kindText);
    editor.Text = "Ahoj";
    editor.Font = &font;
    state.Accepted = false;  // the text dialog was cancelled for the first press
    Click({9, 1});
    Image1DblClick(editor, state);
    editor.MouseDown(9, 1, TShiftState(ssLeft | ssDouble));
    MoveAndRelease({10, 2});
    ExpectIdle();
    Click({100, 100});
    EXPECT_EQ(Current().Kind, kindText);
}

TEST_F(LostGestureTest, CoordinatesAtTheEndsOfThe32BitRange) {
    editor.Tool = kindRectangle;
    editor.MouseDown(INT32_MIN, INT32_MIN, ssLeft);
    // The height is 5 + 2147483648 = 2147483653, more than an int32 holds. It is the shorter side,
    // so X2 becomes -2147483648 + 2147483653 = 5. The release carries no Shift and must keep that
    // corner.
    editor.MouseMove(INT32_MAX, 5, TShiftState(ssLeft | ssShift));
    editor.MouseUp(INT32_MAX, 5);
    EXPECT_EQ((TPoint{Current().X2, Current().Y2}), (TPoint{5, 5}));
    EXPECT_EQ(Picture(0, 0, 6, 6), Rows({
                                       "....#.",
                                       "....#.",
                                       "....#.",
                                       "....#.",
                                       "#####.",
                                       "......",
                                   }));
    editor.Tool = kindPencil;
    // The two middle points differ by 4294967295 on each axis, and the square of that overflows
    // even a signed 64-bit integer. Both still have to count as far enough apart to be kept.
    Drag({0, 0}, {{INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MIN}}, {0, 0});
    EXPECT_EQ(CurrentAs<Tceruzka>().Points.size(), 4U) << "the release point ends the stroke";
}

}  // namespace
