// Objects put on top at once (a duplicate, a paste) and a text given other
// words: each one step that undo takes back and redo makes again.
#include "ObjectToolCoreTest.h"
#include "core/EditHistory.h"
#include "core/ShapeCopy.h"

#include <limits>
#include <vector>

namespace {

// Checks that a duplicate, a paste and a change of a text's words are each a single step of the
// history. The tests draw through the editor's mouse calls, make one change, and compare the list
// order, corners, choice and painted pixels before it, after it, after an undo and after a redo.
// Shape lists are moved into the editor, so a test builds a new list of copies for each paste. The
// table of kinds lets one test repeat its check for each row.
struct KindCase {
    const char* Name;
    TTool Tool;
    std::vector<TPoint> Points;  // the gesture's press, moves and release; a polygon's corners
};

// Points stay small because the test that walks this table compares only the top left 140 by 120
// pixels, and the shapes must still fit there after a move of 10.
const KindCase kinds[] = {
    {"rectangle", kindRectangle, {{20, 20}, {60, 50}}},
    {"ellipse", kindEllipse, {{20, 20}, {60, 50}}},
    {"line", kindLine, {{20, 20}, {60, 50}}},
    {"pencil", kindPencil, {{20, 20}, {40, 25}, {60, 50}}},
    {"polygon", kindPolygon, {{20, 20}, {60, 20}, {40, 50}}},
    {"text", kindText, {{40, 40}}},
};

class ObjectCopiesTest : public ObjectToolCoreTest {
protected:
    // The case's shape with every point moved by `by`.
    void Draw(const KindCase& kind, TPoint by) {
        // Width and colours are set before the gesture, so both drawings of a case start from the
        // same style whatever the case before it left behind.
        editor.SetPenWidth(3);
        editor.SetPenColor(clRed);
        editor.SetFillColor(clLime);
        std::vector<TPoint> points;
        for (const TPoint& point : kind.Points) points.push_back({point.X + by.X, point.Y + by.Y});
        // A text has one point and is placed by its own helper, so it leaves before the tool and
        // mouse calls below.
        if (kind.Tool == kindText) return PlaceText("Kópia", -16, points.front());
        ChooseTool(kind.Tool);
        // A polygon is built from one click for each corner and is finished only by ClosePolygon,
        // so it can't share the press, move and release below.
        if (kind.Tool == kindPolygon) {
            for (const TPoint& point : points) Click(point);
            return editor.ClosePolygon();
        }
        editor.MouseDown(points.front().X, points.front().Y, ssLeft);
        // The first point is repeated as a move without distance; for the pencil the middle point
        // is what bends the stroke.
        for (const TPoint& point : points) editor.MouseMove(point.X, point.Y, ssLeft);
        editor.MouseUp(points.back().X, points.back().Y);
    }

    // Copies of the shapes at these places, made on the image, for a paste.
    TShapeList CopiesOf(std::initializer_list<std::size_t> indexes) {
        TShapeList copies;
        // The copies are made at once, so a later change to an original does not reach them. An
        // index past the end makes at() throw instead of reading outside the list.
        for (const std::size_t index : indexes)
            copies.push_back(CopyShape(*editor.Shapes.at(index), image));
        return copies;
    }

    // Corners in list order, bottom object first. Comparing the whole vector checks the number of
    // shapes as well as their places.
    std::vector<TPoint> Corners() {
        std::vector<TPoint> corners;
        for (std::size_t i = 0; i < editor.Shapes.size(); ++i) corners.push_back(CornerOf(i));
        return corners;
    }
};

// The duplicate of each kind, once its original is gone, paints exactly what
// the same gesture 10 pixels right and down paints.
TEST_F(ObjectCopiesTest, ADuplicateOfEachKindIsTheObjectTenPixelsFurther) {
    for (const KindCase& kind : kinds) {
        SCOPED_TRACE(kind.Name);
        editor.ReplaceDrawing({});
        Draw(kind, {10, 10});
        // The expected picture comes first, from the gesture itself moved by 10: the rectangle
        // (20, 20) to (60, 50) is drawn from (30, 30) to (70, 60).
        const std::string there = Picture(0, 0, 140, 120);
        editor.ReplaceDrawing({});
        Draw(kind, {0, 0});
        ChooseTool(toolObject);
        editor.ChooseObject(0);
        editor.DuplicateChosenObject();
        ASSERT_EQ(editor.Shapes.size(), 2u);
        EXPECT_EQ(editor.ChosenObject(), 1);
        // The duplicate is the chosen one now, so the original at index 0 has to be chosen before
        // the deletion; otherwise the copy would go and the picture would show the unmoved shape.
        editor.ChooseObject(0);
        editor.DeleteChosenObject();
        EXPECT_EQ(Picture(0, 0, 140, 120), there);
    }
}

TEST_F(ObjectCopiesTest, ADuplicateIsOneStepOnTopThatUndoTakesAway) {
    DrawThreeBoxes();
    // (12, 12) lies in the red box alone, so this chooses index 0, the bottom of the pile. Its
    // copy must still go to the top, not next to it.
    Click({12, 12});
    const std::string before = Picture(0, 0, 60, 60);
    editor.DuplicateChosenObject();
    EXPECT_EQ(Order(), (std::vector<TColor>{clRed, clGreen, clBlue, clRed}));
    EXPECT_EQ(CornerOf(3), (TPoint{20, 20}));
    EXPECT_EQ(editor.ChosenObject(), 3);
    EXPECT_EQ(Canvas().GetPixel(25, 25), clRed) << "over the green box";
    const std::string after = Picture(0, 0, 60, 60);
    // Sp1Click undoes one step and Opakova1Click redoes one. The undo also leaves nothing chosen,
    // as the chosen copy is gone; the redo chooses it again.
    Sp1Click(editor);
    EXPECT_EQ(Order(), (std::vector<TColor>{clRed, clGreen, clBlue}));
    EXPECT_EQ(Picture(0, 0, 60, 60), before);
    EXPECT_EQ(editor.ChosenObject(), -1);
    Opakova1Click(editor);
    EXPECT_EQ(Order(), (std::vector<TColor>{clRed, clGreen, clBlue, clRed}));
    EXPECT_EQ(Picture(0, 0, 60, 60), after);
    EXPECT_EQ(editor.ChosenObject(), 3);
    editor.ChooseNothing();
    editor.DuplicateChosenObject();
    EXPECT_EQ(editor.Shapes.size(), 4u) << "nothing chosen, nothing duplicated";
}

// A paste of copies lands on their twins and steps aside, each paste once
// more; objects with no twin stay where they were copied from.
TEST_F(ObjectCopiesTest, APasteStepsAsideFromObjectsExactlyLikeIt) {
    DrawThreeBoxes();
    // The red box at 10 and the blue one at 30 move together to 20 and 40, so their distance is
    // kept. Red then shares its corner with the green box, which is no twin because its colour
    // differs.
    editor.PasteObjects(CopiesOf({0, 2}));
    EXPECT_EQ(Corners(), (std::vector<TPoint>{{10, 10}, {20, 20}, {30, 30}, {20, 20}, {40, 40}}))
        << "the red copy would cover the red box, so both step";
    EXPECT_EQ(editor.ChosenObjects(), (std::vector<std::size_t>{3, 4})) << "all pasted";
    // Red boxes now stand at 10 and 20, so the copy steps twice and comes to rest at 30, where
    // only a blue box has that corner.
    editor.PasteObjects(CopiesOf({0}));
    EXPECT_EQ(CornerOf(5), (TPoint{30, 30})) << "past the first copy too";
    // Copied before the recolouring below, so the list still holds a green box while the one in
    // the drawing turns yellow.
    TShapeList green = CopiesOf({1});
    editor.ChooseObject(1);
    editor.SetChosenPenColor(clYellow);
    editor.PasteObjects(std::move(green));
    EXPECT_EQ(CornerOf(6), (TPoint{20, 20})) << "a yellow box is no twin of the green one";
    ChooseTool(kindRectangle);
    Drag({100, 100}, {}, {110, 110});
    editor.PasteObjects(CopiesOf({7}));
    EXPECT_EQ(editor.Tool, toolObject) << "a paste takes the object tool to choose with";
    EXPECT_EQ(CornerOf(8), (TPoint{110, 110}));
    EXPECT_EQ(editor.ChosenObject(), 8);
}

TEST_F(ObjectCopiesTest, APasteIsOneStepWhateverItHolds) {
    DrawThreeBoxes();
    const std::string before = Picture(0, 0, 80, 80);
    // A drawing tool is taken on purpose: after the redo the pasted objects must be the chosen
    // ones even though the paste began under another tool.
    ChooseTool(kindRectangle);
    editor.PasteObjects(CopiesOf({0, 1, 2}));
    ASSERT_EQ(editor.Shapes.size(), 6u);
    const std::string after = Picture(0, 0, 80, 80);
    // (55, 55) is just past the original blue box, so blue here can come only from the copy.
    EXPECT_EQ(Canvas().GetPixel(55, 55), clBlue) << "the blue copy, 10 pixels further";
    Sp1Click(editor);
    EXPECT_EQ(Order(), (std::vector<TColor>{clRed, clGreen, clBlue}));
    EXPECT_EQ(Picture(0, 0, 80, 80), before);
    Opakova1Click(editor);
    EXPECT_EQ(Order(), (std::vector<TColor>{clRed, clGreen, clBlue, clRed, clGreen, clBlue}));
    EXPECT_EQ(Picture(0, 0, 80, 80), after);
    EXPECT_EQ(editor.ChosenObjects(), (std::vector<std::size_t>{3, 4, 5}));
    // The mark is the history's present place; it would differ if the empty paste had added a
    // step.
    const std::uint64_t mark = editor.History().Mark();
    editor.PasteObjects({});
    EXPECT_EQ(editor.History().Mark(), mark) << "an empty paste is no step";
    EXPECT_EQ(editor.BrokenSteps(), 0u);
}

// Shapes drawn and undone around a paste keep their order in the history.
TEST_F(ObjectCopiesTest, UndoWalksPastesAndAddedShapesInTheirOrder) {
    DrawThreeBoxes();
    editor.PasteObjects(CopiesOf({0}));
    ChooseTool(kindLine);
    editor.SetPenColor(clPurple);
    Drag({0, 70}, {}, {60, 70});
    ChooseTool(toolObject);
    // The click chooses the purple line at index 4, so the duplicate becomes index 5. The last
    // three steps are now a paste, a drawn line and a duplicate.
    Click({30, 70});
    editor.DuplicateChosenObject();
    EXPECT_EQ(Order(), (std::vector<TColor>{clRed, clGreen, clBlue, clRed, clPurple, clPurple}));
    // Each undo must take exactly one shape, 6 to 5, 4 and 3, which leaves the three boxes; the
    // redos climb back through the same sizes.
    for (std::size_t size : {5u, 4u, 3u}) {
        Sp1Click(editor);
        EXPECT_EQ(editor.Shapes.size(), size);
    }
    for (std::size_t size : {4u, 5u, 6u}) {
        Opakova1Click(editor);
        EXPECT_EQ(editor.Shapes.size(), size);
    }
    EXPECT_EQ(Order(), (std::vector<TColor>{clRed, clGreen, clBlue, clRed, clPurple, clPurple}));
    EXPECT_EQ(editor.BrokenSteps(), 0u);
}

// Near the end of the coordinates a paste steps no further than they allow.
TEST_F(ObjectCopiesTest, APasteAtTheEdgeOfTheCoordinatesStaysOnItsTwin) {
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    TShapeList shapes;
    auto box = std::make_unique<Tobdl>(kindRectangle, most - 5, 10, 1, clRed, image, clRed);
    // The right side already lies on the largest coordinate, so a step of 10 would overflow X2
    // even though the corner alone has 5 pixels left.
    box->X2 = most;
    box->Y2 = 30;
    shapes.push_back(std::move(box));
    editor.ReplaceDrawing(std::move(shapes));
    editor.PasteObjects(CopiesOf({0}));
    EXPECT_EQ(CornerOf(1), (TPoint{most - 5, 10}));
}

TEST_F(ObjectCopiesTest, ATextTakesOtherWordsAndAFontAsOneStep) {
    PlaceText("Ahoj", -12, {100, 100});
    ChooseTool(toolObject);
    editor.ChooseObject(0);
    // Looks the shape up afresh on each call, so the checks hold whether a change edits the object
    // or puts another in its place.
    const auto text = [&] { return ShapeAs<Ttext>(editor.Shapes.at(0).get()); };
    const TReach boxBefore = TextBox(*text());
    const std::string before = Picture(95, 95, 200, 40);
    TFont bigger = font;
    bigger.Height = -20;
    bigger.Color = clRed;
    editor.RetextChosenObject("Ahoj svet", &bigger);
    ASSERT_NE(text(), nullptr);
    EXPECT_EQ(text()->Text, "Ahoj svet");
    EXPECT_EQ(*text()->Font, bigger);
    EXPECT_EQ(CornerOf(0), (TPoint{100, 100}));
    EXPECT_GT(TextBox(*text()).Right, boxBefore.Right + 30) << "the box follows the words";
    EXPECT_GT(TextBox(*text()).Bottom, boxBefore.Bottom);
    EXPECT_EQ(editor.ChosenObject(), 0);
    // Here red is drawn as the letter r, so finding one proves that the new font colour was
    // painted. The picture after the redo needs the same legend, or the two strings could not
    // match.
    const std::string after = Picture(95, 95, 200, 40, {{clRed, 'r'}});
    EXPECT_NE(after.find('r'), std::string::npos) << after;
    // One undo has to bring back words, font height and box together; the text stays chosen, since
    // it was changed and not removed.
    Sp1Click(editor);
    EXPECT_EQ(text()->Text, "Ahoj");
    EXPECT_EQ(text()->Font->Height, -12);
    EXPECT_EQ(TextBox(*text()).Right, boxBefore.Right);
    EXPECT_EQ(Picture(95, 95, 200, 40), before);
    EXPECT_EQ(editor.ChosenObject(), 0);
    Opakova1Click(editor);
    EXPECT_EQ(Picture(95, 95, 200, 40, {{clRed, 'r'}}), after);
    const std::uint64_t mark = editor.History().Mark();
    editor.RetextChosenObject("Ahoj svet", &bigger);
    EXPECT_EQ(editor.History().Mark(), mark) << "the words and font it has are no step";
    EXPECT_EQ(editor.BrokenSteps(), 0u);
}

TEST_F(ObjectCopiesTest, OnlyATextTakesWords) {
    DrawThreeBoxes();
    Click({12, 12});
    editor.RetextChosenObject("Ahoj", &font);
    // Three steps are the three drawn boxes, so the refused call added none.
    EXPECT_EQ(editor.History().Steps().size(), 3u);
    EXPECT_EQ(editor.Shapes[0]->Kind, kindRectangle);
}

// Only the object's own pixels, not those of the boxes over and under it.
TEST_F(ObjectCopiesTest, TheChosenObjectsPictureIsItAloneOnWhiteInItsOwnBox) {
    DrawThreeBoxes();
    editor.ChooseObject(1);
    const std::unique_ptr<TBitmap> picture = editor.ChosenObjectPicture();
    ASSERT_NE(picture, nullptr);
    const TReach box = editor.ChosenBox();
    ASSERT_EQ(picture->Width(), box.Right - box.Left);
    ASSERT_EQ(picture->Height(), box.Bottom - box.Top);
    std::string green;
    // The expected text is built as PixelPicture writes it, a line break before each row. Any red
    // or blue from the neighbours, or white at the rim, would break the match.
    for (int row = 0; row < picture->Height(); ++row)
        green += '\n' + std::string(std::size_t(picture->Width()), 'g');
    EXPECT_EQ(PixelPicture(picture->Canvas(), 0, 0, picture->Width(), picture->Height(),
                           {{clGreen, 'g'}}),
              green);
    ChooseTool(kindLine);
    // This line falls from top left to bottom right, so the lower left corner of its box is a
    // pixel it does not paint.
    Drag({10, 200}, {}, {40, 240});
    ChooseTool(toolObject);
    editor.ChooseObject(3);
    const std::unique_ptr<TBitmap> line = editor.ChosenObjectPicture();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Canvas().GetPixel(0, line->Height() - 1), clWhite) << "white around it";
    editor.ChooseNothing();
    EXPECT_EQ(editor.ChosenObjectPicture(), nullptr);
}

}  // namespace
