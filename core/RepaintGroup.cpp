// Several objects dragged at once shown through the group layers
// (GroupLayers.h): a move puts their pixels together with the others',
// drawing no shape, at the cost of the area it changes alone.
#include "core/Repaint.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr std::uint32_t untouched = 0;
// How far past the picture's edge the dragged objects may reach at the
// press and still be kept whole.
constexpr std::int32_t margin = 32;
// The layers take 16 to 28 bytes a pixel of the picture: a larger picture
// is shown by drawing what lies between at each move.
constexpr std::int64_t largestPicture = std::int64_t(1) << 22;

bool Painted(std::uint32_t pixel) {
    return (pixel >> 24) != 0;
}

bool Inside(const TReach& reach, const TRect& box) {
    return reach.Left >= box.Left && reach.Top >= box.Top && reach.Right <= box.Right &&
           reach.Bottom <= box.Bottom;
}

// A text's reach is the ink of the part that shows; its whole box may reach
// past the picture. A text that has kept only part of its box since it
// showed only that part renders all of it at its next move, and may paint
// more then: it must hold its whole box to move as it is.
bool WhollyInside(const Tnastroj& shape, const TRect& box) {
    const auto* text = ShapeAs<Ttext>(&shape);
    if (text == nullptr) return Inside(ShapeReach(shape), box);
    return Inside(TextBox(*text), box) && text->Bitmap != nullptr && text->BitmapLeft == 0 &&
           text->BitmapTop == 0 && text->Bitmap->Width() == text->BoxWidth() &&
           text->Bitmap->Height() == text->BoxHeight();
}

// Planes of pixels `Stride` wide, whose pixel (0, 0) is (Left, Top) of the
// image a shape is drawn on for them.
struct TPlanes {
    std::vector<std::uint32_t>& Colours;
    std::vector<std::uint32_t>& Places;
    std::size_t Stride;
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    // A pixel taken keeps the place it has; else a later shape takes it.
    bool KeepFirst = false;
};

// Draws the shape alone on `work` within `part` of it, and takes each pixel
// it paints, with its place, into the planes. Every pixel of `work` is
// transparent before (Cleared), and again after: each pixel taken is.
void TakeTopmost(Tnastroj& shape, std::uint32_t place, TImage& work, const TRect& part,
                 const TPlanes& planes) {
    TBitmap& pixels = work.Picture();
    work.Canvas().SetClipRect(part);
    DrawStoredShapeOn(shape, work);
    work.Canvas().ClearClipRect();
    for (int y = part.Top; y < part.Bottom; ++y) {
        std::uint32_t* row = pixels.ScanLine(y);
        const std::size_t start = std::size_t(y - planes.Top) * planes.Stride;
        const auto take = [&](int x) {
            const std::uint32_t pixel = row[x];
            if (!Painted(pixel)) return;
            row[x] = untouched;
            const std::size_t at = start + std::size_t(x - planes.Left);
            if (planes.KeepFirst && planes.Places[at] != 0) return;
            planes.Colours[at] = pixel;
            planes.Places[at] = place;
        };
        // Most of a shape's reach it leaves untouched: eight at a time.
        int x = part.Left;
        for (; x + 8 <= part.Right; x += 8) {
            std::uint32_t any = 0;
            for (int k = 0; k < 8; ++k) any |= row[x + k];
            if (!Painted(any)) continue;
            for (int k = 0; k < 8; ++k) take(x + k);
        }
        for (; x < part.Right; ++x) take(x);
    }
}

// For each row of the picture, from its first pixel to the end of its last
// that no shape has taken yet.
struct TOpenRows {
    std::vector<std::int32_t> First;
    std::vector<std::int32_t> End;
};

// The part of `part` within the open rows' spans; empty when none is open.
TRect OpenPart(const TRect& part, const TOpenRows& open) {
    TRect narrowed{part.Right, part.Bottom, part.Left, part.Top};
    for (int y = part.Top; y < part.Bottom; ++y) {
        const std::int32_t first = std::max(part.Left, open.First[std::size_t(y)]);
        const std::int32_t end = std::min(part.Right, open.End[std::size_t(y)]);
        if (first >= end) continue;
        narrowed = {std::min(narrowed.Left, first), std::min(narrowed.Top, y),
                    std::max(narrowed.Right, end), std::max(narrowed.Bottom, y + 1)};
    }
    return IsEmpty(narrowed) ? TRect{} : narrowed;
}

void Narrow(TOpenRows& open, const TRect& part, const std::vector<std::uint32_t>& places,
            std::size_t width) {
    for (int y = part.Top; y < part.Bottom; ++y) {
        std::int32_t& first = open.First[std::size_t(y)];
        std::int32_t& end = open.End[std::size_t(y)];
        const std::uint32_t* row = places.data() + std::size_t(y) * width;
        while (first < end && row[first] != 0) ++first;
        while (end > first && row[end - 1] != 0) --end;
    }
}

// Makes every pixel of `part` of `work` transparent, for TakeTopmost.
void ClearedWithin(TImage& work, const TRect& part) {
    TBitmap& pixels = work.Picture();
    for (int y = part.Top; y < part.Bottom; ++y)
        std::fill(pixels.ScanLine(y) + part.Left, pixels.ScanLine(y) + part.Right, untouched);
}

void Cleared(TImage& work) {
    ClearedWithin(work, {0, 0, work.Width(), work.Height()});
}

}  // namespace

// At the press, after the object layers: made only when they are good for
// the run, and forgotten otherwise.
void TRepaint::PrepareGroupDrag(const std::vector<std::size_t>& moved) {
    if (moved.empty()) return;
    const TObjectChange run = RunOf(moved);
    PrepareObjectDrag(run);
    const TRect whole{0, 0, image_.Width(), image_.Height()};
    if (moved.size() > 1 && LayersGoodFor(run, whole)) {
        MakeGroupLayers(moved, {0, 0});
    } else {
        group_ = TGroupLayers{};
    }
}

bool TRepaint::GroupLayersGoodFor(const std::vector<std::size_t>& moved) const {
    return group_.Made && group_.LayersMade == layersMade_ && group_.Width == image_.Width() &&
           group_.Height == image_.Height() && group_.Moved == moved;
}

// A text, which keeps what it rendered where it lies, is kept only while it
// lies wholly on the picture; another shape while it reaches at most a
// margin past its edge: it is drawn moved in by as much, and moved back.
// Those that cannot be kept are drawn at each move (Drawn).
bool TRepaint::Keepable(const Tnastroj& shape) const {
    const TRect whole{0, 0, image_.Width(), image_.Height()};
    if (WhollyInside(shape, whole)) return true;
    const TRect box{-margin, -margin, whole.Right + margin, whole.Bottom + margin};
    const TPoint step = MoveWithinRange(shape, margin, margin);
    return shape.Kind != kindText && Inside(ShapeReach(shape), box) && step.X == margin &&
           step.Y == margin;
}

void TRepaint::MakeGroupLayers(const std::vector<std::size_t>& moved, TPoint at) {
    if (std::int64_t(image_.Width()) * image_.Height() > largestPicture) {
        group_ = TGroupLayers{};
        return;
    }
    group_.Drawn.clear();
    MakeStillLayer(moved);
    MakeMovingLayer(moved);
    const std::size_t unkept = group_.Drawn.empty() ? 0 : group_.Still.size();
    group_.Top.assign(unkept, 0);
    group_.Unkept.assign(unkept, untouched);
    group_.UnkeptPlace.assign(unkept, 0);
    group_.Moved = moved;
    group_.At = at;
    group_.LayersMade = layersMade_;
    group_.Width = image_.Width();
    group_.Height = image_.Height();
    group_.Made = true;
}

void TRepaint::MakeMovingLayer(const std::vector<std::size_t>& moved) {
    const TRect whole{0, 0, image_.Width(), image_.Height()};
    const std::size_t across = std::size_t(whole.Right) + 2 * margin;
    group_.Box = {-margin, -margin, whole.Right + margin, whole.Bottom + margin};
    group_.Moving.assign(across * (std::size_t(whole.Bottom) + 2 * margin), untouched);
    group_.MovingPlace.assign(group_.Moving.size(), 0);
    TImage& scratch = editor_.Scratch();
    scratch.Canvas().Pen.Width = image_.Canvas().Pen.Width;
    Cleared(scratch);
    std::unique_ptr<TImage> wide;
    for (const std::size_t index : moved) {
        Tnastroj& shape = *editor_.Shapes[index];
        const auto place = std::uint32_t(index + 1);
        if (WhollyInside(shape, whole)) {
            TakeTopmost(shape, place, scratch, ClipToImage(ShapeReach(shape)),
                        {group_.Moving, group_.MovingPlace, across, -margin, -margin});
            continue;
        }
        if (!Keepable(shape)) {
            group_.Drawn.push_back(index);
            continue;
        }
        if (!wide) {
            wide = std::make_unique<TImage>(std::int32_t(across), whole.Bottom + 2 * margin);
            wide->Canvas().Pen.Width = image_.Canvas().Pen.Width;
            Cleared(*wide);
        }
        MoveShapeBy(shape, margin, margin);
        const TRect part = OnPicture(ShapeReach(shape), wide->Width(), wide->Height());
        if (!IsEmpty(part))
            TakeTopmost(shape, place, *wide, part, {group_.Moving, group_.MovingPlace, across});
        MoveShapeBy(shape, -margin, -margin);
    }
}

// The drawing below the lowest, with each other shape of the run over it:
// from the top down, each taking the pixels none above it took, so that
// once the picture is taken the shapes below are not drawn at all.
void TRepaint::MakeStillLayer(const std::vector<std::size_t>& moved) {
    const auto width = std::size_t(image_.Width());
    group_.Still.resize(width * std::size_t(image_.Height()));
    group_.StillPlace.assign(group_.Still.size(), 0);
    const TBitmap& below = layers_.Below.Picture();
    for (int y = 0; y < image_.Height(); ++y)
        std::memcpy(group_.Still.data() + std::size_t(y) * width, below.ScanLine(y),
                    width * sizeof(std::uint32_t));
    TImage& work = editor_.Scratch();
    work.Canvas().Pen.Width = image_.Canvas().Pen.Width;
    Cleared(work);
    TOpenRows open{std::vector<std::int32_t>(std::size_t(image_.Height()), 0),
                   std::vector<std::int32_t>(std::size_t(image_.Height()), image_.Width())};
    for (std::size_t i = moved.back() - 1; i > moved.front(); --i) {
        if (std::binary_search(moved.begin(), moved.end(), i)) continue;
        const TRect part = OpenPart(ClipToImage(kept_->ReachOf(editor_.Shapes, i)), open);
        if (IsEmpty(part)) continue;
        TakeTopmost(*editor_.Shapes[i], std::uint32_t(i + 1), work, part,
                    {group_.Still, group_.StillPlace, width, 0, 0, true});
        Narrow(open, part, group_.StillPlace, width);
    }
}

// The dragged objects have moved by `moved` since the press. The part below
// is copied first so that the window learns of the area.
void TRepaint::ShowThroughGroupLayers(TPoint moved, const TRect& area) {
    TCanvas& canvas = image_.Canvas();
    canvas.SetClipRect(area);
    canvas.CopyRect(area, layers_.Below.Canvas(), area);
    const TRect clip = canvas.ClipRect();
    const std::int64_t dx = std::int64_t(moved.X) - group_.At.X + group_.Box.Left;
    const std::int64_t dy = std::int64_t(moved.Y) - group_.At.Y + group_.Box.Top;
    const std::int64_t across = group_.Box.Right - group_.Box.Left;
    const std::int64_t down = group_.Box.Bottom - group_.Box.Top;
    const auto width = std::size_t(image_.Width());
    for (int y = clip.Top; y < clip.Bottom; ++y) {
        std::uint32_t* row = image_.Picture().ScanLine(y);
        const std::uint32_t* over = layers_.Above.Picture().ScanLine(y);
        const std::size_t start = std::size_t(y) * width;
        const std::int64_t from = y - dy;
        const bool reaches = from >= 0 && from < down;
        for (int x = clip.Left; x < clip.Right; ++x) {
            std::uint32_t pixel = group_.Still[start + std::size_t(x)];
            std::uint32_t place = group_.StillPlace[start + std::size_t(x)];
            const std::int64_t fromX = x - dx;
            if (reaches && fromX >= 0 && fromX < across) {
                const auto at = std::size_t(from * across + fromX);
                if (group_.MovingPlace[at] > place) {
                    pixel = group_.Moving[at];
                    place = group_.MovingPlace[at];
                }
            }
            row[x] = over[x] != untouched ? over[x] : pixel;
            if (!group_.Drawn.empty()) group_.Top[start + std::size_t(x)] = place;
        }
    }
    DrawUnkept(clip);
    LeaveCanvasAsRepainted();
    canvas.ClearClipRect();
    canvas.ForgetChanges();
    lineShown_ = nullptr;
    layers_.Stamp = listStamp_;
}

// Each dragged object the layers could not keep is drawn alone where it
// lies now, and shows where it is the topmost below the part above.
void TRepaint::DrawUnkept(const TRect& clip) {
    if (group_.Drawn.empty()) return;
    TImage& work = editor_.Scratch();
    work.Canvas().Pen.Width = image_.Canvas().Pen.Width;
    const auto width = std::size_t(image_.Width());
    for (const std::size_t index : group_.Drawn) {
        Tnastroj& shape = *editor_.Shapes[index];
        const TRect part = Intersection(clip, ClipToImage(ShapeReach(shape)));
        if (IsEmpty(part)) continue;
        ClearedWithin(work, part);
        TakeTopmost(shape, std::uint32_t(index + 1), work, part,
                    {group_.Unkept, group_.UnkeptPlace, width});
        for (int y = part.Top; y < part.Bottom; ++y) {
            std::uint32_t* row = image_.Picture().ScanLine(y);
            const std::uint32_t* over = layers_.Above.Picture().ScanLine(y);
            const std::size_t start = std::size_t(y) * width;
            for (int x = part.Left; x < part.Right; ++x) {
                const std::size_t at = start + std::size_t(x);
                if (group_.UnkeptPlace[at] != index + 1) continue;
                group_.UnkeptPlace[at] = 0;
                if (group_.Top[at] > index + 1) continue;
                group_.Top[at] = std::uint32_t(index + 1);
                if (over[x] == untouched) row[x] = group_.Unkept[at];
            }
        }
    }
}
