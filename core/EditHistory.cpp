/*
 * Keeps done and undone steps in one vector, split at position_. Stepping only moves that index,
 * while Push and the Take and PutBack calls change the vector itself. Ids come from a counter that
 * never goes back, and the marks are read off the step before the position, so they return to
 * earlier values by themselves on an undo.
 */
#include "core/EditHistory.h"

#include <cassert>
#include <iterator>

TEditStep* TEditHistory::LastDone() {
    return position_ == 0 ? nullptr : &steps_[position_ - 1];
}

TEditStep* TEditHistory::NextUndone() {
    return position_ == steps_.size() ? nullptr : &steps_[position_];
}

void TEditHistory::StepBack() {
    assert(position_ > 0);
    --position_;
}

void TEditHistory::StepForward() {
    assert(position_ < steps_.size());
    ++position_;
}

void TEditHistory::Push(TEditStep step) {
    steps_.resize(position_);
    step.Id = ++lastId_;
    const bool edit = step.Kind != TEditKind::Added;
    // Both marks must be read before position_ moves, while they still name the previous step.
    // After a move with Id 1, an added shape with Id 2 keeps edit mark 1 and gets drawing mark 2;
    // an added frame keeps 1 for both.
    step.EditMarkAfter = edit ? step.Id : EditMark();
    step.DrawingMarkAfter = step.Frame ? DrawingMark() : step.Id;
    steps_.push_back(std::move(step));
    ++position_;
}

std::vector<TEditStep> TEditHistory::TakeUndone() {
    std::vector<TEditStep> undone(
        std::make_move_iterator(steps_.begin() + std::ptrdiff_t(position_)),
        std::make_move_iterator(steps_.end()));
    // The moved-from steps are still in the vector and have to go.
    steps_.resize(position_);
    return undone;
}

void TEditHistory::PutBackUndone(std::vector<TEditStep> steps) {
    assert(position_ == steps_.size());
    // position_ stays, so these count as undone again.
    for (TEditStep& step : steps) steps_.push_back(std::move(step));
}

TEditStep TEditHistory::TakeLastDone() {
    assert(position_ > 0);
    --position_;
    TEditStep step = std::move(steps_[position_]);
    // Undone steps behind it close up and stay next to redo.
    steps_.erase(steps_.begin() + std::ptrdiff_t(position_));
    return step;
}

void TEditHistory::PutBackDone(TEditStep step) {
    steps_.insert(steps_.begin() + std::ptrdiff_t(position_), std::move(step));
    ++position_;
}

void TEditHistory::Clear() {
    steps_.clear();
    position_ = 0;
    clearedAt_ = ++lastId_;
}

std::uint64_t TEditHistory::Mark() const {
    return position_ == 0 ? clearedAt_ : steps_[position_ - 1].Id;
}

std::uint64_t TEditHistory::EditMark() const {
    return position_ == 0 ? 0 : steps_[position_ - 1].EditMarkAfter;
}

std::uint64_t TEditHistory::DrawingMark() const {
    return position_ == 0 ? clearedAt_ : steps_[position_ - 1].DrawingMarkAfter;
}

std::vector<std::uint64_t> StepSerials(const TEditStep& step) {
    std::vector<std::uint64_t> serials;
    if (step.Kind == TEditKind::Grouped) {
        serials = step.Chosen;
    } else if (step.Kind == TEditKind::Pasted) {
        // Serials run on from the first: From 3, To 6 and Serial 10 give 10, 11 and 12.
        for (std::size_t i = step.From; i < step.To; ++i)
            serials.push_back(step.Serial + (i - step.From));
    } else {
        serials.push_back(step.Serial);
    }
    return serials;
}
