// The rules of the palette and the width and fill-style boxes: what a pick
// changes, and what the indicators and the boxes show, for the next shapes
// and for a chosen object of each kind.
#include "EditorTest.h"

#include "core/StyleBoxes.h"

#include <vector>

// For failure messages; found by gtest beside the type.
static void PrintTo(const TStyleShown& shown, std::ostream* out) {
    *out << "outline " << shown.Outline << ", fill " << shown.Fill << ", style "
         << int(shown.FillStyle) << ", width ";
    if (shown.Width) {
        *out << *shown.Width;
    } else {
        *out << "none";
    }
}

namespace {

const TColor yellow = clYellow;
const TColor lightBlue = RGB(84, 171, 250);

TStyleShown Show(TColor outline, TColor fill, TFillStyle style, std::optional<std::int32_t> width) {
    return {outline, fill, style, width};
}

class StyleBoxesCoreTest : public EditorTest {
protected:
    TStyleBoxes boxes{editor};

    // A shape of the tool's kind from (40, 40) to (100, 90), drawn in the
    // next shapes' settings, then chosen with the object tool.
    void DrawAndChoose(TTool tool) {
        ChooseTool(tool);
        if (tool == kindPolygon) {
            ClickPolygon({{40, 40}, {100, 40}, {100, 90}});
            DoubleClick({40, 90});
        } else {
            Drag({40, 40}, {{70, 60}}, {100, 90});
        }
        ChooseTool(toolObject);
        editor.ChooseObject(std::int32_t(editor.Shapes.size()) - 1);
        ASSERT_GE(editor.ChosenObject(), 0);
    }
    const Tnastroj& Chosen() const { return *editor.Shapes.at(std::size_t(editor.ChosenObject())); }
};

// With nothing chosen the boxes follow the next shapes' settings as the
// window always has: a right pick turns "Bez vyplne" into "Farba", "Farba"
// alone keeps no fill, "Bez vyplne" takes the fill colour away.
TEST_F(StyleBoxesCoreTest, WithNothingChosenPicksSetTheNextShapes) {
    EXPECT_EQ(boxes.Shown(), Show(clBlack, clNone, TFillStyle::NoFill, 5)) << "at start";
    struct Step {
        const char* Name;
        TStyleShown (*Pick)(TStyleBoxes&);
        TStyleShown Shown;
    } steps[] = {
        {"Farba alone", [](TStyleBoxes& b) { return b.PickFill(); },
         Show(clBlack, clNone, TFillStyle::Colour, 5)},
        {"right pick", [](TStyleBoxes& b) { return b.PickColor(lightBlue, ssRight); },
         Show(clBlack, lightBlue, TFillStyle::Colour, 5)},
        {"left pick", [](TStyleBoxes& b) { return b.PickColor(clGray, ssLeft); },
         Show(clGray, lightBlue, TFillStyle::Colour, 5)},
        {"width", [](TStyleBoxes& b) { return b.PickPenWidth(52); },
         Show(clGray, lightBlue, TFillStyle::Colour, 52)},
        {"Bez vyplne", [](TStyleBoxes& b) { return b.PickNoFill(); },
         Show(clGray, clNone, TFillStyle::NoFill, 52)},
        {"Farba keeps no fill", [](TStyleBoxes& b) { return b.PickFill(); },
         Show(clGray, clNone, TFillStyle::Colour, 52)},
        {"both buttons", [](TStyleBoxes& b) { return b.PickColor(clFuchsia, ssLeft | ssRight); },
         Show(clFuchsia, clFuchsia, TFillStyle::Colour, 52)},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        EXPECT_EQ(step.Pick(boxes), step.Shown);
        EXPECT_EQ(boxes.Shown(), step.Shown);
        EXPECT_EQ(editor.PenColor, step.Shown.Outline);
        EXPECT_EQ(editor.FillColor, step.Shown.Fill);
        EXPECT_EQ(editor.PenWidth, step.Shown.Width);
    }
    EXPECT_EQ(editor.Shapes.size(), 0u);
    EXPECT_EQ(editor.EditMark(), 0u) << "no pick is a step of the history";
}

TEST_F(StyleBoxesCoreTest, APickBetweenAClosingDoubleClickAndItsReleaseIsIgnored) {
    ClickPolygon({{10, 10}, {60, 10}});
    Image1DblClick(editor, state);
    editor.MouseDown(60, 10, TShiftState(ssLeft | ssDouble));
    ASSERT_FALSE(editor.TakesColorPick());
    EXPECT_EQ(boxes.PickColor(clGray, ssLeft | ssRight),
              Show(clBlack, clNone, TFillStyle::NoFill, 5));
    editor.MouseUp(60, 10);
    EXPECT_EQ(boxes.PickColor(clGray, ssLeft).Outline, clGray);
}

// A chosen object shows its own style; what its kind has no value for is
// shown as not applying.
TEST_F(StyleBoxesCoreTest, AChosenObjectShowsItsOwnStyle) {
    struct Case {
        const char* Name;
        TTool Tool;
        TStyleShown Shown;
    } cases[] = {
        {"rectangle", kindRectangle, Show(clRed, yellow, TFillStyle::Colour, 9)},
        {"ellipse", kindEllipse, Show(clRed, yellow, TFillStyle::Colour, 9)},
        {"polygon", kindPolygon, Show(clRed, yellow, TFillStyle::Colour, 9)},
        {"line", kindLine, Show(clRed, clNone, TFillStyle::NotApplying, 9)},
        {"pencil", kindPencil, Show(clRed, clNone, TFillStyle::NotApplying, std::nullopt)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        editor.ReplaceDrawing({});
        ChooseTool(kindRectangle);
        boxes.PickColor(clRed, ssLeft);
        boxes.PickColor(yellow, ssRight);
        boxes.PickPenWidth(9);
        DrawAndChoose(c.Tool);
        EXPECT_EQ(boxes.Shown(), c.Shown);
        const bool hasFill = c.Shown.FillStyle != TFillStyle::NotApplying;
        EXPECT_EQ(boxes.PickColor(clLime, ssRight).Fill, hasFill ? clLime : clNone);
        EXPECT_EQ(boxes.PickNoFill().FillStyle,
                  hasFill ? TFillStyle::NoFill : TFillStyle::NotApplying);
        EXPECT_EQ(boxes.PickFill().FillStyle,
                  hasFill ? TFillStyle::Colour : TFillStyle::NotApplying);
        editor.ChooseNothing();
        EXPECT_EQ(boxes.Shown(), Show(clRed, yellow, TFillStyle::Colour, 9))
            << "the next shapes' settings come back";
    }
}

TEST_F(StyleBoxesCoreTest, AChosenTextShowsItsColourAlone) {
    TFont font;
    font.Height = -16;
    font.Color = clGreen;
    editor.Text = "Abc";
    editor.Font = &font;
    boxes.PickColor(yellow, ssRight);
    ChooseTool(kindText);
    Click({50, 50});
    ChooseTool(toolObject);
    editor.ChooseObject(0);
    EXPECT_EQ(boxes.Shown(), Show(clGreen, clNone, TFillStyle::NotApplying, std::nullopt));
    const std::uint64_t mark = editor.EditMark();
    boxes.PickColor(clRed, ssRight);
    boxes.PickPenWidth(20);
    boxes.PickFill();
    EXPECT_EQ(editor.EditMark(), mark) << "nothing a text has no value for is a change";
    EXPECT_EQ(boxes.PickColor(clRed, ssLeft | ssRight).Outline, clRed);
    EXPECT_EQ(ShapeAs<Ttext>(&Chosen())->Font->Color, clRed);
}

// Each pick on a chosen object is one step of the history and leaves the
// next shapes' settings alone; a pick of what it has already is no step.
TEST_F(StyleBoxesCoreTest, PicksOnAChosenObjectChangeItOneStepEach) {
    boxes.PickColor(yellow, ssRight);
    DrawAndChoose(kindRectangle);
    const TStyleShown drawn = boxes.Shown();
    struct Step {
        const char* Name;
        TStyleShown (*Pick)(TStyleBoxes&);
        bool Changes;
    } steps[] = {
        {"outline", [](TStyleBoxes& b) { return b.PickColor(clBlue, ssLeft); }, true},
        {"fill", [](TStyleBoxes& b) { return b.PickColor(clLime, ssRight); }, true},
        {"width", [](TStyleBoxes& b) { return b.PickPenWidth(30); }, true},
        {"the same width", [](TStyleBoxes& b) { return b.PickPenWidth(30); }, false},
        {"Farba while filled", [](TStyleBoxes& b) { return b.PickFill(); }, false},
        {"Bez vyplne", [](TStyleBoxes& b) { return b.PickNoFill(); }, true},
        {"Bez vyplne again", [](TStyleBoxes& b) { return b.PickNoFill(); }, false},
    };
    std::vector<TStyleShown> shown{drawn};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        const std::uint64_t mark = editor.EditMark();
        const TStyleShown after = step.Pick(boxes);
        EXPECT_EQ(editor.EditMark() != mark, step.Changes);
        EXPECT_EQ(after, boxes.Shown());
        EXPECT_EQ(StyleOf(Chosen()), (TObjectStyle{after.Outline, *after.Width, after.Fill}));
        if (step.Changes) shown.push_back(after);
    }
    EXPECT_EQ(shown.back(), Show(clBlue, clNone, TFillStyle::NoFill, 30));
    EXPECT_EQ(editor.PenColor, clBlack);
    EXPECT_EQ(editor.FillColor, yellow);
    EXPECT_EQ(editor.PenWidth, 5);
    // Undo walks back through each change, the boxes showing each in turn.
    for (auto step = shown.rbegin() + 1; step != shown.rend(); ++step) {
        Sp1Click(editor);
        EXPECT_EQ(boxes.Shown(), *step);
    }
}

// "Farba" gives back the object's own last fill; an object never filled
// gets the next shapes' fill colour, and white while they have none.
TEST_F(StyleBoxesCoreTest, FarbaFillsTheChosenObject) {
    ChooseTool(kindRectangle);
    boxes.PickColor(yellow, ssRight);
    Drag({10, 10}, {}, {50, 50});
    boxes.PickNoFill();
    Drag({60, 10}, {}, {90, 50});
    ChooseTool(toolObject);

    editor.ChooseObject(0);
    boxes.PickNoFill();
    editor.ChooseObject(1);
    EXPECT_EQ(boxes.PickFill().Fill, clWhite) << "never filled, no fill in use";
    boxes.PickNoFill();
    editor.ChooseObject(0);
    EXPECT_EQ(boxes.PickFill().Fill, yellow) << "its own, though chosen again";
    boxes.PickColor(lightBlue, ssRight);
    boxes.PickNoFill();
    EXPECT_EQ(boxes.PickFill().Fill, lightBlue) << "its own last";

    editor.ChooseNothing();
    boxes.PickColor(clLime, ssRight);
    ChooseTool(kindRectangle);
    Drag({100, 10}, {}, {140, 50});
    boxes.PickNoFill();
    Drag({150, 10}, {}, {190, 50});
    boxes.PickColor(lightBlue, ssRight);
    ChooseTool(toolObject);
    editor.ChooseObject(3);
    EXPECT_EQ(boxes.PickFill().Fill, lightBlue) << "never filled: the next shapes' fill colour";
    editor.ChooseObject(2);
    boxes.PickNoFill();
    EXPECT_EQ(boxes.PickFill().Fill, clLime) << "drawn filled: its own";
}

}  // namespace
