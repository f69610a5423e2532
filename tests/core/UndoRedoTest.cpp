// Undo and redo: the last shape moves between the drawing and the redo list,
// the same object each way, and the image is repainted from what remains.
#include "EditorTest.h"

#include <vector>

namespace {

// Draws shapes with mouse gestures, undoes and redoes them, and checks both the lists and the
// pixels. A shape changes owner between the two lists without being copied, so raw pointers noted
// earlier still identify it. Making a new shape empties the redo side. Some steps use the command
// handlers Sp1Click and Opakova1Click in place of Undo and Redo, which must act alike.
class UndoRedoTest : public EditorTest {
protected:
    UndoRedoTest() {
        editor.Tool = kindRectangle;
        // A solid black fill lets one pixel inside a rectangle tell whether it is drawn.
        editor.SetFillColor(clBlack);
    }

    // The pointers do not own the shapes, so they may be followed only while one of the lists
    // still holds them.
    std::vector<const Tnastroj*> Listed(const TShapeList& list) {
        std::vector<const Tnastroj*> shapes;
        for (const auto& shape : list) shapes.push_back(shape.get());
        return shapes;
    }
};

TEST_F(UndoRedoTest, EmptyListsChangeNothingAndRepaintNothing) {
    // The red pixel belongs to no shape, so any repaint would wipe it out.
    Canvas().SetPixel(3, 3, clRed);
    editor.Undo();
    editor.Redo();
    Opakova1Click(editor);
    EXPECT_EQ(Canvas().GetPixel(3, 3), clRed);
    EXPECT_EQ(editor.Current, -1);
}

TEST_F(UndoRedoTest, ShapesGoBackAndComeBackInOrder) {
    Drag({10, 10}, {}, {20, 20});
    Drag({30, 10}, {}, {40, 20});
    Drag({50, 10}, {}, {60, 20});
    const auto drawn = Listed(editor.Shapes);
    editor.Undo();
    Sp1Click(editor);
    EXPECT_EQ(Listed(editor.Shapes), (std::vector<const Tnastroj*>{drawn[0]}));
    // The shape undone last stands at the back, and redo takes from the back, which restores the
    // drawing order.
    EXPECT_EQ(Listed(editor.RedoList), (std::vector<const Tnastroj*>{drawn[2], drawn[1]}));
    EXPECT_EQ(editor.Current, 0);
    // The pixel lies inside the second rectangle, which has just been undone.
    EXPECT_EQ(Canvas().GetPixel(35, 15), clWhite);
    editor.Redo();
    Opakova1Click(editor);
    EXPECT_EQ(Listed(editor.Shapes), drawn);
    EXPECT_TRUE(editor.RedoList.empty());
    EXPECT_EQ(editor.Current, 2);
    EXPECT_EQ(Canvas().GetPixel(35, 15), clBlack);
}

TEST_F(UndoRedoTest, UndoingTheOnlyShapeLeavesAWhiteImage) {
    Drag({10, 10}, {}, {20, 20});
    editor.Undo();
    // An index of -1 stands for no shape. Unlike undo on an empty list, this undo does repaint.
    EXPECT_EQ(editor.Current, -1);
    EXPECT_EQ(Canvas().GetPixel(15, 15), clWhite);
    editor.Redo();
    EXPECT_EQ(Canvas().GetPixel(15, 15), clBlack);
}

TEST_F(UndoRedoTest, UndoneShapesAreForgottenOnceANewShapeIsMade) {
    Drag({10, 10}, {}, {20, 20});
    editor.Undo();
    Drag({30, 10}, {}, {40, 20});
    // The new shape has emptied the redo list, so this must do nothing; otherwise the first
    // rectangle would return as a second shape.
    editor.Redo();
    EXPECT_EQ(editor.Shapes.size(), 1U);
    EXPECT_EQ(Canvas().GetPixel(15, 15), clWhite);
}

TEST_F(UndoRedoTest, UndoLeavesToolSettingsAndFlagsAlone) {
    Drag({10, 10}, {}, {20, 20});
    state.NewPolygon = true;
    editor.Undo();
    EXPECT_TRUE(state.NewPolygon);
    EXPECT_EQ(editor.Tool, kindRectangle);
    EXPECT_EQ(editor.FillColor, clBlack);
}

TEST_F(UndoRedoTest, PolygonUndoneWhileBeingBuiltComesBackClosed) {
    // Without a fill, the pixel at (3, 3) can only be black through the closing edge, which runs
    // from (5, 5) back to (1, 1).
    editor.SetFillColor(clNone);
    editor.SetPenWidth(1);
    ClickPolygon({{1, 1}, {5, 1}, {5, 5}});
    Sp1Click(editor);
    EXPECT_TRUE(editor.Shapes.empty());
    editor.Redo();
    EXPECT_TRUE(CurrentAs<Tpolygon>().Closed);
    EXPECT_EQ(Canvas().GetPixel(3, 3), clBlack) << "drawn with its closing edge";
}

TEST_F(UndoRedoTest, ClosedPolygonSurvivesTheRoundTrip) {
    editor.SetFillColor(clRed);
    ClickPolygon({{10, 10}, {60, 10}});
    DoubleClick({60, 60});
    // The address is kept to show that redo brings back the same object and not a rebuilt one.
    const Tnastroj* polygon = &Current();
    editor.Undo();
    // The point (50, 20) lies inside the triangle (10, 10), (60, 10), (60, 60), so it shows the
    // fill rather than an edge.
    EXPECT_EQ(Canvas().GetPixel(50, 20), clWhite);
    editor.Redo();
    EXPECT_EQ(&Current(), polygon);
    EXPECT_EQ(Canvas().GetPixel(50, 20), clRed);
}

}  // namespace
