// Polygons: built vertex by vertex over several gestures, closed by a double
// click or a change of tool, drawn open, closed, filled.
#include "EditorTest.h"

#include <vector>

namespace {

// Tests polygons from two sides: gestures sent through the editor, and a Tpolygon built by hand
// and drawn straight onto the image. In the gestures the first press sets a vertex, a drag pulls
// the last one, and a normal release adds one more, so a first click leaves two equal vertices.
// Closing adds the edge back to the start and allows the fill. The hand-made shapes stay out of
// the editor's list, which leaves their pixels free of gesture effects.
class PolygonTest : public EditorTest {
protected:
    PolygonTest() {
        editor.SetPenWidth(1);
        ChooseTool(kindPolygon);
    }

    // The fixture owns the triangle, and the reference is good only until the next call, which
    // replaces the shape.
    Tpolygon& Triangle(TColor fill, bool closed) {
        shape_ = std::make_unique<Tpolygon>(kindPolygon, 1, 1, 1, clBlack, image, fill);
        // Replaces the vertex list as a whole, since the constructor alone already gives a polygon
        // of one vertex.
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
    // The first click gives (10, 10) twice. The drag pulls the second to (32, 13) and its release
    // adds (33, 14). The double click has two releases, so (10, 30) is there twice.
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
    // Set to false first, so that the true checked below can be seen to come from the double
    // click.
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
    // The pixel (3, 3) lies on the edge from (5, 5) back to (1, 1), which an open polygon does not
    // draw.
    EXPECT_EQ(Canvas().GetPixel(3, 3), clWhite);
    ChooseTool(kindRectangle);
    EXPECT_TRUE(ShapeAs<Tpolygon>(&Current())->Closed);
    EXPECT_EQ(Canvas().GetPixel(3, 3), clBlack) << "the closing edge shows at once";
}

// The moves must not be empty, because the release is sent at the last of them.
struct WobbleCase {
    const char* name;
    // With 4, an offset of (2, 2) from the press still counts as a click and (3, 2) is a drag.
    // With 0, even a move to the press point itself drags.
    std::int32_t clickDistance;
    std::vector<TPoint> moves;  // of the press at (120, 140)
    TPointList vertices;        // after its release at the last move
};

// Clicks at (50,50) and (200,60), then a press at (120,140) that moves. A
// click that wobbles within the click distance keeps the corner (200,60);
// once the pointer has gone farther, the press drags the last vertex, also
// when it comes back.
const WobbleCase wobbleCases[] = {
    {"a wobble of one pixel", 4, {{121, 140}}, {{50, 50}, {50, 50}, {200, 60}, {121, 140}}},
    {"a wobble out to the distance and back",
     4,
     {{122, 142}, {120, 141}},
     {{50, 50}, {50, 50}, {200, 60}, {120, 141}}},
    {"a drag past the distance", 4, {{123, 142}}, {{50, 50}, {50, 50}, {123, 142}, {123, 142}}},
    {"a drag that comes back",
     4,
     {{130, 140}, {121, 140}},
     {{50, 50}, {50, 50}, {121, 140}, {121, 140}}},
    {"no click distance: every move drags",
     0,
     {{120, 140}},
     {{50, 50}, {50, 50}, {120, 140}, {120, 140}}},
};

TEST_F(PolygonTest, ClickThatWobblesKeepsThePreviousCorner) {
    for (const WobbleCase& c : wobbleCases) {
        SCOPED_TRACE(c.name);
        editor.Shapes.clear();
        // Current has to be reset along with the list, or it would index a shape that is gone.
        editor.Current = -1;
        ChooseTool(kindPolygon);
        editor.SetPolygonClickDistance(c.clickDistance);
        Click({50, 50});
        Click({200, 60});
        editor.MouseDown(120, 140, ssLeft);
        for (const TPoint move : c.moves) editor.MouseMove(move.X, move.Y, ssLeft);
        editor.MouseUp(c.moves.back().X, c.moves.back().Y);
        EXPECT_EQ(CurrentAs<Tpolygon>().Vertices, c.vertices);
        // A full repaint from the stored vertices, so that the pixel checked next is no leftover
        // of the gesture.
        editor.Redraw(editor.Current);
        // The first click fills places 0 and 1, so the corner of the second click is at place 2. A
        // drag overwrites it there.
        const bool cornerKept = c.vertices[2] == TPoint{200, 60};
        EXPECT_EQ(Canvas().GetPixel(200, 60), cornerKept ? clBlack : clWhite);
    }
}

// The first press of a polygon is a click too: its one vertex stays put.
TEST_F(PolygonTest, FirstClickThatWobblesKeepsItsVertexAtThePress) {
    editor.SetPolygonClickDistance(4);
    Drag({50, 50}, {{51, 51}}, {51, 51});
    EXPECT_EQ(CurrentAs<Tpolygon>().Vertices, (TPointList{{50, 50}, {51, 51}}));
}

TEST_F(PolygonTest, ShiftHidesThePolygonAndItsReleaseAddsNoVertex) {
    Click({1, 1});
    editor.MouseDown(5, 5, ssLeft);
    editor.MouseMove(6, 3, TShiftState(ssLeft | ssShift));
    EXPECT_EQ(Picture(0, 0, 8, 8).find('#'), std::string::npos);
    // The release is passed no Shift state, so the editor has to remember the constrained move.
    // Neither the move nor the release may change the two vertices of the first click.
    editor.MouseUp(6, 3);
    EXPECT_EQ(CurrentAs<Tpolygon>().Vertices, (TPointList{{1, 1}, {1, 1}}));
}

TEST_F(PolygonTest, FilledPolygonShowsFilledAsSoonAsTheDoubleClickClosesIt) {
    editor.SetFillColor(clRed);
    Click({10, 10});
    Click({60, 10});
    Click({60, 60});
    // The point (50, 20) is inside the triangle of the three corners so far, so a fill applied too
    // early would show here.
    EXPECT_EQ(Canvas().GetPixel(50, 20), clWhite) << "an open polygon is never filled";
    Click({10, 60});
    // Only the handler runs, with no press or repaint after it, so the red must come from the
    // closing itself.
    Image1DblClick(editor, state);
    EXPECT_EQ(Canvas().GetPixel(50, 20), clRed);
}

TEST_F(PolygonTest, SingleVertexIsOnePixel) {
    Tpolygon dot(kindPolygon, 3, 2, 9, clBlack, image, clRed);
    dot.Draw();
    // The window starts at (1, 1), so the pixel (3, 2) appears in column 2 of row 1. Neither the 9
    // nor the red fill makes it larger.
    EXPECT_EQ(Picture(1, 1, 5, 3), Rows({".....", "..#..", "....."}));
}

TEST_F(PolygonTest, OpenPolygonIsAPolylineEvenWithAFill) {
    Triangle(clRed, false).Draw();
    // The line stops one pixel short of its end, which leaves (5, 5) white.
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
    // Now (5, 5) is black, because the closing edge starts there and draws its first pixel.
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
    // The fill reaches only the three pixels within the outline, (3, 2), (4, 2) and (4, 3), and
    // the black edges stay whole.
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
