// Press, drag and release with every tool: the shape fields they leave, the
// Shift square, the pencil's spacing, the rubber band and the press rules.
#include "EditorTest.h"

#include "core/GestureGeometry.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace {

// The two ends of the 32-bit range. Their difference is 2^32 - 1, which a signed 32-bit integer
// cannot hold, so a distance between them comes out right only if the code under test widens
// before it subtracts.
constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();

// One gesture and the end point it must leave. The moves carry the left button together with
// moveShift; the release passes a position alone, so any squaring at the release has to come from
// what the moves set.
struct GestureCase {
    const char* name;
    TTool tool;
    std::vector<TPoint> moves;
    TShiftState moveShift;
    TPoint release;
    TPoint end;
};

class EditorGestureTest : public EditorTest {};

// The cases run one after another on the same editor, so each also checks that nothing carries
// over from the gesture before it. With Shift, a pointer level with or straight below the start
// gives no corner: the end stays at the last corner found, (110, 110) after a move to (130, 110),
// or at the start if there was none.
TEST_F(EditorGestureTest, ReleaseLeavesTheEndPointOfEachTool) {
    // Every gesture is pressed at (100, 100).
    const GestureCase cases[] = {
        {"rectangle", kindRectangle, {{130, 110}}, 0, {140, 120}, {140, 120}},
        {"square below right", kindRectangle, {{130, 110}}, ssShift, {130, 110}, {110, 110}},
        {"square below left", kindRectangle, {{70, 110}}, ssShift, {70, 110}, {90, 110}},
        {"square above left", kindRectangle, {{70, 60}}, ssShift, {70, 60}, {70, 70}},
        {"square above right", kindRectangle, {{130, 60}}, ssShift, {130, 60}, {130, 70}},
        {"release on the column keeps the last corner",
         kindRectangle,
         {{130, 110}, {100, 140}},
         ssShift,
         {100, 140},
         {110, 110}},
        {"no corner at all ends at the start",
         kindRectangle,
         {{100, 140}},
         ssShift,
         {100, 140},
         {100, 100}},
        {"circle with no corner ends at the start",
         kindEllipse,
         {{100, 101}},
         ssShift,
         {100, 101},
         {100, 100}},
        {"frame with no corner ends at the start",
         kindSelection,
         {{60, 100}},
         ssShift,
         {60, 100},
         {100, 100}},
        {"a release with a corner after none",
         kindRectangle,
         {{100, 140}},
         ssShift,
         {120, 140},
         {120, 120}},
        {"circle", kindEllipse, {{70, 110}}, ssShift, {70, 110}, {90, 110}},
        {"square frame", kindSelection, {{70, 60}}, ssShift, {70, 60}, {70, 70}},
        {"frame", kindSelection, {{70, 60}}, 0, {75, 58}, {75, 58}},
        {"line ignores Shift", kindLine, {{130, 110}}, ssShift, {130, 110}, {130, 110}},
        {"pencil ignores Shift", kindPencil, {{130, 110}}, ssShift, {131, 112}, {131, 112}},
    };
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.name);
        editor.Tool = c.tool;
        editor.MouseDown(100, 100, ssLeft);
        for (const TPoint move : c.moves) {
            editor.MouseMove(move.X, move.Y, TShiftState(ssLeft | c.moveShift));
        }
        // The release works out the corner anew from its own point: after a move to (100, 140)
        // that gave none, a release at (120, 140) is 20 across and 40 down and ends at (120, 120).
        editor.MouseUp(c.release.X, c.release.Y);
        EXPECT_EQ(Current().Kind, c.tool);
        EXPECT_EQ((TPoint{Current().X1, Current().Y1}), (TPoint{100, 100}));
        EXPECT_EQ((TPoint{Current().X2, Current().Y2}), c.end);
        EXPECT_FALSE(editor.Drawing);
        // The square rule must end with its gesture. The plain frame that follows the square one
        // ends at (75, 58), where a square would end at (75, 75).
        EXPECT_FALSE(editor.Constrained);
    }
}

// The side is the shorter of the two distances, laid off towards the pointer: (130, 110) is 30
// across and 10 down, which gives side 10. If either distance is zero there is no quadrant to lay
// it in, and the result is empty rather than a square of side 0.
TEST(SquareCornerTest, TakesTheShorterDistanceInThePointersQuadrant) {
    EXPECT_EQ(SquareCorner({100, 100}, {130, 110}), (TPoint{110, 110}));
    EXPECT_EQ(SquareCorner({100, 100}, {70, 110}), (TPoint{90, 110}));
    EXPECT_EQ(SquareCorner({100, 100}, {70, 60}), (TPoint{70, 70}));
    EXPECT_EQ(SquareCorner({100, 100}, {130, 60}), (TPoint{130, 70}));
    EXPECT_EQ(SquareCorner({100, 100}, {100, 140}), std::nullopt);
    EXPECT_EQ(SquareCorner({100, 100}, {60, 100}), std::nullopt);
    EXPECT_EQ(SquareCorner({100, 100}, {100, 100}), std::nullopt);
}

// In the first line the way down, 2^31 + 5, is the shorter one, and added to the lowest value it
// gives 5 on both axes. In the last, 2^31 - 1 down is one less than the distance across, so the
// corner stops at -highest, one short of the pointer.
TEST(SquareCornerTest, HoldsAcrossTheWhole32BitRange) {
    EXPECT_EQ(SquareCorner({lowest, lowest}, {highest, 5}), (TPoint{5, 5}));
    EXPECT_EQ(SquareCorner({highest, highest}, {lowest, lowest}), (TPoint{lowest, lowest}));
    EXPECT_EQ(SquareCorner({lowest, highest}, {highest, lowest}), (TPoint{highest, lowest}));
    EXPECT_EQ(SquareCorner({0, 0}, {lowest, highest}), (TPoint{-highest, highest}));
}

// Across plus down, the way desktops measure their drag distance.
TEST(ClickDistanceTest, CountsAcrossPlusDownOverTheWhole32BitRange) {
    // The limit itself still counts as within: 2 + 2 = 4 passes and 3 + 2 = 5 does not.
    EXPECT_TRUE(WithinDistance({100, 100}, {102, 98}, 4));
    EXPECT_FALSE(WithinDistance({100, 100}, {103, 98}, 4));
    EXPECT_TRUE(WithinDistance({100, 100}, {100, 100}, 0));
    EXPECT_FALSE(WithinDistance({lowest, lowest}, {highest, highest}, highest));
    // Wrapped to 32 bits this distance would have a magnitude of 1 and pass the limit of 4.
    EXPECT_FALSE(WithinDistance({highest, 0}, {lowest, 0}, 4));
}

// The distance is straight, not across plus down, and exactly ten is too near: 6 and 8 give 100 as
// the sum of squares, 7 and 8 give 113.
TEST(PencilSpacingTest, TakesAPointOnlyMoreThanTenPixelsAway) {
    EXPECT_FALSE(FarEnoughForPencil({0, 0}, {6, 8}));
    EXPECT_TRUE(FarEnoughForPencil({0, 0}, {7, 8}));
    EXPECT_FALSE(FarEnoughForPencil({0, 0}, {-10, 0}));
    EXPECT_TRUE(FarEnoughForPencil({0, 0}, {0, -11}));
    // Squares that overflow 32 and even 64 bits.
    EXPECT_TRUE(FarEnoughForPencil({lowest, lowest}, {highest, highest}));
    // 65536 squared is 2^32, which cut to 32 bits would be 0 and look like no distance at all.
    EXPECT_TRUE(FarEnoughForPencil({0, 0}, {65536, 0}));
}

// Spacing counts from the last stored point, not from the last move. (16, 18) is exactly 10 from
// the press and is skipped; (17, 18) is stored although it is one pixel from that move; (17, 19)
// is then too near to (17, 18).
TEST_F(EditorGestureTest, PencilStoresSpacedPointsAndEndsAtTheReleasePoint) {
    Drag({10, 10}, {{16, 18}, {17, 18}, {17, 19}, {lowest, highest}}, {40, 40});
    const auto& stroke = CurrentAs<Tceruzka>();
    EXPECT_EQ(stroke.Points, (TPointList{{10, 10}, {17, 18}, {lowest, highest}, {40, 40}}));
    EXPECT_EQ((TPoint{stroke.X2, stroke.Y2}), (TPoint{40, 40}));
}

// The drag shrinks the rectangle from (8, 5) to (5, 4), so ink left in column 7 or row 4 would
// mean that the first extent was not cleared. The line in row 6 must survive the repaints. Right
// and bottom edges lie one pixel inside the end point, as does the line's last pixel.
TEST_F(EditorGestureTest, EachMoveRepaintsTheDrawingAndTheShapeAtItsNewExtent) {
    editor.SetPenWidth(1);
    editor.Tool = kindLine;
    Drag({0, 6}, {}, {7, 6});
    editor.Tool = kindRectangle;
    Drag({1, 1}, {{8, 5}, {5, 4}}, {5, 4});
    EXPECT_EQ(Picture(0, 0, 10, 8), Rows({
                                        "..........",
                                        ".####.....",
                                        ".#..#.....",
                                        ".####.....",
                                        "..........",
                                        "..........",
                                        "#######...",
                                        "..........",
                                    }));
}

// The drag is 8 across and 4 down, so the corner is (5, 5) and the outline covers 4 by 4 pixels.
TEST_F(EditorGestureTest, ShiftDragDrawsTheSquare) {
    editor.SetPenWidth(1);
    editor.Tool = kindRectangle;
    Drag({1, 1}, {{9, 5}}, {9, 5}, ssShift);
    EXPECT_EQ(Picture(0, 0, 10, 6), Rows({
                                        "..........",
                                        ".####.....",
                                        ".#..#.....",
                                        ".#..#.....",
                                        ".####.....",
                                        "..........",
                                    }));
}

// The second move has no height and so no corner; the rectangle shown by the first must vanish
// instead of staying at its last extent. The window read covers all of that rectangle, and the
// button is still held when it is read.
TEST_F(EditorGestureTest, ShiftMoveOnTheStartRowDrawsNothingOfTheShape) {
    editor.Tool = kindRectangle;
    editor.MouseDown(10, 10, ssLeft);
    editor.MouseMove(40, 30, ssLeft);
    editor.MouseMove(40, 10, TShiftState(ssLeft | ssShift));
    EXPECT_EQ(Picture(8, 8, 40, 30).find_first_not_of(".\n"), std::string::npos);
}

// Without a shape begun by the press, the move and the release must find nothing to act on;
// Current is -1 while the list is empty.
TEST_F(EditorGestureTest, PressWithoutTheLeftButtonStartsNothing) {
    editor.Tool = kindRectangle;
    editor.MouseDown(10, 10, ssRight);
    editor.MouseMove(40, 30, ssRight);
    editor.MouseUp(40, 30);
    EXPECT_TRUE(editor.Shapes.empty());
    EXPECT_EQ(editor.Current, -1);
    EXPECT_FALSE(editor.Drawing);
}

// The press that finds Accepted false sets it back to true and starts nothing, and the rest of
// that drag adds nothing either. The same drag made again then draws.
TEST_F(EditorGestureTest, PressAfterACancelledTextDialogIsSwallowedOnce) {
    editor.Tool = kindRectangle;
    state.Accepted = false;
    Drag({10, 10}, {{40, 30}}, {40, 30});
    EXPECT_TRUE(editor.Shapes.empty());
    EXPECT_TRUE(state.Accepted);
    Drag({10, 10}, {{40, 30}}, {40, 30});
    EXPECT_EQ(editor.Shapes.size(), 1U);
}

// The frame goes at the next press whatever the tool, so the list holds one shape after each drag
// and Current is 0 again, not 1.
TEST_F(EditorGestureTest, NextPressDropsTheLeftoverSelectionFrame) {
    editor.Tool = kindSelection;
    Drag({10, 10}, {{40, 30}}, {40, 30});
    Drag({50, 50}, {{60, 60}}, {60, 60});
    ASSERT_EQ(editor.Shapes.size(), 1U) << "a new frame replaces the old one";
    EXPECT_EQ(Current().X1, 50);
    editor.Tool = kindEllipse;
    Drag({10, 10}, {{40, 30}}, {40, 30});
    ASSERT_EQ(editor.Shapes.size(), 1U);
    EXPECT_EQ(Current().Kind, kindEllipse);
    EXPECT_EQ(editor.Current, 0);
}

TEST_F(EditorGestureTest, ACreatingPressEmptiesTheRedoList) {
    editor.Tool = kindLine;
    Drag({10, 10}, {}, {40, 30});
    Drag({10, 20}, {}, {40, 40});
    editor.Undo();
    ASSERT_EQ(editor.RedoList.size(), 1U);
    Drag({5, 5}, {}, {6, 6});
    EXPECT_TRUE(editor.RedoList.empty());
}

TEST_F(EditorGestureTest, TextIsDrawnAtThePressAndNeverDragged) {
    const TFont font;
    editor.Tool = kindText;
    editor.Text = "Mavelo";
    editor.Font = &font;
    editor.MouseDown(50, 50, ssLeft);
    const auto& text = CurrentAs<Ttext>();
    const TPoint created{text.X2, text.Y2};
    const std::string drawn = Picture(40, 40, 60, 30);
    EXPECT_NE(drawn.find('#'), std::string::npos);
    // A probe that belongs to no shape: a repaint of the drawing would wipe it, so its colour
    // afterwards tells whether the move painted.
    Canvas().SetPixel(0, 0, clRed);
    editor.MouseMove(200, 200, ssLeft);
    editor.MouseUp(200, 200);
    EXPECT_FALSE(editor.Drawing);
    EXPECT_EQ(Canvas().GetPixel(0, 0), clRed) << "the move repainted";
    EXPECT_EQ(Picture(40, 40, 60, 30), drawn);
    EXPECT_EQ((TPoint{text.X2, text.Y2}), created);
}

// With no move in between, the release writes its point into X2 and Y2; in the test above, where a
// move came first, they kept the values from the press.
TEST_F(EditorGestureTest, TextReleaseWithoutAMoveStoresTheReleasePoint) {
    const TFont font;
    editor.Tool = kindText;
    editor.Text = "Ahoj";
    editor.Font = &font;
    Click({50, 50});
    EXPECT_EQ((TPoint{Current().X2, Current().Y2}), (TPoint{50, 50}));
}

// The filled rectangle blackens the image first, so the white pixels can only come from the
// redraw. The brush must end clear, not with the black fill the rectangle was painted with.
TEST_F(EditorGestureTest, RedrawToMinusOneLeavesAWhiteImage) {
    editor.Tool = kindRectangle;
    editor.SetFillColor(clBlack);
    Drag({0, 0}, {}, {680, 320});
    EXPECT_EQ(Canvas().GetPixel(300, 100), clBlack);
    editor.Redraw(-1);
    EXPECT_EQ(Canvas().GetPixel(300, 100), clWhite);
    EXPECT_EQ(Canvas().GetPixel(0, 0), clWhite);
    EXPECT_EQ(Canvas().Brush.Style(), bsClear);
}

}  // namespace
