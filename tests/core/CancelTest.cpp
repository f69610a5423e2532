// Escape with the button held: the gesture ends as if it had not begun. No
// shape, no undo step, the redo list and a dropped frame back, a polygon's
// corners as they were, the picture as before the press; the rest of the
// gesture does nothing.
#include "EditorTest.h"

#include <cstdint>
#include <vector>

namespace {

class CancelTest : public EditorTest {
protected:
    CancelTest() { editor.SetPenWidth(1); }

    std::string Shown() { return Picture(0, 0, 60, 40); }

    // The rest of the gesture after Escape: a move and the release.
    void MoveAndRelease(TPoint to) {
        editor.MouseMove(to.X, to.Y, ssLeft);
        editor.MouseUp(to.X, to.Y);
    }
};

struct CancelCase {
    const char* name;
    TTool tool;
    std::vector<TPoint> moves;
    TShiftState moveShift;
};

// Pressed at (20, 10) over a line and a frame with dashes on the screen.
const CancelCase cancelCases[] = {
    {"rectangle", kindRectangle, {{40, 30}}, 0},
    {"square", kindRectangle, {{40, 35}}, ssShift},
    {"ellipse", kindEllipse, {{40, 30}, {50, 20}}, 0},
    {"straight line", kindLine, {{40, 30}}, 0},
    {"pencil", kindPencil, {{25, 12}, {40, 30}}, 0},
    {"selection frame", kindSelection, {{40, 30}}, 0},
    {"new polygon", kindPolygon, {{40, 30}}, 0},
    {"no move at all", kindRectangle, {}, 0},
};

TEST_F(CancelTest, EscapeLeavesTheDrawingAsBeforeThePress) {
    for (const CancelCase& c : cancelCases) {
        SCOPED_TRACE(c.name);
        editor.Undo();
        editor.Undo();
        editor.RedoList.clear();
        editor.Redraw(editor.Current);
        editor.Tool = kindLine;
        Drag({1, 1}, {}, {50, 1});
        editor.Tool = kindSelection;
        Drag({5, 5}, {}, {30, 20});
        const Tnastroj* frame = &Current();
        const std::string before = Shown();
        const TColor pen = Canvas().Pen.Color;

        ChooseTool(c.tool);
        editor.SetPenColor(clRed);
        editor.MouseDown(20, 10, ssLeft);
        for (const TPoint move : c.moves)
            editor.MouseMove(move.X, move.Y, TShiftState(ssLeft | c.moveShift));
        editor.CancelGesture();
        EXPECT_FALSE(editor.Drawing);
        EXPECT_EQ(Shown(), before);
        EXPECT_EQ(Canvas().Pen.Color, pen);
        MoveAndRelease({55, 35});
        ASSERT_EQ(editor.Shapes.size(), 2U);
        EXPECT_EQ(&Current(), frame) << "the frame the press dropped is back";
        EXPECT_EQ(Shown(), before);
        editor.SetPenColor(clBlack);
    }
}

TEST_F(CancelTest, EscapeGivesBackTheRedoListThePressEmptied) {
    editor.Tool = kindRectangle;
    Drag({1, 1}, {}, {10, 10});
    Drag({20, 1}, {}, {30, 10});
    editor.Undo();
    const Tnastroj* undone = editor.RedoList.back().get();
    editor.MouseDown(5, 20, ssLeft);
    editor.MouseMove(30, 30, ssLeft);
    editor.CancelGesture();
    editor.MouseUp(30, 30);
    editor.Redo();
    ASSERT_EQ(editor.Shapes.size(), 2U);
    EXPECT_EQ(&Current(), undone);
}

// A press on the open polygon moves and then adds its last corner: Escape
// takes back that press alone.
TEST_F(CancelTest, EscapeTakesBackOnlyThePolygonPress) {
    ClickPolygon({{1, 1}, {30, 1}});
    const TPointList corners = CurrentAs<Tpolygon>().Vertices;
    const std::string before = Shown();
    editor.MouseDown(30, 30, ssLeft);
    editor.MouseMove(40, 35, ssLeft);
    editor.CancelGesture();
    MoveAndRelease({45, 35});
    EXPECT_EQ(CurrentAs<Tpolygon>().Vertices, corners);
    EXPECT_EQ(Shown(), before);
    EXPECT_FALSE(state.NewPolygon) << "the next click goes on with the polygon";
    Click({1, 30});
    EXPECT_EQ(CurrentAs<Tpolygon>().Vertices.size(), corners.size() + 1);
    EXPECT_EQ(editor.Shapes.size(), 1U);
}

// The press of a double click drags the closed polygon's last corner; Escape
// puts it back, and the next press starts a new polygon.
TEST_F(CancelTest, EscapeAfterADoubleClickKeepsThePolygonAsClosed) {
    ClickPolygon({{1, 1}, {30, 1}});
    Click({30, 30});
    Image1DblClick(editor, state);
    const TPointList corners = CurrentAs<Tpolygon>().Vertices;
    const std::string closed = Shown();
    editor.MouseDown(30, 30, TShiftState(ssLeft | ssDouble));
    editor.MouseMove(50, 35, ssLeft);
    editor.CancelGesture();
    MoveAndRelease({50, 35});
    EXPECT_EQ(CurrentAs<Tpolygon>().Vertices, corners);
    EXPECT_TRUE(CurrentAs<Tpolygon>().Closed);
    EXPECT_EQ(Shown(), closed);
    EXPECT_FALSE(state.PolygonJustClosed);
    Click({5, 30});
    EXPECT_EQ(editor.Shapes.size(), 2U) << "the next press starts a new polygon";
}

// A shape already taken away by Ctrl+Z mid-drag stays in the redo list; a
// text placed by its dialog's OK stays in the drawing.
TEST_F(CancelTest, EscapeTakesBackNothingThatIsNotTheDragsOwn) {
    editor.Tool = kindRectangle;
    editor.MouseDown(5, 5, ssLeft);
    editor.MouseMove(20, 20, ssLeft);
    Sp1Click(editor);
    editor.CancelGesture();
    EXPECT_FALSE(editor.Drawing);
    EXPECT_EQ(editor.RedoList.size(), 1U);

    TFont font;
    ChooseTool(kindText);
    editor.Text = "Ahoj";
    editor.Font = &font;
    editor.MouseDown(5, 5, ssLeft);
    editor.CancelGesture();
    editor.MouseUp(5, 5);
    EXPECT_EQ(editor.Shapes.size(), 1U);
    EXPECT_TRUE(editor.RedoList.empty());
}

// Closing the polygon mid-drag changed the drawing: Escape shows it as the
// list now has it.
TEST_F(CancelTest, EscapeAfterThePolygonClosedMidDragShowsItClosed) {
    editor.SetFillColor(clRed);
    ClickPolygon({{1, 1}, {30, 1}, {30, 30}});
    editor.MouseDown(1, 30, ssLeft);
    editor.MouseMove(5, 30, ssLeft);
    editor.ClosePolygon();
    editor.CancelGesture();
    EXPECT_EQ(Canvas().GetPixel(25, 10), clRed) << "filled, as a closed polygon is";
    EXPECT_EQ(Canvas().GetPixel(5, 28), clWhite) << "the dragged corner is gone";
}

}  // namespace
