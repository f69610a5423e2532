// The object tool's drag of a handle: the chosen object resized, every move
// worked out afresh from the object as the press found it.
#include "core/EditHistory.h"
#include "core/Editor.h"
#include "core/GestureGeometry.h"
#include "core/ObjectTool.h"
#include "core/Repaint.h"

#include <algorithm>

bool TObjectTool::PressHandle(std::int32_t x, std::int32_t y) {
    resize_ = TResizeDrag{};
    drag_ = TObjectDrag{};
    const std::int32_t index = Chosen();
    if (index < 0) return false;
    const TResizeHandle handle = HandleNear(editor_.ChosenHandles(), x, y, pickSlack_);
    if (handle == TResizeHandle::None) return false;
    resize_.Serial = ChosenSerial();
    resize_.Handle = handle;
    resize_.Press = {x, y};
    resize_.Start = ResizeStartOf(*editor_.Shapes[std::size_t(index)]);
    return true;
}

// The object keeps its size while the press wobbles within a click.
void TObjectTool::MoveHandle(std::int32_t x, std::int32_t y, TShiftState shift) {
    const std::vector<std::size_t> found = IndicesOf({resize_.Serial});
    if (found.empty()) return;
    const std::int32_t index = std::int32_t(found.front());
    if (!resize_.DraggedAway) {
        resize_.DraggedAway = !WithinDistance(resize_.Press, {x, y}, editor_.ClickDistance());
        if (!resize_.DraggedAway) return;
    }
    const TShapeGeometry geometry =
        ResizedGeometry(resize_.Start, resize_.Handle, std::int64_t(x) - resize_.Press.X,
                        std::int64_t(y) - resize_.Press.Y, (shift & ssShift) != 0);
    if (geometry == GeometryOf(*editor_.Shapes[std::size_t(index)])) return;
    editor_.ResizeObject(std::size_t(index), resize_.Start, resize_.Handle, geometry);
}

void TObjectTool::EndResize() {
    const TResizeDrag resize = std::move(resize_);
    resize_ = TResizeDrag{};
    // A click on a handle chooses as a click there would.
    if (!resize.DraggedAway) return Choose(ObjectAt(resize.Press.X, resize.Press.Y, pickSlack_));
    const std::int32_t index = editor_.IndexOfSerial(resize.Serial);
    if (index < 0) return;
    TShapeGeometry after = GeometryOf(*editor_.Shapes[std::size_t(index)]);
    if (after == resize.Start.Geometry) return;
    editor_.repaint_->KeepWholePicture();
    TEditStep step;
    step.Kind = TEditKind::Resized;
    step.Serial = resize.Serial;
    step.GeometryBefore = resize.Start.Geometry;
    step.GeometryAfter = std::move(after);
    editor_.PushEdit(std::move(step));
}

void TObjectTool::CancelResize() {
    const TResizeDrag resize = std::move(resize_);
    resize_ = TResizeDrag{};
    const std::int32_t index = editor_.IndexOfSerial(resize.Serial);
    if (index >= 0) editor_.SetObjectGeometry(std::size_t(index), resize.Start.Geometry);
}
