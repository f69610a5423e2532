// Resizing several chosen objects by the handles of their common mark: each
// one's geometry as the group's box is scaled, and the drag, the keys and
// their undo through the editor.
#include "ObjectToolCoreTest.h"

#include "core/EditHistory.h"
#include "core/GroupResize.h"

#include <string>
#include <vector>

namespace {

std::string Text(const TShapeGeometry& g) {
    std::string text = std::to_string(g.X1) + "," + std::to_string(g.Y1) + " " +
                       std::to_string(g.X2) + "," + std::to_string(g.Y2);
    for (const TPoint& p : g.Vertices)
        text += " " + std::to_string(p.X) + "," + std::to_string(p.Y);
    return text;
}

// A box (0, 0)-(10, 10), a line (20, 0)-(40, 10) and a triangle below them,
// (0, 20) (40, 20) (20, 30): the group's box is (0, 0)-(40, 30).
std::vector<TGroupMember> Members() {
    const TShapeGeometry box{0, 0, 10, 10, {}, {}, 0};
    const TShapeGeometry line{20, 0, 40, 10, {}, {}, 0};
    const TShapeGeometry triangle{0, 20, 20, 30, {}, {{0, 20}, {40, 20}, {20, 30}}, 0};
    return {{1, {kindRectangle, box, {0, 0, 10, 10}}},
            {2, {kindLine, line, {20, 0, 40, 10}}},
            {3, {kindPolygon, triangle, {0, 20, 40, 30}}}};
}

TEST(GroupMemberGeometryTest, EachMemberScalesAboutTheFixedSideOfTheGroupsBox) {
    struct Case {
        const char* Name;
        TResizeHandle Handle;
        std::int64_t Dx, Dy;
        bool Shift;
        const char* Box;
        const char* Line;
        const char* Triangle;
    } cases[] = {
        {"a corner doubles both", TResizeHandle::BottomRight, 40, 30, false, "0,0 20,20",
         "40,0 80,20", "0,40 40,60 0,40 80,40 40,60"},
        {"the opposite corner about the bottom right", TResizeHandle::TopLeft, -40, -30, false,
         "-40,-30 -20,-10", "0,-30 40,-10", "-40,10 0,30 -40,10 40,10 0,30"},
        {"a side one way only", TResizeHandle::Right, 40, 99, false, "0,0 20,10", "40,0 80,10",
         "0,20 40,30 0,20 80,20 40,30"},
        {"Shift: the wider growth sets both", TResizeHandle::BottomRight, 40, 0, true, "0,0 20,20",
         "40,0 80,20", "0,40 40,60 0,40 80,40 40,60"},
        {"past the left side the group flips", TResizeHandle::Right, -80, 0, false, "0,0 -10,10",
         "-20,0 -40,10", "0,20 -20,30 0,20 -40,20 -20,30"},
        {"onto the left side every member keeps a pixel", TResizeHandle::Right, -40, 0, false,
         "0,0 1,10", "0,0 1,10", "0,20 1,30 0,20 1,20 1,30"},
    };
    const std::vector<TGroupMember> members = Members();
    const TReach box = GroupBox(members);
    ASSERT_EQ(box.Right, 40);
    ASSERT_EQ(box.Bottom, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TGroupScale scale = GroupScale(box, c.Handle, c.Dx, c.Dy, c.Shift);
        EXPECT_EQ(Text(GroupMemberGeometry(members[0].Start, scale)), c.Box);
        EXPECT_EQ(Text(GroupMemberGeometry(members[1].Start, scale)), c.Line);
        EXPECT_EQ(Text(GroupMemberGeometry(members[2].Start, scale)), c.Triangle);
    }
}

// A text's font follows the group's height at a corner, within the text
// dialog's limits, and keeps its size at a side.
TEST(GroupMemberGeometryTest, ATextsFontFollowsTheHeightAtACornerOnly) {
    const TResizeStart text{kindText, {0, 0, 30, 20, {}, {}, -20}, {0, 0, 31, 21}};
    const TReach box{0, 0, 40, 30};
    const auto font = [&](TResizeHandle handle, std::int64_t dx, std::int64_t dy) {
        return GroupMemberGeometry(text, GroupScale(box, handle, dx, dy, false)).FontHeight;
    };
    EXPECT_EQ(font(TResizeHandle::BottomRight, 0, 30), -40);
    EXPECT_EQ(font(TResizeHandle::TopRight, 0, 15), -10);
    EXPECT_EQ(font(TResizeHandle::BottomLeft, 0, -60), -20) << "flipped, never mirrored";
    EXPECT_EQ(font(TResizeHandle::Bottom, 0, 30), -20);
    EXPECT_EQ(font(TResizeHandle::Right, 40, 0), -20);
    EXPECT_EQ(font(TResizeHandle::BottomRight, 0, 100000), -largestResizedTextHeight);
    EXPECT_EQ(font(TResizeHandle::BottomRight, 0, -30), -1) << "a pixel high at least";
}

class GroupResizeTest : public ObjectToolCoreTest {
protected:
    // A box (10, 10)-(30, 30), a line (40, 10)-(60, 30) and a text below
    // them at (10, 40), all chosen; the group's box runs from (10, 10).
    void DrawGroup() {
        ChooseTool(kindRectangle);
        Drag({10, 10}, {}, {30, 30});
        ChooseTool(kindLine);
        Drag({40, 10}, {}, {60, 30});
        PlaceText("Aj", -20, {10, 40});
        editor.ChooseAll();
        editor.SetPickSlack(2);
        ASSERT_EQ(editor.ChosenCount(), 3u);
    }

    Ttext& TheText() { return *ShapeAs<Ttext>(editor.Shapes[2].get()); }

    // The group's box, far sides in: the text's painted pixels count.
    TReach GroupBoxNow() {
        const TReach text = TextReach(TheText());
        return {10, 10, std::max<std::int64_t>(60, text.Right - 1),
                std::max<std::int64_t>(30, text.Bottom - 1)};
    }

    TPoint HandleAt(TResizeHandle handle) {
        for (const THandlePlace& place : editor.ChosenHandles())
            if (place.Handle == handle) return place.At;
        ADD_FAILURE() << "no such handle";
        return {};
    }

    void DragHandle(TResizeHandle handle, TPoint by, TShiftState shift = 0) {
        const TPoint at = HandleAt(handle);
        Drag(at, {{at.X + by.X / 2, at.Y + by.Y / 3}, {at.X + by.X, at.Y + by.Y}},
             {at.X + by.X, at.Y + by.Y}, shift);
    }

    std::vector<std::string> Geometries() {
        std::vector<std::string> all;
        for (const auto& shape : editor.Shapes) {
            all.push_back(Text(GeometryOf(*shape)));
            if (const auto* text = ShapeAs<Ttext>(shape.get()))
                all.back() += " font " + std::to_string(text->Font->Height);
        }
        return all;
    }

    // Twice the middle of the text's painted box, across and down.
    TPoint TextMiddle2() {
        const TReach reach = TextReach(TheText());
        return {std::int32_t(reach.Left + reach.Right - 1),
                std::int32_t(reach.Top + reach.Bottom - 1)};
    }
};

TEST_F(GroupResizeTest, SeveralChosenHaveTheEightHandlesOfTheirCommonMark) {
    DrawGroup();
    const std::vector<THandlePlace> handles = editor.ChosenHandles();
    ASSERT_EQ(handles.size(), 8u);
    const TReach box = editor.ChosenBox();
    EXPECT_EQ(HandleAt(TResizeHandle::TopLeft),
              (TPoint{std::int32_t(box.Left - 1), std::int32_t(box.Top - 1)}));
    EXPECT_EQ(HandleAt(TResizeHandle::BottomRight),
              (TPoint{std::int32_t(box.Right), std::int32_t(box.Bottom)}));
}

// The common box is found drawing only the objects that can widen it: it
// is the union of every chosen one's painted box all the same, wide
// outlines, thin lines and shapes partly off the picture among them.
TEST_F(GroupResizeTest, TheCommonBoxIsTheUnionOfEveryOnesPaintedBox) {
    const TTool tools[] = {kindRectangle, kindLine, kindEllipse};
    for (int i = 0; i < 40; ++i) {
        ChooseTool(tools[i % 3]);
        editor.SetPenWidth(1 + (i * 7) % 11);
        const TPoint from{(i * 37) % 300 - 20, (i * 53) % 220 - 15};
        Drag(from, {}, {from.X + (i * 13) % 70 - 20, from.Y + (i * 29) % 50 - 10});
    }
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (round == 0) {
            editor.ChooseAll();
        } else {
            editor.MouseDown(-1, -1, ssLeft);
            editor.MouseMove(200, 160, ssLeft);
            editor.MouseUp(200, 160);
        }
        ASSERT_GT(editor.ChosenCount(), 2u);
        TReach all;
        for (const TReach& one : editor.ChosenBoxes()) all = Union(all, one);
        const TReach box = editor.ChosenBox();
        EXPECT_EQ(box.Left, all.Left);
        EXPECT_EQ(box.Top, all.Top);
        EXPECT_EQ(box.Right, all.Right);
        EXPECT_EQ(box.Bottom, all.Bottom);
    }
}

// The whole group doubles: the box and the line scale about the group's
// top-left corner, the text's font doubles and its middle goes where the
// scale takes it; one step whose undo and redo set it all exactly and
// choose the group again.
TEST_F(GroupResizeTest, ACornersDragScalesEveryOneAsOneStep) {
    DrawGroup();
    const std::vector<std::string> before = Geometries();
    const TReach box = GroupBoxNow();
    const TPoint middle2 = TextMiddle2();
    const std::size_t steps = editor.History().Steps().size();
    DragHandle(TResizeHandle::BottomRight,
               {std::int32_t(box.Right - box.Left), std::int32_t(box.Bottom - box.Top)});
    EXPECT_EQ(Text(GeometryOf(*editor.Shapes[0])), "10,10 50,50");
    EXPECT_EQ(Text(GeometryOf(*editor.Shapes[1])), "70,10 110,50");
    EXPECT_EQ(editor.Shapes[1]->PenWidth, 1) << "the outline keeps its width";
    EXPECT_EQ(TheText().Font->Height, -40);
    EXPECT_NEAR(TextMiddle2().X, 2 * middle2.X - 20, 2);
    EXPECT_NEAR(TextMiddle2().Y, 2 * middle2.Y - 20, 2);
    EXPECT_EQ(DifferenceFromRepaint(), "");
    ASSERT_EQ(editor.History().Steps().size(), steps + 1);
    const TEditStep& step = editor.History().Steps().back();
    EXPECT_EQ(step.Kind, TEditKind::Grouped);
    ASSERT_EQ(step.Parts.size(), 3u);
    for (const TEditStep& part : step.Parts) EXPECT_EQ(part.Kind, TEditKind::Resized);
    const std::vector<std::string> after = Geometries();

    editor.ChooseNothing();
    Sp1Click(editor);
    EXPECT_EQ(Geometries(), before);
    EXPECT_EQ(editor.ChosenCount(), 3u) << "undo chooses the group again";
    EXPECT_EQ(DifferenceFromRepaint(), "");
    Opakova1Click(editor);
    EXPECT_EQ(Geometries(), after);
    EXPECT_EQ(DifferenceFromRepaint(), "");
}

// A side moves one way only; a text there keeps its size and goes with the
// group. Past the opposite side the group flips, but a text never mirrors.
TEST_F(GroupResizeTest, ASideScalesOneWayAndPastTheOtherSideTheGroupFlips) {
    DrawGroup();
    const TReach box = GroupBoxNow();
    const TPoint middle2 = TextMiddle2();
    DragHandle(TResizeHandle::Right, {std::int32_t(box.Right - box.Left), 7});
    EXPECT_EQ(Text(GeometryOf(*editor.Shapes[0])), "10,10 50,30");
    EXPECT_EQ(Text(GeometryOf(*editor.Shapes[1])), "70,10 110,30");
    EXPECT_EQ(TheText().Font->Height, -20);
    EXPECT_NEAR(TextMiddle2().X, 2 * middle2.X - 20, 1);
    EXPECT_EQ(TextMiddle2().Y, middle2.Y);
    EXPECT_EQ(DifferenceFromRepaint(), "");

    Sp1Click(editor);
    const std::int32_t width = std::int32_t(box.Right - box.Left);
    DragHandle(TResizeHandle::Right, {-2 * width, 0});
    EXPECT_EQ(Text(GeometryOf(*editor.Shapes[0])), "10,10 -10,30") << "mirrored about x = 10";
    EXPECT_EQ(Text(GeometryOf(*editor.Shapes[1])), "-20,10 -40,30");
    const TReach text = TextReach(TheText());
    EXPECT_LT(text.Right, 12) << "the text went with the group to the left";
    EXPECT_EQ(TheText().Font->Height, -20);
    EXPECT_EQ(DifferenceFromRepaint(), "");
}

// Shift keeps the group's proportions; no member gets narrower than a pixel
// however far the group shrinks.
TEST_F(GroupResizeTest, ShiftKeepsTheProportionsAndNoOneGoesBelowAPixel) {
    DrawGroup();
    const TReach box = GroupBoxNow();
    const std::int32_t width = std::int32_t(box.Right - box.Left);
    const std::int32_t height = std::int32_t(box.Bottom - box.Top);
    DragHandle(TResizeHandle::BottomRight, {width, 0}, ssShift);
    EXPECT_EQ(Text(GeometryOf(*editor.Shapes[0])), "10,10 50,50");
    EXPECT_EQ(TheText().Font->Height, -40);
    Sp1Click(editor);
    DragHandle(TResizeHandle::BottomRight, {-width, -height});
    const TShapeGeometry rectangle = GeometryOf(*editor.Shapes[0]);
    const TShapeGeometry line = GeometryOf(*editor.Shapes[1]);
    EXPECT_EQ(rectangle.X2 - rectangle.X1, 1);
    EXPECT_EQ(rectangle.Y2 - rectangle.Y1, 1);
    EXPECT_EQ(line.X2 - line.X1, 1);
    EXPECT_EQ(TheText().Font->Height, -1);
    EXPECT_EQ(DifferenceFromRepaint(), "");
}

// Escape takes the drag back, and so does an undo in the middle of it; a
// press that wobbles within the drag distance changes nothing, and a click
// on a handle chooses as a click there does.
TEST_F(GroupResizeTest, EscapeUndoMidDragAndAWobbleLeaveTheGroupAsItWas) {
    DrawGroup();
    editor.SetPolygonClickDistance(4);
    const std::vector<std::string> before = Geometries();
    const std::size_t steps = editor.History().Steps().size();
    const TPoint at = HandleAt(TResizeHandle::BottomRight);
    Drag(at, {{at.X + 2, at.Y + 2}, {at.X + 3, at.Y}}, {at.X + 3, at.Y});
    EXPECT_EQ(Geometries(), before);
    EXPECT_EQ(editor.History().Steps().size(), steps);

    editor.ChooseAll();
    editor.MouseDown(at.X, at.Y, ssLeft);
    editor.MouseMove(at.X + 30, at.Y + 20, ssLeft);
    ASSERT_NE(Geometries(), before);
    editor.EscapeKey();
    editor.MouseMove(at.X + 40, at.Y, ssLeft);
    editor.MouseUp(at.X + 40, at.Y);
    EXPECT_EQ(Geometries(), before);
    EXPECT_EQ(editor.History().Steps().size(), steps);
    EXPECT_EQ(editor.ChosenCount(), 3u);
    EXPECT_EQ(DifferenceFromRepaint(), "");

    editor.MouseDown(at.X, at.Y, ssLeft);
    editor.MouseMove(at.X + 30, at.Y + 20, ssLeft);
    const std::vector<std::string> resized = Geometries();
    Sp1Click(editor);
    editor.MouseMove(at.X + 40, at.Y, ssLeft);
    editor.MouseUp(at.X + 40, at.Y);
    EXPECT_EQ(Geometries(), before);
    EXPECT_EQ(DifferenceFromRepaint(), "");
    Opakova1Click(editor);
    EXPECT_EQ(Geometries(), resized);
    EXPECT_EQ(editor.ChosenCount(), 3u);
}

// The keys move the group's bottom-right handle by a pixel: one step each,
// none once the group is a pixel wide.
TEST_F(GroupResizeTest, KeysResizeTheGroupFromItsBottomRightCorner) {
    ChooseTool(kindRectangle);
    Drag({10, 10}, {}, {20, 20});
    Drag({30, 10}, {}, {40, 20});
    editor.ChooseAll();
    const std::size_t steps = editor.History().Steps().size();
    editor.ResizeChosenObject(1, 0);
    EXPECT_EQ(Text(GeometryOf(*editor.Shapes[0])), "10,10 20,20");
    EXPECT_EQ(Text(GeometryOf(*editor.Shapes[1])), "31,10 41,20");
    ASSERT_EQ(editor.History().Steps().size(), steps + 1);
    EXPECT_EQ(editor.History().Steps().back().Kind, TEditKind::Grouped);
    for (int i = 0; i < 40; ++i) editor.ResizeChosenObject(-1, 0);
    EXPECT_EQ(Text(GeometryOf(*editor.Shapes[0])), "10,10 11,20");
    EXPECT_EQ(Text(GeometryOf(*editor.Shapes[1])), "10,10 11,20");
    const std::size_t shrunk = editor.History().Steps().size();
    editor.ResizeChosenObject(-1, 0);
    EXPECT_EQ(editor.History().Steps().size(), shrunk) << "no step once a pixel wide";
    EXPECT_EQ(DifferenceFromRepaint(), "");
    for (std::size_t i = steps; i < shrunk; ++i) Sp1Click(editor);
    EXPECT_EQ(Text(GeometryOf(*editor.Shapes[1])), "30,10 40,20");
    EXPECT_EQ(editor.ChosenCount(), 2u);
}

}  // namespace
