// Whether the drawing is still the one last saved: undo and redo back to it
// count as no change, anything else that changes what a file would hold
// counts, a selection frame does not.
#include "format/SavedState.h"

#include "EditorOnImage.h"

#include <gtest/gtest.h>

namespace {

class SavedStateTest : public ::testing::Test, protected TTestEditor {
protected:
    SavedStateTest() {
        editor.SetFillColor(clNone);
        saved.Remember(editor);
    }

    void Drag(TTool tool, TPoint from, TPoint to) {
        editor.SelectTool(tool);
        editor.MouseDown(from.X, from.Y, ssLeft);
        editor.MouseMove(to.X, to.Y, ssLeft);
        editor.MouseUp(to.X, to.Y);
    }
    bool Unchanged() const { return saved.Matches(editor); }

    TSavedState saved;
};

TEST_F(SavedStateTest, UndoAndRedoBackToTheSavedDrawingIsNoChange) {
    EXPECT_TRUE(Unchanged());
    Drag(kindRectangle, {10, 10}, {50, 50});
    EXPECT_FALSE(Unchanged());
    saved.Remember(editor);
    Drag(kindLine, {60, 10}, {90, 50});
    EXPECT_FALSE(Unchanged());
    editor.Undo();
    EXPECT_TRUE(Unchanged());
    editor.Undo();
    EXPECT_FALSE(Unchanged());
    editor.Redo();
    EXPECT_TRUE(Unchanged());
}

// A shape drawn in place of an undone saved one is a change, however close
// to it it lands.
TEST_F(SavedStateTest, AShapeDrawnInPlaceOfTheSavedOneIsAChange) {
    Drag(kindLine, {60, 10}, {90, 50});
    saved.Remember(editor);
    editor.Undo();
    Drag(kindLine, {60, 10}, {90, 51});
    EXPECT_FALSE(Unchanged());
}

TEST_F(SavedStateTest, TheTopShapeChangingInPlaceIsAChange) {
    editor.SelectTool(kindPolygon);
    for (const TPoint corner : {TPoint{10, 10}, TPoint{80, 10}}) {
        editor.MouseDown(corner.X, corner.Y, ssLeft);
        editor.MouseUp(corner.X, corner.Y);
    }
    saved.Remember(editor);
    editor.MouseDown(80, 80, ssLeft);
    editor.MouseUp(80, 80);
    EXPECT_FALSE(Unchanged()) << "the next corner";
    saved.Remember(editor);
    editor.SelectTool(kindPencil);
    EXPECT_FALSE(Unchanged()) << "closed by the tool change";
}

TEST_F(SavedStateTest, ASelectionFrameIsNoChange) {
    Drag(kindEllipse, {10, 10}, {50, 50});
    saved.Remember(editor);
    Drag(kindSelection, {5, 5}, {70, 70});
    EXPECT_TRUE(Unchanged());
    editor.Undo();
    EXPECT_TRUE(Unchanged());
}

TEST_F(SavedStateTest, AnOpenedDrawingIsTheSavedOne) {
    Drag(kindRectangle, {10, 10}, {50, 50});
    TShapeList opened;
    opened.push_back(std::make_unique<Tobdl>(kindRectangle, 1, 1, 1, clRed, image, clNone));
    editor.ReplaceDrawing(std::move(opened));
    saved.Remember(editor);
    EXPECT_TRUE(Unchanged());
    editor.Undo();
    EXPECT_TRUE(Unchanged()) << "nothing to undo";
}

}  // namespace

// A change to an object below the top is a change; undoing it, or a change
// undone and made again, brings back the saved state or leaves it changed as
// the history stands.
TEST_F(SavedStateTest, AnObjectChangeIsAChangeUntilItIsUndone) {
    Drag(kindRectangle, {10, 10}, {50, 50});
    Drag(kindLine, {60, 10}, {90, 50});
    saved.Remember(editor);
    editor.SelectTool(toolObject);
    editor.ChooseObject(0);
    for (void (*change)(Tmavelo&) :
         {+[](Tmavelo& e) { e.MoveChosenObject(2, 0); }, +[](Tmavelo& e) { e.ChosenObjectToTop(); },
          +[](Tmavelo& e) { e.SetChosenPenColor(clRed); },
          +[](Tmavelo& e) { e.DeleteChosenObject(); }}) {
        editor.ChooseObject(0);
        change(editor);
        EXPECT_FALSE(Unchanged());
        editor.Undo();
        EXPECT_TRUE(Unchanged());
        editor.Redo();
        EXPECT_FALSE(Unchanged());
        editor.Undo();
    }
}
