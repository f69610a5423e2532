// Several objects chosen at once: by Shift+click, a rubber band and all of
// them, and every change to them one step of the history.
#include "ObjectToolCoreTest.h"

#include "core/EditHistory.h"
#include "core/StyleBoxes.h"

#include <string>
#include <vector>

namespace {

using TIndices = std::vector<std::size_t>;

class ObjectGroupTest : public ObjectToolCoreTest {
protected:
    // Three boxes apart, bottom to top red, green, blue, 20 pixels wide at
    // x = 10, 50, 90 on row 10, and a thin black line below them.
    void DrawRow() {
        ChooseTool(kindRectangle);
        for (const auto& [color, x] :
             {std::pair{clRed, 10}, std::pair{clGreen, 50}, std::pair{clBlue, 90}}) {
            editor.SetPenColor(color);
            editor.SetFillColor(color);
            // A drag's end is just outside the box: from x = 50 to 70 the green box paints columns
            // 50 to 69, and rows 10 to 29.
            Drag({x, 10}, {}, {x + 20, 30});
        }
        editor.SetPenColor(clBlack);
        ChooseTool(kindLine);
        Drag({10, 50}, {}, {110, 50});
        // Leaves the object tool in hand, so that the next press chooses instead of drawing.
        ChooseTool(toolObject);
    }
    // Puts an object into the choice or, if it is already there, takes it out. Shift is passed
    // with the press only.
    void ShiftClick(TPoint at) {
        editor.MouseDown(at.X, at.Y, ssLeft | ssShift);
        editor.MouseUp(at.X, at.Y);
    }
    // The press must fall on bare picture, because a press on an object starts a drag of it. Shift
    // goes with the press alone, which is enough to make the band add to the choice.
    void Band(TPoint from, TPoint to, TShiftState shift = 0) {
        editor.MouseDown(from.X, from.Y, TShiftState(ssLeft | shift));
        editor.MouseMove(to.X, to.Y, ssLeft);
        editor.MouseUp(to.X, to.Y);
    }
    // The red and green boxes and the line.
    void ChooseBoxesAndLine() {
        // The band takes all four objects; the Shift+click on the blue box then takes it out
        // again.
        Band({5, 5}, {115, 55});
        ShiftClick({95, 15});
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_EQ(editor.ChosenObjects(), (TIndices{0, 1, 3}));
    }
    std::vector<TPoint> Corners() {
        std::vector<TPoint> corners;
        for (std::size_t i = 0; i < editor.Shapes.size(); ++i) corners.push_back(CornerOf(i));
        return corners;
    }
};

// One band from its press to its release, and the indexes it must leave chosen, lowest first.
struct BandCase {
    const char* what;
    TPoint from;
    TPoint to;
    TIndices chosen;
};

// A box is taken only wholly inside, whichever way the band is drawn.
const BandCase bandCases[] = {
    {"round the first two", {5, 5}, {75, 35}, {0, 1}},
    {"drawn up and left", {75, 35}, {5, 5}, {0, 1}},
    {"one pixel short of the green box", {5, 5}, {68, 35}, {0}},
    {"to the box's last pixel", {5, 5}, {69, 29}, {0, 1}},
    {"the line alone", {5, 45}, {120, 55}, {3}},
    {"all but the line", {120, 5}, {5, 49}, {0, 1, 2}},
    {"over nothing", {200, 200}, {300, 300}, {}},
};

TEST_F(ObjectGroupTest, ABandFromBarePictureChoosesWhatLiesWhollyInsideIt) {
    DrawRow();
    const std::string picture = Picture(0, 0, 130, 60);
    // The choice is not cleared between cases, so each band without Shift must also replace what
    // the one before it chose. The green box ends at column 69 and row 29: a band to (69, 29)
    // takes it, one to column 68 does not.
    for (const BandCase& band : bandCases) {
        SCOPED_TRACE(band.what);
        editor.MouseDown(band.from.X, band.from.Y, ssLeft);
        editor.MouseMove(band.to.X, band.to.Y, ssLeft);
        // Checked between the move and the release, the only time the band exists.
        EXPECT_FALSE(editor.ChosenBand().Empty());
        EXPECT_EQ(Picture(0, 0, 130, 60), picture) << "the band is no part of the picture";
        editor.MouseUp(band.to.X, band.to.Y);
        EXPECT_TRUE(editor.ChosenBand().Empty());
        EXPECT_EQ(editor.ChosenObjects(), band.chosen);
    }
    // The mark still equals the Id of the last drawing step, so none of the bands moved the
    // history.
    EXPECT_EQ(editor.History().Mark(), editor.History().Steps().back().Id) << "choosing is no step";
}

TEST_F(ObjectGroupTest, ShiftAddsToTheChoiceAndEscapeTakesABandBack) {
    DrawRow();
    Click({15, 15});
    ShiftClick({95, 15});
    EXPECT_EQ(editor.ChosenObjects(), (TIndices{0, 2}));
    EXPECT_EQ(editor.ChosenObject(), -1) << "no one object is the chosen one";
    // Only the green box lies wholly in this band; red and blue stay chosen because of Shift.
    Band({45, 5}, {75, 35}, ssShift);
    EXPECT_EQ(editor.ChosenObjects(), (TIndices{0, 1, 2})) << "a Shift band adds";
    ShiftClick({15, 15});
    EXPECT_EQ(editor.ChosenObjects(), (TIndices{1, 2})) << "Shift+click takes one out";
    // This band covers the whole row and would choose all four if it were released. Escape comes
    // instead, so no release follows.
    editor.MouseDown(0, 0, ssLeft | ssShift);
    editor.MouseMove(130, 60, ssLeft);
    editor.EscapeKey();
    EXPECT_EQ(editor.ChosenObjects(), (TIndices{1, 2})) << "Escape gives the choice back";
    EXPECT_TRUE(editor.ChosenBand().Empty());
    // A press and release without a move narrows the choice to this object, while a drag from the
    // same spot would keep the others and move them all.
    Click({55, 15});
    EXPECT_EQ(editor.ChosenObjects(), (TIndices{1})) << "a click on one of them chooses it alone";
    editor.ChooseAll();
    EXPECT_EQ(editor.ChosenCount(), 4u);
    Click({200, 200});
    EXPECT_EQ(editor.ChosenCount(), 0u) << "a click on bare picture chooses nothing";
    ChooseTool(kindPencil);
    editor.ChooseAll();
    EXPECT_EQ(editor.Tool, toolObject) << "choosing all takes the object tool";
    EXPECT_EQ(editor.ChosenCount(), 4u);
}

// A drag of one of them moves them all; one undo brings all back and
// chooses them again.
TEST_F(ObjectGroupTest, ADragMovesEveryChosenObjectAsOneStep) {
    DrawRow();
    const std::string before = Picture(0, 0, 140, 80);
    ChooseBoxesAndLine();
    // The press is on the green box and the drag ends 10 right and 10 down, so red goes from (10,
    // 10) to (20, 20) and the line from (10, 50) to (20, 60). Blue is not chosen and stays.
    Drag({55, 15}, {{60, 20}, {65, 25}}, {65, 25});
    EXPECT_EQ(Corners(), (std::vector<TPoint>{{20, 20}, {60, 20}, {90, 10}, {20, 60}}));
    const std::string after = Picture(0, 0, 140, 80);
    EXPECT_EQ(editor.ChosenObjects(), (TIndices{0, 1, 3})) << "a drag keeps the choice";
    // The choice is cleared before the undo, and again before the redo, so that the indexes
    // checked afterwards can come only from the step itself.
    editor.ChooseNothing();
    Sp1Click(editor);
    EXPECT_EQ(Picture(0, 0, 140, 80), before);
    EXPECT_EQ(editor.ChosenObjects(), (TIndices{0, 1, 3}));
    editor.ChooseNothing();
    Opakova1Click(editor);
    EXPECT_EQ(Picture(0, 0, 140, 80), after);
    EXPECT_EQ(editor.ChosenObjects(), (TIndices{0, 1, 3}));
    editor.MoveChosenObject(-5, 0);
    EXPECT_EQ(Corners(), (std::vector<TPoint>{{15, 20}, {55, 20}, {90, 10}, {15, 60}}));
    Sp1Click(editor);
    EXPECT_EQ(Picture(0, 0, 140, 80), after) << "the keys' move is one step too";
    EXPECT_EQ(editor.BrokenSteps(), 0u);
}

// The window marks every chosen object after every move of a drag. A
// diagonal line's box, cut by the picture's edge, is not its whole box cut:
// the part on the picture reaches less far down.
TEST_F(ObjectGroupTest, TheChosenBoxesDuringADragAreWhereThePaintingsAre) {
    DrawRow();
    ChooseTool(kindLine);
    Drag({60, 60}, {}, {100, 100});
    ChooseTool(toolObject);
    Band({5, 5}, {115, 105});
    ASSERT_EQ(editor.ChosenObjects(), (TIndices{0, 1, 2, 3, 4}));
    // The same size as the image, so that paintings are cut at the same edges as in the real
    // picture.
    TImage scratch(image.Width(), image.Height());
    // Paints each chosen object again and compares its box with the one the editor reports. A box
    // kept from before a move, or merely shifted along with it, would show up here.
    const auto expectFresh = [&](const char* when) {
        const std::vector<TReach> boxes = editor.ChosenBoxes();
        const TIndices chosen = editor.ChosenObjects();
        ASSERT_EQ(boxes.size(), chosen.size());
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            const TReach fresh = PaintedBox(*editor.Shapes[chosen[i]], scratch);
            EXPECT_EQ(std::vector({boxes[i].Left, boxes[i].Top, boxes[i].Right, boxes[i].Bottom}),
                      std::vector({fresh.Left, fresh.Top, fresh.Right, fresh.Bottom}))
                << when << ", object " << chosen[i];
        }
    };
    const std::int32_t right = image.Width();
    // (80, 80) is on the diagonal line, which is chosen, so the press starts a drag of all five
    // objects and not a band.
    editor.MouseDown(80, 80, ssLeft);
    expectFresh("at the press");
    // The moves go up to the right edge, past it, back again and then far left, so boxes are cut,
    // vanish and return. The remainder varies the height too: x = 90 gives y = 86, a shift of 10
    // and 6.
    for (const std::int32_t x : {90, right - 30, right - 10, right + 40, right - 35, 70, 5}) {
        editor.MouseMove(x, 80 + x % 7, ssLeft);
        expectFresh(("moved to " + std::to_string(x)).c_str());
    }
    editor.MouseUp(5, 80);
    expectFresh("after the release");
    Sp1Click(editor);
    expectFresh("after the undo");
}

TEST_F(ObjectGroupTest, ADeletionOfSeveralIsOneStepThatPutsThemBackInPlace) {
    DrawRow();
    const std::string before = Picture(0, 0, 140, 80);
    Click({15, 15});
    ShiftClick({95, 15});
    editor.DeleteChosenObject();
    EXPECT_EQ(Order(), (std::vector<TColor>{clGreen, clBlack}));
    EXPECT_EQ(editor.ChosenCount(), 0u);
    Sp1Click(editor);
    // Red and blue had places 0 and 2, with green between them. Putting them back side by side
    // would give another order.
    EXPECT_EQ(Order(), (std::vector<TColor>{clRed, clGreen, clBlue, clBlack}));
    EXPECT_EQ(Picture(0, 0, 140, 80), before);
    EXPECT_EQ(editor.ChosenObjects(), (TIndices{0, 2}));
    Opakova1Click(editor);
    EXPECT_EQ(Order(), (std::vector<TColor>{clGreen, clBlack}));
    EXPECT_EQ(editor.BrokenSteps(), 0u);
}

// One restacking call with the order it must give and the directions that remain open after it.
// The call is a plain function pointer, so the lambdas in the table can't capture anything.
struct RestackCase {
    const char* what;
    void (*act)(Tmavelo&);
    std::vector<TColor> order;
    bool up, down;  // whether the block can still go up, and down
};

// The red and the blue box chosen, of red, green, blue, black.
const RestackCase restackCases[] = {
    {"up",
     [](Tmavelo& e) { e.RestackChosenObject(+1); },
     {clGreen, clRed, clBlack, clBlue},
     true,
     true},
    {"down",
     [](Tmavelo& e) { e.RestackChosenObject(-1); },
     {clRed, clBlue, clGreen, clBlack},
     true,
     false},
    {"to the top",
     [](Tmavelo& e) { e.ChosenObjectToTop(); },
     {clGreen, clBlack, clRed, clBlue},
     false,
     true},
    {"to the bottom",
     [](Tmavelo& e) { e.ChosenObjectToBottom(); },
     {clRed, clBlue, clGreen, clBlack},
     true,
     false},
};

TEST_F(ObjectGroupTest, RestackingMovesTheChosenAsABlockInTheirOwnOrder) {
    for (const RestackCase& restack : restackCases) {
        SCOPED_TRACE(restack.what);
        editor.ReplaceDrawing({});
        DrawRow();
        const std::string before = Picture(0, 0, 140, 80);
        Click({15, 15});
        ShiftClick({95, 15});
        // Chosen are places 0 and 2. Up moves each past one neighbour, to 1 and 3; down leaves red
        // at the bottom and lets only blue pass green.
        restack.act(editor);
        EXPECT_EQ(Order(), restack.order);
        // Asked before the undo, so it speaks of the new order. After the step up, blue is on top
        // but red still has black above it, so up stays possible; it ends once both lie above all
        // the others.
        EXPECT_EQ(editor.CanRestackChosenObject(+1), restack.up);
        EXPECT_EQ(editor.CanRestackChosenObject(-1), restack.down);
        Sp1Click(editor);
        EXPECT_EQ(Order(), (std::vector<TColor>{clRed, clGreen, clBlue, clBlack}));
        EXPECT_EQ(Picture(0, 0, 140, 80), before);
        EXPECT_EQ(editor.ChosenObjects(), (TIndices{0, 2}));
    }
    EXPECT_EQ(editor.BrokenSteps(), 0u);
}

// Each object takes what its kind has; the boxes show a value only where
// all of them agree.
TEST_F(ObjectGroupTest, ARestyleChangesEveryOneAndTheBoxesShowWhatTheyShare) {
    DrawRow();
    TStyleBoxes boxes(editor);
    ChooseBoxesAndLine();
    TStyleShown shown = boxes.Shown();
    EXPECT_FALSE(shown.OutlineAgrees) << "red, green and black";
    // Mixed comes from the two boxes alone, as the line has no fill to count.
    EXPECT_EQ(shown.FillStyle, TFillStyle::Mixed) << "a red fill and a green one";
    EXPECT_EQ(shown.Width, std::optional<std::int32_t>(1));
    // Both buttons at once set the outline and the fill. That makes two steps of the history,
    // which is why two undos are needed below to get the old colours back.
    boxes.PickColor(clPurple, ssLeft | ssRight);
    EXPECT_EQ(Order(), (std::vector<TColor>{clPurple, clPurple, clBlue, clPurple}));
    EXPECT_EQ(StyleOf(*editor.Shapes[1]).FillColor, clPurple);
    shown = boxes.Shown();
    EXPECT_TRUE(shown.OutlineAgrees);
    EXPECT_EQ(shown.Outline, clPurple);
    EXPECT_EQ(shown.FillStyle, TFillStyle::Colour) << "the line has no fill to differ in";
    // Taken after the colours, so a single undo of the width must lead back to exactly this place.
    const std::uint64_t mark = editor.History().Mark();
    boxes.PickPenWidth(7);
    EXPECT_EQ(editor.Shapes[3]->PenWidth, 7);
    EXPECT_NE(editor.History().Mark(), mark);
    Sp1Click(editor);
    EXPECT_EQ(editor.History().Mark(), mark) << "one undo for all three widths";
    Sp1Click(editor);
    Sp1Click(editor);  // the fill, then the outline
    EXPECT_EQ(Order(), (std::vector<TColor>{clRed, clGreen, clBlue, clBlack}));
    EXPECT_EQ(StyleOf(*editor.Shapes[0]).FillColor, clRed);
    EXPECT_EQ(editor.ChosenObjects(), (TIndices{0, 1, 3}));
}

TEST_F(ObjectGroupTest, ADuplicateOfSeveralCopiesThemAllAndChoosesTheCopies) {
    DrawRow();
    Click({15, 15});
    ShiftClick({55, 15});
    editor.DuplicateChosenObject();
    EXPECT_EQ(Order(), (std::vector<TColor>{clRed, clGreen, clBlue, clBlack, clRed, clGreen}));
    // Both copies move by the same 10 pixels, so the 40 between their corners is kept: 20 and 60,
    // as it was 10 and 50.
    EXPECT_EQ(CornerOf(4), (TPoint{20, 20}));
    EXPECT_EQ(CornerOf(5), (TPoint{60, 20}));
    EXPECT_EQ(editor.ChosenObjects(), (TIndices{4, 5}));
    const std::unique_ptr<TBitmap> picture = editor.ChosenObjectPicture();
    ASSERT_NE(picture, nullptr);
    // The picture spans the whole choice with the gap between the copies: 20 to 39 and 60 to 79
    // give 80 - 20 = 60 columns.
    EXPECT_EQ(picture->Width(), 60) << "both copies, from x = 20 to 79";
}

}  // namespace
