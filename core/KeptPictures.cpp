/*
 * Holds copies of the image as it stood after the first so many shapes, and picks the one a
 * repaint or a mend can start from. Fill makes each copy, Passing deciding when for the current
 * shape and the checkpoints, and Drop hands bitmaps to a spare list that TakeBitmap draws on
 * first. A copy is matched by shape count, pen width and the address of its last shape, so a shape
 * changed in place must be reported through Forget, ForgetShape or ChangedWithin before the next
 * lookup.
 */
#include "core/KeptPictures.h"

#include <algorithm>

// The count is checked against the list before the index is used. A kept picture of 0 shapes fits
// every list, as it has no last shape to compare.
bool TKeptPicture::Shows(const TShapeList& shapes, std::int32_t penWidth) const {
    if (!Kept() || Shapes > shapes.size() || PenWidth != penWidth) return false;
    return Shapes == 0 || shapes[Shapes - 1].get() == Last;
}

TKeptPictures::TKeptPictures(int width, int height, std::size_t budgetBytes, std::size_t spacing)
    : pictureBytes_(std::max<std::size_t>(
          1, std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0)) * 4)),
      spacing_(std::max<std::size_t>(1, spacing)) {
    // Two pictures beside the checkpoints: under the current shape and under
    // a growing line.
    const std::size_t pictures = budgetBytes / pictureBytes_;
    // With 1000 by 1000 pixels a picture takes 4,000,000 bytes, so a budget of 40,000,000 holds 10
    // pictures and leaves 8 checkpoints. A budget of three pictures or fewer still gives one.
    maxCheckpoints_ = pictures > 3 ? pictures - 2 : 1;
    // Reserved now, so keeping and dropping pictures never allocates.
    checkpoints_.reserve(maxCheckpoints_);
    spare_.reserve(maxCheckpoints_ + 2);
}

const TKeptPicture* TKeptPictures::Nearest(const TShapeList& shapes, std::size_t count,
                                           std::int32_t penWidth) const {
    const TKeptPicture* best = nullptr;
    if (under_.Shapes <= count && under_.Shows(shapes, penWidth)) best = &under_;
    // Goes down from the highest checkpoint within count: at spacing 10 and count 35 it starts at
    // index 2, which stands for 30 shapes. The first that fits has the most shapes.
    for (std::size_t i = std::min(count / spacing_, checkpoints_.size()); i-- > 0;) {
        const TKeptPicture& checkpoint = checkpoints_[i];
        // A checkpoint dropped in the middle of the list shows no shapes.
        if (best != nullptr && (i + 1) * spacing_ <= best->Shapes) break;
        if (checkpoint.Shows(shapes, penWidth)) return &checkpoint;
    }
    return best;
}

const TKeptPicture* TKeptPictures::GoodBelow(const TShapeList& shapes, std::size_t count,
                                             std::int32_t penWidth, const TRect& area) const {
    // Without this, count - 1 below would wrap round to a huge number.
    if (count == 0) return nullptr;
    const TKeptPicture* best = nullptr;
    if (under_.Shapes < count && under_.Shows(shapes, penWidth)) best = &under_;
    // Taking count - 1 keeps the result strictly below count: at spacing 10 and count 30 the
    // search starts at the checkpoint of 20.
    for (std::size_t i = std::min((count - 1) / spacing_, checkpoints_.size()); i-- > 0;) {
        const TKeptPicture& checkpoint = checkpoints_[i];
        if (best != nullptr && (i + 1) * spacing_ <= best->Shapes) break;
        if (checkpoint.Shows(shapes, penWidth) &&
            (!checkpoint.Stale || IsEmpty(Intersection(*checkpoint.Stale, area))))
            return &checkpoint;
    }
    return best;
}

TKeptPicture* TKeptPictures::LowestStale(const TShapeList& shapes, std::size_t count,
                                         std::int32_t penWidth) {
    for (TKeptPicture& checkpoint : checkpoints_) {
        // A dropped checkpoint has Shapes 0, so it doesn't end the walk early.
        if (checkpoint.Shapes > count) break;
        if (checkpoint.Stale && checkpoint.Shows(shapes, penWidth)) return &checkpoint;
    }
    return nullptr;
}

void TKeptPictures::Mend(TKeptPicture& checkpoint, const TBitmap& image, const TDrawnState& state) {
    const TRect area = checkpoint.Stale.value_or(TRect{});
    // An empty area means that just the canvas state was in doubt, so no pixels are copied. The
    // stamp stays either way.
    if (!IsEmpty(area)) checkpoint.Pixels->Canvas().CopyRect(area, image.Canvas(), area);
    checkpoint.State = state;
    checkpoint.Stale.reset();
}

void TKeptPictures::Passing(std::size_t count, std::size_t current, const TShapeList& shapes,
                            const TBitmap& image, std::int32_t penWidth, const TDrawnState& state) {
    if (count == current && !(under_.Shapes == count && under_.Shows(shapes, penWidth))) {
        Fill(under_, count, shapes, image, penWidth, state);
    }
    if (!WantsCheckpoint(count)) return;
    // Worked out after WantsCheckpoint, which may have doubled the spacing.
    const std::size_t index = count / spacing_ - 1;
    while (checkpoints_.size() <= index) checkpoints_.emplace_back();
    TKeptPicture& checkpoint = checkpoints_[index];
    if (!checkpoint.Shows(shapes, penWidth) || checkpoint.Stale)
        Fill(checkpoint, count, shapes, image, penWidth, state);
}

bool TKeptPictures::WantsCheckpoint(std::size_t count) {
    if (count == 0 || count % spacing_ != 0) return false;
    if (count / spacing_ > maxCheckpoints_) Widen();
    // Asked again because Widen changes both answers. With 3 checkpoints at spacing 10, count 40
    // widens to 20 and is wanted as the second; with 4, count 50 widens to 20 and is no longer a
    // multiple.
    return count % spacing_ == 0 && count / spacing_ <= maxCheckpoints_;
}

// Doubles the spacing: every second checkpoint stays where it was.
void TKeptPictures::Widen() {
    spacing_ *= 2;
    const std::size_t kept = checkpoints_.size() / 2;
    for (std::size_t i = 0; i < checkpoints_.size(); ++i) {
        if (i % 2 == 0) Drop(checkpoints_[i]);
    }
    // Going upwards, each source 2 * i + 1 lies above its target, so none is overwritten before it
    // is moved.
    for (std::size_t i = 0; i < kept; ++i) checkpoints_[i] = std::move(checkpoints_[2 * i + 1]);
    checkpoints_.resize(kept);
    // The list has to grow as long again before they would be wanted.
    made_ -= spare_.size();
    spare_.clear();
}

void TKeptPictures::Forget(std::size_t index) {
    reaches_.resize(std::min(reaches_.size(), index));
    ForgetOthers(index);
    // At spacing 10 and index 20, the checkpoint of 30 goes and that of 20 stays, since it shows
    // shapes 0 to 19.
    while (!checkpoints_.empty() && checkpoints_.size() * spacing_ > index) {
        Drop(checkpoints_.back());
        checkpoints_.pop_back();
    }
}

void TKeptPictures::ForgetOthers(std::size_t index) {
    if (under_.Shapes > index) Drop(under_);
    if (growing_.Below.Shapes > index) Drop(growing_.Below);
}

void TKeptPictures::ForgetShape(std::size_t index) {
    Forget(index);
    ForgetGrowing(index);
}

void TKeptPictures::ForgetGrowing(std::size_t index) {
    // Unlike in ForgetOthers, a picture of exactly index shapes goes too: its line is the shape at
    // index.
    if (growing_.Below.Shapes >= index) {
        Drop(growing_.Below);
        growing_.Shape = nullptr;
    }
}

// A checkpoint between the two holds other shapes now, and goes. Reaches
// forgotten up to the end of those known are cut off rather than cleared: a
// change that moves every shape above it (each of many objects deleted from
// the top down) then costs the list's length once, not once for each.
void TKeptPictures::ChangedWithin(std::size_t lowest, std::size_t highest, const TRect& area) {
    if (reaches_.empty() || highest >= reaches_.size() - 1) {
        reaches_.resize(std::min(reaches_.size(), lowest));
    } else {
        for (std::size_t i = lowest; i <= highest; ++i) reaches_[i] = {};
    }
    ForgetOthers(lowest);
    ForgetGrowing(lowest);
    // At spacing 10, a change from 12 to 25 starts at the checkpoint of 20, which is dropped, and
    // leaves that of 30 stale. When lowest equals highest, none is dropped.
    for (std::size_t i = lowest / spacing_; i < checkpoints_.size(); ++i) {
        TKeptPicture& checkpoint = checkpoints_[i];
        if (!checkpoint.Kept() || checkpoint.Shapes <= lowest) continue;
        if (checkpoint.Shapes <= highest) {
            Drop(checkpoint);
        } else {
            checkpoint.Stale = Union(checkpoint.Stale.value_or(TRect{}), area);
        }
    }
}

// The reference holds until reaches_ is next resized, which a call for a higher index can do.
const TReach& TKeptPictures::ReachOf(const TShapeList& shapes, std::size_t index) {
    if (reaches_.size() <= index) reaches_.resize(index + 1);
    const Tnastroj& shape = *shapes[index];
    const std::int32_t width = shape.Image != nullptr ? shape.Image->Canvas().Pen.Width : 0;
    TKnownReach& known = reaches_[index];
    if (known.Shape != &shape || known.CanvasPenWidth != width)
        known = {&shape, width, ShapeReach(shape), std::nullopt};
    return known.Reach;
}

std::optional<TPaintedKnown>& TKeptPictures::PaintedSlot(const TShapeList& shapes,
                                                         std::size_t index) {
    // Makes the slot exist, and empties it if the shape or pen width differs from what was known.
    ReachOf(shapes, index);
    return reaches_[index].Painted;
}

TBitmap* TKeptPictures::PixelsOf(std::uint64_t stamp) {
    // Pictures not kept carry stamp 0 and would match otherwise.
    if (stamp == 0) return nullptr;
    if (under_.Stamp == stamp) return under_.Pixels.get();
    if (growing_.Below.Stamp == stamp) return growing_.Below.Pixels.get();
    for (TKeptPicture& checkpoint : checkpoints_) {
        if (checkpoint.Stamp == stamp) return checkpoint.Pixels.get();
    }
    return nullptr;
}

void TKeptPictures::Drop(TKeptPicture& picture) {
    // The bitmap still counts in made_, as it is held for reuse.
    if (picture.Pixels) spare_.push_back(std::move(picture.Pixels));
    picture.Pixels = nullptr;
    picture.Stamp = 0;
    picture.Stale.reset();
    picture.Shapes = 0;
    picture.Last = nullptr;
}

std::unique_ptr<TBitmap> TKeptPictures::TakeBitmap() {
    if (spare_.empty()) {
        ++made_;  // within the budget: at most every checkpoint and the two pictures
        // Its size and pixels come with its first fill.
        return std::make_unique<TBitmap>();
    }
    std::unique_ptr<TBitmap> bitmap = std::move(spare_.back());
    spare_.pop_back();
    return bitmap;
}

void TKeptPictures::Fill(TKeptPicture& picture, std::size_t count, const TShapeList& shapes,
                         const TBitmap& image, std::int32_t penWidth, const TDrawnState& state) {
    if (!picture.Pixels) picture.Pixels = TakeBitmap();
    picture.Pixels->AssignPixels(image);
    picture.Pixels->Canvas().ForgetChanges();
    // Counting up before use keeps 0 free to mean nothing kept.
    picture.Stamp = ++fills_;
    picture.Stale.reset();
    picture.Shapes = count;
    picture.Last = count == 0 ? nullptr : shapes[count - 1].get();
    picture.PenWidth = penWidth;
    picture.State = state;
}
