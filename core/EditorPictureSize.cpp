// The picture's size: one step of the history. Every cache the editor keeps
// of the picture has its size, so a new size makes them all anew and repaints
// the drawing whole, exactly as a repaint from scratch would.
#include "core/EditHistory.h"
#include "core/Editor.h"
#include "core/ObjectTool.h"
#include "core/Repaint.h"
#include "core/ShapeTool.h"

namespace {

// A text keeps only the part of its box that showed on the picture it was
// fitted to; on a larger picture more of it shows.
void FitTextsToPicture(const TShapeList& shapes) {
    for (const auto& shape : shapes) {
        if (auto* text = ShapeAs<Ttext>(shape.get())) text->Moved();
    }
}

}  // namespace

void Tmavelo::SetPictureSize(std::int32_t width, std::int32_t height) {
    if (width < 1 || height < 1 || width > maxPictureSide || height > maxPictureSide) return;
    if (width == Image->Width() && height == Image->Height()) return;
    CloseToolPolygon();
    PrepareObjectChange();
    TEditStep step;
    step.Kind = TEditKind::Sized;
    step.SizeBefore = {Image->Width(), Image->Height()};
    step.SizeAfter = {width, height};
    PushEdit(std::move(step));
    ResizePicture({width, height});
}

// A gesture cannot be under way (the size comes from a dialog or a step of
// the history); what a tool kept of the picture goes with the old size.
// Without a repaint the drawing is about to be replaced, and the new one's
// texts are fitted as it comes in.
void Tmavelo::ResizePicture(TPoint size, bool repaint) {
    shapeTool_->AbandonGesture();
    Image->SetSize(size.X, size.Y);
    RemakeTextParts();
    scratch_.reset();
    repaint_ = std::make_unique<TRepaint>(*this, *Image, KeptPicturesOptions());
    if (!repaint) return;
    ListChanged(0);
    Redraw(Current);
}

// A text keeps only the part of its box that can show on the picture: at
// another size another part shows, also of a text that comes back later.
void Tmavelo::RemakeTextParts() {
    const auto remake = [](Tnastroj& shape) {
        if (auto* text = ShapeAs<Ttext>(&shape)) text->Moved();
    };
    for (const auto& shape : Shapes) remake(*shape);
    for (const auto& shape : RedoList) remake(*shape);
    history_->ForEachHeldShape(remake);
}

void Tmavelo::ReplaceDrawing(TShapeList shapes, std::int32_t width, std::int32_t height) {
    const bool allowed =
        width >= 1 && height >= 1 && width <= maxPictureSide && height <= maxPictureSide;
    if (allowed && (width != Image->Width() || height != Image->Height()))
        ResizePicture({width, height}, false);
    // The shapes were made on the picture as it was before.
    FitTextsToPicture(shapes);
    ReplaceDrawing(std::move(shapes));
}
