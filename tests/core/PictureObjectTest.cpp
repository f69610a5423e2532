// Picture objects in the editor: pasted, painted into their box pixel by
// pixel, chosen, moved, resized, flipped, restyled by nothing, undone.

#include "EditorTest.h"
#include "core/ShapeCopy.h"
#include "core/StyleBoxes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const PixelLegend legend{
    {clRed, 'a'}, {clLime, 'b'}, {clBlue, 'c'}, {clYellow, 'd'}, {clBlack, '#'}};

// A picture from rows of legend letters.
std::shared_ptr<const TBitmap> PictureOf(std::initializer_list<const char*> rows) {
    auto bitmap =
        std::make_shared<TBitmap>(int(std::string(*rows.begin()).size()), int(rows.size()));
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; row[x] != 0; ++x)
            for (const auto& [color, letter] : legend)
                if (letter == row[x]) bitmap->Canvas().SetPixel(x, y, color);
        ++y;
    }
    return bitmap;
}

class PictureObjectTest : public EditorTest {
protected:
    // What a repaint from scratch of copies of the shapes gives, against the
    // image: empty when they agree.
    std::string DifferenceFromScratch() {
        TTestEditor reference(image.Width(), image.Height(), fullRepaint);
        TShapeList copies;
        for (const auto& shape : editor.Shapes)
            copies.push_back(CopyShape(*shape, reference.image));
        reference.editor.ReplaceDrawing(std::move(copies));
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                if (Canvas().GetPixel(x, y) != reference.image.Canvas().GetPixel(x, y))
                    return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        return "";
    }

    // The 2 x 2 picture "ab" / "cd" pasted at (10, 10).
    void PasteFour() { editor.PastePicture(PictureOf({"ab", "cd"}), {10, 10}); }

    std::string Around() { return Picture(9, 9, 8, 6, legend); }

    // A drag of the chosen object's handle by (dx, dy).
    void DragHandle(TResizeHandle handle, TPoint by, TShiftState shift = 0) {
        for (const THandlePlace& place : editor.ChosenHandles()) {
            if (place.Handle != handle) continue;
            Drag(place.At, {{place.At.X + by.X, place.At.Y + by.Y}},
                 {place.At.X + by.X, place.At.Y + by.Y}, shift);
            return;
        }
        ADD_FAILURE() << "no such handle";
    }
};

TEST_F(PictureObjectTest, APasteShowsThePicturePixelForPixelChosenOnTopAsOneStep) {
    ChooseTool(kindRectangle);
    Drag({5, 5}, {{30, 30}}, {30, 30});
    PasteFour();
    EXPECT_EQ(editor.Tool, toolObject);
    ASSERT_EQ(editor.Shapes.size(), 2U);
    EXPECT_EQ(editor.Shapes.back()->Kind, kindPicture);
    EXPECT_EQ(editor.ChosenObject(), 1);
    EXPECT_EQ(Around(),
              Rows({"........", ".ab.....", ".cd.....", "........", "........", "........"}));
    Sp1Click(editor);
    EXPECT_EQ(editor.Shapes.size(), 1U);
    EXPECT_EQ(Around(),
              Rows({"........", "........", "........", "........", "........", "........"}));
    Opakova1Click(editor);
    EXPECT_EQ(Around(),
              Rows({"........", ".ab.....", ".cd.....", "........", "........", "........"}));
    EXPECT_EQ(DifferenceFromScratch(), "");
}

// Each box pixel takes the picture's pixel under its centre: column j of a
// box BW wide takes ceil((j + 0.5) * W / BW) - 1, a tie to the lower one.
TEST_F(PictureObjectTest, AResizeByAHandleStretchesOrShrinksByTheNearestPixel) {
    struct Case {
        TResizeHandle handle;
        TPoint by;
        std::string picture;
    };
    const Case cases[] = {
        {TResizeHandle::BottomRight,
         {2, 2},
         Rows({"........", ".aabb...", ".aabb...", ".ccdd...", ".ccdd...", "........"})},
        {TResizeHandle::Right,
         {1, 0},
         Rows({"........", ".aab....", ".ccd....", "........", "........", "........"})},
        {TResizeHandle::Bottom,
         {0, -1},
         Rows({"........", ".ab.....", "........", "........", "........", "........"})},
        {TResizeHandle::BottomRight,
         {-1, -1},
         Rows({"........", ".a......", "........", "........", "........", "........"})},
    };
    for (const Case& c : cases) {
        PasteFour();
        DragHandle(c.handle, c.by);
        EXPECT_EQ(Around(), c.picture) << int(c.handle);
        Sp1Click(editor);
        Sp1Click(editor);
        EXPECT_TRUE(editor.Shapes.empty());
    }
}

TEST_F(PictureObjectTest, AHandleDraggedPastTheOppositeSideFlipsThePicture) {
    PasteFour();
    // The right side from 12 to 8: the box runs back from 10 to 8, mirrored.
    DragHandle(TResizeHandle::Right, {-4, 0});
    EXPECT_EQ(Picture(7, 9, 5, 4, legend), Rows({".....", ".ba..", ".dc..", "....."}));
    Sp1Click(editor);
    DragHandle(TResizeHandle::Bottom, {0, -5});
    // Three rows up from 10, mirrored: the middle row's centre ties, and
    // takes the lower row of the picture as it runs, its top one.
    EXPECT_EQ(Picture(9, 7, 4, 4, legend), Rows({".cd.", ".ab.", ".ab.", "...."}));
    EXPECT_EQ(DifferenceFromScratch(), "");
}

TEST_F(PictureObjectTest, ShiftKeepsProportionsAndAOnePixelPictureFillsItsBox) {
    editor.PastePicture(PictureOf({"abcd", "abcd"}), {10, 10});
    DragHandle(TResizeHandle::BottomRight, {4, 0}, ssShift);
    EXPECT_EQ(Picture(10, 10, 9, 5, legend),
              Rows({"aabbccdd.", "aabbccdd.", "aabbccdd.", "aabbccdd.", "........."}));
    editor.PastePicture(PictureOf({"c"}), {30, 10});
    DragHandle(TResizeHandle::BottomRight, {2, 1});
    EXPECT_EQ(Picture(30, 10, 4, 3, legend), Rows({"ccc.", "ccc.", "...."}));
}

// Chosen wherever its box is, a white pixel of it too; moved and
// restacked as any object; the palette neither shows nor sets a style.
TEST_F(PictureObjectTest, ChosenByItsBoxMovedRestackedAndNotRestyled) {
    editor.PastePicture(PictureOf({"a..", "..b"}), {10, 10});
    ChooseTool(kindRectangle);
    Drag({40, 40}, {{50, 50}}, {50, 50});
    ChooseTool(toolObject);
    Drag({11, 10}, {{21, 10}}, {21, 10});
    EXPECT_EQ(editor.ChosenObject(), 0);
    EXPECT_EQ(editor.Shapes[0]->X1, 20);
    EXPECT_EQ(Picture(19, 9, 5, 4, legend), Rows({".....", ".a...", "...b.", "....."}));

    TStyleBoxes boxes(editor);
    const TStyleShown shown = boxes.Shown();
    EXPECT_FALSE(shown.OutlineAgrees);
    EXPECT_EQ(shown.Outline, clNone);
    EXPECT_FALSE(shown.Width.has_value());
    EXPECT_EQ(shown.FillStyle, TFillStyle::NotApplying);
    const std::uint64_t mark = editor.EditMark();
    boxes.PickColor(clBlue, ssLeft | ssRight);
    boxes.PickPenWidth(7);
    boxes.PickFill();
    EXPECT_EQ(editor.EditMark(), mark);
    EXPECT_EQ(Picture(19, 9, 5, 4, legend), Rows({".....", ".a...", "...b.", "....."}));

    editor.ChosenObjectToTop();
    EXPECT_EQ(editor.Shapes[1]->Kind, kindPicture);
    editor.DuplicateChosenObject();
    ASSERT_EQ(editor.Shapes.size(), 3U);
    EXPECT_EQ(ShapeAs<Tobrazok>(editor.Shapes[2].get())->Pixels,
              ShapeAs<Tobrazok>(editor.Shapes[1].get())->Pixels);
    editor.DeleteChosenObject();
    EXPECT_EQ(editor.Shapes.size(), 2U);
    EXPECT_EQ(DifferenceFromScratch(), "");
}

// The same picture pasted twice at one place steps aside, as objects do;
// a picture of other pixels does not.
TEST_F(PictureObjectTest, APasteOfTheSamePixelsStepsAsideFromItsTwin) {
    editor.PastePicture(PictureOf({"ab"}), {10, 10});
    editor.PastePicture(PictureOf({"ab"}), {10, 10});
    EXPECT_EQ(editor.Shapes[1]->X1, 10 + Tmavelo::pasteStep);
    editor.PastePicture(PictureOf({"ba"}), {10, 10});
    EXPECT_EQ(editor.Shapes[2]->X1, 10);
}

// Enlarging the picture for the paste is the same step: one undo takes
// both back, one redo makes both again.
TEST_F(PictureObjectTest, APasteThatEnlargesThePictureIsOneStepWithIt) {
    editor.PastePicture(PictureOf({"ab", "cd"}), {0, 0}, TPoint{900, 400});
    EXPECT_EQ(image.Width(), 900);
    EXPECT_EQ(image.Height(), 400);
    EXPECT_EQ(editor.Shapes.size(), 1U);
    Sp1Click(editor);
    EXPECT_EQ(image.Width(), 680);
    EXPECT_EQ(image.Height(), 320);
    EXPECT_TRUE(editor.Shapes.empty());
    Opakova1Click(editor);
    EXPECT_EQ(image.Width(), 900);
    EXPECT_EQ(editor.Shapes.size(), 1U);
    EXPECT_EQ(editor.ChosenObject(), 0);
    EXPECT_EQ(Picture(0, 0, 3, 3, legend), Rows({"ab.", "cd.", "..."}));
    EXPECT_EQ(DifferenceFromScratch(), "");
}

// A picture object's pixels come out of the kept pictures' budget.
TEST(PictureObjectBudget, APictureObjectsBytesLeaveFewerKeptPictures) {
    const std::size_t picture = 32 * 16 * 4;
    TTestEditor drawing(32, 16, {.KeepPictures = true, .BudgetBytes = picture * 12, .Spacing = 1});
    Tmavelo& editor = drawing.editor;
    editor.PastePicture(std::make_shared<TBitmap>(32, 16 * 8), {0, 0});
    editor.Tool = kindLine;
    for (int i = 0; i < 200; ++i) {
        editor.MouseDown(i % 32, 3, ssLeft);
        editor.MouseMove(5, i % 16, ssLeft);
        editor.MouseUp(5, i % 16);
    }
    for (int i = 0; i < 150; ++i) editor.Undo();
    EXPECT_GT(editor.KeptPictureBytes(), 0U);
    EXPECT_LE(editor.KeptPictureBytes(), picture * 4);
}

}  // namespace
