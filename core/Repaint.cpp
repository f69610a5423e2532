// Repainting: the whole drawing is rebuilt from the shape list onto a white
// image, or from a kept picture of its first shapes, and the shape under a
// gesture is drawn to the pointer.
#include "core/Repaint.h"

#include "core/EditorDrawing.h"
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
        case kindPicture:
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
        case kindPicture:
            return false;
    }
    return false;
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

bool SameWithin(const TBitmap& a, const TBitmap& b, const TRect& area) {
    for (int y = area.Top; y < area.Bottom; ++y) {
        if (!std::equal(a.ScanLine(y) + area.Left, a.ScanLine(y) + area.Right,
                        b.ScanLine(y) + area.Left))
            return false;
    }
    return true;
}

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
        case kindPicture:
            if (auto* picture = ShapeAs<Tobrazok>(&shape)) picture->Draw();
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
        case kindPicture:
            return;
    }
}

TRepaint::TRepaint(Tmavelo& editor, TImage& image, const TRepaintOptions& options)
    : editor_(editor), image_(image), layers_(image.Width(), image.Height()) {
    if (options.KeepPictures) {
        kept_ = std::make_unique<TKeptPictures>(image.Width(), image.Height(), options.BudgetBytes,
                                                options.Spacing);
    }
}

void TRepaint::ShapeChanged(std::int32_t index) {
    ++listStamp_;
    shownStamp_ = 0;
    if (kept_ && index >= 0) kept_->ForgetShape(std::size_t(index));
}

void TRepaint::CurrentShapeChanged() {
    ++listStamp_;
    if (kept_ && editor_.Current >= 0) kept_->Forget(std::size_t(editor_.Current));
}

void TRepaint::ObjectsChanged(std::size_t lowest, std::size_t highest, const TRect& area) {
    ++listStamp_;
    shownStamp_ = 0;
    if (kept_) kept_->ChangedWithin(lowest, highest, area);
}

void TRepaint::ImageDrawnOn() {
    lineShown_ = nullptr;
}

void TRepaint::ImageReplaced() {
    shownStamp_ = 0;
    lineShown_ = nullptr;
}

void TRepaint::LineShown(const Tnastroj* polygon, std::size_t through) {
    lineShown_ = polygon;
    lineShownThrough_ = through;
}

bool TRepaint::ShowsLine(const Tnastroj& polygon, std::size_t through) const {
    return lineShown_ == &polygon && lineShownThrough_ == through;
}

void TRepaint::GestureStarts() {
    wholeShownAtPress_ = wholeShownAtPenWidth_;
    wholeShownAtPenWidth_.reset();
}

void TRepaint::GestureMoved() {
    wholeShownAtPress_ = image_.Canvas().Pen.Width;
}

void TRepaint::GestureEnds(bool showsRepaint) {
    if (kept_ && showsRepaint) wholeShownAtPenWidth_ = wholeShownAtPress_;
}

void TRepaint::ClearImage() {
    editor_.ClearArea(0, 0, image_.Width(), image_.Height(), clWhite);
}

// The window hears of the repaint once, not of every shape in it.
void TRepaint::Redraw(std::int32_t last) {
    const THeldChanges oneNotice(image_.Canvas());
    wholeShownAtPenWidth_.reset();
    wholeShownAtPress_.reset();
    if (last >= editor_.Current) wholeShownAtPenWidth_ = image_.Canvas().Pen.Width;
    if (kept_) {
        RedrawFromKept(last);
    } else {
        RedrawFromScratch(last);
    }
}

// The plain repaint, and the reference for the other: a white image, then
// every shape up to `last`.
void TRepaint::RedrawFromScratch(std::int32_t last) {
    ClearImage();
    const std::int32_t end = std::min(last, editor_.Current);
    for (std::int32_t i = 0; i <= end; ++i) DrawStoredShape(*editor_.Shapes[std::size_t(i)]);
    shapesRepainted_ += std::uint64_t(std::max(end + 1, 0));
}

// The same picture and canvas state from the nearest kept picture: only the
// shapes after it are drawn. Pictures are kept on the way where wanted.
TDrawnState TRepaint::RedrawFromKept(std::int32_t last) {
    TCanvas& canvas = image_.Canvas();
    const std::int32_t penWidth = canvas.Pen.Width;
    const std::size_t count = std::size_t(std::max(std::min(last, editor_.Current), -1) + 1);
    const std::size_t current = editor_.Current < 0 ? std::numeric_limits<std::size_t>::max()
                                                    : std::size_t(editor_.Current);
    TDrawnState state;
    std::size_t drawn = 0;
    if (const TKeptPicture* picture = KeptToStartFrom(count, penWidth)) {
        ShowPicture(*picture);
        drawn = picture->Shapes;
        state = picture->State;
    } else {
        ClearImage();
    }
    for (;; ++drawn) {
        state.Brush = canvas.Brush;
        kept_->Passing(drawn, current, editor_.Shapes, image_.Picture(), penWidth, state);
        if (drawn == count) return state;
        Tnastroj& shape = *editor_.Shapes[drawn];
        DrawStoredShape(shape);
        ++shapesRepainted_;
        if (MovesPen(shape)) state.PenPos = canvas.PenPos();
    }
}

bool TRepaint::ShowsWholeDrawing() const {
    return wholeShownAtPenWidth_ == image_.Canvas().Pen.Width;
}

TRect TRepaint::ClipToImage(const TReach& area) const {
    return OnPicture(area, image_.Width(), image_.Height());
}

std::size_t TRepaint::LastPenMover(std::size_t count) const {
    for (std::size_t i = count; i-- > 0;) {
        if (MovesPen(*editor_.Shapes[i])) return i;
    }
    return noShape;
}

std::size_t TRepaint::LastBrushSetter(std::size_t count) const {
    for (std::size_t i = count; i-- > 0;) {
        if (SetsBrush(*editor_.Shapes[i])) return i;
    }
    return noShape;
}

// Each of the two sets its part of the canvas whatever it finds, and neither
// touches the other's part after it; with no brush setter the brush is the
// one the clear at the start of a repaint leaves.
void TRepaint::LeaveCanvasAsRepainted() {
    TCanvas& canvas = image_.Canvas();
    canvas.SetClipRect({});
    canvas.Brush.SetStyle(bsClear);
    const std::size_t brushSetter = LastBrushSetter(editor_.Shapes.size());
    const std::size_t penMover = LastPenMover(editor_.Shapes.size());
    for (const std::size_t last :
         {std::min(brushSetter, penMover), std::max(brushSetter, penMover)}) {
        if (last != noShape) DrawStoredShape(*editor_.Shapes[last]);
    }
}

// Only pixels within the changed object's reach, before or after, can show
// differently, unless the canvas's pen has changed since the image was
// repainted. Without kept pictures the editor repaints the plain way.
void TRepaint::RepaintShapesFrom(std::size_t lowest, std::size_t highest, const TReach& area) {
    ObjectsChanged(lowest, highest, ClipToImage(area));
    if (kept_ && ShowsWholeDrawing()) {
        RepaintArea(area);
    } else {
        Redraw(editor_.Current);
    }
}

// Every pixel in the area is painted as in the full repaint: the shapes that
// can reach it are drawn within it, and clipping only takes pixels away. What
// was drawn on the image since it last showed the whole drawing (a dashed
// frame since dropped, say) is painted over too. The image then shows the
// whole drawing, which is kept as the picture the next shape is drawn on.
//
// The stale checkpoints would be mended once the change ends anyway: mended
// first, the highest kept picture is good everywhere, and only the shapes
// above it are drawn on the image.
void TRepaint::RepaintArea(const TReach& area) {
    TCanvas& canvas = image_.Canvas();
    const THeldChanges oneNotice(canvas);
    const TRect clip = Union(ClipToImage(area), canvas.ChangedArea());
    const TShapeList& shapes = editor_.Shapes;
    const TKeptPicture* start =
        kept_ && !IsEmpty(clip) ? KeptToStartFrom(shapes.size(), canvas.Pen.Width) : nullptr;
    canvas.SetClipRect(clip);
    ClearImage();
    if (!IsEmpty(clip)) {
        std::size_t first = 0;
        if (start != nullptr) {
            canvas.CopyRect(clip, start->Pixels->Canvas(), clip);
            first = start->Shapes;
        }
        for (std::size_t i = first; i < shapes.size(); ++i) {
            const TReach reach = kept_ ? kept_->ReachOf(shapes, i) : ShapeReach(*shapes[i]);
            if (!ReachMeets(reach, clip)) continue;
            DrawStoredShape(*shapes[i]);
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
void TRepaint::ShowPicture(const TKeptPicture& picture) {
    TCanvas& canvas = image_.Canvas();
    TCanvas& kept = picture.Pixels->Canvas();
    if (picture.Stamp == shownStamp_) {
        const TRect area = Union(canvas.ChangedArea(), kept.ChangedArea());
        if (canvas.JournalWouldCopy(area)) {
            CopyUnlikeTiles(image_.Picture(), *picture.Pixels, area);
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
