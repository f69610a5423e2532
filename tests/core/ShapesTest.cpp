// The simple shapes: what each Draw paints, and the pen and brush it leaves
// for the next one.
#include "EditorTest.h"

#include <functional>

namespace {

constexpr TColor sentinelPen = 0x123456;
constexpr std::int32_t sentinelWidth = 3;

// Each case builds its shape, then calls `arm`, which puts a known pen and a
// solid lime brush on the canvas, then draws.
using ArmThenDraw = std::function<void(TImage&, const std::function<void()>& arm)>;

struct BrushAfterDraw {
    const char* name;
    ArmThenDraw draw;
    TBrushStyle style;
    TColor color;
};

class ShapeDrawTest : public EditorTest {};

TEST_F(ShapeDrawTest, PutsThePenBackAndLeavesTheBrushAsTheShapeSetIt) {
    const BrushAfterDraw cases[] = {
        {"rectangle without fill",
         [](TImage& im, auto& arm) {
             Tobdl box(1, 0, 0, 4, clRed, im, clNone);
             arm();
             box.Draw(10, 10, 40, 30);
         },
         bsClear, clWhite},
        {"rectangle filled black",
         [](TImage& im, auto& arm) {
             Tobdl box(1, 0, 0, 4, clRed, im, clBlack);
             arm();
             box.Draw(10, 10, 40, 30);
         },
         bsSolid, clBlack},
        {"ellipse filled red",
         [](TImage& im, auto& arm) {
             Telipsa ellipse(2, 0, 0, 2, clGreen, im, clRed);
             arm();
             ellipse.Draw(10, 10, 40, 30);
         },
         bsSolid, clRed},
        {"straight line",
         [](TImage& im, auto& arm) {
             Trovna_ciara line(4, 0, 0, 7, clRed, im);
             arm();
             line.Draw(10, 10, 40, 30);
         },
         bsClear, clWhite},
        {"pencil stroke",
         [](TImage& im, auto& arm) {
             Tceruzka stroke(3, 5, 5, 9, clRed, im);
             stroke.Points.push_back({50, 20});
             arm();
             stroke.Draw();
         },
         bsSolid, clLime},
        {"open polygon with a fill",
         [](TImage& im, auto& arm) {
             Tpolygon polygon(7, 5, 5, 2, clRed, im, clRed);
             polygon.Vertices.push_back({50, 20});
             arm();
             polygon.Draw();
         },
         bsSolid, clRed},
        {"closed polygon without fill",
         [](TImage& im, auto& arm) {
             Tpolygon polygon(7, 5, 5, 2, clRed, im, clNone);
             polygon.Vertices.push_back({50, 20});
             polygon.Vertices.push_back({5, 40});
             polygon.Closed = true;
             arm();
             polygon.Draw();
         },
         bsSolid, clNone},
        {"dashed selection frame",
         [](TImage& im, auto& arm) {
             Tvyberobdl frame(0, 0, 0, 6, clRed, im);
             arm();
             frame.Draw(10, 10, 40, 30, false);
         },
         bsSolid, clLime},
        {"erased selection frame",
         [](TImage& im, auto& arm) {
             Tvyberobdl frame(0, 0, 0, 6, clRed, im);
             arm();
             frame.Draw(10, 10, 40, 30, true);
         },
         bsSolid, clLime},
    };
    for (const BrushAfterDraw& c : cases) {
        SCOPED_TRACE(c.name);
        TImage probe(60, 50);
        TCanvas& canvas = probe.Canvas();
        const auto arm = [&canvas] {
            canvas.Pen.Color = sentinelPen;
            canvas.Pen.Width = sentinelWidth;
            canvas.Brush.SetColor(clLime);
        };
        c.draw(probe, arm);
        EXPECT_EQ(canvas.Pen.Color, sentinelPen);
        EXPECT_EQ(canvas.Pen.Width, sentinelWidth);
        EXPECT_EQ(canvas.Brush.Style(), c.style);
        EXPECT_EQ(canvas.Brush.Color(), c.color);
    }
}

TEST_F(ShapeDrawTest, DrawKeepsThePenColourThatCreationSet) {
    Canvas().Pen.Color = clLime;
    Tobdl box(1, 100, 100, 1, clRed, image, clNone);
    EXPECT_EQ(Canvas().Pen.Color, clRed);
    EXPECT_EQ(box.X2, 0);
    EXPECT_EQ(box.Y2, 0);
    Trovna_ciara line(4, 5, 5, 3, clGreen, image);
    EXPECT_EQ(Canvas().Pen.Color, clGreen);
    box.Draw(1, 1, 20, 20);
    line.Draw(1, 1, 20, 20);
    EXPECT_EQ(Canvas().Pen.Color, clGreen);
    EXPECT_EQ(Canvas().Pen.Width, 1);
}

TEST_F(ShapeDrawTest, RectangleDrawsAtTheGivenCornersNotItsOwn) {
    Tobdl box(1, 100, 100, 1, clBlack, image, clRed);
    box.Draw(6, 4, 1, 1);
    EXPECT_EQ(Picture(0, 0, 7, 5, {{clRed, 'r'}}), Rows({
                                                        ".......",
                                                        ".#####.",
                                                        ".#rrr#.",
                                                        ".#####.",
                                                        ".......",
                                                    }));
    EXPECT_EQ(box.X1, 100);
    EXPECT_EQ(box.Y1, 100);
    EXPECT_EQ(box.X2, 0);
    EXPECT_EQ(box.Y2, 0);
}

TEST_F(ShapeDrawTest, PencilStrokeIsOnePixelWideWhateverItsWidth) {
    Tceruzka stroke(3, 1, 1, 5, clBlack, image);
    EXPECT_EQ(stroke.Points, (TPointList{{1, 1}}));
    stroke.Draw();
    EXPECT_EQ(Picture(0, 0, 7, 3), Rows({".......", ".......", "......."}))
        << "a single point is a MoveTo without a LineTo";
    stroke.Points.push_back({5, 1});
    stroke.Points.push_back({5, 3});
    stroke.Draw();
    EXPECT_EQ(Picture(0, 0, 7, 4), Rows({
                                       ".......",
                                       ".#####.",
                                       ".....#.",
                                       ".......",
                                   }));
}

} // namespace
