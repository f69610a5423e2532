#pragma once

// Pictures of the drawing kept between repaints. A repaint of the first n
// shapes starts from the kept picture with the most shapes, at most n, instead
// of from a white image; it draws only the shapes after it.
//
// A picture holds the image's pixels after clearing it and drawing shapes
// [0, Shapes), and the canvas state that drawing leaves where it is the
// shapes' own. Every shape's Draw hands the pen back as it found it, and no
// shape touches the canvas font, so pen and font after a repaint are those
// before it; they are not kept. The brush is: the clear at the start of a
// repaint sets it. The pen position is the shapes' own once one of them
// moved the pen, and the one before the repaint otherwise. A pencil stroke
// and a frame's white outline are drawn with the canvas's pen width, so a
// picture is only good for the pen width it was drawn with.
//
// A change to a shape that leaves the list's order as it was (a move, a
// restyle) changes a checkpoint above it only within the change's area: the
// checkpoint stays, stale there, and is mended when the change ends, or
// before it is next started from (Stale).

#include "core/Reach.h"
#include "core/Shapes.h"

#include "platform/Bitmap.h"
#include "platform/Brush.h"
#include "platform/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The canvas state a run of shapes leaves as its own.
struct TDrawnState {
    TBrush Brush;
    std::optional<TPoint> PenPos;  // none: no shape of the run moved the pen
};

struct TKeptPicture {
    std::size_t Shapes = 0;          // shows shapes [0, Shapes)
    const Tnastroj* Last = nullptr;  // the shape at Shapes - 1 when it was drawn
    std::int32_t PenWidth = 1;
    TDrawnState State;
    std::unique_ptr<TBitmap> Pixels;  // null while nothing is kept
    // Names one filling of Pixels: made anew by every Fill, 0 while nothing
    // is kept. Later changes to Pixels go through its canvas, which keeps
    // their area.
    std::uint64_t Stamp = 0;
    // Set while Pixels, within this area, and State may no longer show the
    // shapes: the area is empty when a change painted nothing on the image
    // but may have moved the pen. Only a checkpoint is ever stale: the other
    // pictures go with a change.
    std::optional<TRect> Stale;

    bool Kept() const { return Pixels != nullptr; }
    // Still shows the first Shapes of `shapes`, drawn with this pen width.
    bool Shows(const TShapeList& shapes, std::int32_t penWidth) const;
};

// The picture under a pencil stroke or an open polygon being drawn: the
// shapes below it plus the part of its line that no move can change any more,
// the segments between its first Through points.
struct TGrowingPicture {
    TKeptPicture Below;
    const Tnastroj* Shape = nullptr;
    std::size_t Through = 0;
    TPoint LastThrough;  // its point Through - 1, a check that it is the same line
};

// Where pictures are kept: one under the current shape (what every move of a
// gesture starts from), one under a growing line, and checkpoints every
// Spacing shapes along the list, for undo, redo and the repaint after a
// closed polygon. The checkpoints' spacing doubles whenever the list outgrows
// the memory budget, so their memory stays within it however long the list.
class TKeptPictures {
public:
    TKeptPictures(int width, int height, std::size_t budgetBytes, std::size_t spacing);

    // The kept picture with the most shapes, at most `count`, that still shows
    // them, stale or not; null when there is none.
    const TKeptPicture* Nearest(const TShapeList& shapes, std::size_t count,
                                std::int32_t penWidth) const;
    // The same among the pictures of fewer than `count` shapes that are good
    // within `area`: where a stale checkpoint is mended from.
    const TKeptPicture* GoodBelow(const TShapeList& shapes, std::size_t count,
                                  std::int32_t penWidth, const TRect& area) const;
    // The stale checkpoint of the fewest shapes, at most `count`, that still
    // shows them; null when there is none. Mending them lowest first, each is
    // mended from the one below it.
    TKeptPicture* LowestStale(const TShapeList& shapes, std::size_t count, std::int32_t penWidth);
    // A stale checkpoint made good: `image` shows its shapes within its stale
    // area, and `state` is the canvas state they leave.
    void Mend(TKeptPicture& checkpoint, const TBitmap& image, const TDrawnState& state);
    // A repaint has drawn the first `count` shapes on `image`, leaving `state`:
    // keeps a picture of it where one is wanted and none is kept yet.
    void Passing(std::size_t count, std::size_t current, const TShapeList& shapes,
                 const TBitmap& image, std::int32_t penWidth, const TDrawnState& state);
    // Shape `index` changed: pictures that show it are dropped. A growing
    // line's picture of it stays, as far as its points are unchanged.
    void Forget(std::size_t index);
    // Shape `index` came or went: the picture of its growing line goes too.
    void ForgetShape(std::size_t index);
    // The shapes from `lowest` to `highest` changed place or look, and the
    // list holds the same shapes as before from `highest` + 1 on: a checkpoint
    // of more than `highest` shapes differs from them within `area` alone and
    // stays, stale there; ForgetShape(lowest) for the other pictures.
    void ChangedWithin(std::size_t lowest, std::size_t highest, const TRect& area);

    // ShapeReach of shape `index`, kept from call to call while the shape
    // stays in its place unchanged (every change comes with Forget,
    // ForgetShape or ChangedWithin) and the canvas pen that some kinds are
    // drawn with keeps its width: a mend and a repaint of an area look at
    // the reach of every shape in the list.
    const TReach& ReachOf(const TShapeList& shapes, std::size_t index);
    // Where what is known of the pixels shape `index` paints is kept, as
    // long as its reach is (none until it is put there): a rubber band and
    // the marks of thousands of chosen objects ask of it again and again.
    std::optional<TPaintedKnown>& PaintedSlot(const TShapeList& shapes, std::size_t index);

    TGrowingPicture& Growing() { return growing_; }
    // The pixels of the picture of this stamp, null when none has it.
    TBitmap* PixelsOf(std::uint64_t stamp);
    // Makes `picture` a copy of the image with the given contents.
    void Fill(TKeptPicture& picture, std::size_t count, const TShapeList& shapes,
              const TBitmap& image, std::int32_t penWidth, const TDrawnState& state);

    // The memory of the picture bitmaps held, kept or spare.
    std::size_t Bytes() const { return pictureBytes_ * made_; }

private:
    bool WantsCheckpoint(std::size_t count);
    void Widen();
    void Drop(TKeptPicture& picture);
    // The pictures but the checkpoints that show shape `index`.
    void ForgetOthers(std::size_t index);
    void ForgetGrowing(std::size_t index);
    std::unique_ptr<TBitmap> TakeBitmap();

    std::size_t pictureBytes_;
    std::size_t maxCheckpoints_;
    std::size_t spacing_;
    std::size_t made_ = 0;  // bitmaps held, in pictures or spare
    std::uint64_t fills_ = 0;
    TKeptPicture under_;
    TGrowingPicture growing_;
    // checkpoints_[i] shows (i + 1) * spacing_ shapes.
    std::vector<TKeptPicture> checkpoints_;
    std::vector<std::unique_ptr<TBitmap>> spare_;
    struct TKnownReach {
        const Tnastroj* Shape = nullptr;  // none: not known
        std::int32_t CanvasPenWidth = 0;
        TReach Reach;
        std::optional<TPaintedKnown> Painted;
    };
    std::vector<TKnownReach> reaches_;
};
