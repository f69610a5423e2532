// The changes to the chosen object: dragging, restacking, restyling and
// deleting it, each one step that undo takes back and redo makes again.
#include "ObjectToolCoreTest.h"

#include <vector>

namespace {

// The drag shifts by the pointer's whole travel: from (25, 25) to (125, 65) is (100, 40), so the
// corner goes from (20, 20) to (120, 60). The pixel at (25, 25) turns red because the red box lies
// under the green one there.
TEST_F(ObjectToolCoreTest, DraggingMovesTheObjectAndUndoPutsItBackAndChoosesIt) {
    DrawThreeBoxes();
    Drag({25, 25}, {{60, 25}, {125, 65}}, {125, 65});
    EXPECT_EQ(CornerOf(1), (TPoint{120, 60}));
    EXPECT_EQ(Canvas().GetPixel(125, 65), clGreen);
    EXPECT_EQ(Canvas().GetPixel(25, 25), clRed);
    // A click on empty ground clears the choice first, so the check after the undo proves that the
    // undo itself chooses the object again.
    Click({5, 5});
    ASSERT_EQ(editor.ChosenObject(), -1);
    Sp1Click(editor);
    EXPECT_EQ(CornerOf(1), (TPoint{20, 20}));
    EXPECT_EQ(editor.ChosenObject(), 1);
    EXPECT_EQ(Canvas().GetPixel(25, 25), clGreen);
    Opakova1Click(editor);
    EXPECT_EQ(CornerOf(1), (TPoint{120, 60}));
}

// With a click distance of 3, a pointer that strays one pixel each way leaves both the object and
// the edit mark alone. Once the pointer goes beyond it, the object moves by the full travel, with
// the threshold not taken off: 45 to 52 is 7 pixels, so the corner goes from 30 to 37.
TEST_F(ObjectToolCoreTest, AClickThatWobblesWithinTheDragDistanceMovesNothing) {
    DrawThreeBoxes();
    editor.SetPolygonClickDistance(3);
    const std::uint64_t mark = editor.EditMark();
    Drag({45, 45}, {{46, 45}, {46, 46}}, {46, 46});
    EXPECT_EQ(CornerOf(2), (TPoint{30, 30}));
    EXPECT_EQ(editor.EditMark(), mark);
    Drag({45, 45}, {{46, 45}, {52, 45}}, {52, 45});
    EXPECT_EQ(CornerOf(2), (TPoint{37, 30}));
}

// Escape during a drag ends it: the object returns to its place, and the move and release that
// still follow from the held button change nothing. The object stays chosen, so a second Escape is
// needed to clear the choice.
TEST_F(ObjectToolCoreTest, EscapeTakesBackTheDragThenChoosesNothing) {
    DrawThreeBoxes();
    editor.MouseDown(45, 45, ssLeft);
    editor.MouseMove(90, 90, ssLeft);
    editor.EscapeKey();
    editor.MouseMove(100, 100, ssLeft);
    editor.MouseUp(100, 100);
    EXPECT_EQ(CornerOf(2), (TPoint{30, 30}));
    EXPECT_EQ(editor.ChosenObject(), 2);
    // The mark still at zero shows that the cancelled drag left no step in the history, not even
    // one that moves the object nowhere.
    EXPECT_EQ(editor.EditMark(), 0u);
    editor.EscapeKey();
    EXPECT_EQ(editor.ChosenObject(), -1);
}

// An undo while the button is down ends the drag and counts what was moved until then as the step
// taken back. The later move to (90, 90) is ignored, so redo brings back just the first 15 pixels:
// 30 becomes 45.
TEST_F(ObjectToolCoreTest, UndoInTheMiddleOfADragTakesBackTheMoveSoFar) {
    DrawThreeBoxes();
    editor.MouseDown(45, 45, ssLeft);
    editor.MouseMove(60, 45, ssLeft);
    Sp1Click(editor);
    editor.MouseMove(90, 90, ssLeft);
    editor.MouseUp(90, 90);
    EXPECT_EQ(CornerOf(2), (TPoint{30, 30}));
    // Three shapes left means the undo was spent on the move and did not also remove the last box
    // drawn.
    EXPECT_EQ(editor.Shapes.size(), 3u);
    Opakova1Click(editor);
    EXPECT_EQ(CornerOf(2), (TPoint{45, 30}));
}

// Each change is one step; undoing them all, in reverse, gives the drawing
// back as it was, and redoing them all gives the changed one.
TEST_F(ObjectToolCoreTest, EveryChangeIsOneStepOfTheHistory) {
    struct Case {
        const char* Name;
        void (*Change)(Tmavelo&);
        std::vector<TColor> Order;  // after the change, bottom first
    } cases[] = {
        {"raise", [](Tmavelo& e) { e.RestackChosenObject(+1); }, {clGreen, clRed, clBlue}},
        {"lower at the bottom",
         [](Tmavelo& e) { e.RestackChosenObject(-1); },
         {clRed, clGreen, clBlue}},
        {"to the top", [](Tmavelo& e) { e.ChosenObjectToTop(); }, {clGreen, clBlue, clRed}},
        {"to the bottom", [](Tmavelo& e) { e.ChosenObjectToBottom(); }, {clRed, clGreen, clBlue}},
        {"delete", [](Tmavelo& e) { e.DeleteChosenObject(); }, {clGreen, clBlue}},
        {"recolour",
         [](Tmavelo& e) { e.SetChosenPenColor(clYellow); },
         {clYellow, clGreen, clBlue}},
        {"move", [](Tmavelo& e) { e.MoveChosenObject(0, -1); }, {clRed, clGreen, clBlue}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from an empty drawing, so neither the shapes nor the history of the
        // case before can be reached by its undo.
        editor.ReplaceDrawing({});
        DrawThreeBoxes();
        Click({12, 12});
        ASSERT_EQ(editor.ChosenObject(), 0);
        const std::string before = Picture(0, 0, 60, 60);
        // The mark is read after the drawing and the click, so a difference later can come from
        // the change alone.
        const std::uint64_t mark = editor.EditMark();
        c.Change(editor);
        EXPECT_EQ(Order(), c.Order);
        // A move leaves the stacking order as it was, so it has to be recognised by its name. The
        // two cases that lower an object already at the bottom also keep the order, but they must
        // not count as an edit.
        const bool changed =
            Order() != std::vector<TColor>{clRed, clGreen, clBlue} || std::string(c.Name) == "move";
        EXPECT_EQ(editor.EditMark() != mark, changed);
        // Where nothing changed there is no step to take back, and an undo here would remove the
        // blue box instead.
        if (!changed) continue;
        const std::string after = Picture(0, 0, 60, 60);
        Sp1Click(editor);
        EXPECT_EQ(Order(), (std::vector<TColor>{clRed, clGreen, clBlue}));
        EXPECT_EQ(Picture(0, 0, 60, 60), before);
        EXPECT_EQ(editor.Shapes.size(), 3u) << "an undo took an edit and nothing more";
        // Undo chooses the object again at its old index, even after a deletion, which had left
        // nothing to choose.
        EXPECT_EQ(editor.ChosenObject(), 0);
        Opakova1Click(editor);
        EXPECT_EQ(Order(), c.Order);
        EXPECT_EQ(Picture(0, 0, 60, 60), after);
    }
}

// Adding shapes and changing objects take turns in the order they came.
TEST_F(ObjectToolCoreTest, UndoAndRedoWalkAddedShapesAndChangesInTheirOrder) {
    DrawThreeBoxes();
    Click({12, 12});
    editor.DeleteChosenObject();  // red goes
    ChooseTool(kindLine);
    editor.SetPenColor(clPurple);
    Drag({0, 70}, {}, {60, 70});  // a line comes
    ChooseTool(toolObject);
    Click({45, 45});
    editor.ChosenObjectToBottom();  // blue to the bottom
    EXPECT_EQ(Order(), (std::vector<TColor>{clBlue, clGreen, clPurple}));
    // Each row is the order after one more undo: first the restack, then the line, the deletion
    // and the three boxes. The second empty row is an undo with nothing left to take back, which
    // must do no harm.
    const std::vector<std::vector<TColor>> undone = {{clGreen, clBlue, clPurple},
                                                     {clGreen, clBlue},
                                                     {clRed, clGreen, clBlue},
                                                     {clRed, clGreen},
                                                     {clRed},
                                                     {},
                                                     {}};
    for (const auto& order : undone) {
        Sp1Click(editor);
        EXPECT_EQ(Order(), order);
    }
    // Read backwards, the list gives the redo results. The two empty rows are skipped, as the
    // first redo already brings the red box back. The five rows left end before the restack, which
    // the redo after the loop makes.
    for (auto order = undone.rbegin() + 2; order != undone.rend(); ++order) {
        Opakova1Click(editor);
        EXPECT_EQ(Order(), *order);
    }
    Opakova1Click(editor);
    EXPECT_EQ(Order(), (std::vector<TColor>{clBlue, clGreen, clPurple}));
}

TEST_F(ObjectToolCoreTest, AChangeAfterAnUndoDropsWhatCouldBeRedone) {
    DrawThreeBoxes();
    Sp1Click(editor);  // blue taken back
    Click({25, 25});
    editor.MoveChosenObject(1, 0);
    // The blue box was waiting to be redone. The move starts a new line of history, so the redo
    // that follows must not bring the box back.
    EXPECT_TRUE(editor.RedoList.empty());
    Opakova1Click(editor);
    EXPECT_EQ(Order(), (std::vector<TColor>{clRed, clGreen}));
    Sp1Click(editor);  // the move
    ChooseTool(kindRectangle);
    // This time the undone step is a change and the new one an added shape. Had the move survived,
    // the redo would put the corner at (21, 20).
    Drag({200, 200}, {}, {210, 210});
    Opakova1Click(editor);
    EXPECT_EQ(CornerOf(1), (TPoint{20, 20})) << "a new shape drops the undone move";
}

// A replaced drawing is the starting point of the history. The first undo returns the deleted box,
// and the second finds no step and must leave the box there.
TEST_F(ObjectToolCoreTest, OpenedObjectsCanBeChangedAndTheChangeUndoneButNotTheirOpening) {
    TShapeList shapes;
    auto box = std::make_unique<Tobdl>(kindRectangle, 10, 10, 1, clRed, image, clRed);
    box->X2 = 30;
    box->Y2 = 30;
    shapes.push_back(std::move(box));
    editor.ReplaceDrawing(std::move(shapes));
    ChooseTool(toolObject);
    Click({20, 20});
    editor.DeleteChosenObject();
    EXPECT_TRUE(editor.Shapes.empty());
    Sp1Click(editor);
    ASSERT_EQ(editor.Shapes.size(), 1u);
    Sp1Click(editor);
    EXPECT_EQ(editor.Shapes.size(), 1u);
    EXPECT_EQ(Canvas().GetPixel(20, 20), clRed);
}

TEST_F(ObjectToolCoreTest, RecolouringChangesWhatTheKindHasAndNothingElse) {
    editor.SetFillColor(clNone);
    ChooseTool(kindLine);
    Drag({10, 10}, {}, {50, 10});
    ChooseTool(kindRectangle);
    Drag({10, 20}, {}, {50, 40});
    ChooseTool(toolObject);
    Click({10, 10});
    editor.SetChosenFillColor(clRed);  // a line has no fill
    // Drawing shapes does not raise the mark, so it is still zero after two of them, and a fill
    // set on a line must not raise it either.
    EXPECT_EQ(editor.EditMark(), 0u);
    editor.SetChosenPenWidth(5);
    EXPECT_EQ(editor.Shapes[0]->PenWidth, 5);
    // The box was drawn without a fill, so the click goes to its left edge at column 10 rather
    // than to its middle.
    Click({10, 30});
    editor.SetChosenFillColor(clLime);
    EXPECT_EQ(Canvas().GetPixel(30, 30), clLime);
    editor.SetChosenFillColor(clNone);
    EXPECT_EQ(Canvas().GetPixel(30, 30), clWhite);
    EXPECT_EQ(editor.PenColor, clBlack) << "the next shape's settings stay";
    EXPECT_EQ(editor.FillColor, clNone);
}

TEST_F(ObjectToolCoreTest, ARecolouredTextIsRenderedInItsNewColour) {
    PlaceText("W", -20, {100, 100});
    ChooseTool(toolObject);
    editor.ChooseObject(0);
    editor.SetChosenPenColor(clRed);
    // The text's own box bounds the search, with Right and Bottom exclusive. Pixels of exactly the
    // new and the old colour are counted, so one black pixel left from the earlier rendering fails
    // the test.
    const TReach box = TextBox(*ShapeAs<Ttext>(editor.Shapes[0].get()));
    int red = 0;
    int black = 0;
    for (std::int64_t y = box.Top; y < box.Bottom; ++y) {
        for (std::int64_t x = box.Left; x < box.Right; ++x) {
            const TColor pixel = Canvas().GetPixel(std::int32_t(x), std::int32_t(y));
            red += pixel == clRed;
            black += pixel == clBlack;
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_EQ(black, 0);
    EXPECT_EQ(font.Color, clBlack) << "the dialog's font stays";
}

// The text starts at column -40, so its first 40 columns are cut off by the picture's edge. Moved
// by 100, they land in columns 60 to 99, which must now show ink, and what was at column 0 is
// found at column 100.
TEST_F(ObjectToolCoreTest, AMovedTextShowsThePartThatWasOffThePictureBefore) {
    PlaceText("WWW", -20, {-40, 100});
    ChooseTool(toolObject);
    editor.ChooseObject(0);
    const std::string atLeft = Picture(0, 100, 30, 20);
    editor.MoveChosenObject(100, 0);
    EXPECT_EQ(Picture(100, 100, 30, 20), atLeft) << "the kept part is drawn where it moved";
    int inked = 0;
    for (std::int32_t x = 60; x < 100; ++x) {
        for (std::int32_t y = 100; y < 125; ++y) inked += Canvas().GetPixel(x, y) != clWhite;
    }
    EXPECT_GT(inked, 0) << "the part that was off the picture";
}

// The right end lies 5 below the largest 32-bit value, so a move by 100 is cut to 5 for the whole
// line: X1 goes from 10 to 15 and the length is kept. Undo must take back those 5, not the 100
// asked for.
TEST_F(ObjectToolCoreTest, AMoveStopsWhereACoordinateWouldLeave32Bits) {
    ChooseTool(kindLine);
    Drag({10, 10}, {}, {std::numeric_limits<std::int32_t>::max() - 5, 10});
    ChooseTool(toolObject);
    editor.ChooseObject(0);
    editor.MoveChosenObject(100, 0);
    EXPECT_EQ(editor.Shapes[0]->X2, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(editor.Shapes[0]->X1, 15);
    Sp1Click(editor);
    EXPECT_EQ(editor.Shapes[0]->X1, 10);
}

// The pointer may go anywhere while the button is held; the move the history
// keeps must be one that an undo can take back.
TEST_F(ObjectToolCoreTest, ADragFarOffThePictureIsUndoneWhole) {
    DrawThreeBoxes();
    editor.MouseDown(45, 45, ssLeft);
    editor.MouseMove(45, 30, ssLeft);
    // From 45 to the lowest 32-bit value is -2147483693, a distance that does not fit in 32 bits
    // itself. The test therefore asks for a corner far to the left, not an exact one, and for an
    // undo that returns it exactly.
    editor.MouseMove(std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::int32_t>::min(), ssLeft);
    editor.MouseUp(std::numeric_limits<std::int32_t>::min(), 0);
    EXPECT_LT(CornerOf(2).X, -2'000'000'000);
    Sp1Click(editor);
    EXPECT_EQ(CornerOf(2), (TPoint{30, 30}));
    EXPECT_EQ(Canvas().GetPixel(45, 45), clBlue);
}

TEST_F(ObjectToolCoreTest, TheChosenBoxIsWhereThePaintingIs) {
    editor.SetPenWidth(5);
    ChooseTool(kindRectangle);
    Drag({100, 100}, {}, {120, 110});
    ChooseTool(toolObject);
    EXPECT_TRUE(editor.ChosenBox().Empty());
    Click({100, 100});
    const TReach box = editor.ChosenBox();
    // A 5-pixel pen centred on the outline's columns 100 and 119.
    EXPECT_EQ(box.Left, 98);
    EXPECT_EQ(box.Top, 98);
    // Right and Bottom are one past the last painted pixel. The pen reaches 2 beyond the outline's
    // last column 119 and last row 109, to 121 and 111, which gives 122 and 112.
    EXPECT_EQ(box.Right, 122);
    EXPECT_EQ(box.Bottom, 112);
    ChooseTool(kindPencil);
    EXPECT_EQ(editor.ChosenObject(), -1) << "only the object tool has a chosen object";
    EXPECT_TRUE(editor.ChosenBox().Empty());
}

TEST_F(ObjectToolCoreTest, ALeftoverFrameGoesBeforeAnObjectChanges) {
    DrawThreeBoxes();
    editor.ChooseObject(2);
    ChooseTool(kindSelection);
    Drag({100, 100}, {}, {150, 150});
    ChooseTool(toolObject);
    editor.ChooseObject(1);
    // The frame left by the selection tool has to be gone before the restack, or the green box
    // would end up beside it in the list and the history would refer to shifted places.
    editor.ChosenObjectToTop();
    EXPECT_EQ(Order(), (std::vector<TColor>{clRed, clBlue, clGreen}));
    UndoAll();
    EXPECT_TRUE(editor.Shapes.empty());
    // This point is on the left edge of the frame, so white shows that undoing everything did not
    // bring the frame back.
    EXPECT_EQ(Canvas().GetPixel(100, 120), clWhite);
}

// The window offers a restack only where it changes the drawing, and the
// editor makes exactly those: a leftover frame on top is no neighbour.
TEST_F(ObjectToolCoreTest, ARestackCanBeMadeExactlyWhereTheObjectHasANeighbourThatWay) {
    struct Case {
        std::int32_t Chosen;
        bool Frame;
        // In the row with object 2 and a frame, Up stays false although the frame lies above the
        // object. An index of -1 means nothing is chosen, so neither direction is possible.
        bool Up, Down;
    } cases[] = {
        {0, false, true, false}, {1, false, true, true},    {2, false, false, true},
        {2, true, false, true},  {-1, false, false, false}, {-1, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "object " << c.Chosen << (c.Frame ? ", a frame" : ""));
        for (const int direction : {+1, -1}) {
            // The drawing is made anew for each direction, since a restack that succeeds would
            // change the neighbours the other direction is tested against.
            editor.ReplaceDrawing({});
            DrawThreeBoxes();
            if (c.Frame) {
                ChooseTool(kindSelection);
                Drag({5, 5}, {}, {55, 55});
                ChooseTool(toolObject);
            }
            editor.ChooseObject(c.Chosen);
            const bool can = editor.CanRestackChosenObject(direction);
            EXPECT_EQ(can, direction > 0 ? c.Up : c.Down) << "direction " << direction;
            const std::uint64_t mark = editor.EditMark();
            editor.RestackChosenObject(direction);
            // The answer given beforehand and the edit itself must agree: the mark moves when the
            // restack was said to be possible and stays when it was not.
            EXPECT_EQ(editor.EditMark() != mark, can) << "direction " << direction;
        }
    }
}

// Drawing the boxes chooses none of them, so each of these calls must return without touching the
// order, the history or the image.
TEST_F(ObjectToolCoreTest, WithNothingChosenTheChangesDoNothing) {
    DrawThreeBoxes();
    const std::string before = Picture(0, 0, 60, 60);
    editor.RestackChosenObject(+1);
    editor.ChosenObjectToTop();
    editor.DeleteChosenObject();
    editor.MoveChosenObject(3, 3);
    editor.SetChosenPenColor(clYellow);
    EXPECT_EQ(Order(), (std::vector<TColor>{clRed, clGreen, clBlue}));
    EXPECT_EQ(editor.EditMark(), 0u);
    EXPECT_EQ(Picture(0, 0, 60, 60), before);
}

}  // namespace
