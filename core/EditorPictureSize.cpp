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
    ReplaceDrawing(width, height, [&shapes](TShapeList& built) {
        // Made before the picture took its size: their texts show as far as
        // it reaches now.
        FitTextsToPicture(shapes);
        built = std::move(shapes);
        return true;
    });
}

bool Tmavelo::ReplaceDrawing(std::int32_t width, std::int32_t height,
                             const std::function<bool(TShapeList& shapes)>& build) {
    const TPoint before{Image->Width(), Image->Height()};
    const bool allowed =
        width >= 1 && height >= 1 && width <= maxPictureSide && height <= maxPictureSide;
    const bool resized = allowed && (width != before.X || height != before.Y);
    if (resized) ResizePicture({width, height}, false);
    const auto giveSizeBack = [&] {
        if (resized) ResizePicture(before);
    };
    TShapeList shapes;
    try {
        if (!build(shapes)) {
            giveSizeBack();
            return false;
        }
    } catch (...) {
        giveSizeBack();
        throw;
    }
    ReplaceDrawing(std::move(shapes));
    return true;
}
