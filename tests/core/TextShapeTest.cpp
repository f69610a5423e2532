// Text shapes: the size of the text box, with its exact rounding, and the
// rendered text, which shows the same however much of the box is kept.
#include "EditorTest.h"

#include "core/TextSizing.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

TEST(TextBoxOffsetTest, RoundsTheExactQuotientHalvesToEven) {
    struct Case {
        std::int32_t width, height, fontHeight;
        std::int64_t across, down;
    };
    const Case cases[] = {
        {50, 13, -11, -76, -18},    // -75.625 and -17.875
        {50, 13, 11, 76, 18},       // a positive height mirrors it
        {284, 13, -10, -390, -16},  // w * h = -2840: -390.5 goes to -390
        {284, 13, -12, -469, -20},  // t * h = -156: -19.5 goes to -20
        {37, 37, -4, -20, -18},     // t * h = -148: -18.5 goes to -18
        {80, 8, 1, 11, 1},          // exact quotients
        {0, 13, -11, 0, -18},       // an empty text has no width
        {50, 13, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.fontHeight);
        const TextBoxOffset offset = TextBoxOffsetFor(c.width, c.height, c.fontHeight);
        EXPECT_EQ(offset.Across, c.across);
        EXPECT_EQ(offset.Down, c.down);
    }
}

TEST(TextBoxOffsetTest, HugeProductsNeitherOverflowNorLosePrecision) {
    const std::int64_t k = std::int64_t(1) << 55;
    EXPECT_EQ(RoundQuotientHalfEven(80 * k + 40, 11, 80), 11 * k + 6)
        << "11 k + 5.5 goes to the even neighbour";
    EXPECT_EQ(RoundQuotientHalfEven(-80 * k - 40, 11, 80), -11 * k - 6);
    EXPECT_EQ(RoundQuotientHalfEven(80 * k + 41, 11, 80), 11 * k + 6);
    const TextBoxOffset widest = TextBoxOffsetFor(INT32_MAX, INT32_MAX, INT32_MIN);
    EXPECT_LT(widest.Across, -(std::int64_t(1) << 59));
    EXPECT_LT(widest.Down, -(std::int64_t(1) << 58));
}

class TextShapeTest : public EditorTest {
protected:
    TextShapeTest() { editor.Tool = kindText; }

    // The press places the text; the move ends the gesture, so the far corner
    // stays as the text's creation set it.
    Ttext& Place(const std::string& text, TPoint at) {
        editor.Text = text;
        editor.Font = &font;
        editor.MouseDown(at.X, at.Y, ssLeft);
        editor.MouseMove(at.X, at.Y, ssLeft);
        editor.MouseUp(at.X, at.Y);
        return CurrentAs<Ttext>();
    }

    // The text as the plain rule draws it: the whole box rendered, then drawn
    // transparently at the press point of a white image of the same size.
    std::string Reference(const Ttext& text, int left, int top, int width, int height) {
        TImage reference(image.Width(), image.Height());
        TBitmap box(std::abs(text.X1 - text.X2), std::abs(text.Y1 - text.Y2));
        box.Canvas().Font = font;
        box.Canvas().TextOut(0, 0, text.Text);
        box.Transparent = true;
        reference.Canvas().Draw(text.X1, text.Y1, box);
        return PixelPicture(reference.Canvas(), left, top, width, height);
    }

    TFont font;
};

TEST_F(TextShapeTest, MeasuresOnTheImagesOwnFontAndScalesByTheChosenHeight) {
    font.Height = -24;
    const int w = Canvas().TextWidth("Mavelo");
    const int t = Canvas().TextHeight("Mavelo");
    const Ttext& text = Place("Mavelo", {100, 100});
    const TextBoxOffset offset = TextBoxOffsetFor(w, t, -24);
    EXPECT_EQ(text.X2, 100 + offset.Across);
    EXPECT_EQ(text.Y2, 100 + offset.Down);
    EXPECT_EQ(text.Bitmap->Width(), std::abs(offset.Across));
    EXPECT_EQ(text.Bitmap->Height(), std::abs(offset.Down));
    EXPECT_EQ(Picture(90, 90, 200, 60), Reference(text, 90, 90, 200, 60));
    EXPECT_NE(Picture(90, 90, 200, 60).find('#'), std::string::npos);
}

TEST_F(TextShapeTest, KeepsOnlyWhatCanShowAndShowsTheSame) {
    struct Case {
        const char* name;
        TPoint at;
        std::int32_t fontHeight;
    };
    const Case cases[] = {
        {"cut at the right and the bottom", {640, 300}, -30},
        {"cut at the left and the top", {-25, -12}, -30},
        {"a font far larger than the image", {600, 250}, -300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        font.Height = c.fontHeight;
        editor.Redraw(-1);
        const Ttext& text = Place("Mavelo", c.at);
        EXPECT_LE(text.Bitmap->Width(), image.Width());
        EXPECT_LE(text.Bitmap->Height(), image.Height());
        EXPECT_LT(text.Bitmap->Width(), std::abs(text.X1 - text.X2));
        EXPECT_EQ(Picture(0, 0, 680, 320), Reference(text, 0, 0, 680, 320));
    }
}

// A moved text shows what a text made at its new place shows, whether the
// move keeps its rendered pixels or brings more of its box into view.
TEST_F(TextShapeTest, AMovedTextShowsAsIfMadeThere) {
    struct Case {
        const char* name;
        TPoint from;
        TPoint to;
    };
    const Case cases[] = {
        {"within the picture", {100, 100}, {300, 200}},
        {"partly off to the left and the top", {100, 100}, {-40, -15}},
        {"back from off the picture", {-40, -15}, {200, 120}},
        {"from the bottom right corner inwards", {640, 300}, {400, 150}},
        {"off the picture altogether", {100, 100}, {900, 100}},
    };
    font.Height = -30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor.Redraw(-1);
        Ttext& moved = Place("Mavelo", c.from);
        MoveShapeBy(moved, c.to.X - c.from.X, c.to.Y - c.from.Y);
        editor.Redraw(-1);
        moved.Draw(moved.X1, moved.Y1);
        EXPECT_EQ(Picture(0, 0, 680, 320), Reference(moved, 0, 0, 680, 320));
        // What it paints there, as a text made there finds it.
        const TReach reach = TextReach(moved);
        editor.Redraw(-1);
        const TReach made = TextReach(Place("Mavelo", c.to));
        EXPECT_EQ((std::array{reach.Left, reach.Top, reach.Right, reach.Bottom}),
                  (std::array{made.Left, made.Top, made.Right, made.Bottom}));
    }
}

// Where a text's values and the pixels it keeps first differ from another
// text's; empty when they are the same.
std::string FirstDifference(const Ttext& text, const Ttext& other) {
    const TReach& ink = text.InkFromCorner();
    const TReach& otherInk = other.InkFromCorner();
    const std::array values{std::int64_t(text.X1),
                            std::int64_t(text.Y1),
                            std::int64_t(text.X2),
                            std::int64_t(text.Y2),
                            text.BoxWidth(),
                            text.BoxHeight(),
                            text.BitmapLeft,
                            text.BitmapTop,
                            ink.Left,
                            ink.Top,
                            ink.Right,
                            ink.Bottom,
                            std::int64_t(text.Bitmap->Width()),
                            std::int64_t(text.Bitmap->Height())};
    const std::array others{std::int64_t(other.X1),
                            std::int64_t(other.Y1),
                            std::int64_t(other.X2),
                            std::int64_t(other.Y2),
                            other.BoxWidth(),
                            other.BoxHeight(),
                            other.BitmapLeft,
                            other.BitmapTop,
                            otherInk.Left,
                            otherInk.Top,
                            otherInk.Right,
                            otherInk.Bottom,
                            std::int64_t(other.Bitmap->Width()),
                            std::int64_t(other.Bitmap->Height())};
    static constexpr const char* names[] = {
        "X1",         "Y1",         "X2",           "Y2",           "box width",
        "box height", "BitmapLeft", "BitmapTop",    "ink left",     "ink top",
        "ink right",  "ink bottom", "bitmap width", "bitmap height"};
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] != others[i])
            return std::string(names[i]) + " " + std::to_string(values[i]) + " against " +
                   std::to_string(others[i]);
    }
    for (int y = 0; y < text.Bitmap->Height(); ++y) {
        for (int x = 0; x < text.Bitmap->Width(); ++x) {
            if (text.Bitmap->ScanLine(y)[x] != other.Bitmap->ScanLine(y)[x])
                return "pixel " + std::to_string(x) + ", " + std::to_string(y);
        }
    }
    return {};
}

// A text moved step after step, across the picture, partly off each edge,
// out of it and back, far off and back, recoloured on the way, holds after
// every step what a text made at its new place holds: the same values and the
// same pixels, however it came by them.
TEST_F(TextShapeTest, AMovedTextHoldsWhatATextMadeThereHolds) {
    struct Step {
        TPoint to;
        bool recolour = false;
        std::int32_t resizeTo = 0;  // a font height the text takes first
    };
    struct Case {
        const char* name;
        std::string text;
        std::int32_t fontHeight;
        TPoint from;
        std::vector<Step> steps;
    };
    std::string wide;
    while (wide.size() < 300) wide += "Mavelo kreslí. ";
    const Case cases[] = {
        {"a text wider than the picture",
         wide,
         -16,
         {20, 150},
         {{{23, 152}},
          {{-300, 150}},
          {{-700, 150}},
          {{-1500, 40}},
          {{-1200, -10}},
          {{-1210, -5}, true},
          {{-1200, -5}},
          {{-1190, 0}, false, -12},
          {{-1500, 10}},
          {{400, 300}},
          {{900, 100}},
          {{-2200, 100}},
          {{100, 100}},
          {{-5000000, 100}},
          {{10, -2000}},
          {{50, 60}}}},
        {"a text taller and wider than the picture",
         "Mavelo",
         -300,
         {600, 250},
         {{{-200, -100}}, {{100, 50}}, {{-700, -300}}, {{-690, -290}}, {{300, 200}}}},
    };
    for (const Case& c : cases) {
        font.Height = c.fontHeight;
        font.Color = clBlue;
        Ttext moved(kindText, c.from.X, c.from.Y, c.text, &font, image);
        ASSERT_GT(moved.BoxWidth(), image.Width()) << c.name;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(testing::Message() << c.name << ", moved to " << step.to.X << ", "
                                            << step.to.Y << (step.recolour ? ", recoloured" : "")
                                            << (step.resizeTo != 0 ? ", resized" : ""));
            if (step.recolour) moved.SetColor(clRed);
            if (step.resizeTo != 0) moved.SetFontHeight(step.resizeTo);
            MoveShapeBy(moved, step.to.X - moved.X1, step.to.Y - moved.Y1);
            TImage scratch(image.Width(), image.Height());
            const Ttext made(kindText, step.to.X, step.to.Y, c.text, moved.Font, scratch);
            EXPECT_EQ(FirstDifference(moved, made), "");
        }
    }
}

TEST_F(TextShapeTest, HugeFontAndLongTextAllocateNoMoreThanTheImage) {
    font.Height = -100000;
    const std::string longText(5000, 'W');
    const Ttext& text = Place(longText, {10, 10});
    const TextBoxOffset offset =
        TextBoxOffsetFor(Canvas().TextWidth(longText), Canvas().TextHeight(longText), -100000);
    EXPECT_EQ(text.X2, SaturateToInt32(10 + offset.Across));
    EXPECT_EQ(text.Y2, SaturateToInt32(10 + offset.Down));
    // The box always hangs right and down from the press point.
    EXPECT_EQ(text.Bitmap->Width(), image.Width() - 10);
    EXPECT_EQ(text.Bitmap->Height(), image.Height() - 10);
    font.Height = 100000;
    const Ttext& below = Place(longText, {-5, 300});
    EXPECT_EQ(below.Bitmap->Width(), image.Width());
    EXPECT_EQ(below.Bitmap->Height(), image.Height() - 300);
}

TEST_F(TextShapeTest, EmptyTextOrZeroHeightDrawsNothing) {
    const Ttext& empty = Place("", {100, 100});
    EXPECT_EQ(empty.Bitmap->Width(), 0);
    font.Height = 0;
    const Ttext& flat = Place("Mavelo", {100, 100});
    EXPECT_EQ(flat.Bitmap->Width(), 0);
    EXPECT_EQ(Picture(90, 90, 100, 40).find_first_not_of(".\n"), std::string::npos);
}

TEST_F(TextShapeTest, WhiteTextIsInvisible) {
    font.Color = clWhite;
    Canvas().Pen.Color = clRed;
    Place("Mavelo", {100, 100});
    EXPECT_EQ(Picture(90, 90, 100, 40).find_first_not_of(".\n"), std::string::npos);
}

TEST_F(TextShapeTest, CreationLeavesPenColourAndBrushStyle) {
    editor.Tool = kindRectangle;
    editor.SetFillColor(clRed);
    editor.SetPenColor(clGreen);
    Drag({1, 1}, {}, {5, 5});
    editor.Tool = kindText;
    Place("Mavelo", {100, 100});
    EXPECT_EQ(Canvas().Pen.Color, clGreen);
    EXPECT_EQ(Canvas().Brush.Style(), bsSolid);
}

TEST_F(TextShapeTest, LaterFontChangesDoNotChangeThePlacedText) {
    Place("Mavelo", {100, 100});
    const std::string placed = Picture(90, 90, 120, 40);
    font.Height = -40;
    font.Color = clRed;
    editor.Redraw(editor.Current);
    EXPECT_EQ(Picture(90, 90, 120, 40), placed);
}

}  // namespace
