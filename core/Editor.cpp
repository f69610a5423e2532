// The editor's set-up, its three drawing settings and the closing of the
// polygon under construction.
#include "core/Editor.h"
#include "core/EditHistory.h"
#include "core/KeptPictures.h"
#include "core/ObjectLayers.h"
#include "core/ObjectTool.h"
#include "core/ShapeTool.h"

Tmavelo::Tmavelo(TImage& image, TSharedState& state, TClipboard& clipboard,
                 const TRepaintOptions& repaint)
    : Image(&image),
      state_(state),
      clipboard_(clipboard),
      history_(std::make_unique<TEditHistory>()),
      shapeTool_(std::make_unique<TShapeTool>(*this)),
      objectTool_(std::make_unique<TObjectTool>(*this)),
      layers_(std::make_unique<TObjectLayers>(image.Width(), image.Height())) {
    if (repaint.KeepPictures) {
        kept_ = std::make_unique<TKeptPictures>(image.Width(), image.Height(), repaint.BudgetBytes,
                                                repaint.Spacing);
    }
    SetPenColor(clBlack);
    SetPenWidth(5);
    image.Canvas().Pen.Color = PenColor;
    Tool = kindPencil;
    Current = -1;
}

Tmavelo::~Tmavelo() = default;

void Tmavelo::ShapeChanged(std::int32_t index) {
    ListChanged(index);
    shapeTool_->DrawingChangedMidGesture();
}

void Tmavelo::ListChanged(std::int32_t index) {
    ++listStamp_;
    shownStamp_ = 0;
    if (kept_ && index >= 0) kept_->ForgetShape(std::size_t(index));
}

void Tmavelo::CurrentShapeChanged() {
    ++listStamp_;
    if (kept_ && Current >= 0) kept_->Forget(std::size_t(Current));
}

std::size_t Tmavelo::KeptPictureBytes() const {
    return kept_ ? kept_->Bytes() : 0;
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
    polygon->Closed = true;
    CurrentShapeChanged();
    shapeTool_->DrawingChangedMidGesture();
    Redraw(Current);
}
