// The picture's size: one step of the history. Every cache the editor keeps
// of the picture has its size, so a new size makes them all anew and repaints
// the drawing whole, exactly as a repaint from scratch would.
#include "core/EditHistory.h"
#include "core/Editor.h"
#include "core/ObjectTool.h"
#include "core/Repaint.h"
#include "core/ShapeTool.h"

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
void Tmavelo::ResizePicture(TPoint size, bool repaint) {
    shapeTool_->AbandonGesture();
    Image->SetSize(size.X, size.Y);
    scratch_.reset();
    repaint_ = std::make_unique<TRepaint>(*this, *Image, repaintOptions_);
    if (!repaint) return;
    ListChanged(0);
    Redraw(Current);
}

void Tmavelo::ReplaceDrawing(TShapeList shapes, std::int32_t width, std::int32_t height) {
    ReplaceDrawing(width, height, [&shapes](TShapeList& built) {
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
