// A drawing that takes the place of the whole drawing, as opening a file
// does: its shapes are no gesture's to undo, go on with or close.
#include "EditorTest.h"

#include <memory>

namespace {

class ReplaceDrawingTest : public EditorTest {
protected:
    ReplaceDrawingTest() { editor.SetPenWidth(1); }

    // A line and an open polygon on top, made as a file holds them.
    TShapeList OpenedShapes() {
        TShapeList shapes;
        auto line = std::make_unique<Trovna_ciara>(kindLine, 2, 2, 1, clRed, image);
        line->X2 = 30;
        line->Y2 = 2;
        shapes.push_back(std::move(line));
        auto polygon = std::make_unique<Tpolygon>(kindPolygon, 5, 10, 1, clBlack, image, clNone);
        polygon->Vertices = {{5, 10}, {40, 10}, {40, 30}};
        shapes.push_back(std::move(polygon));
        return shapes;
    }
    const Tpolygon& OpenedPolygon() { return *ShapeAs<Tpolygon>(editor.Shapes[1].get()); }
};

TEST_F(ReplaceDrawingTest, OpenedShapesShowAndCannotBeUndone) {
    ChooseTool(kindRectangle);
    Drag({100, 100}, {}, {150, 150});
    editor.Undo();
    editor.ReplaceDrawing(OpenedShapes());
    EXPECT_TRUE(editor.RedoList.empty());
    EXPECT_EQ(editor.Current, 1);
    EXPECT_EQ(Canvas().GetPixel(20, 2), clRed);
    EXPECT_EQ(Canvas().GetPixel(40, 20), clBlack);
    editor.Undo();
    EXPECT_EQ(editor.Shapes.size(), 2u);
    EXPECT_EQ(Canvas().GetPixel(20, 2), clRed);

    ChooseTool(kindEllipse);
    Drag({100, 100}, {}, {150, 150});
    editor.Undo();
    editor.Undo();
    EXPECT_EQ(editor.Shapes.size(), 2u) << "undo stops at the opened drawing";
    editor.Redo();
    EXPECT_EQ(editor.Shapes.size(), 3u);
}

// The window repaints once for the whole drawing, not once a line of it.
TEST_F(ReplaceDrawingTest, TheWindowHearsOfTheRepaintOnce) {
    int notices = 0;
    TRect told;
    image.SetOnChange([&notices, &told](const TRect& area) {
        ++notices;
        told = Union(told, area);
    });
    editor.ReplaceDrawing(OpenedShapes());
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(told, (TRect{0, 0, 680, 320}));
}

TEST_F(ReplaceDrawingTest, AnOpenedOpenPolygonIsNotTakenUpOrClosed) {
    ChooseTool(kindPolygon);
    editor.ReplaceDrawing(OpenedShapes());
    state.NewPolygon = false;
    Click({60, 60});
    ASSERT_EQ(editor.Shapes.size(), 3u) << "a press starts a polygon of its own";
    editor.Undo();
    Click({70, 70});
    ASSERT_EQ(editor.Shapes.size(), 3u) << "nor after an undo back to it";
    EXPECT_EQ(OpenedPolygon().Vertices.size(), 3u);
    editor.Undo();
    editor.SelectTool(kindLine);
    EXPECT_FALSE(OpenedPolygon().Closed);
    EXPECT_EQ(Canvas().GetPixel(20, 20), clWhite) << "no closing edge";
}

// The flags shared with the window say so too, whoever opens the drawing:
// a polygon being built and a double click just done belong to the old one.
TEST_F(ReplaceDrawingTest, ThePolygonFlagsStartAfresh) {
    ChooseTool(kindPolygon);
    Click({60, 60});
    Click({90, 60});
    Image1DblClick(editor, state);
    state.NewPolygon = false;
    ASSERT_TRUE(state.PolygonJustClosed);
    editor.ReplaceDrawing(OpenedShapes());
    EXPECT_TRUE(state.NewPolygon);
    EXPECT_FALSE(state.PolygonJustClosed);
}

TEST_F(ReplaceDrawingTest, AGestureUnderWayEndsWithTheOldDrawing) {
    ChooseTool(kindRectangle);
    editor.MouseDown(100, 100, ssLeft);
    editor.MouseMove(120, 120, ssLeft);
    editor.ReplaceDrawing(OpenedShapes());
    editor.MouseMove(150, 150, ssLeft);
    editor.MouseUp(150, 150);
    EXPECT_EQ(editor.Shapes.size(), 2u);
    EXPECT_FALSE(editor.Drawing);
    EXPECT_EQ(Canvas().GetPixel(120, 100), clWhite);
}

// Every shape the editor takes in is told apart from every other, also from
// one made later with the same values.
TEST_F(ReplaceDrawingTest, EveryShapeTakenInHasASerialOfItsOwn) {
    editor.ReplaceDrawing(OpenedShapes());
    ChooseTool(kindLine);
    Drag({1, 50}, {}, {20, 50});
    const std::uint64_t undone = editor.Shapes.back()->Serial;
    editor.Undo();
    Drag({1, 50}, {}, {20, 50});
    EXPECT_NE(editor.Shapes.back()->Serial, undone);
    EXPECT_NE(editor.Shapes[0]->Serial, 0u);
    EXPECT_NE(editor.Shapes[0]->Serial, editor.Shapes[1]->Serial);
}

}  // namespace
