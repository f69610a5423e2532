#pragma once

// The editing history: one list of steps and a position in it, in the manner
// of an undo stack. Steps before the position are done, those from it on are
// undone; undo takes back the step before the position, redo makes the one
// at it again, and a new step drops the undone ones.
//
// An added shape is a step like the others, but the shape itself stays in
// the editor's lists: in Shapes while its step is done, in RedoList while it
// is undone, so the two lists and the steps always tell the same order.

#include "core/ObjectResize.h"
#include "core/Shapes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The kinds of step the history keeps: a shape added, and the changes to an
// object. Pasted: objects put on top at once (a paste, a duplicate), taken
// back together. Retexted: a text's words and font replaced. Sized: the
// picture's size changed. Grouped: one change made to several chosen
// objects at once, as the steps each of them would take alone (Parts), made
// in their order and taken back in reverse.
enum class TEditKind : std::uint8_t {
    Added,
    Moved,
    Restacked,
    Restyled,
    Deleted,
    Resized,
    Pasted,
    Retexted,
    Sized,
    Grouped
};

struct TEditStep {
    TEditKind Kind = TEditKind::Moved;
    // Unique among the steps of one editor: names where the history stands.
    std::uint64_t Id = 0;
    // The object added or changed.
    std::uint64_t Serial = 0;
    // Added: a selection frame, no part of the drawing.
    bool Frame = false;
    // Restacked: its index before and after. Deleted: its index.
    std::size_t From = 0;
    std::size_t To = 0;
    // Moved: by how much.
    TPoint Offset;
    // Restyled: its style before and after.
    TObjectStyle Before;
    TObjectStyle After;
    // Resized: its geometry before and after.
    TShapeGeometry GeometryBefore;
    TShapeGeometry GeometryAfter;
    // Sized: the picture's width and height before and after. Pasted: the
    // same when the paste gave the picture another size ({0, 0} when not).
    TPoint SizeBefore;
    TPoint SizeAfter;
    // Deleted: the object itself while the deletion stands.
    std::unique_ptr<Tnastroj> Removed;
    // Pasted: the objects at [From, To) of the list, with the serials from
    // Serial on, in order; held here while the paste is undone. Retexted:
    // the one text of the two, as it was and as it became, that is not in
    // the drawing; undo and redo swap it with the one that is.
    TShapeList Held;
    // Grouped: the changes to each object, none of them Added or Grouped,
    // and the objects chosen when it was made, which its undo and redo
    // choose again (those that changed nothing too).
    std::vector<TEditStep> Parts;
    std::vector<std::uint64_t> Chosen;

    // Where the history stands once this step is done, by its two other
    // names (TEditHistory::EditMark and DrawingMark).
    std::uint64_t EditMarkAfter = 0;
    std::uint64_t DrawingMarkAfter = 0;
};

// The objects a step changes, by serial: a paste's in their order, a
// group's parts' in theirs.
std::vector<std::uint64_t> StepSerials(const TEditStep& step);

class TEditHistory {
public:
    // The step an undo takes back, or null; the step a redo makes again, or
    // null.
    TEditStep* LastDone();
    TEditStep* NextUndone();
    const std::vector<TEditStep>& Steps() const { return steps_; }
    std::size_t Position() const { return position_; }
    // After the step was undone, or made again.
    void StepBack();
    void StepForward();

    // A new step, done; the undone steps go. Gives it its Id.
    void Push(TEditStep step);
    // The undone steps, taken out (a press may put them back when Escape
    // takes it back), and put back in place, while no step is undone.
    std::vector<TEditStep> TakeUndone();
    void PutBackUndone(std::vector<TEditStep> steps);
    // The last done step taken out as if it had never been made (a gesture
    // taken back, a leftover frame dropped), and put back.
    TEditStep TakeLastDone();
    void PutBackDone(TEditStep step);
    // Nothing to undo or redo; the marks read as never before.
    void Clear();
    // Every shape a step holds apart from the drawing (a deletion's object,
    // a paste's while undone, a retext's other text), in groups too.
    template <class Visit>
    void ForEachHeldShape(Visit visit) {
        for (TEditStep& step : steps_) VisitHeld(step, visit);
    }

    // Where the history stands: differs after any step made, undone, redone
    // or taken out, and after Clear.
    std::uint64_t Mark() const;
    // The same, counting only the changes to objects.
    std::uint64_t EditMark() const;
    // The same, counting every step but an added frame: the drawing is the
    // one it was exactly when this reads as it did, but for changes in place
    // to the top shape.
    std::uint64_t DrawingMark() const;

private:
    template <class Visit>
    static void VisitHeld(TEditStep& step, Visit& visit) {
        if (step.Removed) visit(*step.Removed);
        for (const auto& held : step.Held) visit(*held);
        for (TEditStep& part : step.Parts) VisitHeld(part, visit);
    }

    std::vector<TEditStep> steps_;
    std::size_t position_ = 0;
    std::uint64_t lastId_ = 0;
    std::uint64_t clearedAt_ = 0;
};
