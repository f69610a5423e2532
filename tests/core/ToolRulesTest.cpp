// The rules the window asks the editor about: choosing a tool, whether a
// press will place a text, and whether a palette pick counts now.
#include "EditorTest.h"

#include <cstdint>

namespace {

// A pen one pixel wide keeps the edges of the small test shapes apart, so a closing edge shows in
// the pictures compared.
class ToolRulesTest : public EditorTest {
protected:
    ToolRulesTest() { editor.SetPenWidth(1); }

    // An open triangle of the polygon tool, its last click released.
    void OpenTriangle() {
        // The edge from (10, 8) back to (2, 2) is still missing after these clicks.
        ChooseTool(kindPolygon);
        Click({2, 2});
        Click({10, 2});
        Click({10, 8});
    }
};

TEST_F(ToolRulesTest, AnotherToolShowsAnOpenPolygonClosed) {
    OpenTriangle();
    // Taken before the switch, since closing changes the same image; 12 x 10 pixels hold the
    // triangle's corners up to (10, 8).
    const std::string open = Picture(0, 0, 12, 10);
    editor.SelectTool(kindRectangle);
    EXPECT_TRUE(CurrentAs<Tpolygon>().Closed);
    EXPECT_NE(Picture(0, 0, 12, 10), open) << "the closing edge shows";
    EXPECT_EQ(editor.Tool, kindRectangle);
}

TEST_F(ToolRulesTest, ThePolygonToolAgainStartsANewPolygon) {
    OpenTriangle();
    // NewPolygon is what makes the next click begin a second shape instead of adding a fourth
    // corner to the triangle.
    editor.SelectTool(kindPolygon);
    EXPECT_TRUE(state.NewPolygon);
    Click({30, 30});
    ASSERT_EQ(editor.Shapes.size(), 2u);
    EXPECT_TRUE(ShapeAs<Tpolygon>(editor.Shapes[0].get())->Closed);
    // One click leaves its point in the list twice.
    EXPECT_EQ(CurrentAs<Tpolygon>().Vertices, (TPointList{{30, 30}, {30, 30}}));
}

TEST_F(ToolRulesTest, OtherToolsLeaveShapesOfTheirOwnAlone) {
    ChooseTool(kindLine);
    Drag({1, 1}, {}, {9, 9});
    const std::string drawn = Picture(0, 0, 12, 12);
    editor.SelectTool(kindEllipse);
    editor.SelectTool(kindPencil);
    EXPECT_EQ(Picture(0, 0, 12, 12), drawn);
    EXPECT_FALSE(state.NewPolygon);
}

// The window asks for a text exactly when the editor's press places one.
struct TextPressCase {
    const char* Name;
    TTool Tool;
    TShiftState Shift;
    // The press under test is then the second press of the double click that closed a polygon.
    bool AfterClosingDoubleClick;
};

class TextPressTest : public EditorTest, public ::testing::WithParamInterface<TextPressCase> {};

TEST_P(TextPressTest, PressPlacesTextAgreesWithThePress) {
    const TextPressCase& press = GetParam();
    if (press.AfterClosingDoubleClick) {
        ChooseTool(kindPolygon);
        Click({5, 5});
        Click({20, 5});
        Click({20, 20});
        Image1DblClick(editor, state);
    }
    // Set directly, because SelectTool would also act on an open polygon.
    editor.Tool = press.Tool;
    editor.Text = "Abc";
    // Asked before the press, which may change the state the answer depends on.
    const bool asked = editor.PressPlacesText(press.Shift);
    const std::size_t before = editor.Shapes.size();
    editor.MouseDown(40, 40, press.Shift);
    // The rectangle tool may add a shape too, so the kind counts as well as the number. Current is
    // read only after a shape was added, as a press that places nothing can leave no current
    // shape.
    const bool placed = editor.Shapes.size() > before && Current().Kind == kindText;
    EXPECT_EQ(asked, placed);
}

// The names become parts of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Presses, TextPressTest,
                         ::testing::Values(TextPressCase{"Left", kindText, ssLeft, false},
                                           TextPressCase{"LeftWithShift", kindText,
                                                         TShiftState(ssLeft | ssShift), false},
                                           TextPressCase{"Right", kindText, ssRight, false},
                                           TextPressCase{"Middle", kindText, ssMiddle, false},
                                           TextPressCase{"LeftWithAnotherTool", kindRectangle,
                                                         ssLeft, false},
                                           TextPressCase{"PressOfAClosingDoubleClick", kindText,
                                                         TShiftState(ssLeft | ssDouble), true}),
                         [](const auto& testCase) { return std::string(testCase.param.Name); });

TEST_F(ToolRulesTest, APaletteIgnoresPicksOnlyWhileADoubleClickClosesAPolygon) {
    EXPECT_TRUE(editor.TakesColorPick());
    OpenTriangle();
    EXPECT_TRUE(editor.TakesColorPick());
    // The handler runs first and the press with ssDouble follows; picks are refused from that
    // press until its release.
    Image1DblClick(editor, state);
    editor.MouseDown(10, 8, TShiftState(ssLeft | ssDouble));
    EXPECT_FALSE(editor.TakesColorPick());
    editor.MouseUp(10, 8);
    EXPECT_TRUE(editor.TakesColorPick());
}

}  // namespace
