// The simple shapes: what each Draw paints, and the pen and brush it leaves
// for the next one.
#include "EditorTest.h"

#include <functional>
#include <memory>

namespace {

// The stored shapes below are clRed or clBlack with widths 2, 4, 6, 7 and 9, so a Draw that leaves
// its own pen behind cannot pass for one that put this pen back.
constexpr TColor sentinelPen = 0x123456;
constexpr std::int32_t sentinelWidth = 3;

// Shapes with their corners stored, ready for a repaint's Draw.
template <class Shape>
std::unique_ptr<Tnastroj> WithEndAt40x30(std::unique_ptr<Shape> shape) {
    // The end corner is set while the concrete type is still known; the return then converts
    // ownership to the base pointer.
    shape->X2 = 40;
    shape->Y2 = 30;
    return shape;
}

template <class Box>
std::unique_ptr<Tnastroj> StoredBox(TImage& image, TColor fill) {
    // The kind comes from the type itself, so one helper builds both Tobdl and Telipsa with a
    // matching code.
    return WithEndAt40x30(std::make_unique<Box>(Box::KindCode, 10, 10, 4, clRed, image, fill));
}

std::unique_ptr<Tnastroj> StoredLine(TImage& image) {
    return WithEndAt40x30(std::make_unique<Trovna_ciara>(kindLine, 10, 10, 7, clRed, image));
}

std::unique_ptr<Tnastroj> StoredStroke(TImage& image) {
    // The constructor already stores the start as the first point, so a single push_back makes a
    // stroke from (5, 5) to (50, 20).
    auto stroke = std::make_unique<Tceruzka>(kindPencil, 5, 5, 9, clRed, image);
    stroke->Points.push_back({50, 20});
    return stroke;
}

std::unique_ptr<Tnastroj> StoredPolygon(TImage& image, TColor fill, bool closed) {
    auto polygon = std::make_unique<Tpolygon>(kindPolygon, 5, 5, 2, clRed, image, fill);
    polygon->Vertices.push_back({50, 20});
    polygon->Vertices.push_back({5, 40});
    // Closed is set straight on the shape, without the clicks and double click an editor gesture
    // needs.
    polygon->Closed = closed;
    return polygon;
}

std::unique_ptr<Tnastroj> StoredFrame(TImage& image) {
    return WithEndAt40x30(std::make_unique<Tvyberobdl>(kindSelection, 10, 10, 6, clRed, image));
}

// One row of the table: how to build a shape, and the brush expected after its Draw. Building is
// deferred to the loop because creating a shape changes the canvas pen.
struct BrushAfterDraw {
    const char* name;
    std::function<std::unique_ptr<Tnastroj>(TImage&)> make;
    TBrushStyle style;
    TColor color;
};

class ShapeDrawTest : public EditorTest {
protected:
    // A pen and a brush no shape uses, put on after the shape's creation has
    // set the pen colour.
    void Arm() {
        Canvas().Pen.Color = sentinelPen;
        Canvas().Pen.Width = sentinelWidth;
        // SetColor also makes the brush solid: the pencil row runs right after the line row, which
        // leaves bsClear, and still expects bsSolid.
        Canvas().Brush.SetColor(clLime);
    }
};

TEST_F(ShapeDrawTest, PutsThePenBackAndLeavesTheBrushAsTheShapeSetIt) {
    // bsSolid with clLime means that Draw left the brush as Arm set it. The two unfilled cases
    // differ: a rectangle leaves a clear white brush, a closed polygon a solid one whose colour is
    // clNone.
    const BrushAfterDraw cases[] = {
        {"rectangle without fill", [](TImage& im) { return StoredBox<Tobdl>(im, clNone); }, bsClear,
         clWhite},
        {"rectangle filled black", [](TImage& im) { return StoredBox<Tobdl>(im, clBlack); },
         bsSolid, clBlack},
        {"ellipse filled red", [](TImage& im) { return StoredBox<Telipsa>(im, clRed); }, bsSolid,
         clRed},
        {"straight line", StoredLine, bsClear, clWhite},
        {"pencil stroke", StoredStroke, bsSolid, clLime},
        {"open polygon with a fill", [](TImage& im) { return StoredPolygon(im, clRed, false); },
         bsSolid, clRed},
        {"closed polygon without fill", [](TImage& im) { return StoredPolygon(im, clNone, true); },
         bsSolid, clNone},
        {"erased selection frame", StoredFrame, bsSolid, clLime},
    };
    for (const BrushAfterDraw& c : cases) {
        SCOPED_TRACE(c.name);
        // The shape must exist before Arm runs; its constructor would otherwise overwrite the
        // sentinel pen colour and the check after Draw would fail.
        const std::unique_ptr<Tnastroj> shape = c.make(image);
        Arm();
        DrawStoredShape(*shape);
        EXPECT_EQ(Canvas().Pen.Color, sentinelPen);
        EXPECT_EQ(Canvas().Pen.Width, sentinelWidth);
        EXPECT_EQ(Canvas().Brush.Style(), c.style);
        EXPECT_EQ(Canvas().Brush.Color(), c.color);
    }
}

TEST_F(ShapeDrawTest, DashedFrameUsesItsOwnPenAndPutsThePenBack) {
    Tvyberobdl frame(kindSelection, 10, 10, 6, clRed, image);
    Arm();
    frame.Draw(10, 10, 40, 30, false);
    // The frame was created with clRed, yet its corner is black: the dashed drawing ignores the
    // shape's own colour.
    EXPECT_EQ(Canvas().GetPixel(10, 10), clBlack);
    EXPECT_EQ(Canvas().Pen.Color, sentinelPen);
    EXPECT_EQ(Canvas().Pen.Width, sentinelWidth);
    EXPECT_EQ(Canvas().Brush.Color(), clLime);
}

TEST_F(ShapeDrawTest, DrawKeepsThePenColourThatCreationSet) {
    Canvas().Pen.Color = clLime;
    Tobdl box(kindRectangle, 100, 100, 1, clRed, image, clNone);
    EXPECT_EQ(Canvas().Pen.Color, clRed);
    // The constructor takes only the start corner; the end stays at 0 until someone stores it, as
    // WithEndAt40x30 does.
    EXPECT_EQ(box.X2, 0);
    EXPECT_EQ(box.Y2, 0);
    Trovna_ciara line(kindLine, 5, 5, 3, clGreen, image);
    EXPECT_EQ(Canvas().Pen.Color, clGreen);
    // The box is red but the pen is green since the line's creation, so this Draw has to hand back
    // the pen it found, not the box's colour. The width likewise stays 1 although the line is 3
    // wide.
    box.Draw(1, 1, 20, 20);
    line.Draw(1, 1, 20, 20);
    EXPECT_EQ(Canvas().Pen.Color, clGreen);
    EXPECT_EQ(Canvas().Pen.Width, 1);
}

TEST_F(ShapeDrawTest, RectangleDrawsAtTheGivenCornersNotItsOwn) {
    Tobdl box(kindRectangle, 100, 100, 1, clBlack, image, clRed);
    // The corners come in reverse order, and the larger coordinates are exclusive: (6, 4) to (1,
    // 1) paints columns 1 to 5 and rows 1 to 3, leaving column 6 and row 4 blank.
    box.Draw(6, 4, 1, 1);
    EXPECT_EQ(Picture(0, 0, 7, 5, {{clRed, 'r'}}), Rows({
                                                       ".......",
                                                       ".#####.",
                                                       ".#rrr#.",
                                                       ".#####.",
                                                       ".......",
                                                   }));
    // The corners passed to Draw are not stored in the shape.
    EXPECT_EQ(box.X1, 100);
    EXPECT_EQ(box.Y1, 100);
    EXPECT_EQ(box.X2, 0);
    EXPECT_EQ(box.Y2, 0);
}

TEST_F(ShapeDrawTest, PencilStrokeIsOnePixelWideWhateverItsWidth) {
    Tceruzka stroke(kindPencil, 1, 1, 5, clBlack, image);
    EXPECT_EQ(stroke.Points, (TPointList{{1, 1}}));
    stroke.Draw();
    EXPECT_EQ(Picture(0, 0, 7, 3), Rows({".......", ".#.....", "......."}))
        << "a single point is a dot";
    stroke.Points.push_back({5, 1});
    stroke.Points.push_back({5, 3});
    // This paints over the earlier dot without clearing it. The path runs along row 1 to column 5
    // and then down, but its last point (5, 3) stays blank, since a line's end pixel is not
    // painted; only the single-point stroke marks its own point.
    stroke.Draw();
    EXPECT_EQ(Picture(0, 0, 7, 4), Rows({
                                       ".......",
                                       ".#####.",
                                       ".....#.",
                                       ".......",
                                   }));
}

}  // namespace
