// A drag that ends some other way than by its own release: an undo, a tool
// button, a second mouse button. Its shape stays as the picture last showed
// it (a pencil stroke with its ink), so a redo brings back what the user
// saw; and a copy during a frame's drag copies the frame on the screen.
#include "EditorTest.h"

#include <cstdint>
#include <functional>

namespace {

class GestureEndingCoreTest : public EditorTest {
protected:
    GestureEndingCoreTest() { editor.SetPenWidth(1); }

    // What the drawing shows when the user draws the same shape to the same
    // corner and lets go there: the picture a redo should bring back.
    std::string DrawnNormally(TTool tool, TPoint from, TPoint to) {
        TTestEditor other;
        Tmavelo& reference = other.editor;
        reference.SetFillColor(clNone);
        reference.SetPenWidth(1);
        reference.Tool = tool;
        reference.MouseDown(from.X, from.Y, ssLeft);
        reference.MouseMove(to.X, to.Y, ssLeft);
        reference.MouseUp(to.X, to.Y);
        reference.Redraw(reference.Current);
        return PixelPicture(other.image.Canvas(), 0, 0, 70, 60);
    }

    TPoint EndOf(const Tnastroj& shape) { return {shape.X2, shape.Y2}; }
};

struct CornerTool {
    const char* name;
    TTool tool;
};

const CornerTool cornerTools[] = {
    {"rectangle", kindRectangle},
    {"ellipse", kindEllipse},
    {"straight line", kindLine},
    {"selection frame", kindSelection},
};

// Press, drag, Ctrl+Z with the button still down, release, F4.
TEST_F(GestureEndingCoreTest, UndoDuringADragThenRedoBringsBackTheShapeAsShown) {
    for (const CornerTool& c : cornerTools) {
        SCOPED_TRACE(c.name);
        editor.Shapes.clear();
        editor.RedoList.clear();
        editor.Current = -1;
        editor.Tool = c.tool;
        editor.MouseDown(10, 10, ssLeft);
        editor.MouseMove(30, 20, ssLeft);
        editor.MouseMove(50, 40, ssLeft);
        Sp1Click(editor);
        editor.MouseUp(60, 50);
        Opakova1Click(editor);
        ASSERT_EQ(editor.Shapes.size(), 1U);
        EXPECT_EQ(EndOf(Current()), (TPoint{50, 40}));
        EXPECT_EQ(Picture(0, 0, 70, 60), DrawnNormally(c.tool, {10, 10}, {50, 40}));
    }
}

// Ending steps that differ only in what the user does in the middle.
struct EndingCase {
    const char* name;
    std::function<void()> end;
};

TEST_F(GestureEndingCoreTest, EveryEndingButTheReleaseKeepsTheCornerOnTheScreen) {
    const EndingCase endings[] = {
        {"undo", [this] { Sp1Click(editor); }},
        {"another tool", [this] { ChooseTool(kindPencil); }},
        {"right button", [this] { editor.MouseDown(100, 100, TShiftState(ssLeft | ssRight)); }},
    };
    for (const EndingCase& ending : endings) {
        for (const CornerTool& c : {cornerTools[0], cornerTools[2]}) {
            SCOPED_TRACE(std::string(ending.name) + ", " + c.name);
            editor.Shapes.clear();
            editor.RedoList.clear();
            editor.Current = -1;
            editor.Tool = c.tool;
            editor.MouseDown(10, 10, ssLeft);
            editor.MouseMove(50, 40, ssLeft);
            ending.end();
            editor.MouseMove(200, 150, ssLeft);
            editor.MouseUp(200, 150);
            const auto& first = editor.Shapes.empty() ? *editor.RedoList.back() : *editor.Shapes[0];
            EXPECT_EQ(EndOf(first), (TPoint{50, 40}));
        }
    }
}

// The pencil's ink ran on from the press point to the pointer, nearer than
// the next point the stroke keeps: the stroke keeps it all the same.
TEST_F(GestureEndingCoreTest, EveryEndingButTheReleaseKeepsThePencilsInkAsShown) {
    const EndingCase endings[] = {
        {"undo", [this] { Sp1Click(editor); }},
        {"another tool", [this] { ChooseTool(kindLine); }},
        {"right button", [this] { editor.MouseDown(100, 100, TShiftState(ssLeft | ssRight)); }},
    };
    for (const EndingCase& ending : endings) {
        SCOPED_TRACE(ending.name);
        editor.Shapes.clear();
        editor.RedoList.clear();
        editor.Current = -1;
        editor.Tool = kindPencil;
        editor.MouseDown(10, 10, ssLeft);
        editor.MouseMove(15, 12, ssLeft);
        ending.end();
        editor.MouseMove(200, 150, ssLeft);
        editor.MouseUp(200, 150);
        const auto& first = editor.Shapes.empty() ? *editor.RedoList.back() : *editor.Shapes[0];
        EXPECT_EQ(first.Points, (TPointList{{10, 10}, {15, 12}}));
    }
}

TEST_F(GestureEndingCoreTest, SecondButtonStartsASecondShapeAndTheFirstStaysAsShown) {
    editor.Tool = kindRectangle;
    editor.MouseDown(10, 10, ssLeft);
    editor.MouseMove(50, 40, ssLeft);
    editor.MouseDown(100, 100, TShiftState(ssLeft | ssRight));
    editor.MouseMove(150, 120, TShiftState(ssLeft | ssRight));
    editor.MouseUp(150, 120);
    editor.MouseUp(150, 120);
    ASSERT_EQ(editor.Shapes.size(), 2U);
    EXPECT_EQ(EndOf(*editor.Shapes[0]), (TPoint{50, 40}));
    EXPECT_EQ((TPoint{Current().X1, Current().Y1}), (TPoint{100, 100}));
    EXPECT_EQ(EndOf(Current()), (TPoint{150, 120}));
    EXPECT_FALSE(editor.Drawing);
    editor.Redraw(editor.Current);
    EXPECT_EQ(Canvas().GetPixel(49, 39), clBlack) << "the first rectangle's far corner";
    EXPECT_EQ(Canvas().GetPixel(0, 0), clWhite) << "nothing runs to the image's corner";
}

TEST_F(GestureEndingCoreTest, UndoBeforeAnyMoveBringsBackNothingVisible) {
    editor.Tool = kindRectangle;
    editor.MouseDown(40, 30, ssLeft);
    Sp1Click(editor);
    editor.MouseUp(40, 30);
    Opakova1Click(editor);
    EXPECT_EQ(EndOf(Current()), (TPoint{40, 30}));
    EXPECT_EQ(Picture(0, 0, 70, 60).find('#'), std::string::npos);
}

// The release keeps its own rule: Shift stores only the square's corner, and
// with no corner at all, not even from an earlier move without Shift, the
// shape ends at its start point and nothing reaches the image's corner.
TEST_F(GestureEndingCoreTest, ReleaseWithShiftAndNoCornerEndsAtTheStart) {
    editor.Tool = kindRectangle;
    editor.MouseDown(100, 100, ssLeft);
    editor.MouseMove(130, 110, ssLeft);
    editor.MouseMove(100, 140, TShiftState(ssLeft | ssShift));
    editor.MouseUp(100, 140);
    EXPECT_EQ(EndOf(Current()), (TPoint{100, 100}));
    editor.Redraw(editor.Current);
    EXPECT_EQ(Canvas().GetPixel(50, 50), clWhite) << "nothing runs to the image's corner";
}

TEST_F(GestureEndingCoreTest, CopyDuringAFramesDragCopiesTheFrameOnTheScreen) {
    editor.Tool = kindRectangle;
    Drag({20, 20}, {}, {40, 40});
    editor.Tool = kindSelection;
    editor.MouseDown(10, 10, ssLeft);
    editor.MouseMove(32, 21, ssLeft);
    KopirovatClick(editor);
    ASSERT_TRUE(clipboard.HasPicture());
    EXPECT_EQ(clipboard.Picture().Width(), 22);
    EXPECT_EQ(clipboard.Picture().Height(), 11);
    editor.MouseMove(50, 50, TShiftState(ssLeft | ssShift));
    KopirovatClick(editor);
    EXPECT_EQ(clipboard.Picture().Width(), 40) << "the square's corner";
    EXPECT_EQ(clipboard.Picture().Height(), 40);
    editor.MouseUp(50, 50);
    EXPECT_EQ(EndOf(Current()), (TPoint{50, 50})) << "the release's own rule";
}

// Users' steps with the polygon tool: the polygon is taken back while it is
// being built, and the next click starts a new one, as the tool button would.
TEST_F(GestureEndingCoreTest, PolygonClickAfterItsPolygonWasTakenBackStartsANewOne) {
    ClickPolygon({{10, 10}, {40, 10}, {40, 40}});
    Sp1Click(editor);
    ASSERT_TRUE(editor.Shapes.empty());
    Click({20, 20});
    Click({50, 20});
    ASSERT_EQ(editor.Shapes.size(), 1U);
    EXPECT_EQ(CurrentAs<Tpolygon>().Vertices, (TPointList{{20, 20}, {20, 20}, {50, 20}}));
    EXPECT_FALSE(CurrentAs<Tpolygon>().Closed);
    EXPECT_TRUE(editor.RedoList.empty()) << "a new shape empties the redo list";
}

TEST_F(GestureEndingCoreTest, PolygonClickAfterAFinishedPolygonCameBackStartsANewOne) {
    ClickPolygon({{10, 10}, {40, 10}});
    DoubleClick({40, 40});
    Sp1Click(editor);
    Opakova1Click(editor);
    const Tnastroj* finished = &Current();
    const std::size_t corners = CurrentAs<Tpolygon>().Vertices.size();
    Click({60, 60});
    ASSERT_EQ(editor.Shapes.size(), 2U);
    EXPECT_EQ(editor.Shapes[0].get(), finished);
    EXPECT_EQ(ShapeAs<Tpolygon>(editor.Shapes[0].get())->Vertices.size(), corners);
    EXPECT_EQ(CurrentAs<Tpolygon>().Vertices, (TPointList{{60, 60}, {60, 60}}));
}

}  // namespace
