// Repainting from kept pictures against repainting from scratch: two editors
// get the same random drawings and gestures, one keeps pictures and the other
// clears and draws every shape each time. After every step their images must
// match pixel for pixel and their canvases in every setting.
#include "EditorTest.h"
#include "core/ShapeCopy.h"

#include <array>
#include <cstdint>
#include <random>
#include <sstream>
#include <utility>

namespace {

// The same calls go to both editors; the reference repaints from scratch.
class Twin : public TRepaintTwin {
public:
    Twin(int width, int height, const TRepaintOptions& options)
        : TRepaintTwin(width, height, options) {
        Both([](Tmavelo& editor, TSharedState&) { editor.SetFillColor(clNone); });
    }

    TFont font;
};

constexpr std::array<TTool, 8> tools = {kindSelection, kindRectangle, kindEllipse, kindPencil,
                                        kindLine,      kindPolygon,   kindText,    toolObject};

// Random steps of a user and of the window, biased to whole gestures: while
// a button is down mostly moves, then the release.
class RandomUser {
public:
    RandomUser(Twin& twin, std::uint32_t seed, int width, int height)
        : twin_(twin), random_(seed), width_(width), height_(height) {}

    // One step; returns what it did, for the failure message.
    std::string Step() {
        const int roll = Pick(0, 99);
        if (twin_.Editor().Drawing && roll < 60) return Move();
        if (twin_.Editor().Drawing && roll < 80) return Release();
        if (!twin_.Editor().Drawing && roll < 45) return Press();
        return Other(Pick(0, 19));
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // Mostly on and around the image, now and then far off it (not so far
    // that a copy of a frame takes a large bitmap).
    TPoint Point() {
        if (Pick(0, 19) == 0) return {Pick(-400, width_ + 400), Pick(-400, height_ + 400)};
        return {Pick(-8, width_ + 8), Pick(-8, height_ + 8)};
    }

    std::string Press() {
        const TPoint at = Point();
        const int buttons = Pick(0, 9);
        const TShiftState shift = buttons == 0   ? ssRight
                                  : buttons == 1 ? ssLeft | ssRight
                                  : buttons == 2 ? ssLeft | ssShift
                                                 : ssLeft;
        twin_.Both([&](Tmavelo& editor, TSharedState&) { editor.MouseDown(at.X, at.Y, shift); });
        return "press " + Where(at);
    }

    std::string Move() {
        const TPoint at = Point();
        const TShiftState shift = Pick(0, 4) == 0 ? ssLeft | ssShift : ssLeft;
        twin_.Both([&](Tmavelo& editor, TSharedState&) { editor.MouseMove(at.X, at.Y, shift); });
        return "move " + Where(at) + (shift & ssShift ? " with Shift" : "");
    }

    std::string Release() {
        const TPoint at = Point();
        twin_.Both([&](Tmavelo& editor, TSharedState&) { editor.MouseUp(at.X, at.Y); });
        return "release " + Where(at);
    }

    std::string Other(int what) {
        switch (what) {
            case 0:
            case 1:
                return Tool(tools[std::size_t(Pick(0, int(tools.size()) - 1))]);
            case 2:
                return Settings();
            case 3:
            case 4:
                twin_.Both([](Tmavelo& editor, TSharedState&) { Sp1Click(editor); });
                return "undo";
            case 5:
                twin_.Both([](Tmavelo& editor, TSharedState&) { Opakova1Click(editor); });
                return "redo";
            case 6:
                return DoubleClick();
            case 7:
                twin_.Both([](Tmavelo& editor, TSharedState&) { editor.ClosePolygon(); });
                return "close the polygon";
            case 8:
                twin_.Both([](Tmavelo& editor, TSharedState&) { KopirovatClick(editor); });
                return "copy";
            case 9: {
                const int last = Pick(-2, int(twin_.Editor().Shapes.size()));
                twin_.Both([&](Tmavelo& editor, TSharedState&) { editor.Redraw(last); });
                return "repaint up to " + std::to_string(last);
            }
            case 10:
                return CanvasSetting();
            case 11:
                return DrawnByOthers();
            case 12:
                twin_.Both([](Tmavelo& editor, TSharedState&) { editor.EscapeKey(); });
                return "escape";
            case 13:
            case 14:
            case 15:
            case 16:
            case 17:
                return ObjectChange();
            case 18:
                return PictureSize();
            case 19:
                return PastePicture();
            default:
                return Press();
        }
    }

    // The picture's size from its dialog: around the size it starts at, now
    // and then smaller than the drawing.
    std::string PictureSize() {
        const int width = Pick(width_ / 3, width_ + 60);
        const int height = Pick(height_ / 3, height_ + 60);
        twin_.Both([&](Tmavelo& editor, TSharedState&) {
            if (!editor.Drawing) editor.SetPictureSize(width, height);
        });
        return "picture size " + std::to_string(width) + " x " + std::to_string(height);
    }

    // A small picture of random pixels pasted as an object, now and then
    // enlarging the picture for it; both editors share its pixels.
    std::string PastePicture() {
        auto pixels = std::make_shared<TBitmap>(Pick(1, 12), Pick(1, 9));
        for (int y = 0; y < pixels->Height(); ++y)
            for (int x = 0; x < pixels->Width(); ++x)
                pixels->Canvas().SetPixel(x, y, RGB(std::uint8_t(Pick(0, 255)), 0, 200));
        const TPoint at = Point();
        std::optional<TPoint> size;
        if (Pick(0, 3) == 0)
            size = TPoint{Pick(width_ / 2, width_ + 40), Pick(height_ / 2, height_ + 40)};
        twin_.Both([&](Tmavelo& editor, TSharedState&) {
            if (!editor.Drawing) editor.PastePicture(pixels, at, size);
        });
        return "paste a picture at " + Where(at);
    }

    // A tool button: a polygon being built is closed first.
    std::string Tool(TTool tool) {
        twin_.font.Height = -Pick(6, 20);
        twin_.font.Italic = Pick(0, 1) == 1;
        twin_.Both([&](Tmavelo& editor, TSharedState&) {
            editor.SelectTool(tool);
            editor.Text = "Aj";
            editor.Font = &twin_.font;
        });
        return "tool " + std::to_string(tool.Code());
    }

    // With the object tool: an object chosen from the list, or all of them
    // (-2), then changed.
    std::string ObjectChange() {
        const int index = Pick(-2, int(twin_.Editor().Shapes.size()));
        const int change = Pick(0, 13);
        const int handle = Pick(0, 7);
        const int other = Pick(-1, int(twin_.Editor().Shapes.size()) - 1);
        const TPoint by{Pick(-30, 30), Pick(-30, 30)};
        const TColor color = Pick(0, 2) == 0 ? clNone : RGB(std::uint8_t(Pick(0, 255)), 90, 0);
        const int width = Pick(1, 12);
        twin_.Both([&](Tmavelo& editor, TSharedState&) {
            if (index >= 0) editor.ChooseObject(index);
            if (index == -2) editor.ChooseAll();
            switch (change) {
                case 0:
                    return editor.MoveChosenObject(by.X, by.Y);
                case 1:
                    return editor.RestackChosenObject(+1);
                case 2:
                    return editor.RestackChosenObject(-1);
                case 3:
                    return editor.ChosenObjectToTop();
                case 4:
                    return editor.ChosenObjectToBottom();
                case 5:
                    return editor.DeleteChosenObject();
                case 6:
                    return editor.SetChosenPenColor(color == clNone ? clBlack : color);
                case 7:
                    return editor.SetChosenFillColor(color);
                case 8:
                    return editor.SetChosenPenWidth(width);
                case 9:
                    return editor.DuplicateChosenObject();
                case 10:
                    return editor.PasteObjects(CopiesOf(editor, {editor.ChosenObject(), other}));
                case 11:
                    return editor.ResizeChosenObject(by.X / 10, by.Y / 10);
                case 12:
                    return PressHandle(editor, handle);
                default:
                    return editor.RetextChosenObject(width % 2 ? "Bj" : "Wq", &twin_.font);
            }
        });
        return "object " + std::to_string(index) + ", change " + std::to_string(change);
    }

    // A press on one of the chosen object's handles, or on one of the common
    // mark's of all of them: the moves that follow resize it, or them all.
    static void PressHandle(Tmavelo& editor, int handle) {
        const std::vector<THandlePlace> handles = editor.ChosenHandles();
        if (handles.empty() || editor.Drawing) return;
        const TPoint at = handles[std::size_t(handle) % handles.size()].At;
        editor.MouseDown(at.X, at.Y, ssLeft);
    }

    // A paste of copies of these objects of the drawing (-1: none), made on
    // its image.
    static TShapeList CopiesOf(Tmavelo& editor, std::initializer_list<std::int32_t> indexes) {
        TShapeList copies;
        for (const std::int32_t index : indexes) {
            if (index < 0 || std::size_t(index) >= editor.Shapes.size()) continue;
            if (auto copy = CopyShape(*editor.Shapes[std::size_t(index)], *editor.Image))
                copies.push_back(std::move(copy));
        }
        return copies;
    }

    std::string Settings() {
        const TColor pen = RGB(std::uint8_t(Pick(0, 255)), 0, std::uint8_t(Pick(0, 255)));
        const TColor fill = Pick(0, 1) == 0 ? clNone : RGB(0, std::uint8_t(Pick(0, 255)), 9);
        const int width = Pick(1, 6);
        twin_.Both([&](Tmavelo& editor, TSharedState&) {
            editor.SetPenColor(pen);
            editor.SetFillColor(fill);
            editor.SetPenWidth(width);
        });
        return "pen, fill and width";
    }

    std::string DoubleClick() {
        const TPoint at = Point();
        twin_.Both([&](Tmavelo& editor, TSharedState& state) {
            editor.MouseDown(at.X, at.Y, ssLeft);
            editor.MouseUp(at.X, at.Y);
            Image1DblClick(editor, state);
            editor.MouseDown(at.X, at.Y, TShiftState(ssLeft | ssDouble));
            editor.MouseUp(at.X, at.Y);
        });
        return "double click " + Where(at);
    }

    // Whatever else may leave the canvas in another state between two steps:
    // the pen, its position, the font.
    std::string CanvasSetting() {
        const int width = Pick(1, 3);
        const TPoint at = Point();
        const TColor color = RGB(std::uint8_t(Pick(0, 255)), 50, 50);
        const std::int32_t height = -Pick(8, 14);
        twin_.Both([&](Tmavelo& editor, TSharedState&) {
            TCanvas& canvas = editor.Image->Canvas();
            canvas.Pen.Width = width;
            canvas.Pen.Color = color;
            canvas.MoveTo(at.X, at.Y);
            canvas.Font.Height = height;
        });
        return "canvas pen width " + std::to_string(width);
    }

    // Pixels drawn on the image through its canvas by someone other than the
    // editor: a repaint must not leave them where the full one paints over.
    // Not with the polygon tool: a polygon's release draws only its new edge
    // over the line the image shows, which in the program only the editor
    // draws on.
    std::string DrawnByOthers() {
        if (twin_.Editor().Tool == kindPolygon) return Press();
        const TPoint from = Point();
        const TPoint to = Point();
        const TColor color = RGB(7, std::uint8_t(Pick(0, 255)), 7);
        twin_.Both([&](Tmavelo& editor, TSharedState&) {
            TCanvas& canvas = editor.Image->Canvas();
            canvas.Rectangle(from.X, from.Y, to.X, to.Y);
            canvas.SetPixel(to.X, from.Y, color);
        });
        return "a box drawn on the image from " + Where(from) + " to " + Where(to);
    }

    static std::string Where(TPoint at) {
        // Appended, not "(" + std::to_string(...): GCC 12 at -O3 warns falsely
        // (-Wrestrict) of a literal put in front of a temporary string.
        std::string where = "(";
        where += std::to_string(at.X) + ", " + std::to_string(at.Y) + ")";
        return where;
    }

    Twin& twin_;
    std::mt19937 random_;
    int width_;
    int height_;
};

// Runs `steps` random steps per seed; a failing seed prints itself and the
// steps that led to the difference.
void CheckSeeds(int width, int height, const TRepaintOptions& options, std::uint32_t seeds,
                int steps) {
    for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
        Twin twin(width, height, options);
        RandomUser user(twin, seed, width, height);
        std::ostringstream done;
        for (int step = 0; step < steps; ++step) {
            done << "\n  " << user.Step();
            const std::string difference = twin.Difference();
            if (difference.empty()) continue;
            ADD_FAILURE() << "seed " << seed << ", step " << step << ": " << difference
                          << "\nsteps:" << done.str();
            return;
        }
    }
}

TEST(KeptPicturesTest, SmallImageWithCheckpointsEveryFewShapes) {
    // Room for six checkpoints two shapes apart: long drawings widen them.
    CheckSeeds(48, 32, {.KeepPictures = true, .BudgetBytes = 48 * 32 * 4 * 8, .Spacing = 2}, 300,
               300);
}

TEST(KeptPicturesTest, WindowSizedImageWithTheEditorsOwnBudget) {
    CheckSeeds(680, 320, {}, 12, 300);
}

// A drawing built shape by shape through the editor, then taken back and
// brought back whole, checked at every step.
TEST(KeptPicturesTest, UndoAllAndRedoAllMatchAFullRepaintAtEveryStep) {
    Twin twin(96, 64, {.KeepPictures = true, .BudgetBytes = 96 * 64 * 4 * 6, .Spacing = 3});
    std::mt19937 random(7);
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int shape = 0; shape < 60; ++shape) {
        const TTool tool = shape % 3 == 0 ? kindPencil : kindRectangle;
        const TPoint from{pick(0, 95), pick(0, 63)};
        const TPoint to{pick(0, 95), pick(0, 63)};
        twin.Both([&](Tmavelo& editor, TSharedState&) {
            editor.Tool = tool;
            editor.SetFillColor(shape % 2 == 0 ? clNone : RGB(0, 0, std::uint8_t(shape * 4)));
            editor.MouseDown(from.X, from.Y, ssLeft);
            editor.MouseMove(to.X, from.Y, ssLeft);
            editor.MouseMove(to.X, to.Y, ssLeft);
            editor.MouseUp(to.X, to.Y);
        });
        ASSERT_EQ(twin.Difference(), "") << "shape " << shape;
    }
    for (int i = 0; i < 60; ++i) {
        twin.Both([](Tmavelo& editor, TSharedState&) { editor.Undo(); });
        ASSERT_EQ(twin.Difference(), "") << "undo " << i;
    }
    for (int i = 0; i < 60; ++i) {
        twin.Both([](Tmavelo& editor, TSharedState&) { editor.Redo(); });
        ASSERT_EQ(twin.Difference(), "") << "redo " << i;
    }
    EXPECT_LE(twin.Editor().KeptPictureBytes(), std::size_t(96 * 64 * 4 * 6));
}

// Long lines drawn piece by piece: a pencil stroke of many points, and a
// polygon of many corners with a wide pen, clicked with and without a drag
// and now and then dragged with Shift (which hides it), over a drawing.
TEST(KeptPicturesTest, LongStrokeAndManyCorneredPolygonMatchTheWholeLine) {
    Twin twin(120, 80, {});
    twin.Both([](Tmavelo& editor, TSharedState&) {
        editor.Tool = kindEllipse;
        editor.SetFillColor(clYellow);
        editor.MouseDown(10, 10, ssLeft);
        editor.MouseMove(100, 70, ssLeft);
        editor.MouseUp(100, 70);
        editor.Tool = kindPencil;
        editor.MouseDown(60, 40, ssLeft);
    });
    for (int i = 1; i < 200; ++i) {
        const TPoint at{(i * 37) % 130 - 5, (i * 23) % 90 - 5};
        twin.Both([&](Tmavelo& editor, TSharedState&) { editor.MouseMove(at.X, at.Y, ssLeft); });
        ASSERT_EQ(twin.Difference(), "") << "stroke point " << i;
    }
    twin.Both([](Tmavelo& editor, TSharedState& state) {
        editor.MouseUp(0, 0);
        editor.Tool = kindPolygon;
        editor.SetPenWidth(4);
        editor.SetPenColor(clRed);
        state.NewPolygon = true;
    });
    for (int i = 0; i < 100; ++i) {
        const TPoint at{(i * 41) % 120, (i * 29) % 80};
        const bool drag = i % 3 != 0;
        const TShiftState shift = i % 7 == 0 ? ssLeft | ssShift : ssLeft;
        twin.Both([&](Tmavelo& editor, TSharedState&) {
            editor.MouseDown(at.X, at.Y, ssLeft);
            if (drag) editor.MouseMove(at.X + 9, at.Y - 4, shift);
            editor.MouseUp(at.X + 9, at.Y - 4);
        });
        ASSERT_EQ(twin.Difference(), "") << "corner " << i;
    }
}

// The kept pictures stay within their budget however long the drawing.
TEST(KeptPicturesTest, MemoryStaysWithinTheBudget) {
    const std::size_t budget = 32 * 16 * 4 * 5;
    TTestEditor drawing(32, 16, {.KeepPictures = true, .BudgetBytes = budget, .Spacing = 1});
    Tmavelo& editor = drawing.editor;
    editor.Tool = kindLine;
    for (int i = 0; i < 500; ++i) {
        editor.MouseDown(i % 32, 3, ssLeft);
        editor.MouseMove(5, i % 16, ssLeft);
        editor.MouseUp(5, i % 16);
    }
    for (int i = 0; i < 400; ++i) editor.Undo();
    EXPECT_GT(editor.KeptPictureBytes(), 0U);
    EXPECT_LE(editor.KeptPictureBytes(), budget);
}

// Forty filled boxes apart from each other, ten to a row, on an editor with
// the object tool chosen.
struct BoxesEditor {
    explicit BoxesEditor(const TRepaintOptions& repaint = {.KeepPictures = true, .Spacing = 4})
        : editor{image, state, clipboard, repaint} {
        editor.SetPenWidth(1);
        editor.SetFillColor(clBlue);
        editor.Tool = kindRectangle;
        for (int i = 0; i < 40; ++i) {
            const TPoint corner = Corner(i);
            editor.MouseDown(corner.X, corner.Y, ssLeft);
            editor.MouseMove(corner.X + 10, corner.Y + 10, ssLeft);
            editor.MouseUp(corner.X + 10, corner.Y + 10);
        }
        editor.SelectTool(toolObject);
    }
    static TPoint Corner(int box) { return {2 + 20 * (box % 10), 2 + 24 * (box / 10)}; }

    void DragBox(int box) {
        const TPoint at{Corner(box).X + 5, Corner(box).Y + 5};
        editor.MouseDown(at.X, at.Y, ssLeft);
        editor.MouseMove(at.X + 3, at.Y, ssLeft);
        editor.MouseUp(at.X + 3, at.Y);
    }

    // The shapes drawn by the first move of a drag of the box below the top
    // one (the picture under the top one is kept as the one under the last
    // shape drawn).
    std::uint64_t FirstMoveNearTheTop() {
        const TPoint at{Corner(38).X + 5, Corner(38).Y + 5};
        editor.MouseDown(at.X, at.Y, ssLeft);
        const std::uint64_t before = editor.ShapesRepainted();
        editor.MouseMove(at.X + 3, at.Y, ssLeft);
        const std::uint64_t drawn = editor.ShapesRepainted() - before;
        editor.MouseUp(at.X + 3, at.Y);
        return drawn;
    }

    TImage image{200, 100};
    TSharedState state;
    TMemoryClipboard clipboard;
    Tmavelo editor;
};

// The press that may start a drag makes the pictures its moves show the
// objects through, whether it lands on an object, on a handle of the one
// chosen or on one of several chosen: the first move draws no shape (several
// show through what the press kept of them and of the shapes between them),
// and shows what a full repaint shows, though the image had been drawn on
// since the last repaint of all.
TEST(KeptPicturesTest, TheFirstMoveOfADragDrawsOnlyWhatItCrosses) {
    const TPoint box = BoxesEditor::Corner(15);
    const TPoint third = BoxesEditor::Corner(17);
    struct Case {
        const char* name;
        void (*choose)(Tmavelo&, TPoint);
        TPoint press;
        std::uint64_t drawn;
    };
    const Case cases[] = {
        {"a drag of a box", [](Tmavelo&, TPoint) {}, {box.X + 5, box.Y + 5}, 0},
        {"a drag of its corner",
         [](Tmavelo& editor, TPoint) { editor.ChooseObject(15); },
         {box.X + 10, box.Y + 10},
         0},
        {"a drag of two boxes",
         [](Tmavelo& editor, TPoint other) {
             editor.ChooseObject(15);
             editor.MouseDown(other.X + 5, other.Y + 5, ssLeft | ssShift);
             editor.MouseUp(other.X + 5, other.Y + 5);
         },
         {box.X + 5, box.Y + 5},
         0},
    };
    for (const Case& c : cases) {
        BoxesEditor boxes;
        BoxesEditor reference(fullRepaint);
        for (Tmavelo* editor : {&boxes.editor, &reference.editor}) {
            c.choose(*editor, third);
            editor->MouseDown(c.press.X, c.press.Y, ssLeft);
        }
        Tmavelo& editor = boxes.editor;
        const std::uint64_t before = editor.ShapesRepainted();
        editor.MouseMove(c.press.X + 4, c.press.Y + 3, ssLeft);
        EXPECT_EQ(editor.ShapesRepainted() - before, c.drawn) << c.name;
        reference.editor.MouseMove(c.press.X + 4, c.press.Y + 3, ssLeft);
        EXPECT_NE(editor.Shapes[15]->X2, box.X + 10) << c.name;
        EXPECT_EQ(DifferenceFromFullRepaint(editor, reference.editor), "") << c.name;
        for (Tmavelo* both : {&editor, &reference.editor}) both->MouseMove(0, 0, ssLeft);
        EXPECT_EQ(DifferenceFromFullRepaint(editor, reference.editor), "") << c.name;
    }
}

// A change to an object low in the list leaves the pictures of the drawing
// above it good but where the change painted: the first move of an object
// chosen after it draws what it draws in the drawing as made, and the
// changed objects once more, not every shape from the changed ones up.
TEST(KeptPicturesTest, AChangeLowInTheListLeavesTheFirstMoveOfAnotherAsCheap) {
    struct Case {
        const char* name;
        void (*change)(BoxesEditor&);
        std::uint64_t changed;  // the boxes changed, which are drawn again
    };
    const Case cases[] = {
        {"a drag", [](BoxesEditor& boxes) { boxes.DragBox(1); }, 1},
        {"two drags",
         [](BoxesEditor& boxes) {
             boxes.DragBox(1);
             boxes.DragBox(11);
         },
         2},
        {"the arrow keys",
         [](BoxesEditor& boxes) {
             boxes.editor.ChooseObject(1);
             boxes.editor.MoveChosenObject(2, 0);
             boxes.editor.MoveChosenObject(0, -1);
         },
         1},
        {"a colour",
         [](BoxesEditor& boxes) {
             boxes.editor.ChooseObject(1);
             boxes.editor.SetChosenFillColor(clRed);
         },
         1},
        // The two do not overlap: the picture does not change at all.
        {"a step up",
         [](BoxesEditor& boxes) {
             boxes.editor.ChooseObject(1);
             boxes.editor.RestackChosenObject(+1);
         },
         0},
        {"a drag undone",
         [](BoxesEditor& boxes) {
             boxes.DragBox(1);
             boxes.editor.Undo();
         },
         1},
    };
    BoxesEditor fresh;
    const std::uint64_t asMade = fresh.FirstMoveNearTheTop();
    for (const Case& c : cases) {
        BoxesEditor boxes;
        c.change(boxes);
        EXPECT_LE(boxes.FirstMoveNearTheTop(), asMade + c.changed) << c.name;
    }
}

// The checkpoints a change left stale are mended once it ends, so the first
// move of an object chosen after it draws what it draws in the drawing as
// made, not the changed objects again.
TEST(KeptPicturesTest, AChangeLowInTheListIsMendedWhenItEnds) {
    const std::pair<const char*, void (*)(BoxesEditor&)> changes[] = {
        {"a drag", [](BoxesEditor& boxes) { boxes.DragBox(1); }},
        {"two drags",
         [](BoxesEditor& boxes) {
             boxes.DragBox(1);
             boxes.DragBox(11);
         }},
        {"the arrow keys",
         [](BoxesEditor& boxes) {
             boxes.editor.ChooseObject(1);
             boxes.editor.MoveChosenObject(2, 0);
         }},
        {"a colour",
         [](BoxesEditor& boxes) {
             boxes.editor.ChooseObject(1);
             boxes.editor.SetChosenFillColor(clRed);
         }},
        {"a drag undone and redone",
         [](BoxesEditor& boxes) {
             boxes.DragBox(1);
             boxes.editor.Undo();
             boxes.editor.Redo();
         }},
    };
    BoxesEditor fresh;
    const std::uint64_t asMade = fresh.FirstMoveNearTheTop();
    for (const auto& [name, change] : changes) {
        BoxesEditor boxes;
        change(boxes);
        EXPECT_EQ(boxes.FirstMoveNearTheTop(), asMade) << name;
    }
}

}  // namespace

namespace {

// Boxes 1 and 11 chosen together, by Shift+clicks, once a change to a box
// near the top has left the image showing the whole drawing and its pictures
// kept, as the first change after drawing may not find them.
void ChooseTwoLowBoxes(BoxesEditor& boxes) {
    boxes.editor.ChooseObject(30);
    boxes.editor.SetChosenFillColor(clGreen);
    boxes.editor.ChooseObject(-1);
    for (const int box : {1, 11}) {
        const TPoint at{BoxesEditor::Corner(box).X + 5, BoxesEditor::Corner(box).Y + 5};
        boxes.editor.MouseDown(at.X, at.Y, TShiftState(ssLeft | ssShift));
        boxes.editor.MouseUp(at.X, at.Y);
    }
}

// A change to several objects low in the list is shown within the areas it
// changed, as a change to each alone would be: the shapes drawn are the
// changed ones (twice at most, on the image and on the checkpoints above),
// not every shape from the lowest of them up, and undo and redo draw as
// little.
TEST(KeptPicturesTest, AChangeToSeveralObjectsRepaintsTheirAreasAlone) {
    const std::pair<const char*, void (*)(Tmavelo&)> changes[] = {
        {"a colour", [](Tmavelo& editor) { editor.SetChosenFillColor(clRed); }},
        {"the arrow keys", [](Tmavelo& editor) { editor.MoveChosenObject(2, 0); }},
        {"a deletion", [](Tmavelo& editor) { editor.DeleteChosenObject(); }},
        {"to the top", [](Tmavelo& editor) { editor.ChosenObjectToTop(); }},
        {"a step up", [](Tmavelo& editor) { editor.RestackChosenObject(+1); }},
    };
    for (const auto& [name, change] : changes) {
        BoxesEditor boxes;
        ChooseTwoLowBoxes(boxes);
        ASSERT_EQ(boxes.editor.ChosenCount(), 2u);
        for (const auto& [step, act] :
             std::initializer_list<std::pair<const char*, void (*)(Tmavelo&)>>{
                 {"made", change},
                 {"undone", [](Tmavelo& editor) { editor.Undo(); }},
                 {"redone", [](Tmavelo& editor) { editor.Redo(); }}}) {
            const std::uint64_t before = boxes.editor.ShapesRepainted();
            act(boxes.editor);
            const std::uint64_t drawn = boxes.editor.ShapesRepainted() - before;
            EXPECT_LE(drawn, 2u * 2u) << name << ", " << step;
        }
    }
}

}  // namespace
