// Resizing the chosen object by its handles and by the keys: the geometry a
// handle's drag gives, and the drag itself as one step of the history.
#include "ObjectToolCoreTest.h"

#include "core/EditHistory.h"
#include "core/ObjectResize.h"

#include <string>
#include <vector>

namespace {

// Vertices stay empty and the other fields at their defaults, which is enough for a shape told by
// its two corners; the polygon test fills in its points afterwards.
TShapeGeometry Corners(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return {x1, y1, x2, y2, {}, {}, 0};
}

// The corners keep the order they were given in, while the box is sorted to left, top, right,
// bottom, so a shape drawn from right to left would still start from a proper box.
TResizeStart RectangleFrom(const TShapeGeometry& geometry) {
    return {kindRectangle,
            geometry,
            {std::min(geometry.X1, geometry.X2), std::min(geometry.Y1, geometry.Y2),
             std::max(geometry.X1, geometry.X2), std::max(geometry.Y1, geometry.Y2)}};
}

// Geometries are compared as text so that a failure prints the coordinates. Only the corners and
// the vertices are in it: a difference in any other field goes unseen by a comparison made this
// way.
std::string Text(const TShapeGeometry& g) {
    std::string text = std::to_string(g.X1) + "," + std::to_string(g.Y1) + " " +
                       std::to_string(g.X2) + "," + std::to_string(g.Y2);
    for (const TPoint& p : g.Vertices)
        text += " " + std::to_string(p.X) + "," + std::to_string(p.Y);
    return text;
}

// A box from (10, 10) to (30, 20): 20 across, 10 down.
TEST(ResizedGeometryTest, ABoxHandleMovesItsSideWithTheOppositeOneFixed) {
    // The moves are 64 bits wide so that the last case can pass 2^40, which no 32-bit coordinate
    // holds. With Shift the factor farther from zero wins: by (-40, -30) the width goes from 20 to
    // -20, a factor of -1, and the height from 10 to -20, a factor of -2, so both take -2 and the
    // corner lands at (10 - 40, 10 - 20) = (-30, -10).
    struct Case {
        const char* Name;
        TResizeHandle Handle;
        std::int64_t Dx, Dy;
        bool Shift;
        TShapeGeometry Expected;
    } cases[] = {
        {"corner", TResizeHandle::BottomRight, 5, 7, false, Corners(10, 10, 35, 27)},
        {"top-left corner", TResizeHandle::TopLeft, -5, 3, false, Corners(5, 13, 30, 20)},
        {"a side moves one way only", TResizeHandle::Right, 5, 40, false, Corners(10, 10, 35, 20)},
        {"top side", TResizeHandle::Top, 40, -6, false, Corners(10, 4, 30, 20)},
        {"past the left side it flips", TResizeHandle::Right, -30, 0, false,
         Corners(10, 10, 0, 20)},
        {"onto the left side it stays a pixel wide", TResizeHandle::Right, -20, 0, false,
         Corners(10, 10, 11, 20)},
        {"onto the top from above, the other way", TResizeHandle::Top, 0, 10, false,
         Corners(10, 19, 30, 20)},
        {"Shift: the wider growth sets both", TResizeHandle::BottomRight, 20, 1, true,
         Corners(10, 10, 50, 30)},
        {"Shift: the taller one does too", TResizeHandle::BottomRight, 0, 10, true,
         Corners(10, 10, 50, 30)},
        {"Shift past the corner flips both", TResizeHandle::BottomRight, -40, -30, true,
         Corners(10, 10, -30, -10)},
        {"Shift on a side grows the other way about its middle", TResizeHandle::Right, 20, 0, true,
         Corners(10, 5, 50, 25)},
        {"far off 32 bits it saturates", TResizeHandle::BottomRight, std::int64_t(1) << 40, 0,
         false, Corners(10, 10, 2147483647, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts again from the same box, so the order of the cases does not matter.
        const TShapeGeometry got =
            ResizedGeometry(RectangleFrom(Corners(10, 10, 30, 20)), c.Handle, c.Dx, c.Dy, c.Shift);
        EXPECT_EQ(Text(got), Text(c.Expected));
    }
}

// Points scale about the fixed corner, each rounded to the nearest pixel
// (a half up); the box's own corners land exactly.
TEST(ResizedGeometryTest, PolygonPointsScaleAboutTheFixedCornerRounded) {
    TShapeGeometry polygon = Corners(0, 0, 5, 9);
    polygon.Vertices = {{0, 0}, {10, 0}, {5, 9}, {3, 3}};
    // The box spans the vertices, 0 to 10 across and 0 to 9 down; the polygon's own corners (0, 0)
    // and (5, 9) do not, so the scale has to come from the box.
    const TResizeStart start{kindPolygon, polygon, {0, 0, 10, 9}};
    // The width goes from 10 to 15 and the height from 9 to 6, so (5, 9) goes to (7.5, 6) and is
    // rounded to (8, 6), and (3, 3) goes to (4.5, 2) and is rounded to (5, 2).
    const TShapeGeometry grown = ResizedGeometry(start, TResizeHandle::BottomRight, 5, -3, false);
    EXPECT_EQ(grown.Vertices, (TPointList{{0, 0}, {15, 0}, {8, 6}, {5, 2}}));
    // The left side would land on the right one at 10 and stops at 9, a tenth of the old width.
    // Measured from the fixed side, x = 5 becomes 10 - 0.5 = 9.5, rounded up to 10, and x = 3
    // becomes 9.3, rounded to 9.
    const TShapeGeometry fromLeft = ResizedGeometry(start, TResizeHandle::Left, 10, 0, false);
    EXPECT_EQ(fromLeft.Vertices, (TPointList{{9, 0}, {10, 0}, {10, 9}, {9, 3}}))
        << "onto the right side it stays one pixel wide";
    // The box is 0 high, so a new height of 5 has no factor to give: dividing by the old height
    // would be dividing by zero. The points must come back as they were.
    const TShapeGeometry flat =
        ResizedGeometry({kindPolygon, {0, 0, 9, 0, {}, {{0, 0}, {9, 0}}, 0}, {0, 0, 9, 0}},
                        TResizeHandle::BottomRight, 0, 5, false);
    EXPECT_EQ(flat.Vertices, (TPointList{{0, 0}, {9, 0}})) << "a flat side has nothing to scale";
}

TEST(ResizedGeometryTest, ALineEndFollowsThePointerAlongTheLineWithShift) {
    // The line is level, so with Shift the pointer's place is projected onto row 0: the end goes
    // to (13, 4) freely and to (13, 0) with Shift. The other end stays put in each case.
    const TResizeStart line{kindLine, Corners(0, 0, 10, 0), {0, 0, 10, 0}};
    EXPECT_EQ(Text(ResizedGeometry(line, TResizeHandle::LineEnd, 3, 4, false)), "0,0 13,4");
    EXPECT_EQ(Text(ResizedGeometry(line, TResizeHandle::LineEnd, 3, 4, true)), "0,0 13,0");
    EXPECT_EQ(Text(ResizedGeometry(line, TResizeHandle::LineStart, -2, 5, false)), "-2,5 10,0");
    EXPECT_EQ(Text(ResizedGeometry(line, TResizeHandle::LineStart, 25, 1, true)), "25,0 10,0")
        << "past the fixed end, still on the line";
}

TEST(HandlesTest, EightAroundTheMarkOrALinesTwoEndsAndTheNearestIsTaken) {
    TTestEditor drawing;
    Tobdl box(kindRectangle, 0, 0, 1, clBlack, drawing.image, clNone);
    // The mark's right and bottom are exclusive, its last pixel being (30, 40). The corner handles
    // are therefore centred one pixel outside it on each side: at (9, 19) and at (31, 41).
    const std::vector<THandlePlace> handles = HandlePlaces(box, {10, 20, 31, 41});
    ASSERT_EQ(handles.size(), 8u);
    EXPECT_EQ(handles[0].At, (TPoint{9, 19}));
    EXPECT_EQ(handles[2].At, (TPoint{31, 41}));
    EXPECT_EQ(handles[5].At, (TPoint{31, 30})) << "the right side's middle";
    // Distance is taken across and down separately: (33, 43) is 2 and 2 from the handle's centre
    // and counts, though it is 2.8 away in a straight line. The slack is not added to the handle's
    // own half width of 2, so 3 across already misses.
    EXPECT_EQ(HandleNear(handles, 33, 43, 2), TResizeHandle::BottomRight);
    EXPECT_EQ(HandleNear(handles, 34, 43, 2), TResizeHandle::None);
    EXPECT_EQ(HandleNear(handles, 11, 17, 0), TResizeHandle::TopLeft) << "a handle is 5 wide";
    EXPECT_EQ(HandleNear(handles, 12, 17, 0), TResizeHandle::None);
    // An empty mark has no place for handles, so callers get an empty list and not handles around
    // (0, 0).
    EXPECT_TRUE(HandlePlaces(box, {}).empty());
    // The line rises to the right, so its end (40, 2) is at the mark's top right; the handle has
    // to be named by the line's own ends and not by the mark's corners.
    Trovna_ciara line(kindLine, 5, 6, 1, clBlack, drawing.image);
    line.X2 = 40;
    line.Y2 = 2;
    const std::vector<THandlePlace> ends = HandlePlaces(line, {5, 2, 41, 7});
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(HandleNear(ends, 39, 3, 1), TResizeHandle::LineEnd);
}

// Drives resizing through the editor's mouse and key calls. A test draws a shape, switches to the
// object tool and chooses the shape, and only then asks for handles, since they exist for a chosen
// object alone. Handle places are read from the editor when needed because they move with the
// object.
class ObjectResizeTest : public ObjectToolCoreTest {
protected:
    // Where the chosen object's handle is.
    TPoint HandleAt(TResizeHandle handle) {
        for (const THandlePlace& place : editor.ChosenHandles())
            if (place.Handle == handle) return place.At;
        // A helper that returns a value cannot use ASSERT, so the failure is recorded and the test
        // runs on from (0, 0); the failures after this one may only follow from it.
        ADD_FAILURE() << "no such handle";
        return {};
    }

    // A red box from (20, 20) to (60, 40), chosen, in a width of 3.
    Tnastroj& ChosenBox() {
        // The pen is set before the drag because it applies to the next shape drawn; the black
        // fill comes from the base fixture. Index 0 is this box only if the drawing was empty. The
        // reference returned stays good through resize, undo and redo because these change the
        // shape in place, which the tests rely on.
        editor.SetPenWidth(3);
        editor.SetPenColor(clRed);
        ChooseTool(kindRectangle);
        Drag({20, 20}, {}, {60, 40});
        ChooseTool(toolObject);
        editor.SetPickSlack(3);
        editor.ChooseObject(0);
        return *editor.Shapes[0];
    }

    // The handle is looked up on each call, so drags can follow one another. The pointer first
    // goes half the way across on the same row, then to the end, so the editor sees a place in
    // between that must leave no trace in the result or the history.
    void DragHandle(TResizeHandle handle, TPoint by, TShiftState shift = 0) {
        const TPoint at = HandleAt(handle);
        Drag(at, {{at.X + by.X / 2, at.Y}, {at.X + by.X, at.Y + by.Y}}, {at.X + by.X, at.Y + by.Y},
             shift);
    }
};

TEST_F(ObjectResizeTest, ADragOfACornerIsOneStepThatUndoAndRedoSetExactly) {
    Tnastroj& box = ChosenBox();
    const std::uint64_t mark = editor.History().Mark();
    DragHandle(TResizeHandle::BottomRight, {30, 15});
    EXPECT_EQ(Text(GeometryOf(box)), "20,20 90,55");
    EXPECT_EQ(box.PenWidth, 3) << "the outline keeps its width";
    // The second corner is exclusive: with X2 = 90 and Y2 = 55 the outline runs along column 89
    // and row 54.
    EXPECT_EQ(Canvas().GetPixel(89, 54), clRed);
    // The old outline's corner was here; it must now be covered by the fill, and turn red again
    // after the undo.
    EXPECT_EQ(Canvas().GetPixel(59, 39), clBlack) << "the fill";
    // Drawing the box is the first step and the resize the second.
    ASSERT_EQ(editor.History().Steps().size(), 2u);
    EXPECT_EQ(editor.History().Steps().back().Kind, TEditKind::Resized);
    Sp1Click(editor);
    EXPECT_EQ(Text(GeometryOf(box)), "20,20 60,40");
    // Undo brings back the very mark taken before the drag, so the drawing counts as unchanged
    // since then.
    EXPECT_EQ(editor.History().Mark(), mark);
    EXPECT_EQ(editor.ChosenObject(), 0);
    EXPECT_EQ(Canvas().GetPixel(59, 39), clRed);
    Opakova1Click(editor);
    EXPECT_EQ(Text(GeometryOf(box)), "20,20 90,55");
    EXPECT_EQ(Canvas().GetPixel(59, 39), clBlack);
}

// Every move works from the box at the press: a drag that wanders and comes
// back gives what one move there gives, and a side handle a side alone.
TEST_F(ObjectResizeTest, ALongDragEndsWhereOneMoveWouldWithoutDrift) {
    editor.SetPenWidth(1);
    ClickPolygon({{20, 20}, {83, 27}, {51, 61}, {20, 20}});
    ChooseTool(toolObject);
    editor.ChooseObject(0);
    Tpolygon& polygon = *ShapeAs<Tpolygon>(editor.Shapes[0].get());
    // Taken before the press, as it reads the shape as it is now; the expected points are worked
    // out from it in one go.
    const TResizeStart start = ResizeStartOf(polygon);
    const TPoint at = HandleAt(TResizeHandle::BottomRight);
    editor.MouseDown(at.X, at.Y, ssLeft);
    // The pointer wanders up to 11 pixels across and 8 down either way. As 23 and 17 have no
    // common factor, the pair of offsets repeats only after 391 steps, so all 300 places differ.
    // Scaling the last result at each of them would pile up the rounding.
    for (int step = 1; step <= 300; ++step)
        editor.MouseMove(at.X + step % 23 - 11, at.Y + step % 17 - 8, ssLeft);
    editor.MouseMove(at.X + 7, at.Y - 5, ssLeft);
    editor.MouseUp(at.X + 7, at.Y - 5);
    EXPECT_EQ(polygon.Vertices,
              ResizedGeometry(start, TResizeHandle::BottomRight, 7, -5, false).Vertices);
    const TReach box = ResizeStartOf(polygon).Box;
    // The greatest vertex coordinates were 83 and 61, and the corner dragged takes exactly the
    // pointer's move, without any rounding.
    EXPECT_EQ(box.Right, 83 + 7);
    EXPECT_EQ(box.Bottom, 61 - 5);
    EXPECT_EQ(editor.History().Steps().size(), 2u) << "the whole drag is one step";
}

TEST_F(ObjectResizeTest, EscapeOrUndoMidDragTakesItBackAndAWobbleChangesNothing) {
    Tnastroj& box = ChosenBox();
    // The same distance that tells a polygon's click from a drag also holds back the object tool's
    // drag: 3 pixels stay within it, 15 do not.
    editor.SetPolygonClickDistance(4);
    const TPoint at = HandleAt(TResizeHandle::Left);
    Drag(at, {{at.X - 2, at.Y + 1}, {at.X - 3, at.Y}}, {at.X - 3, at.Y});
    EXPECT_EQ(Text(GeometryOf(box)), "20,20 60,40") << "within the drag distance";
    EXPECT_EQ(editor.History().Steps().size(), 1u);

    editor.MouseDown(at.X, at.Y, ssLeft);
    editor.MouseMove(at.X - 15, at.Y, ssLeft);
    ASSERT_EQ(Text(GeometryOf(box)), "5,20 60,40");
    editor.EscapeKey();
    // The button is still held after Escape, so the moves and the release that follow must neither
    // resume the drag nor add a step.
    editor.MouseMove(at.X - 25, at.Y, ssLeft);
    editor.MouseUp(at.X - 25, at.Y);
    EXPECT_EQ(Text(GeometryOf(box)), "20,20 60,40");
    EXPECT_EQ(editor.History().Steps().size(), 1u);
    EXPECT_EQ(DifferenceFromRepaint(), "");

    // The box is back where it was, so the handle's place read at the start still holds.
    editor.MouseDown(at.X, at.Y, ssLeft);
    editor.MouseMove(at.X - 15, at.Y, ssLeft);
    // Undo during the drag first makes a step of the resize so far, then takes it back. That is
    // why the redo below gives a left side of 5, from the move by 15, and not -5 from the later
    // move by 25.
    Sp1Click(editor);
    editor.MouseMove(at.X - 25, at.Y, ssLeft);
    editor.MouseUp(at.X - 25, at.Y);
    EXPECT_EQ(Text(GeometryOf(box)), "20,20 60,40");
    Opakova1Click(editor);
    EXPECT_EQ(Text(GeometryOf(box)), "5,20 60,40");
}

// The handles belong to the chosen object only; a click on one chooses as
// any click does, a drag from it resizes the object chosen before.
TEST_F(ObjectResizeTest, AClickChoosesAsBeforeADragFromAHandleResizes) {
    Tnastroj& box = ChosenBox();
    ChooseTool(kindLine);
    // Drawn after the box, the line lies above it in the list. Drawing it with another tool also
    // dropped the choice, so the box is chosen again below.
    Drag({62, 10}, {}, {62, 60});  // through the right side's handle
    ChooseTool(toolObject);
    editor.ChooseObject(0);
    const TPoint right = HandleAt(TResizeHandle::Right);
    editor.MouseDown(right.X, right.Y, ssLeft);
    EXPECT_EQ(editor.ChosenObject(), 0) << "a press on a handle keeps the object chosen";
    // The choice waits for the release, since until then the press may still turn into a drag of
    // the handle.
    editor.MouseUp(right.X, right.Y);
    EXPECT_EQ(editor.ChosenObject(), 1) << "the line under the handle";
    editor.ChooseObject(0);
    // The handle's outer corner, farther from the box than a press reaches.
    const TPoint handle = HandleAt(TResizeHandle::TopLeft);
    // With a pen of 3 the box's paint begins at (19, 19), so the handle is centred on (18, 18) and
    // its last pixel is (16, 16). That is 3 across and 3 down from the paint, 4.2 away, beyond the
    // slack of 3.
    const TPoint corner{handle.X - 2, handle.Y - 2};
    editor.MouseDown(corner.X, corner.Y, ssLeft);
    EXPECT_EQ(editor.ChosenObject(), 0) << "on a handle off the object, too";
    editor.MouseUp(corner.X, corner.Y);
    EXPECT_EQ(editor.ChosenObject(), -1) << "a click beside the object chooses nothing";
    editor.ChooseObject(0);
    // The clicks changed no geometry, so the place read earlier is still the handle's. The line
    // lies here too, yet the drag goes to the object chosen before the press.
    Drag(right, {{right.X + 10, right.Y}}, {right.X + 10, right.Y});
    EXPECT_EQ(Text(GeometryOf(box)), "20,20 70,40");
    EXPECT_EQ(editor.ChosenObject(), 0);
    // The press is on the box's fill, far from its handles, and the whole box goes by (10, 5).
    Drag({40, 30}, {{50, 35}}, {50, 35});
    EXPECT_EQ(Text(GeometryOf(box)), "30,25 80,45") << "away from the handles it moves";
    editor.ChooseNothing();
    EXPECT_TRUE(editor.ChosenHandles().empty());
}

TEST_F(ObjectResizeTest, ALineIsResizedByItsEnds) {
    editor.SetPenWidth(1);
    ChooseTool(kindLine);
    Drag({20, 20}, {{60, 30}}, {60, 30});
    ChooseTool(toolObject);
    editor.ChooseObject(0);
    ASSERT_EQ(editor.ChosenHandles().size(), 2u);
    // The handle is taken at the line's very end, so the end lands where the pointer is released.
    Drag({60, 30}, {{80, 50}}, {80, 50});
    EXPECT_EQ(Text(GeometryOf(*editor.Shapes[0])), "20,20 80,50");
    // The first drag left the line chosen, so its other end can be taken at once, and the end
    // already moved must stay at (80, 50).
    Drag({20, 20}, {{10, 5}}, {10, 5});
    EXPECT_EQ(Text(GeometryOf(*editor.Shapes[0])), "10,5 80,50");
}

// A text's corners scale its font with the height, in the text dialog's
// limits, the opposite corner of its painted box fixed; its sides do nothing.
TEST_F(ObjectResizeTest, ATextsCornerScalesItsFontItsSideDoesNothing) {
    PlaceText("Aj", -20, {30, 30});
    ChooseTool(toolObject);
    editor.ChooseObject(0);
    Ttext& text = *ShapeAs<Ttext>(editor.Shapes[0].get());
    const TShapeGeometry placed = GeometryOf(text);
    const TReach before = TextReach(text);
    // The height of the ink, not of the font: the drag below goes up by just this much to make the
    // text twice as tall.
    const std::int64_t height = before.Bottom - before.Top;
    DragHandle(TResizeHandle::Right, {40, 0});
    EXPECT_EQ(text.Font->Height, -20);
    // Only the placing of the text: a drag that changes nothing adds no step.
    EXPECT_EQ(editor.History().Steps().size(), 1u);

    // The box grows from one height to two, so the font goes from -20 to -40. The 5 pixels across
    // have no say in it.
    DragHandle(TResizeHandle::TopLeft, {-5, std::int32_t(-height)});
    EXPECT_EQ(text.Font->Height, -40);
    const TReach after = TextReach(text);
    EXPECT_EQ(after.Right, before.Right);
    EXPECT_EQ(after.Bottom, before.Bottom);
    // Letters are painted in whole pixels, so ink at twice the font height need not be exactly
    // twice as tall; 2 pixels are allowed.
    EXPECT_NEAR(double(after.Bottom - after.Top), 2.0 * double(height), 2.0);
    EXPECT_EQ(DifferenceFromRepaint(), "");

    // Far above the fixed top a box would flip; a text stops at the smallest font height instead
    // and keeps its sign.
    DragHandle(TResizeHandle::BottomRight, {0, -5000});
    EXPECT_EQ(text.Font->Height, -1);
    DragHandle(TResizeHandle::BottomRight, {0, 5000});
    EXPECT_EQ(text.Font->Height, -largestResizedTextHeight);
    // One undo for each of the three corner drags; the side's drag left nothing to take back.
    Sp1Click(editor);
    Sp1Click(editor);
    Sp1Click(editor);
    EXPECT_EQ(text.Font->Height, -20);
    EXPECT_EQ(Text(GeometryOf(text)), Text(placed)) << "its end point too, where it was placed";
    EXPECT_EQ(DifferenceFromRepaint(), "");
}

// The keys: the bottom-right corner by a pixel, one step each, never
// narrower than a pixel.
TEST_F(ObjectResizeTest, KeysGrowAndShrinkTheBoxFromItsBottomRightCorner) {
    Tnastroj& box = ChosenBox();
    editor.ResizeChosenObject(1, 0);
    editor.ResizeChosenObject(0, -1);
    EXPECT_EQ(Text(GeometryOf(box)), "20,20 61,39");
    EXPECT_EQ(editor.History().Steps().size(), 3u);
    // Takes back only the change of height, which leaves two steps: the drawing and the wider box.
    Sp1Click(editor);
    EXPECT_EQ(Text(GeometryOf(box)), "20,20 61,40");
    // The width is 61 - 20 = 41, so 40 calls bring it down to 1 and the last 10 find nothing to
    // change.
    for (int i = 0; i < 50; ++i) editor.ResizeChosenObject(-1, 0);
    EXPECT_EQ(Text(GeometryOf(box)), "20,20 21,40");
    EXPECT_EQ(editor.History().Steps().size(), 2u + 40u) << "no step once a pixel wide";
    editor.ChooseNothing();
    // With no object chosen the call does nothing, even though the box is still in the drawing.
    editor.ResizeChosenObject(5, 5);
    EXPECT_EQ(Text(GeometryOf(box)), "20,20 21,40");
}

// Each kind's resize, undo and redo paint what a full repaint paints, with
// other objects above and below it.
TEST_F(ObjectResizeTest, EveryKindShowsAsAFullRepaintDoesThroughResizeUndoAndRedo) {
    DrawThreeBoxes();
    ChooseTool(kindPencil);
    Drag({100, 100}, {{120, 110}, {130, 140}}, {130, 140});
    ChooseTool(kindEllipse);
    Drag({15, 15}, {}, {45, 45});
    PlaceText("Ab", -14, {25, 25});
    ChooseTool(toolObject);
    for (std::size_t index = 0; index < editor.Shapes.size(); ++index) {
        SCOPED_TRACE(index);
        editor.ChooseObject(std::int32_t(index));
        const std::vector<THandlePlace> handles = editor.ChosenHandles();
        ASSERT_FALSE(handles.empty());
        // The index also picks the handle, so the objects are not all pulled by the same one, and
        // those at even indexes are dragged with Shift held.
        const TPoint at = handles[index % handles.size()].At;
        Drag(at, {{at.X + 9, at.Y + 4}, {at.X + 17, at.Y + 11}}, {at.X + 17, at.Y + 11},
             index % 2 == 0 ? ssShift : 0);
        // The comparison ends by repainting every shape, so each of the three checks judges only
        // what the action just before it painted.
        EXPECT_EQ(DifferenceFromRepaint(), "");
        Sp1Click(editor);
        EXPECT_EQ(DifferenceFromRepaint(), "");
        Opakova1Click(editor);
        EXPECT_EQ(DifferenceFromRepaint(), "");
    }
}

}  // namespace
