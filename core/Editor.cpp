// The editor's set-up, its three drawing settings, the notices it hands its
// repaint and the closing of the polygon under construction.
#include "core/Editor.h"
#include "core/EditHistory.h"
#include "core/ObjectTool.h"
#include "core/Repaint.h"
#include "core/ShapeTool.h"

// The repaint and both tools are handed this editor while it is still being built, before the
// settings in the body are made, so their constructors must not count on those.
Tmavelo::Tmavelo(TImage& image, TSharedState& state, TClipboard& clipboard,
                 const TRepaintOptions& repaint)
    : Image(&image),
      state_(state),
      clipboard_(clipboard),
      repaintOptions_(repaint),
      repaint_(std::make_unique<TRepaint>(*this, image, repaint)),
      history_(std::make_unique<TEditHistory>()),
      shapeTool_(std::make_unique<TShapeTool>(*this)),
      objectTool_(std::make_unique<TObjectTool>(*this)) {
    SetPenColor(clBlack);
    SetPenWidth(5);
    // SetPenColor only stores the setting, so the canvas pen is given the colour separately.
    image.Canvas().Pen.Color = PenColor;
    Tool = kindPencil;
    // A negative index means no current shape; ClosePolygon tests for it before indexing Shapes.
    Current = -1;
}

// Defined here, where the included headers make the types behind the unique_ptr members complete.
Tmavelo::~Tmavelo() = default;

// Unlike ListChanged, this also tells the shape tool, which may be in the middle of a gesture.
void Tmavelo::ShapeChanged(std::int32_t index) {
    ListChanged(index);
    shapeTool_->DrawingChangedMidGesture();
}

void Tmavelo::ListChanged(std::int32_t index) {
    repaint_->ShapeChanged(index);
}

void Tmavelo::CurrentShapeChanged() {
    repaint_->CurrentShapeChanged();
}

// Within a batch the change is only held, and the shape tool hears nothing until EndBatch tells it
// once for all of them.
void Tmavelo::ShowChangedObject(const TObjectChange& change, const TReach& area) {
    if (batching_) return repaint_->HoldChangedObject(change, area);
    shapeTool_->DrawingChangedMidGesture();
    repaint_->ShowChangedObject(change, area);
}

void Tmavelo::RepaintShapesFrom(std::size_t lowest, std::size_t highest, const TReach& area) {
    if (batching_) return repaint_->HoldChangedShapes(lowest, highest, area);
    shapeTool_->DrawingChangedMidGesture();
    repaint_->RepaintShapesFrom(lowest, highest, area);
}

// A flag, not a count: batches do not nest, and the first EndBatch ends them all.
void Tmavelo::BeginBatch() {
    batching_ = true;
}

void Tmavelo::EndBatch() {
    // Lowered first, so a change reported from here on is shown, not held. A batch that held
    // nothing ends without telling the shape tool or repainting.
    batching_ = false;
    if (!repaint_->HoldsChanges()) return;
    shapeTool_->DrawingChangedMidGesture();
    repaint_->ShowHeldChanges();
}

void Tmavelo::Redraw(std::int32_t last) {
    repaint_->Redraw(last);
}

void Tmavelo::ClearArea(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        TColor color) {
    TCanvas& canvas = Image->Canvas();
    canvas.Brush.SetColor(color);
    canvas.Brush.SetStyle(bsSolid);
    canvas.FillRect({x1, y1, x2, y2});
    // The brush is left clear, whatever style it had before. The repaint must then be told, since
    // these pixels were drawn without it.
    canvas.Brush.SetStyle(bsClear);
    repaint_->ImageDrawnOn();
}

std::size_t Tmavelo::KeptPictureBytes() const {
    return repaint_->KeptPictureBytes();
}

std::uint64_t Tmavelo::ShapesRepainted() const {
    return repaint_->ShapesRepainted();
}

void Tmavelo::SetPenColor(TColor color) {
    PenColor = color;
}

void Tmavelo::SetPenWidth(std::int32_t width) {
    PenWidth = width;
}

void Tmavelo::SetFillColor(TColor color) {
    FillColor = color;
}

void Tmavelo::SetPolygonClickDistance(std::int32_t pixels) {
    polygonClickDistance_ = pixels;
}

// Called before the tool changes and before an undo, so a polygon left while
// it is being built ends up closed.
void Tmavelo::ClosePolygon() {
    if (Tool != kindPolygon || Current < 0) return;
    Tpolygon* polygon = ShapeAs<Tpolygon>(Shapes[std::size_t(Current)].get());
    if (polygon == nullptr) return;
    // Set before the notices and the redraw, so that they find the polygon already closed. Current
    // still points at it afterwards.
    polygon->Closed = true;
    CurrentShapeChanged();
    shapeTool_->DrawingChangedMidGesture();
    Redraw(Current);
}
