// The picture's size: one step of the history that keeps every shape where
// it is, so what a smaller picture cuts off shows again when it grows back,
// and the repaint after it is exactly a full repaint of the new size.
#include "EditorTest.h"
#include "core/EditHistory.h"

namespace {

class PictureSizeTest : public EditorTest {
protected:
    PictureSizeTest() {
        editor.Tool = kindRectangle;
        editor.SetFillColor(clBlack);
    }

    TPoint Size() const { return {image.Width(), image.Height()}; }
};

TEST_F(PictureSizeTest, AShapeCutOffShowsAgainWhenThePictureGrowsBack) {
    Drag({600, 280}, {}, {640, 300});
    editor.SetPictureSize(100, 50);
    EXPECT_EQ(Size(), (TPoint{100, 50}));
    EXPECT_EQ(image.Picture().Width(), 100);
    EXPECT_EQ(editor.Shapes.at(0)->X1, 600);
    editor.SetPictureSize(800, 400);
    EXPECT_EQ(Canvas().GetPixel(620, 290), clBlack);
    EXPECT_EQ(Canvas().GetPixel(700, 350), clWhite);
}

TEST_F(PictureSizeTest, UndoAndRedoGiveTheSizeBackAndForthAsOneStep) {
    Drag({10, 10}, {}, {20, 20});
    editor.SetPictureSize(900, 700);
    editor.Undo();
    EXPECT_EQ(Size(), (TPoint{680, 320}));
    EXPECT_EQ(editor.Shapes.size(), 1u);
    editor.Redo();
    EXPECT_EQ(Size(), (TPoint{900, 700}));
    EXPECT_EQ(Canvas().GetPixel(15, 15), clBlack);
    editor.Undo();
    editor.Undo();
    EXPECT_TRUE(editor.Shapes.empty());
    EXPECT_EQ(editor.BrokenSteps(), 0u);
}

TEST_F(PictureSizeTest, SizesOutsideTheLimitsOrTheSameSizeMakeNoStep) {
    const TPoint refused[] = {{0, 10},
                              {10, 0},
                              {-5, 10},
                              {Tmavelo::maxPictureSide + 1, 10},
                              {10, Tmavelo::maxPictureSide + 1},
                              {680, 320}};
    for (const TPoint size : refused) {
        editor.SetPictureSize(size.X, size.Y);
        EXPECT_EQ(Size(), (TPoint{680, 320})) << size.X << " x " << size.Y;
        EXPECT_TRUE(editor.History().Steps().empty()) << size.X << " x " << size.Y;
    }
    editor.SetPictureSize(1, Tmavelo::maxPictureSide);
    EXPECT_EQ(Size(), (TPoint{1, Tmavelo::maxPictureSide}));
}

// The kept pictures, the object layers and the scratch image all take the
// new size: every change after it paints as a full repaint does.
TEST_F(PictureSizeTest, ChangesAfterANewSizePaintAsAFullRepaint) {
    TRepaintTwin twin(680, 320, {});
    twin.Both([](Tmavelo& drawn, TSharedState&) {
        drawn.Tool = kindRectangle;
        for (int i = 0; i < 8; ++i) {
            drawn.MouseDown(20 * i, 10, ssLeft);
            drawn.MouseUp(20 * i + 300, 290);
        }
        drawn.SetPictureSize(1000, 200);
        drawn.SelectTool(toolObject);
        drawn.ChooseObject(2);
        drawn.MoveChosenObject(400, 5);
        drawn.Undo();
        drawn.Undo();
        drawn.Redo();
        drawn.ChooseObject(5);
        drawn.DeleteChosenObject();
    });
    EXPECT_EQ(twin.Difference(), "");
    EXPECT_EQ(twin.Editor().Image->Width(), 1000);
}

}  // namespace

namespace {

// A text keeps only what can show of it: the picture grown, it shows as a
// text placed on the larger picture, and as it did once the size is undone.
TEST(PictureSizeTextTest, ATextCutOffByASmallPictureShowsWholeWhenItGrows) {
    const auto placed = [](TTestEditor& drawing, std::initializer_list<TPoint> corners) {
        static TFont font;
        font.Height = -30;
        drawing.editor.Text = "Mavelo";
        drawing.editor.Font = &font;
        drawing.editor.SelectTool(kindText);
        for (const TPoint at : corners) {
            drawing.editor.MouseDown(at.X, at.Y, ssLeft);
            drawing.editor.MouseUp(at.X, at.Y);
        }
    };
    TTestEditor grown(40, 20);
    placed(grown, {{5, 2}, {30, 10}});
    const std::string small = PixelPicture(grown.image.Canvas(), 0, 0, 40, 20);
    grown.editor.SetPictureSize(300, 60);
    TTestEditor made(300, 60);
    placed(made, {{5, 2}, {30, 10}});
    EXPECT_EQ(PixelPicture(grown.image.Canvas(), 0, 0, 300, 60),
              PixelPicture(made.image.Canvas(), 0, 0, 300, 60));
    grown.editor.Undo();
    EXPECT_EQ(PixelPicture(grown.image.Canvas(), 0, 0, 40, 20), small);
}

}  // namespace
