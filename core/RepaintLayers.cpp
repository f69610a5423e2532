// Showing a change to the chosen object through the pictures below and above
// it (ObjectLayers.h): the object is drawn alone between them.
#include "core/Repaint.h"

#include "core/EditorDrawing.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::uint32_t untouched = 0;

// The part above laid over the image within `area`.
void LayOver(TBitmap& image, const TBitmap& above, const TRect& area) {
    for (int y = area.Top; y < area.Bottom; ++y) {
        std::uint32_t* row = image.ScanLine(y);
        const std::uint32_t* over = above.ScanLine(y);
        for (int x = area.Left; x < area.Right; ++x) {
            if (over[x] != untouched) row[x] = over[x];
        }
    }
}

}  // namespace

bool TRepaint::LayersGoodFor(const TObjectChange& change, const TRect& need) const {
    const TObjectLayers& layers = layers_;
    return layers.Made && layers.Serial == change.Serial && layers.Index == change.Index &&
           layers.Through == change.Through &&
           layers.Others == editor_.Shapes.size() - (change.InList ? 1 : 0) &&
           layers.Stamp == listStamp_ && layers.PenWidth == image_.Canvas().Pen.Width &&
           Union(layers.Area, need) == layers.Area;
}

// The shapes of the list but the object (or the run of several), those below
// it on `below` and those above on `above`, each only where it can reach the
// area.
void TRepaint::DrawLayers(const TObjectChange& change, TImage& below, TImage& above,
                          const TRect& area) {
    const std::int32_t penWidth = image_.Canvas().Pen.Width;
    below.Canvas().Pen.Width = penWidth;
    below.Canvas().SetClipRect(area);
    std::size_t drawn = 0;
    if (const TKeptPicture* picture = KeptToStartFrom(change.Index, penWidth)) {
        below.Canvas().CopyRect(area, picture->Pixels->Canvas(), area);
        drawn = picture->Shapes;
    } else {
        below.Canvas().Brush.SetColor(clWhite);
        below.Canvas().FillRect(area);
    }
    for (; drawn < change.Index; ++drawn) {
        if (ReachMeets(kept_->ReachOf(editor_.Shapes, drawn), area))
            DrawRepainted(*editor_.Shapes[drawn], below);
    }
    below.Canvas().ClearClipRect();
    TBitmap& abovePixels = above.Picture();
    for (int y = area.Top; y < area.Bottom; ++y)
        std::fill(abovePixels.ScanLine(y) + area.Left, abovePixels.ScanLine(y) + area.Right,
                  untouched);
    above.Canvas().Pen.Width = penWidth;
    above.Canvas().SetClipRect(area);
    const std::size_t first = change.Index + change.Through + (change.InList ? 1 : 0);
    for (std::size_t i = first; i < editor_.Shapes.size(); ++i) {
        if (ReachMeets(kept_->ReachOf(editor_.Shapes, i), area))
            DrawRepainted(*editor_.Shapes[i], above);
    }
    above.Canvas().ClearClipRect();
}

// Only while the image shows the whole drawing: the layers show it apart.
// Made a little larger than asked, so that the next few moves by the arrow
// keys find them good.
bool TRepaint::PrepareLayers(const TObjectChange& change, const TRect& need) {
    if (!kept_ || !ShowsWholeDrawing()) return false;
    if (LayersGoodFor(change, need)) return true;
    constexpr int margin = 8;
    const TRect area =
        ClipToImage({std::int64_t(need.Left) - margin, std::int64_t(need.Top) - margin,
                     std::int64_t(need.Right) + margin, std::int64_t(need.Bottom) + margin});
    TObjectLayers& layers = layers_;
    DrawLayers(change, layers.Below, layers.Above, area);
    ++layersMade_;
    layers.Serial = change.Serial;
    layers.Index = change.Index;
    layers.Through = change.Through;
    layers.Others = editor_.Shapes.size() - (change.InList ? 1 : 0);
    layers.Area = area;
    layers.PenWidth = image_.Canvas().Pen.Width;
    layers.Stamp = listStamp_;
    layers.Made = true;
    return true;
}

// The image's changed area since it last showed a kept picture holds the
// shapes a repaint drew after that picture, or something else drawn on it
// since (a box the window cleared): each move puts the area right through
// the layers. Where the image there shows just what the layers give, the
// area is forgotten now, so that the first move shows no more than its own
// area; the image then is no kept picture but within its changed area.
void TRepaint::PrepareObjectDrag(const TObjectChange& change) {
    const TRect whole{0, 0, image_.Width(), image_.Height()};
    if (!PrepareLayers(change, whole)) return;
    const TRect stale = Intersection(image_.Canvas().ChangedArea(), whole);
    if (IsEmpty(stale) || !ShowsLayersWithin(change, stale)) return;
    image_.Canvas().ForgetChanges();
    shownStamp_ = 0;
}

// The layers and the object put together on the scratch image, as a move
// puts them on the image, and compared with it.
bool TRepaint::ShowsLayersWithin(const TObjectChange& change, const TRect& area) {
    TImage& work = editor_.Scratch();
    TCanvas& canvas = work.Canvas();
    canvas.Pen.Width = image_.Canvas().Pen.Width;
    canvas.SetClipRect(area);
    canvas.CopyRect(area, layers_.Below.Canvas(), area);
    DrawBetweenLayers(change, work, area);
    canvas.ClearClipRect();
    LayOver(work.Picture(), layers_.Above.Picture(), area);
    return SameWithin(work.Picture(), image_.Picture(), area);
}

// What was drawn on the image since it last showed the whole drawing is put
// right too.
void TRepaint::ShowThroughLayers(const TObjectChange& change, const TRect& area) {
    TObjectLayers& layers = layers_;

    TCanvas& canvas = image_.Canvas();
    canvas.SetClipRect(area);
    canvas.CopyRect(area, layers.Below.Canvas(), area);
    DrawBetweenLayers(change, image_, area);
    LayOver(image_.Picture(), layers.Above.Picture(), canvas.ClipRect());
    LeaveCanvasAsRepainted();
    canvas.ClearClipRect();
    canvas.ForgetChanges();
    lineShown_ = nullptr;
    layers.Stamp = listStamp_;
}

// The object; or every shape of a run of several that can reach the area, in
// the list's order, the others between the moved ones included.
void TRepaint::DrawBetweenLayers(const TObjectChange& change, TImage& target, const TRect& area) {
    if (!change.InList) return;
    if (change.Through == 0) return DrawStoredShapeOn(*editor_.Shapes[change.Index], target);
    for (std::size_t i = change.Index; i <= change.Index + change.Through; ++i) {
        if (ReachMeets(kept_->ReachOf(editor_.Shapes, i), area))
            DrawRepainted(*editor_.Shapes[i], target);
    }
}

// Several objects dragged at once: the layers lie below the lowest of them
// and above the highest, and each move puts the group layers together
// within the area alone (RepaintGroup.cpp). Where the layers cannot serve,
// the drawing is repainted from the lowest of them up, as a change to
// several is shown once it ends.
void TRepaint::ShowMovedObjects(const std::vector<std::size_t>& moved, const TReach& area,
                                TPoint offset) {
    const TObjectChange run = RunOf(moved);
    const TRect whole{0, 0, image_.Width(), image_.Height()};
    if (!PrepareLayers(run, whole)) {
        ShapeChanged(std::int32_t(run.Index));
        return Redraw(editor_.Current);
    }
    const TRect need = Union(ClipToImage(area), image_.Canvas().ChangedArea());
    // Each moved object changed within the area alone: the pictures of the
    // drawing above it stay, stale there, and the others' reaches are kept.
    for (const std::size_t index : moved) ObjectsChanged(index, index, ClipToImage(area));
    if (!GroupLayersGoodFor(moved)) MakeGroupLayers(moved, offset);
    if (!group_.Made) return ShowThroughLayers(run, need);
    ShowThroughGroupLayers(offset, need);
}

TObjectChange TRepaint::RunOf(const std::vector<std::size_t>& moved) const {
    TObjectChange run = editor_.ChangeAt(moved.front());
    run.Through = moved.back() - moved.front();
    return run;
}

// While an object is dragged, the layers hold the whole picture, and the
// picture of the whole drawing is kept only once the drag ends. Without
// layers the list is repainted within the area.
void TRepaint::ShowChangedObject(const TObjectChange& change, const TReach& area) {
    const TRect need = Union(ClipToImage(area), image_.Canvas().ChangedArea());
    const TRect whole{0, 0, image_.Width(), image_.Height()};
    if (!PrepareLayers(change, editor_.Drawing ? whole : need))
        return RepaintShapesFrom(change.Index, HighestChanged(change), area);
    // What else was drawn on the image since is no part of the drawing's
    // pictures.
    ObjectsChanged(change.Index, HighestChanged(change), ClipToImage(area));
    ShowThroughLayers(change, need);
    if (!editor_.Drawing) KeepWholePicture();
}

// A change through the layers leaves the list's pictures out of date; the
// picture of the whole drawing is kept now, for the next shape to be drawn on,
// with the canvas the shapes leave, whatever was done to it since.
void TRepaint::KeepWholePicture() {
    TCanvas& canvas = image_.Canvas();
    // The change has ended: the checkpoints it left stale are mended now, so
    // that the first change of the next object costs what it costs in a
    // drawing as made.
    if (kept_) MendCheckpoints(editor_.Shapes.size(), canvas.Pen.Width);
    if (!kept_ || !ShowsWholeDrawing() || !IsEmpty(canvas.ChangedArea())) return;
    const TBrush brush = canvas.Brush;
    const TPoint penPos = canvas.PenPos();
    LeaveCanvasAsRepainted();
    canvas.ClearClipRect();
    TDrawnState state;
    state.Brush = canvas.Brush;
    if (LastPenMover(editor_.Shapes.size()) != noShape) state.PenPos = canvas.PenPos();
    canvas.Brush = brush;
    canvas.MoveTo(penPos.X, penPos.Y);
    kept_->Passing(editor_.Shapes.size(), editor_.Shapes.size(), editor_.Shapes, image_.Picture(),
                   canvas.Pen.Width, state);
}

// An object taken out or put in moves every shape above it by one place.
std::size_t TRepaint::HighestChanged(const TObjectChange& change) {
    return change.InList && !change.Inserted ? change.Index : noShape;
}

void TRepaint::DrawRepainted(Tnastroj& shape, TImage& target) {
    DrawStoredShapeOn(shape, target);
    ++shapesRepainted_;
}

// A stale checkpoint is mended before a picture is started from it.
const TKeptPicture* TRepaint::KeptToStartFrom(std::size_t count, std::int32_t penWidth) {
    const TKeptPicture* picture = kept_->Nearest(editor_.Shapes, count, penWidth);
    if (picture != nullptr && picture->Stale) MendCheckpoints(picture->Shapes, penWidth);
    return picture;
}

// Every stale checkpoint of at most `count` shapes is repainted within its
// stale area as RepaintArea repaints the image, from a picture good there:
// the shapes that reach the area are drawn within it. Lowest first, so that
// each starts from the one below it, mended already: the shapes since the
// lowest change are looked at once, not once for every checkpoint.
void TRepaint::MendCheckpoints(std::size_t count, std::int32_t penWidth) {
    const TShapeList& shapes = editor_.Shapes;
    TImage& work = editor_.Scratch();
    TCanvas& canvas = work.Canvas();
    canvas.Pen.Width = penWidth;
    while (TKeptPicture* stale = kept_->LowestStale(shapes, count, penWidth)) {
        const std::size_t through = stale->Shapes;
        const TRect area = *stale->Stale;
        std::size_t drawn = through;
        if (!IsEmpty(area)) {
            canvas.SetClipRect(area);
            if (const TKeptPicture* base = kept_->GoodBelow(shapes, through, penWidth, area)) {
                canvas.CopyRect(area, base->Pixels->Canvas(), area);
                drawn = base->Shapes;
            } else {
                canvas.Brush.SetColor(clWhite);
                canvas.FillRect(area);
                drawn = 0;
            }
        }
        for (; drawn < through; ++drawn) {
            if (ReachMeets(kept_->ReachOf(shapes, drawn), area))
                DrawRepainted(*shapes[drawn], work);
        }
        kept_->Mend(*stale, work.Picture(), StateAfter(through, work));
    }
}

// As LeaveCanvasAsRepainted, for the first `count` shapes, on `work`; its
// clip rect goes.
TDrawnState TRepaint::StateAfter(std::size_t count, TImage& work) {
    TCanvas& canvas = work.Canvas();
    canvas.SetClipRect({});
    canvas.Brush.SetStyle(bsClear);
    const std::size_t brushSetter = LastBrushSetter(count);
    const std::size_t penMover = LastPenMover(count);
    for (const std::size_t last :
         {std::min(brushSetter, penMover), std::max(brushSetter, penMover)}) {
        if (last != noShape) DrawStoredShapeOn(*editor_.Shapes[last], work);
    }
    TDrawnState state;
    state.Brush = canvas.Brush;
    if (penMover != noShape) state.PenPos = canvas.PenPos();
    canvas.ClearClipRect();
    return state;
}
