// Showing a change to the chosen object through the pictures below and above
// it (ObjectLayers.h): the object is drawn alone between them.
#include "core/EditorDrawing.h"
#include "core/KeptPictures.h"
#include "core/KresliaciUnit.h"
#include "core/ObjectLayers.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::uint32_t untouched = 0;

// Draws the shape on `target` instead of its own image.
void DrawOn(Tnastroj& shape, TImage& target) {
    TImage* own = shape.Image;
    shape.Image = &target;
    DrawStoredShape(shape);
    shape.Image = own;
}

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

bool Tmavelo::LayersGoodFor(std::size_t index) const {
    const TObjectLayers& layers = *layers_;
    return layers.Made && layers.Serial == Shapes[index]->Serial && layers.Index == index &&
           layers.Count == Shapes.size() && layers.Stamp == listStamp_ &&
           layers.PenWidth == Image->Canvas().Pen.Width;
}

// Only while the image shows the whole drawing: the layers show it apart.
bool Tmavelo::PrepareLayers(std::size_t index) {
    if (!kept_ || wholeShownWith_ != Image->Canvas().Pen.Width) return false;
    if (LayersGoodFor(index)) return true;
    TObjectLayers& layers = *layers_;
    const std::int32_t penWidth = Image->Canvas().Pen.Width;
    TCanvas& below = layers.Below.Canvas();
    below.Pen.Width = penWidth;
    std::size_t drawn = 0;
    if (const TKeptPicture* picture = kept_->Nearest(Shapes, index, penWidth)) {
        below.Draw(0, 0, *picture->Pixels);
        drawn = picture->Shapes;
    } else {
        below.Brush.SetColor(clWhite);
        below.FillRect({0, 0, layers.Below.Width(), layers.Below.Height()});
    }
    for (; drawn < index; ++drawn) DrawOn(*Shapes[drawn], layers.Below);
    TBitmap& abovePixels = layers.Above.Picture();
    std::fill_n(abovePixels.Bits(), std::size_t(abovePixels.Width()) * abovePixels.Height(),
                untouched);
    layers.Above.Canvas().Pen.Width = penWidth;
    for (std::size_t i = index + 1; i < Shapes.size(); ++i) DrawOn(*Shapes[i], layers.Above);
    layers.Serial = Shapes[index]->Serial;
    layers.Index = index;
    layers.Count = Shapes.size();
    layers.PenWidth = penWidth;
    layers.Stamp = listStamp_;
    layers.Made = true;
    return true;
}

// `object` is the one the layers were made for, or null once it is gone
// from the list. What was drawn on the image since it last showed the whole
// drawing is put right too.
void Tmavelo::ShowThroughLayers(const TReach& area, Tnastroj* object) {
    TObjectLayers& layers = *layers_;
    ListChanged(std::int32_t(layers.Index));
    DrawingChangedMidGesture();
    TCanvas& canvas = Image->Canvas();
    const TRect clip = Union(ClipToImage(area), canvas.ChangedArea());
    canvas.SetClipRect(clip);
    canvas.CopyRect(clip, layers.Below.Canvas(), clip);
    if (object != nullptr) DrawStoredShape(*object);
    LayOver(Image->Picture(), layers.Above.Picture(), canvas.ClipRect());
    LeaveCanvasAsRepainted();
    canvas.ClearClipRect();
    canvas.ForgetChanges();
    lineShown_ = nullptr;
    layers.Count = Shapes.size() + (object == nullptr ? 1 : 0);
    layers.Stamp = listStamp_;
}

// While an object is dragged, the picture of the whole drawing is kept only
// once the drag ends.
void Tmavelo::ShowChange(std::size_t index, const TReach& area, bool layered) {
    if (!layered) return ShowObjectChange(index, area);
    ShowThroughLayers(area, index < Shapes.size() && Shapes[index]->Serial == layers_->Serial
                                ? Shapes[index].get()
                                : nullptr);
    if (!Drawing) KeepWholePicture();
}

// A change through the layers leaves the list's pictures out of date; the
// picture of the whole drawing is kept now, for the next shape to be drawn on.
void Tmavelo::KeepWholePicture() {
    const TCanvas& canvas = Image->Canvas();
    if (!kept_ || wholeShownWith_ != canvas.Pen.Width || !IsEmpty(canvas.ChangedArea())) return;
    TDrawnState state;
    state.Brush = canvas.Brush;
    if (LastPenMover() != noShape) state.PenPos = canvas.PenPos();
    kept_->Passing(Shapes.size(), Shapes.size(), Shapes, Image->Picture(), canvas.Pen.Width, state);
}
