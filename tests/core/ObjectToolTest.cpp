// The object tool: which object a click chooses, and the changes to the
// chosen object, each one step that undo takes back and redo makes again.
#include "EditorTest.h"

#include <array>
#include <functional>
#include <random>
#include <vector>

namespace {

class ObjectToolTest : public EditorTest {
protected:
    ObjectToolTest() {
        editor.SetPenWidth(1);
        editor.SetFillColor(clBlack);
    }

    // Three overlapping filled boxes, bottom to top: red, green, blue.
    void DrawThreeBoxes() {
        ChooseTool(kindRectangle);
        for (const auto& [color, at] :
             {std::pair{clRed, TPoint{10, 10}}, std::pair{clGreen, TPoint{20, 20}},
              std::pair{clBlue, TPoint{30, 30}}}) {
            editor.SetPenColor(color);
            editor.SetFillColor(color);
            Drag(at, {}, {at.X + 20, at.Y + 20});
        }
        ChooseTool(toolObject);
    }

    std::vector<TColor> Order() {
        std::vector<TColor> colors;
        for (const auto& shape : editor.Shapes) colors.push_back(shape->PenColor);
        return colors;
    }

    TPoint CornerOf(std::size_t index) {
        const Tnastroj& shape = *editor.Shapes.at(index);
        return {shape.X1, shape.Y1};
    }

    void UndoAll() {
        for (int i = 0; i < 20; ++i) Sp1Click(editor);
    }
};

TEST_F(ObjectToolTest, AClickChoosesTheTopmostObjectShownThere) {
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

TEST_F(ObjectToolTest, AnOutlineCountsByItsPixelsNotItsInside) {
    editor.SetFillColor(clNone);
    ChooseTool(kindEllipse);
    Drag({100, 100}, {}, {141, 141});
    ChooseTool(toolObject);
    EXPECT_EQ(editor.ObjectAt(100, 120, 0), 0);   // the outline's leftmost column
    EXPECT_EQ(editor.ObjectAt(120, 120, 0), -1);  // its empty inside
    EXPECT_EQ(editor.ObjectAt(101, 101, 0), -1);  // the box's corner, outside the ring
}

TEST_F(ObjectToolTest, ATextCountsByWhatItPaintsAndAFrameIsNoObject) {
    TFont font;
    font.Height = -16;
    editor.Text = "I I";
    editor.Font = &font;
    ChooseTool(kindText);
    Click({200, 100});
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
TEST_F(ObjectToolTest, APressNearAThinShapeChoosesIt) {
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
TEST_F(ObjectToolTest, UnderThePointerWinsThenTheNearestThenTheUpper) {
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
TEST_F(ObjectToolTest, ATextsReachIsTheBoxOfWhatItPaints) {
    TFont font;
    font.Height = -24;
    editor.Text = "Legenda";
    editor.Font = &font;
    ChooseTool(kindText);
    Click({-30, 300});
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
        TImage image(width, height);
        TSharedState state;
        TMemoryClipboard clipboard;
        Tmavelo editor(image, state, clipboard);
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
            if (editor.Tool == kindPolygon) Image1DblClick(editor, state);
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

TEST_F(ObjectToolTest, DraggingMovesTheObjectAndUndoPutsItBackAndChoosesIt) {
    DrawThreeBoxes();
    Drag({25, 25}, {{60, 25}, {125, 65}}, {125, 65});
    EXPECT_EQ(CornerOf(1), (TPoint{120, 60}));
    EXPECT_EQ(Canvas().GetPixel(125, 65), clGreen);
    EXPECT_EQ(Canvas().GetPixel(25, 25), clRed);
    Click({5, 5});
    ASSERT_EQ(editor.ChosenObject(), -1);
    Sp1Click(editor);
    EXPECT_EQ(CornerOf(1), (TPoint{20, 20}));
    EXPECT_EQ(editor.ChosenObject(), 1);
    EXPECT_EQ(Canvas().GetPixel(25, 25), clGreen);
    Opakova1Click(editor);
    EXPECT_EQ(CornerOf(1), (TPoint{120, 60}));
}

TEST_F(ObjectToolTest, AClickThatWobblesWithinTheDragDistanceMovesNothing) {
    DrawThreeBoxes();
    editor.SetPolygonClickDistance(3);
    const std::uint64_t mark = editor.EditMark();
    Drag({45, 45}, {{46, 45}, {46, 46}}, {46, 46});
    EXPECT_EQ(CornerOf(2), (TPoint{30, 30}));
    EXPECT_EQ(editor.EditMark(), mark);
    Drag({45, 45}, {{46, 45}, {52, 45}}, {52, 45});
    EXPECT_EQ(CornerOf(2), (TPoint{37, 30}));
}

TEST_F(ObjectToolTest, EscapeTakesBackTheDragThenChoosesNothing) {
    DrawThreeBoxes();
    editor.MouseDown(45, 45, ssLeft);
    editor.MouseMove(90, 90, ssLeft);
    editor.EscapeKey();
    editor.MouseMove(100, 100, ssLeft);
    editor.MouseUp(100, 100);
    EXPECT_EQ(CornerOf(2), (TPoint{30, 30}));
    EXPECT_EQ(editor.ChosenObject(), 2);
    EXPECT_EQ(editor.EditMark(), 0u);
    editor.EscapeKey();
    EXPECT_EQ(editor.ChosenObject(), -1);
}

TEST_F(ObjectToolTest, UndoInTheMiddleOfADragTakesBackTheMoveSoFar) {
    DrawThreeBoxes();
    editor.MouseDown(45, 45, ssLeft);
    editor.MouseMove(60, 45, ssLeft);
    Sp1Click(editor);
    editor.MouseMove(90, 90, ssLeft);
    editor.MouseUp(90, 90);
    EXPECT_EQ(CornerOf(2), (TPoint{30, 30}));
    EXPECT_EQ(editor.Shapes.size(), 3u);
    Opakova1Click(editor);
    EXPECT_EQ(CornerOf(2), (TPoint{45, 30}));
}

// Each change is one step; undoing them all, in reverse, gives the drawing
// back as it was, and redoing them all gives the changed one.
TEST_F(ObjectToolTest, EveryChangeIsOneStepOfTheHistory) {
    struct Case {
        const char* Name;
        void (*Change)(Tmavelo&);
        std::vector<TColor> Order;  // after the change, bottom first
    } cases[] = {
        {"raise", [](Tmavelo& e) { e.RestackChosenObject(+1); }, {clGreen, clRed, clBlue}},
        {"lower at the bottom",
         [](Tmavelo& e) { e.RestackChosenObject(-1); },
         {clRed, clGreen, clBlue}},
        {"to the top", [](Tmavelo& e) { e.ChosenObjectToTop(); }, {clGreen, clBlue, clRed}},
        {"to the bottom", [](Tmavelo& e) { e.ChosenObjectToBottom(); }, {clRed, clGreen, clBlue}},
        {"delete", [](Tmavelo& e) { e.DeleteChosenObject(); }, {clGreen, clBlue}},
        {"recolour",
         [](Tmavelo& e) { e.SetChosenPenColor(clYellow); },
         {clYellow, clGreen, clBlue}},
        {"move", [](Tmavelo& e) { e.MoveChosenObject(0, -1); }, {clRed, clGreen, clBlue}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        editor.ReplaceDrawing({});
        DrawThreeBoxes();
        Click({12, 12});
        ASSERT_EQ(editor.ChosenObject(), 0);
        const std::string before = Picture(0, 0, 60, 60);
        const std::uint64_t mark = editor.EditMark();
        c.Change(editor);
        EXPECT_EQ(Order(), c.Order);
        const bool changed =
            Order() != std::vector<TColor>{clRed, clGreen, clBlue} || std::string(c.Name) == "move";
        EXPECT_EQ(editor.EditMark() != mark, changed);
        if (!changed) continue;
        const std::string after = Picture(0, 0, 60, 60);
        Sp1Click(editor);
        EXPECT_EQ(Order(), (std::vector<TColor>{clRed, clGreen, clBlue}));
        EXPECT_EQ(Picture(0, 0, 60, 60), before);
        EXPECT_EQ(editor.Shapes.size(), 3u) << "an undo took an edit and nothing more";
        EXPECT_EQ(editor.ChosenObject(), 0);
        Opakova1Click(editor);
        EXPECT_EQ(Order(), c.Order);
        EXPECT_EQ(Picture(0, 0, 60, 60), after);
    }
}

// Adding shapes and changing objects take turns in the order they came.
TEST_F(ObjectToolTest, UndoAndRedoWalkAddedShapesAndChangesInTheirOrder) {
    DrawThreeBoxes();
    Click({12, 12});
    editor.DeleteChosenObject();  // red goes
    ChooseTool(kindLine);
    editor.SetPenColor(clPurple);
    Drag({0, 70}, {}, {60, 70});  // a line comes
    ChooseTool(toolObject);
    Click({45, 45});
    editor.ChosenObjectToBottom();  // blue to the bottom
    EXPECT_EQ(Order(), (std::vector<TColor>{clBlue, clGreen, clPurple}));
    const std::vector<std::vector<TColor>> undone = {{clGreen, clBlue, clPurple},
                                                     {clGreen, clBlue},
                                                     {clRed, clGreen, clBlue},
                                                     {clRed, clGreen},
                                                     {clRed},
                                                     {},
                                                     {}};
    for (const auto& order : undone) {
        Sp1Click(editor);
        EXPECT_EQ(Order(), order);
    }
    for (auto order = undone.rbegin() + 2; order != undone.rend(); ++order) {
        Opakova1Click(editor);
        EXPECT_EQ(Order(), *order);
    }
    Opakova1Click(editor);
    EXPECT_EQ(Order(), (std::vector<TColor>{clBlue, clGreen, clPurple}));
}

TEST_F(ObjectToolTest, AChangeAfterAnUndoDropsWhatCouldBeRedone) {
    DrawThreeBoxes();
    Sp1Click(editor);  // blue taken back
    Click({25, 25});
    editor.MoveChosenObject(1, 0);
    EXPECT_TRUE(editor.RedoList.empty());
    Opakova1Click(editor);
    EXPECT_EQ(Order(), (std::vector<TColor>{clRed, clGreen}));
    Sp1Click(editor);  // the move
    ChooseTool(kindRectangle);
    Drag({200, 200}, {}, {210, 210});
    Opakova1Click(editor);
    EXPECT_EQ(CornerOf(1), (TPoint{20, 20})) << "a new shape drops the undone move";
}

TEST_F(ObjectToolTest, OpenedObjectsCanBeChangedAndTheChangeUndoneButNotTheirOpening) {
    TShapeList shapes;
    auto box = std::make_unique<Tobdl>(kindRectangle, 10, 10, 1, clRed, image, clRed);
    box->X2 = 30;
    box->Y2 = 30;
    shapes.push_back(std::move(box));
    editor.ReplaceDrawing(std::move(shapes));
    ChooseTool(toolObject);
    Click({20, 20});
    editor.DeleteChosenObject();
    EXPECT_TRUE(editor.Shapes.empty());
    Sp1Click(editor);
    ASSERT_EQ(editor.Shapes.size(), 1u);
    Sp1Click(editor);
    EXPECT_EQ(editor.Shapes.size(), 1u);
    EXPECT_EQ(Canvas().GetPixel(20, 20), clRed);
}

TEST_F(ObjectToolTest, RecolouringChangesWhatTheKindHasAndNothingElse) {
    editor.SetFillColor(clNone);
    ChooseTool(kindLine);
    Drag({10, 10}, {}, {50, 10});
    ChooseTool(kindRectangle);
    Drag({10, 20}, {}, {50, 40});
    ChooseTool(toolObject);
    Click({10, 10});
    editor.SetChosenFillColor(clRed);  // a line has no fill
    EXPECT_EQ(editor.EditMark(), 0u);
    editor.SetChosenPenWidth(5);
    EXPECT_EQ(editor.Shapes[0]->PenWidth, 5);
    Click({10, 30});
    editor.SetChosenFillColor(clLime);
    EXPECT_EQ(Canvas().GetPixel(30, 30), clLime);
    editor.SetChosenFillColor(clNone);
    EXPECT_EQ(Canvas().GetPixel(30, 30), clWhite);
    EXPECT_EQ(editor.PenColor, clBlack) << "the next shape's settings stay";
    EXPECT_EQ(editor.FillColor, clNone);
}

TEST_F(ObjectToolTest, ARecolouredTextIsRenderedInItsNewColour) {
    TFont font;
    font.Height = -20;
    editor.Text = "W";
    editor.Font = &font;
    ChooseTool(kindText);
    Click({100, 100});
    ChooseTool(toolObject);
    editor.ChooseObject(0);
    editor.SetChosenPenColor(clRed);
    const TReach box = TextBox(*ShapeAs<Ttext>(editor.Shapes[0].get()));
    int red = 0;
    int black = 0;
    for (std::int64_t y = box.Top; y < box.Bottom; ++y) {
        for (std::int64_t x = box.Left; x < box.Right; ++x) {
            const TColor pixel = Canvas().GetPixel(std::int32_t(x), std::int32_t(y));
            red += pixel == clRed;
            black += pixel == clBlack;
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_EQ(black, 0);
    EXPECT_EQ(font.Color, clBlack) << "the dialog's font stays";
}

TEST_F(ObjectToolTest, AMovedTextShowsThePartThatWasOffThePictureBefore) {
    TFont font;
    font.Height = -20;
    editor.Text = "WWW";
    editor.Font = &font;
    ChooseTool(kindText);
    Click({-40, 100});
    ChooseTool(toolObject);
    editor.ChooseObject(0);
    const std::string atLeft = Picture(0, 100, 30, 20);
    editor.MoveChosenObject(100, 0);
    EXPECT_EQ(Picture(100, 100, 30, 20), atLeft) << "the kept part is drawn where it moved";
    int inked = 0;
    for (std::int32_t x = 60; x < 100; ++x) {
        for (std::int32_t y = 100; y < 125; ++y) inked += Canvas().GetPixel(x, y) != clWhite;
    }
    EXPECT_GT(inked, 0) << "the part that was off the picture";
}

TEST_F(ObjectToolTest, AMoveStopsWhereACoordinateWouldLeave32Bits) {
    ChooseTool(kindLine);
    Drag({10, 10}, {}, {std::numeric_limits<std::int32_t>::max() - 5, 10});
    ChooseTool(toolObject);
    editor.ChooseObject(0);
    editor.MoveChosenObject(100, 0);
    EXPECT_EQ(editor.Shapes[0]->X2, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(editor.Shapes[0]->X1, 15);
    Sp1Click(editor);
    EXPECT_EQ(editor.Shapes[0]->X1, 10);
}

// The pointer may go anywhere while the button is held; the move the history
// keeps must be one that an undo can take back.
TEST_F(ObjectToolTest, ADragFarOffThePictureIsUndoneWhole) {
    DrawThreeBoxes();
    editor.MouseDown(45, 45, ssLeft);
    editor.MouseMove(45, 30, ssLeft);
    editor.MouseMove(std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::int32_t>::min(), ssLeft);
    editor.MouseUp(std::numeric_limits<std::int32_t>::min(), 0);
    EXPECT_LT(CornerOf(2).X, -2'000'000'000);
    Sp1Click(editor);
    EXPECT_EQ(CornerOf(2), (TPoint{30, 30}));
    EXPECT_EQ(Canvas().GetPixel(45, 45), clBlue);
}

TEST_F(ObjectToolTest, TheChosenBoxIsWhereThePaintingIs) {
    editor.SetPenWidth(5);
    ChooseTool(kindRectangle);
    Drag({100, 100}, {}, {120, 110});
    ChooseTool(toolObject);
    EXPECT_TRUE(editor.ChosenBox().Empty());
    Click({100, 100});
    const TReach box = editor.ChosenBox();
    // A 5-pixel pen centred on the outline's columns 100 and 119.
    EXPECT_EQ(box.Left, 98);
    EXPECT_EQ(box.Top, 98);
    EXPECT_EQ(box.Right, 122);
    EXPECT_EQ(box.Bottom, 112);
    ChooseTool(kindPencil);
    EXPECT_EQ(editor.ChosenObject(), -1) << "only the object tool has a chosen object";
    EXPECT_TRUE(editor.ChosenBox().Empty());
}

TEST_F(ObjectToolTest, ALeftoverFrameGoesBeforeAnObjectChanges) {
    DrawThreeBoxes();
    editor.ChooseObject(2);
    ChooseTool(kindSelection);
    Drag({100, 100}, {}, {150, 150});
    ChooseTool(toolObject);
    editor.ChooseObject(1);
    editor.ChosenObjectToTop();
    EXPECT_EQ(Order(), (std::vector<TColor>{clRed, clBlue, clGreen}));
    UndoAll();
    EXPECT_TRUE(editor.Shapes.empty());
    EXPECT_EQ(Canvas().GetPixel(100, 120), clWhite);
}

// The window offers a restack only where it changes the drawing, and the
// editor makes exactly those: a leftover frame on top is no neighbour.
TEST_F(ObjectToolTest, ARestackCanBeMadeExactlyWhereTheObjectHasANeighbourThatWay) {
    struct Case {
        std::int32_t Chosen;
        bool Frame;
        bool Up, Down;
    } cases[] = {
        {0, false, true, false}, {1, false, true, true},    {2, false, false, true},
        {2, true, false, true},  {-1, false, false, false}, {-1, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "object " << c.Chosen << (c.Frame ? ", a frame" : ""));
        for (const int direction : {+1, -1}) {
            editor.ReplaceDrawing({});
            DrawThreeBoxes();
            if (c.Frame) {
                ChooseTool(kindSelection);
                Drag({5, 5}, {}, {55, 55});
                ChooseTool(toolObject);
            }
            editor.ChooseObject(c.Chosen);
            const bool can = editor.CanRestackChosenObject(direction);
            EXPECT_EQ(can, direction > 0 ? c.Up : c.Down) << "direction " << direction;
            const std::uint64_t mark = editor.EditMark();
            editor.RestackChosenObject(direction);
            EXPECT_EQ(editor.EditMark() != mark, can) << "direction " << direction;
        }
    }
}

TEST_F(ObjectToolTest, WithNothingChosenTheChangesDoNothing) {
    DrawThreeBoxes();
    const std::string before = Picture(0, 0, 60, 60);
    editor.RestackChosenObject(+1);
    editor.ChosenObjectToTop();
    editor.DeleteChosenObject();
    editor.MoveChosenObject(3, 3);
    editor.SetChosenPenColor(clYellow);
    EXPECT_EQ(Order(), (std::vector<TColor>{clRed, clGreen, clBlue}));
    EXPECT_EQ(editor.EditMark(), 0u);
    EXPECT_EQ(Picture(0, 0, 60, 60), before);
}

}  // namespace
