// Repainting: the whole drawing is rebuilt from the shape list onto a white
// image, or from a kept picture of its first shapes, and the shape under a
// gesture is drawn to the pointer.
#include "core/Editor.h"
#include "core/EditorDrawing.h"
#include "core/GestureStart.h"
#include "core/KeptPictures.h"

#include "platform/PixelJournal.h"

#include <algorithm>
#include <limits>

namespace {

// Whether drawing the shape at its stored corners leaves the pen at a place
// of its own; the others leave it where they found it.
bool MovesPen(const Tnastroj& shape) {
    switch (shape.Kind) {
        case kindPencil:
            if (const auto* stroke = ShapeAs<Tceruzka>(&shape)) return !stroke->Points.empty();
            return false;
        case kindPolygon:
            if (const auto* polygon = ShapeAs<Tpolygon>(&shape)) return !polygon->Vertices.empty();
            return false;
        case kindLine:
            return ShapeAs<Trovna_ciara>(&shape) != nullptr;
        case kindSelection:
        case kindRectangle:
        case kindEllipse:
        case kindText:
            return false;
    }
    return false;
}

// Whether drawing the shape sets the brush whatever it was: the last such
// shape of a repaint leaves the brush as the repaint does.
bool SetsBrush(const Tnastroj& shape) {
    switch (shape.Kind) {
        case kindPolygon:
            if (const auto* polygon = ShapeAs<Tpolygon>(&shape)) return !polygon->Vertices.empty();
            return false;
        case kindRectangle:
        case kindEllipse:
        case kindLine:
            return true;
        case kindSelection:
        case kindPencil:
        case kindText:
            return false;
    }
    return false;
}

bool SameWithin(const TBitmap& a, const TBitmap& b, const TRect& area) {
    for (int y = area.Top; y < area.Bottom; ++y) {
        if (!std::equal(a.ScanLine(y) + area.Left, a.ScanLine(y) + area.Right,
                        b.ScanLine(y) + area.Left))
            return false;
    }
    return true;
}

// `from` copied onto `image` within `area`, tile by tile of a pixel
// journal's tiles, leaving out the tiles where the two are alike already:
// a journal on the image keeps only what the copy changes. The window hears
// of it once.
void CopyUnlikeTiles(TBitmap& image, TBitmap& from, const TRect& changed) {
    const TRect area = Intersection(changed, {0, 0, std::min(image.Width(), from.Width()),
                                              std::min(image.Height(), from.Height())});
    if (IsEmpty(area)) return;
    constexpr int tile = TPixelJournal::TileSize;
    TCanvas& canvas = image.Canvas();
    const THeldChanges oneNotice(canvas);
    for (int top = area.Top / tile * tile; top < area.Bottom; top += tile) {
        for (int left = area.Left / tile * tile; left < area.Right; left += tile) {
            const TRect part = Intersection(area, {left, top, left + tile, top + tile});
            if (!SameWithin(image, from, part)) canvas.CopyRect(part, from.Canvas(), part);
        }
    }
}

}  // namespace

void DrawStoredShape(Tnastroj& shape) {
    switch (shape.Kind) {
        case kindSelection:
            if (auto* frame = ShapeAs<Tvyberobdl>(&shape))
                frame->Draw(shape.X1, shape.Y1, shape.X2, shape.Y2, true);
            return;
        case kindRectangle:
        case kindEllipse:
        case kindLine:
            DrawToCorner(shape, shape.X2, shape.Y2);
            return;
        case kindPencil:
            if (auto* stroke = ShapeAs<Tceruzka>(&shape)) stroke->Draw();
            return;
        case kindPolygon:
            if (auto* polygon = ShapeAs<Tpolygon>(&shape)) polygon->Draw();
            return;
        case kindText:
            if (auto* text = ShapeAs<Ttext>(&shape)) text->Draw(shape.X1, shape.Y1);
            return;
    }
}

void DrawStoredShapeOn(Tnastroj& shape, TImage& target) {
    TImage* const own = shape.Image;
    shape.Image = &target;
    DrawStoredShape(shape);
    shape.Image = own;
}

// The kinds drawn between their start point and a given corner; a selection
// frame is drawn dashed. Other kinds draw nothing here.
void DrawToCorner(Tnastroj& shape, std::int32_t x2, std::int32_t y2) {
    switch (shape.Kind) {
        case kindSelection:
            if (auto* frame = ShapeAs<Tvyberobdl>(&shape))
                frame->Draw(shape.X1, shape.Y1, x2, y2, false);
            return;
        case kindRectangle:
            if (auto* box = ShapeAs<Tobdl>(&shape)) box->Draw(shape.X1, shape.Y1, x2, y2);
            return;
        case kindEllipse:
            if (auto* ellipse = ShapeAs<Telipsa>(&shape)) ellipse->Draw(shape.X1, shape.Y1, x2, y2);
            return;
        case kindLine:
            if (auto* line = ShapeAs<Trovna_ciara>(&shape)) line->Draw(shape.X1, shape.Y1, x2, y2);
            return;
        case kindPencil:
        case kindPolygon:
        case kindText:
            return;
    }
}

void Tmavelo::ClearArea(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        TColor color) {
    TCanvas& canvas = Image->Canvas();
    canvas.Brush.SetColor(color);
    canvas.Brush.SetStyle(bsSolid);
    canvas.FillRect({x1, y1, x2, y2});
    canvas.Brush.SetStyle(bsClear);
    lineShown_ = nullptr;
}

// The window hears of the repaint once, not of every shape in it.
void Tmavelo::Redraw(std::int32_t last) {
    const THeldChanges oneNotice(Image->Canvas());
    wholeShownAtPenWidth_.reset();
    wholeShownAtPress_.reset();
    if (last >= Current) wholeShownAtPenWidth_ = Image->Canvas().Pen.Width;
    if (kept_) {
        RedrawFromKept(last);
    } else {
        RedrawFromScratch(last);
    }
}

// The plain repaint, and the reference for the other: a white image, then
// every shape up to `last`.
void Tmavelo::RedrawFromScratch(std::int32_t last) {
    ClearArea(0, 0, Image->Width(), Image->Height(), clWhite);
    const std::int32_t end = std::min(last, Current);
    for (std::int32_t i = 0; i <= end; ++i) DrawStoredShape(*Shapes[std::size_t(i)]);
    shapesRepainted_ += std::uint64_t(std::max(end + 1, 0));
}

// The same picture and canvas state from the nearest kept picture: only the
// shapes after it are drawn. Pictures are kept on the way where wanted.
TDrawnState Tmavelo::RedrawFromKept(std::int32_t last) {
    TCanvas& canvas = Image->Canvas();
    const std::int32_t penWidth = canvas.Pen.Width;
    const std::size_t count = std::size_t(std::max(std::min(last, Current), -1) + 1);
    const std::size_t current =
        Current < 0 ? std::numeric_limits<std::size_t>::max() : std::size_t(Current);
    TDrawnState state;
    std::size_t drawn = 0;
    if (const TKeptPicture* picture = KeptToStartFrom(count, penWidth)) {
        ShowPicture(*picture);
        drawn = picture->Shapes;
        state = picture->State;
    } else {
        ClearArea(0, 0, Image->Width(), Image->Height(), clWhite);
    }
    for (;; ++drawn) {
        state.Brush = canvas.Brush;
        kept_->Passing(drawn, current, Shapes, Image->Picture(), penWidth, state);
        if (drawn == count) return state;
        Tnastroj& shape = *Shapes[drawn];
        DrawStoredShape(shape);
        ++shapesRepainted_;
        if (MovesPen(shape)) state.PenPos = canvas.PenPos();
    }
}

bool Tmavelo::ShowsWholeDrawing() const {
    return wholeShownAtPenWidth_ == Image->Canvas().Pen.Width;
}

TRect Tmavelo::ClipToImage(const TReach& area) const {
    return OnPicture(area, Image->Width(), Image->Height());
}

std::size_t Tmavelo::LastPenMover(std::size_t count) const {
    for (std::size_t i = count; i-- > 0;) {
        if (MovesPen(*Shapes[i])) return i;
    }
    return noShape;
}

std::size_t Tmavelo::LastBrushSetter(std::size_t count) const {
    for (std::size_t i = count; i-- > 0;) {
        if (SetsBrush(*Shapes[i])) return i;
    }
    return noShape;
}

// Each of the two sets its part of the canvas whatever it finds, and neither
// touches the other's part after it; with no brush setter the brush is the
// one the clear at the start of a repaint leaves.
void Tmavelo::LeaveCanvasAsRepainted() {
    TCanvas& canvas = Image->Canvas();
    canvas.SetClipRect({});
    canvas.Brush.SetStyle(bsClear);
    const std::size_t brushSetter = LastBrushSetter(Shapes.size());
    const std::size_t penMover = LastPenMover(Shapes.size());
    for (const std::size_t last :
         {std::min(brushSetter, penMover), std::max(brushSetter, penMover)}) {
        if (last != noShape) DrawStoredShape(*Shapes[last]);
    }
}

// Every pixel in the area is painted as in the full repaint: the shapes that
// can reach it are drawn within it, and clipping only takes pixels away. What
// was drawn on the image since it last showed the whole drawing (a dashed
// frame since dropped, say) is painted over too. The image then shows the
// whole drawing, which is kept as the picture the next shape is drawn on.
void Tmavelo::RepaintArea(const TReach& area) {
    TCanvas& canvas = Image->Canvas();
    const THeldChanges oneNotice(canvas);
    const TRect clip = Union(ClipToImage(area), canvas.ChangedArea());
    canvas.SetClipRect(clip);
    ClearArea(0, 0, Image->Width(), Image->Height(), clWhite);
    if (!IsEmpty(clip)) {
        for (std::size_t i = 0; i < Shapes.size(); ++i) {
            const TReach reach = kept_ ? kept_->ReachOf(Shapes, i) : ShapeReach(*Shapes[i]);
            if (!ReachMeets(reach, clip)) continue;
            DrawStoredShape(*Shapes[i]);
            ++shapesRepainted_;
        }
    }
    LeaveCanvasAsRepainted();
    canvas.ClearClipRect();
    canvas.ForgetChanges();
    wholeShownAtPenWidth_ = canvas.Pen.Width;
    KeepWholePicture();
}

// Pen and font are not the picture's: every repaint hands them on as found.
// When the image showed this same picture last, only what was drawn since,
// on the image or on the picture, differs: that area is copied back alone.
// Where the press's journal would keep tiles of it, only the tiles that
// differ are: a line drawn on both since, as the growing line's settled part
// is, leaves most of its area alike.
void Tmavelo::ShowPicture(const TKeptPicture& picture) {
    TCanvas& canvas = Image->Canvas();
    TCanvas& kept = picture.Pixels->Canvas();
    if (picture.Stamp == shownStamp_) {
        const TRect area = Union(canvas.ChangedArea(), kept.ChangedArea());
        if (start_->Picture.WouldCopy(area)) {
            CopyUnlikeTiles(Image->Picture(), *picture.Pixels, area);
        } else if (!IsEmpty(area)) {
            canvas.CopyRect(area, kept, area);
        }
    } else {
        canvas.Draw(0, 0, *picture.Pixels);
    }
    canvas.ForgetChanges();
    kept.ForgetChanges();
    shownStamp_ = picture.Stamp;
    canvas.Brush = picture.State.Brush;
    if (picture.State.PenPos) canvas.MoveTo(picture.State.PenPos->X, picture.State.PenPos->Y);
    lineShown_ = nullptr;
}
