// The history on its own: one list and a position, and the marks that tell
// where it stands, which the title, the object box and saving go by.
#include "core/EditHistory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace {

TEditStep Step(TEditKind kind, std::uint64_t serial, bool frame = false) {
    TEditStep step;
    step.Kind = kind;
    step.Serial = serial;
    step.Frame = frame;
    return step;
}

TEST(EditHistory, UndoAndRedoWalkOneListAndANewStepDropsTheUndone) {
    TEditHistory history;
    EXPECT_EQ(history.LastDone(), nullptr);
    history.Push(Step(TEditKind::Added, 1));
    history.Push(Step(TEditKind::Moved, 1));
    history.Push(Step(TEditKind::Added, 2));
    history.StepBack();
    history.StepBack();
    ASSERT_NE(history.LastDone(), nullptr);
    EXPECT_EQ(history.LastDone()->Kind, TEditKind::Added);
    EXPECT_EQ(history.NextUndone()->Kind, TEditKind::Moved);
    history.Push(Step(TEditKind::Restyled, 1));
    EXPECT_EQ(history.Steps().size(), 2u);
    EXPECT_EQ(history.NextUndone(), nullptr);
    EXPECT_EQ(history.LastDone()->Kind, TEditKind::Restyled);
}

// Every place the history stands at reads anew, however it got there: a
// step made after an undo is never the step it replaced.
TEST(EditHistory, EachPlaceHasAMarkOfItsOwn) {
    TEditHistory history;
    std::set<std::uint64_t> seen{history.Mark()};
    history.Push(Step(TEditKind::Added, 1));
    EXPECT_TRUE(seen.insert(history.Mark()).second);
    const std::uint64_t afterAdd = history.Mark();
    history.Push(Step(TEditKind::Moved, 1));
    EXPECT_TRUE(seen.insert(history.Mark()).second);
    history.StepBack();
    EXPECT_EQ(history.Mark(), afterAdd);
    history.Push(Step(TEditKind::Moved, 1));
    EXPECT_TRUE(seen.insert(history.Mark()).second);
    history.Clear();
    EXPECT_TRUE(seen.insert(history.Mark()).second) << "an emptied history reads anew";
}

// The object changes alone, and everything but frames: the two other names
// of a place.
TEST(EditHistory, EditAndDrawingMarksLeaveOutWhatTheyDoNotCount) {
    TEditHistory history;
    history.Push(Step(TEditKind::Moved, 1));
    const std::uint64_t edit = history.EditMark();
    const std::uint64_t drawing = history.DrawingMark();
    history.Push(Step(TEditKind::Added, 2));
    EXPECT_EQ(history.EditMark(), edit) << "an added shape is no object change";
    EXPECT_NE(history.DrawingMark(), drawing);
    history.StepBack();
    history.Push(Step(TEditKind::Added, 3, true));
    EXPECT_EQ(history.DrawingMark(), drawing) << "a frame is no part of the drawing";
    history.TakeLastDone();
    EXPECT_EQ(history.DrawingMark(), drawing);
    EXPECT_EQ(history.EditMark(), edit);
    history.StepBack();
    EXPECT_EQ(history.EditMark(), 0u);
}

// A press takes the undone steps and its own step out when Escape takes it
// back, and they come back as they were.
TEST(EditHistory, StepsTakenOutComeBackInPlace) {
    TEditHistory history;
    history.Push(Step(TEditKind::Added, 1, true));
    history.Push(Step(TEditKind::Added, 2));
    history.StepBack();
    const std::uint64_t mark = history.Mark();
    TEditStep frame = history.TakeLastDone();
    std::vector<TEditStep> undone = history.TakeUndone();
    history.Push(Step(TEditKind::Added, 3));
    history.TakeLastDone();
    history.PutBackUndone(std::move(undone));
    history.PutBackDone(std::move(frame));
    ASSERT_EQ(history.Steps().size(), 2u);
    EXPECT_EQ(history.Position(), 1u);
    EXPECT_EQ(history.Steps()[0].Serial, 1u);
    EXPECT_EQ(history.Steps()[1].Serial, 2u);
    EXPECT_EQ(history.Mark(), mark);
}

}  // namespace
