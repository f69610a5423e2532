// Resizing the chosen object: by a drag of one of its handles (the object
// tool, ObjectTool.cpp) or by the keys, each one step of the history that
// keeps the geometry before and after, so undo and redo set it exactly.
#include "core/EditHistory.h"
#include "core/Editor.h"
#include "core/ObjectResize.h"
#include "core/ObjectTool.h"

std::vector<THandlePlace> Tmavelo::ChosenHandles() {
    const std::int32_t index = ChosenObject();
    if (index < 0) return {};
    return HandlePlaces(*Shapes[std::size_t(index)], ChosenBox());
}

void Tmavelo::ResizeObject(std::size_t index, const TResizeStart& start, TResizeHandle handle,
                           const TShapeGeometry& geometry) {
    Tnastroj& shape = *Shapes[index];
    const TReach before = ShapeReach(shape);
    ResizeTo(shape, start, handle, geometry);
    ShowChangedObject(ChangeAt(index), Union(before, ShapeReach(shape)));
}

void Tmavelo::SetObjectGeometry(std::size_t index, const TShapeGeometry& geometry) {
    Tnastroj& shape = *Shapes[index];
    if (GeometryOf(shape) == geometry) return;
    const TReach before = ShapeReach(shape);
    ApplyGeometry(shape, geometry);
    ShowChangedObject(ChangeAt(index), Union(before, ShapeReach(shape)));
}

// A size the object cannot take (narrower than a pixel, a text's font past
// its limits) changes nothing and is no step.
void Tmavelo::ResizeChosenObject(std::int32_t dx, std::int32_t dy) {
    PrepareObjectChange();
    const std::int32_t index = ChosenObject();
    if (index < 0) return;
    Tnastroj& shape = *Shapes[std::size_t(index)];
    const TResizeStart start = ResizeStartOf(shape);
    const TShapeGeometry geometry =
        ResizedGeometry(start, TResizeHandle::BottomRight, dx, dy, false);
    if (geometry == start.Geometry) return;
    ResizeObject(std::size_t(index), start, TResizeHandle::BottomRight, geometry);
    TEditStep edit = ChosenStep(TEditKind::Resized);
    edit.GeometryBefore = start.Geometry;
    edit.GeometryAfter = GeometryOf(shape);
    PushEdit(std::move(edit));
}
