// The object tool's drag of a handle: the chosen object resized, or all the
// chosen ones by their common mark's, every move worked out afresh from the
// objects as the press found them.
#include "core/EditHistory.h"
#include "core/Editor.h"
#include "core/GestureGeometry.h"
#include "core/ObjectTool.h"
#include "core/Repaint.h"

#include <algorithm>

bool TObjectTool::PressHandle(std::int32_t x, std::int32_t y) {
    resize_ = TResizeDrag{};
    drag_ = TObjectDrag{};
    if (chosen_.size() > 1) return PressGroupHandle(x, y);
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

// Every chosen object as the press finds it, and the box round them all.
bool TObjectTool::PressGroupHandle(std::int32_t x, std::int32_t y) {
    const TResizeHandle handle = HandleNear(editor_.ChosenHandles(), x, y, pickSlack_);
    if (handle == TResizeHandle::None) return false;
    resize_.Handle = handle;
    resize_.Press = {x, y};
    resize_.Members = editor_.ChosenMembers();
    resize_.Box = GroupBox(resize_.Members);
    return resize_.On();
}

// The object keeps its size while the press wobbles within a click.
void TObjectTool::MoveHandle(std::int32_t x, std::int32_t y, TShiftState shift) {
    if (!resize_.DraggedAway) {
        resize_.DraggedAway = !WithinDistance(resize_.Press, {x, y}, editor_.ClickDistance());
        if (!resize_.DraggedAway) return;
    }
    const std::int64_t dx = std::int64_t(x) - resize_.Press.X;
    const std::int64_t dy = std::int64_t(y) - resize_.Press.Y;
    if (!resize_.Members.empty()) {
        return editor_.ResizeGroup(resize_.Members, GroupScale(resize_.Box, resize_.Handle, dx, dy,
                                                               (shift & ssShift) != 0));
    }
    const std::vector<std::size_t> found = IndicesOf({resize_.Serial});
    if (found.empty()) return;
    const std::int32_t index = std::int32_t(found.front());
    const TShapeGeometry geometry =
        ResizedGeometry(resize_.Start, resize_.Handle, dx, dy, (shift & ssShift) != 0);
    if (geometry == GeometryOf(*editor_.Shapes[std::size_t(index)])) return;
    editor_.ResizeObject(std::size_t(index), resize_.Start, resize_.Handle, geometry);
}

void TObjectTool::EndResize() {
    const TResizeDrag resize = std::move(resize_);
    resize_ = TResizeDrag{};
    // A click on a handle chooses as a click there would.
    if (!resize.DraggedAway) return Choose(ObjectAt(resize.Press.X, resize.Press.Y, pickSlack_));
    if (!resize.Members.empty()) {
        editor_.repaint_->KeepWholePicture();
        return editor_.PushParts(editor_.GroupResizeParts(resize.Members), chosen_);
    }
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
    if (!resize.Members.empty()) return editor_.SetGroupBack(resize.Members);
    const std::int32_t index = editor_.IndexOfSerial(resize.Serial);
    if (index >= 0) editor_.SetObjectGeometry(std::size_t(index), resize.Start.Geometry);
}
