// Polygons: built vertex by vertex over several gestures, closed by a double
// click or a change of tool, drawn open, closed, filled.
#include "EditorTest.h"

namespace {

class PolygonTest : public EditorTest {
protected:
    PolygonTest() {
        editor.SetPenWidth(1);
        ChooseTool(kindPolygon);
    }

    Tpolygon& Triangle(TColor fill, bool closed) {
        shape_ = std::make_unique<Tpolygon>(kindPolygon, 1, 1, 1, clBlack, image, fill);
        shape_->Vertices = {{1, 1}, {5, 1}, {5, 5}};
        shape_->Closed = closed;
        return *shape_;
    }

private:
    std::unique_ptr<Tpolygon> shape_;
};

TEST_F(PolygonTest, ClicksAddVerticesAndADoubleClickClosesThePolygon) {
    Click({10, 10});
    EXPECT_FALSE(state.NewPolygon) << "the first release hands over to the next presses";
    // The drag pulls the vertex the first release added.
    Drag({30, 10}, {{31, 12}, {32, 13}}, {33, 14});
    Click({20, 30});
    DoubleClick({10, 30});
    ASSERT_EQ(editor.Shapes.size(), 1U);
    const auto& polygon = CurrentAs<Tpolygon>();
    EXPECT_TRUE(polygon.Closed);
    EXPECT_EQ(polygon.Vertices,
              (TPointList{{10, 10}, {32, 13}, {33, 14}, {20, 30}, {10, 30}, {10, 30}}));
    EXPECT_FALSE(state.PolygonJustClosed);
    EXPECT_TRUE(state.NewPolygon);
    Click({100, 100});
    EXPECT_EQ(editor.Shapes.size(), 2U) << "the next press starts a new polygon";
    EXPECT_FALSE(CurrentAs<Tpolygon>().Closed);
}

TEST_F(PolygonTest, DoubleClickOnAnotherShapeOnlyAsksForANewPolygon) {
    ChooseTool(kindLine);
    state.NewPolygon = false;
    Drag({1, 1}, {}, {5, 5});
    Image1DblClick(editor, state);
    EXPECT_TRUE(state.NewPolygon);
    EXPECT_FALSE(state.PolygonJustClosed);
    EXPECT_EQ(editor.Shapes.size(), 1U);
}

TEST_F(PolygonTest, ChangingTheToolClosesThePolygonAndRepaints) {
    Click({1, 1});
    Click({5, 1});
    Click({5, 5});
    EXPECT_EQ(Canvas().GetPixel(3, 3), clWhite);
    ChooseTool(kindRectangle);
    EXPECT_TRUE(ShapeAs<Tpolygon>(&Current())->Closed);
    EXPECT_EQ(Canvas().GetPixel(3, 3), clBlack) << "the closing edge shows at once";
}

TEST_F(PolygonTest, ShiftHidesThePolygonAndItsReleaseAddsNoVertex) {
    Click({1, 1});
    editor.MouseDown(5, 5, ssLeft);
    editor.MouseMove(6, 3, TShiftState(ssLeft | ssShift));
    EXPECT_EQ(Picture(0, 0, 8, 8).find('#'), std::string::npos);
    editor.MouseUp(6, 3);
    EXPECT_EQ(CurrentAs<Tpolygon>().Vertices, (TPointList{{1, 1}, {1, 1}}));
}

TEST_F(PolygonTest, FilledPolygonShowsFilledAsSoonAsTheDoubleClickClosesIt) {
    editor.SetFillColor(clRed);
    Click({10, 10});
    Click({60, 10});
    Click({60, 60});
    EXPECT_EQ(Canvas().GetPixel(50, 20), clWhite) << "an open polygon is never filled";
    Click({10, 60});
    Image1DblClick(editor, state);
    EXPECT_EQ(Canvas().GetPixel(50, 20), clRed);
}

TEST_F(PolygonTest, SingleVertexIsOnePixel) {
    Tpolygon dot(kindPolygon, 3, 2, 9, clBlack, image, clRed);
    dot.Draw();
    EXPECT_EQ(Picture(1, 1, 5, 3), Rows({".....", "..#..", "....."}));
}

TEST_F(PolygonTest, OpenPolygonIsAPolylineEvenWithAFill) {
    Triangle(clRed, false).Draw();
    EXPECT_EQ(Picture(0, 0, 7, 7), Rows({
                                       ".......",
                                       ".#####.",
                                       ".....#.",
                                       ".....#.",
                                       ".....#.",
                                       ".......",
                                       ".......",
                                   }));
}

TEST_F(PolygonTest, ClosedPolygonWithoutFillAddsTheEdgeBack) {
    Triangle(clNone, true).Draw();
    EXPECT_EQ(Picture(0, 0, 7, 7), Rows({
                                       ".......",
                                       ".#####.",
                                       "..#..#.",
                                       "...#.#.",
                                       "....##.",
                                       ".....#.",
                                       ".......",
                                   }));
}

TEST_F(PolygonTest, ClosedPolygonWithFillIsFilledInside) {
    Triangle(clRed, true).Draw();
    EXPECT_EQ(Picture(0, 0, 7, 7, {{clRed, 'r'}}), Rows({
                                                       ".......",
                                                       ".#####.",
                                                       "..#rr#.",
                                                       "...#r#.",
                                                       "....##.",
                                                       ".....#.",
                                                       ".......",
                                                   }));
}

}  // namespace
