// The picture's size: one step of the history that keeps every shape where
// it is, so what a smaller picture cuts off shows again when it grows back,
// and the repaint after it is exactly a full repaint of the new size.
#include "EditorTest.h"
#include "core/EditHistory.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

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

// A text is rendered only as far as the picture reaches; on a larger
// picture, after any way of getting there, it shows as a text made there.
class TextOnResizedPictureTest : public PictureSizeTest {
protected:
    TextOnResizedPictureTest() { font.Height = -30; }

    // Runs past the right and bottom edges of the window-sized picture.
    void PlaceText() {
        editor.Tool = kindText;
        editor.Text = "Mavelo";
        editor.Font = &font;
        editor.MouseDown(textAt.X, textAt.Y, ssLeft);
        editor.MouseUp(textAt.X, textAt.Y);
    }

    // The text's whole box rendered and drawn on a white picture of the size.
    std::string Reference() {
        TImage reference(image.Width(), image.Height());
        TCanvas& canvas = reference.Canvas();
        canvas.Font = font;
        TBitmap box(canvas.TextWidth("Mavelo") * 3, canvas.TextHeight("Mavelo") * 3);
        box.Canvas().Font = font;
        box.Canvas().TextOut(0, 0, "Mavelo");
        box.Transparent = true;
        canvas.Draw(textAt.X, textAt.Y, box);
        return Around(canvas);
    }

    std::string Around(const TCanvas& canvas) const {
        return PixelPicture(canvas, 600, 280, std::min(canvas.Width(), 800) - 600,
                            std::min(canvas.Height(), 360) - 280);
    }

    static constexpr TPoint textAt{640, 300};
    TFont font;
};

TEST_F(TextOnResizedPictureTest, ShowsWholeAsFarAsThePictureReaches) {
    struct Case {
        const char* name;
        std::function<void()> steps;
        TPoint size;
    };
    const Case cases[] = {
        {"made, then the picture grows",
         [this] {
             PlaceText();
             editor.SetPictureSize(900, 400);
         },
         {900, 400}},
        {"made, then the picture shrunk past it and the shrinking undone",
         [this] {
             PlaceText();
             editor.SetPictureSize(600, 250);
             editor.Undo();
         },
         {680, 320}},
        {"the larger size undone and made again",
         [this] {
             PlaceText();
             editor.SetPictureSize(900, 400);
             editor.Undo();
             editor.Redo();
         },
         {900, 400}},
        {"moved away and back, then the picture grows",
         [this] {
             PlaceText();
             editor.SelectTool(toolObject);
             editor.ChooseObject(0);
             editor.MoveChosenObject(-200, -100);
             editor.MoveChosenObject(200, 100);
             editor.SetPictureSize(900, 400);
         },
         {900, 400}},
        {"opened with a drawing of the larger size",
         [this] {
             TShapeList opened;
             opened.push_back(
                 std::make_unique<Ttext>(kindText, textAt.X, textAt.Y, "Mavelo", &font, image));
             editor.ReplaceDrawing(std::move(opened), 900, 400);
         },
         {900, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor.ReplaceDrawing({}, 680, 320);
        c.steps();
        ASSERT_EQ(Size(), c.size);
        EXPECT_EQ(Around(Canvas()), Reference());
        EXPECT_EQ(editor.BrokenSteps(), 0u);
    }
}

// A drawing that comes in at its own size has its shapes made once the
// picture has that size. When none come, the picture gets its size back
// and shows the drawing that stays, as a full repaint does, with its
// history; when they come, they are the drawing at the new size.
TEST_F(PictureSizeTest, ADrawingComingInIsMadeAtItsSizeOrLeavesThePictureAsItWas) {
    TRepaintTwin twin(680, 320, {});
    for (const bool comes : {false, true}) {
        SCOPED_TRACE(comes ? "the shapes come" : "none come");
        TPoint sizeWhileMade{};
        twin.Both([&](Tmavelo& drawn, TSharedState&) {
            drawn.Tool = kindRectangle;
            drawn.MouseDown(600, 280, ssLeft);
            drawn.MouseUp(640, 300);
            drawn.ReplaceDrawing(200, 100, [&](TShapeList& shapes) {
                sizeWhileMade = {drawn.Image->Width(), drawn.Image->Height()};
                if (!comes) return false;
                shapes.push_back(
                    std::make_unique<Tobdl>(kindRectangle, 5, 5, 1, clBlack, *drawn.Image, clNone));
                shapes.back()->X2 = 50;
                shapes.back()->Y2 = 40;
                return true;
            });
        });
        EXPECT_EQ(sizeWhileMade, (TPoint{200, 100}));
        EXPECT_EQ(twin.Difference(), "");
        const Tmavelo& tested = twin.Editor();
        if (comes) {
            EXPECT_EQ(tested.Image->Width(), 200);
            EXPECT_EQ(tested.Shapes.size(), 1u);
            EXPECT_EQ(tested.Image->Canvas().GetPixel(5, 20), clBlack);
        } else {
            EXPECT_EQ(tested.Image->Width(), 680);
            EXPECT_EQ(tested.Image->Height(), 320);
            EXPECT_EQ(tested.Image->Canvas().GetPixel(600, 290), clBlack);
            EXPECT_FALSE(tested.History().Steps().empty());
        }
    }
}

}  // namespace
