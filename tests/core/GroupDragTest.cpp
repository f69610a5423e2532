// A drag of several objects at once, lying in the list between others:
// every move shows as a full repaint of the drawing shows it.
#include "EditorTest.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using TDrawShape = std::function<void(Tmavelo&, TSharedState&, TPoint)>;

void DragWith(Tmavelo& editor, TTool tool, TPoint from, std::vector<TPoint> moves, TPoint to) {
    editor.SelectTool(tool);
    editor.MouseDown(from.X, from.Y, ssLeft);
    for (const TPoint move : moves) editor.MouseMove(move.X, move.Y, ssLeft);
    editor.MouseUp(to.X, to.Y);
}

// Every kind an object can be, about 20 pixels square from `at`: boxes
// filled and not, an ellipse, a pencil stroke, a wide line with both heads,
// a closed polygon and a text.
std::vector<TDrawShape> EveryKind(const TFont& font) {
    return {
        [](Tmavelo& e, TSharedState&, TPoint at) {
            e.SetPenColor(clRed);
            e.SetFillColor(clYellow);
            DragWith(e, kindRectangle, at, {}, {at.X + 20, at.Y + 20});
        },
        [](Tmavelo& e, TSharedState&, TPoint at) {
            e.SetPenColor(clBlue);
            e.SetFillColor(clNone);
            e.SetPenWidth(2);
            DragWith(e, kindRectangle, at, {}, {at.X + 18, at.Y + 22});
            e.SetPenWidth(1);
        },
        [](Tmavelo& e, TSharedState&, TPoint at) {
            e.SetPenColor(clGreen);
            e.SetFillColor(clLime);
            DragWith(e, kindEllipse, at, {}, {at.X + 22, at.Y + 16});
        },
        [](Tmavelo& e, TSharedState&, TPoint at) {
            e.SetPenColor(clPurple);
            DragWith(e, kindPencil, at, {{at.X + 8, at.Y + 15}, {at.X + 15, at.Y + 3}},
                     {at.X + 20, at.Y + 20});
        },
        [](Tmavelo& e, TSharedState&, TPoint at) {
            e.SetPenColor(clBlack);
            e.SetPenWidth(3);
            e.LineHeads = TLineHeads::Both;
            DragWith(e, kindLine, at, {}, {at.X + 20, at.Y + 18});
            e.LineHeads = TLineHeads::None;
            e.SetPenWidth(1);
        },
        [](Tmavelo& e, TSharedState& state, TPoint at) {
            e.SetPenColor(clMaroon);
            e.SetFillColor(clAqua);
            e.SelectTool(kindPolygon);
            for (const TPoint corner :
                 {at, TPoint{at.X + 20, at.Y + 4}, TPoint{at.X + 8, at.Y + 20}}) {
                e.MouseDown(corner.X, corner.Y, ssLeft);
                e.MouseUp(corner.X, corner.Y);
            }
            Image1DblClick(e, state);
            e.MouseDown(at.X + 8, at.Y + 20, TShiftState(ssLeft | ssDouble));
            e.MouseUp(at.X + 8, at.Y + 20);
        },
        [&font](Tmavelo& e, TSharedState&, TPoint at) {
            e.SetPenColor(clNavy);
            e.Text = "Ma";
            e.Font = &font;
            DragWith(e, kindText, at, {}, at);
        },
    };
}

// Seven objects on a row at the top, the group, each followed in the list
// by one of another kind on the row below; the band takes the top row.
// The drags take them over the others, past the right edge in part and
// wholly, and back: the first taken back by Escape, the others released,
// then undone and redone.
TEST(GroupDragTest, ADragOfSeveralBetweenOthersShowsAsAFullRepaint) {
    TRepaintTwin twin(200, 100, {});
    TFont font;
    font.Height = -14;
    const std::vector<TDrawShape> kinds = EveryKind(font);
    twin.Both([&kinds](Tmavelo& editor, TSharedState& state) {
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const auto x = std::int32_t(5 + 27 * k);
            kinds[k](editor, state, {x, 8});
            kinds[(k + 3) % kinds.size()](editor, state, {x + 6, 58});
        }
        DragWith(editor, toolObject, {1, 1}, {{199, 45}}, {199, 45});
    });
    ASSERT_EQ(twin.Editor().ChosenCount(), kinds.size());
    ASSERT_EQ(twin.Difference(), "");
    const std::vector<TPoint> path{{15, 40},  {20, 62}, {90, 70}, {170, 66}, {260, 30},
                                   {230, 75}, {80, 55}, {12, 22}, {40, 50}};
    struct Drag {
        TPoint press;
        std::vector<TPoint> moves;
        bool escape;
    };
    // The second leaves the text on the right partly past the edge, so the
    // third starts with it showing only part of its box.
    std::vector<TPoint> partlyOff = path;
    partlyOff.push_back({35, 18});
    const std::vector<Drag> drags{
        {{15, 18}, path, true}, {{15, 18}, partlyOff, false}, {{35, 18}, path, false}};
    for (const Drag& drag : drags) {
        twin.Both([&drag](Tmavelo& editor, TSharedState&) {
            editor.MouseDown(drag.press.X, drag.press.Y, ssLeft);
        });
        for (const TPoint at : drag.moves) {
            twin.Both(
                [at](Tmavelo& editor, TSharedState&) { editor.MouseMove(at.X, at.Y, ssLeft); });
            ASSERT_EQ(twin.Difference(), "") << "moved to " << at.X << ", " << at.Y;
        }
        const TPoint end = drag.moves.back();
        twin.Both([&drag, end](Tmavelo& editor, TSharedState&) {
            if (drag.escape) return editor.EscapeKey();
            editor.MouseUp(end.X, end.Y);
        });
        ASSERT_EQ(twin.Difference(), "") << (drag.escape ? "Escape" : "the release");
        ASSERT_EQ(twin.Editor().ChosenCount(), kinds.size());
    }
    for (const bool undo : {true, false, true, true, false}) {
        twin.Both([undo](Tmavelo& editor, TSharedState&) {
            if (undo) return editor.Undo();
            editor.Redo();
        });
        EXPECT_EQ(twin.Difference(), "") << (undo ? "undo" : "redo");
    }
    EXPECT_EQ(twin.Editor().BrokenSteps(), 0u);
}

}  // namespace
