// The object tool's choice: which object a click chooses, by the pixels it
// paints, or the nearest within the slack, and a text by what it paints.
#include "ObjectToolCoreTest.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

TEST_F(ObjectToolCoreTest, AClickChoosesTheTopmostObjectShownThere) {
    DrawThreeBoxes();
    struct Case {
        TPoint At;
        std::int32_t Chosen;
    } cases[] = {
        {{12, 12}, 0},   // red alone
        {{25, 25}, 1},   // red and green: green is above
        {{35, 35}, 2},   // all three: blue is on top
        {{45, 45}, 2},   // blue alone
        {{5, 5}, -1},    // bare picture
        {{55, 55}, -1},  // just past blue's last column and row
    };
    for (const Case& c : cases) {
        Click(c.At);
        EXPECT_EQ(editor.ChosenObject(), c.Chosen) << c.At.X << "," << c.At.Y;
    }
}

TEST_F(ObjectToolCoreTest, AnOutlineCountsByItsPixelsNotItsInside) {
    editor.SetFillColor(clNone);
    ChooseTool(kindEllipse);
    Drag({100, 100}, {}, {141, 141});
    ChooseTool(toolObject);
    EXPECT_EQ(editor.ObjectAt(100, 120, 0), 0);   // the outline's leftmost column
    EXPECT_EQ(editor.ObjectAt(120, 120, 0), -1);  // its empty inside
    EXPECT_EQ(editor.ObjectAt(101, 101, 0), -1);  // the box's corner, outside the ring
}

TEST_F(ObjectToolCoreTest, ATextCountsByWhatItPaintsAndAFrameIsNoObject) {
    PlaceText("I I", -16, {200, 100});
    const auto* text = ShapeAs<Ttext>(editor.Shapes.back().get());
    ASSERT_NE(text, nullptr);
    ChooseTool(kindSelection);
    Drag({150, 50}, {{400, 300}}, {400, 300});
    ChooseTool(toolObject);
    // Between the letters, where no ink is, still the text.
    const TReach ink = TextReach(*text);
    const auto middle = [](std::int64_t from, std::int64_t to) {
        return std::int32_t(from + to) / 2;
    };
    EXPECT_EQ(editor.ObjectAt(middle(ink.Left, ink.Right), std::int32_t(ink.Top) + 1, 0), 0);
    // Past the last letter, in the part of its box that it leaves white.
    const TPoint past{std::int32_t(ink.Right), middle(ink.Top, ink.Bottom)};
    ASSERT_TRUE(TextBox(*text).Contains(past.X, past.Y));
    EXPECT_EQ(editor.ObjectAt(past.X, past.Y, 0), -1);
    EXPECT_EQ(editor.ObjectAt(std::int32_t(ink.Left), std::int32_t(ink.Top) - 1, 0), -1);
    EXPECT_EQ(editor.ObjectAt(150, 50, 0), -1);  // the frame's corner
}

// A press near a thin shape chooses it: within the slack of 3 pixels of one
// of its pixels, counted straight between the pixels' centres, not beyond.
TEST_F(ObjectToolCoreTest, APressNearAThinShapeChoosesIt) {
    editor.SetFillColor(clNone);
    ChooseTool(kindLine);
    Drag({20, 20}, {}, {100, 20});  // row 20, columns 20 to 99
    ChooseTool(kindPencil);
    Drag({20, 60}, {{60, 60}}, {100, 60});
    ChooseTool(kindRectangle);
    Drag({20, 100}, {}, {101, 141});  // a ring from (20, 100) to (100, 140)
    ChooseTool(toolObject);
    editor.SetPickSlack(3);
    struct Case {
        TPoint At;
        std::int32_t Chosen;
    } const cases[] = {
        {{60, 20}, 0},    // on the line
        {{60, 23}, 0},    // 3 below it
        {{60, 17}, 0},    // 3 above it
        {{60, 24}, -1},   // 4 below it
        {{101, 22}, 0},   // 2 across and 2 down from its last pixel: 2.8 away
        {{102, 22}, -1},  // 3 across and 2 down: 3.6 away
        {{60, 57}, 1},    // 3 above the stroke
        {{105, 60}, -1},  // beyond the stroke's end
        {{60, 103}, 2},   // inside the ring, 3 below its top
        {{17, 120}, 2},   // 3 left of its left side
        {{60, 120}, -1},  // its empty middle
    };
    for (const Case& c : cases) {
        Click(c.At);
        EXPECT_EQ(editor.ChosenObject(), c.Chosen) << c.At.X << "," << c.At.Y;
    }
}

// The object under the pointer wins over a near one above it; among near
// ones the nearest wins wherever it lies in the list, and of two equally
// near, the upper one.
TEST_F(ObjectToolCoreTest, UnderThePointerWinsThenTheNearestThenTheUpper) {
    ChooseTool(kindRectangle);
    Drag({20, 20}, {}, {60, 60});  // a black filled box, at the bottom
    ChooseTool(kindLine);
    Drag({10, 62}, {}, {100, 62});  // 2 below the box's last row
    Drag({10, 90}, {}, {100, 90});
    Drag({10, 94}, {}, {100, 94});  // the top of the list
    ChooseTool(toolObject);
    editor.SetPickSlack(3);
    struct Case {
        TPoint At;
        std::int32_t Chosen;
    } const cases[] = {
        {{40, 59}, 0},  // on the box, the line above it 3 away
        {{40, 61}, 1},  // between the two, nearer the line
        {{70, 60}, 1},  // off the box, 2 above the line
        {{40, 91}, 2},  // 1 below row 90, 3 above the top line on row 94
        {{40, 93}, 3},  // 3 below row 90, 1 above row 94
        {{40, 92}, 3},  // 2 from each: the upper one
    };
    for (const Case& c : cases) {
        Click(c.At);
        EXPECT_EQ(editor.ChosenObject(), c.Chosen) << c.At.X << "," << c.At.Y;
    }
}

// The box of the pixels a text paints, drawn alone on white: empty when
// it paints none.
TReach PaintedAlone(Ttext& text) {
    TImage alone(text.Image->Width(), text.Image->Height());
    alone.Canvas().Brush.SetColor(clWhite);
    alone.Canvas().FillRect({0, 0, alone.Width(), alone.Height()});
    TImage* own = text.Image;
    text.Image = &alone;
    DrawStoredShape(text);
    text.Image = own;
    TReach box{alone.Width(), alone.Height(), 0, 0};
    for (std::int32_t y = 0; y < alone.Height(); ++y) {
        for (std::int32_t x = 0; x < alone.Width(); ++x) {
            if (alone.Canvas().GetPixel(x, y) == clWhite) continue;
            box = {std::min<std::int64_t>(box.Left, x), std::min<std::int64_t>(box.Top, y),
                   std::max<std::int64_t>(box.Right, x + 1),
                   std::max<std::int64_t>(box.Bottom, y + 1)};
        }
    }
    return box.Empty() ? TReach{} : box;
}

// A text's reach is what it paints, far narrower than the box its
// characters are given: so is the box that the window marks. Placed,
// partly off the picture, moved back onto it, and recoloured white, when
// it paints nothing and is known by its whole box.
TEST_F(ObjectToolCoreTest, ATextsReachIsTheBoxOfWhatItPaints) {
    PlaceText("Legenda", -24, {-30, 300});
    ChooseTool(toolObject);
    editor.ChooseObject(0);
    auto& text = *ShapeAs<Ttext>(editor.Shapes[0].get());
    const std::function<void()> steps[] = {
        [] {},
        [this] { editor.MoveChosenObject(100, -150); },
        [this] { editor.SetChosenPenColor(clWhite); },
    };
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        steps[step]();
        const TReach painted = PaintedAlone(text);
        const TReach reach = TextReach(text);
        const TReach expected = painted.Empty() ? TextBox(text) : painted;
        EXPECT_EQ((std::array{reach.Left, reach.Top, reach.Right, reach.Bottom}),
                  (std::array{expected.Left, expected.Top, expected.Right, expected.Bottom}));
        EXPECT_EQ(painted.Empty(), step == 2);
        if (step == 1) {
            EXPECT_LT(reach.Right - reach.Left, text.BoxWidth() * 9 / 10);
        }
        const TReach marked = editor.ChosenBox();
        const TReach onPicture{
            std::max<std::int64_t>(reach.Left, 0), std::max<std::int64_t>(reach.Top, 0),
            std::min<std::int64_t>(reach.Right, 680), std::min<std::int64_t>(reach.Bottom, 320)};
        EXPECT_EQ((std::array{marked.Left, marked.Top, marked.Right, marked.Bottom}),
                  (std::array{onPicture.Left, onPicture.Top, onPicture.Right, onPicture.Bottom}));
    }
}

// The rule checked against painting: at every tested pixel the chosen object
// is the last one whose painting alone, on white and on black, sets the pixel
// (a text: whose reach, the box of what it paints, holds it); failing one, the one whose painting
// alone sets a pixel of the image nearest to it within the slack, the last of those equally near.
TEST(ObjectPickingTest, TheChosenObjectIsTheLastUnderThePixelElseTheNearestWithinTheSlack) {
    constexpr int width = 120;
    constexpr int height = 80;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        TTestEditor drawing(width, height);
        Tmavelo& editor = drawing.editor;
        TFont font;
        font.Height = -12;
        editor.Font = &font;
        editor.Text = "Ab c";
        std::mt19937 random(seed);
        const auto pick = [&random](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        const TTool tools[] = {kindRectangle, kindEllipse, kindPencil,   kindLine,
                               kindPolygon,   kindText,    kindSelection};
        for (int shape = 0; shape < 14; ++shape) {
            editor.SelectTool(tools[pick(0, 6)]);
            editor.SetPenWidth(pick(1, 9));
            editor.SetPenColor(pick(0, 3) == 0 ? clWhite : RGB(std::uint8_t(pick(0, 255)), 0, 0));
            editor.SetFillColor(pick(0, 1) == 0 ? clNone : clWhite);
            const TPoint from{pick(-20, 130), pick(-20, 90)};
            editor.MouseDown(from.X, from.Y, ssLeft);
            for (int move = 0; move < 4; ++move)
                editor.MouseMove(pick(-20, 130), pick(-20, 90), ssLeft);
            editor.MouseUp(pick(-20, 130), pick(-20, 90));
            if (editor.Tool == kindPolygon) Image1DblClick(editor, drawing.state);
        }
        editor.SelectTool(toolObject);
        // The pixels each shape's painting alone sets; none for a frame.
        std::vector<std::vector<bool>> sets;
        for (const auto& shape : editor.Shapes) {
            std::vector<std::unique_ptr<TImage>> alone;
            for (const TColor ground : {clWhite, clBlack}) {
                alone.push_back(std::make_unique<TImage>(width, height));
                TCanvas& canvas = alone.back()->Canvas();
                canvas.Brush.SetColor(ground);
                canvas.FillRect({0, 0, width, height});
                canvas.Brush.SetStyle(bsClear);
                TImage* own = shape->Image;
                shape->Image = alone.back().get();
                DrawStoredShape(*shape);
                shape->Image = own;
            }
            const auto* text = ShapeAs<Ttext>(shape.get());
            std::vector<bool>& pixels = sets.emplace_back(std::size_t(width * height));
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    if (shape->Kind == kindSelection) continue;
                    pixels[std::size_t(y * width + x)] =
                        text != nullptr ? TextReach(*text).Contains(x, y)
                                        : alone[0]->Canvas().GetPixel(x, y) != clWhite ||
                                              alone[1]->Canvas().GetPixel(x, y) != clBlack;
                }
            }
        }
        // The squared distance to the nearest pixel shape i sets within the
        // slack, -1 for none.
        const auto nearestSet = [&](std::size_t i, int x, int y, int slack) {
            int nearest = -1;
            for (int dy = -slack; dy <= slack; ++dy) {
                for (int dx = -slack; dx <= slack; ++dx) {
                    const int distance = dx * dx + dy * dy;
                    if (distance > slack * slack || x + dx < 0 || y + dy < 0 || x + dx >= width ||
                        y + dy >= height)
                        continue;
                    if (!sets[i][std::size_t((y + dy) * width + x + dx)]) continue;
                    if (nearest < 0 || distance < nearest) nearest = distance;
                }
            }
            return nearest;
        };
        for (const int slack : {0, 1, 2, 3}) {
            for (int y = 0; y < height; y += 3) {
                for (int x = 0; x < width; x += 2) {
                    std::int32_t under = -1;
                    std::int32_t near = -1;
                    int nearDistance = -1;
                    for (std::size_t i = 0; i < editor.Shapes.size(); ++i) {
                        const int distance = nearestSet(i, x, y, slack);
                        if (distance == 0) under = std::int32_t(i);
                        if (distance > 0 && (near < 0 || distance <= nearDistance)) {
                            near = std::int32_t(i);
                            nearDistance = distance;
                        }
                    }
                    ASSERT_EQ(editor.ObjectAt(x, y, slack), under >= 0 ? under : near)
                        << "seed " << seed << " at " << x << "," << y << ", slack " << slack;
                }
            }
        }
    }
}

}  // namespace
