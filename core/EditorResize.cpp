// Resizing the chosen object: by a drag of one of its handles (the object
// tool, ObjectTool.cpp) or by the keys, each one step of the history that
// keeps the geometry before and after, so undo and redo set it exactly.
#include "core/EditHistory.h"
#include "core/Editor.h"
#include "core/ObjectResize.h"
#include "core/ObjectTool.h"

#include <algorithm>
#include <utility>

std::vector<THandlePlace> Tmavelo::ChosenHandles() {
    if (ChosenCount() > 1) return BoxHandlePlaces(ChosenBox());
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
    if (ChosenCount() > 1) return ResizeChosenGroup(dx, dy);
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

// The keys move the bottom-right handle of the group's mark, as they move
// one object's: each press is one step, from the group as it then stands.
void Tmavelo::ResizeChosenGroup(std::int32_t dx, std::int32_t dy) {
    const std::vector<TGroupMember> members = ChosenMembers();
    ResizeGroup(members, GroupScale(GroupBox(members), TResizeHandle::BottomRight, dx, dy, false));
    PushParts(GroupResizeParts(members), ChosenSerials());
}

std::vector<TGroupMember> Tmavelo::ChosenMembers() {
    std::vector<TGroupMember> members;
    for (const std::size_t index : ChosenObjects())
        members.push_back({Shapes[index]->Serial, ResizeStartOf(*Shapes[index])});
    return members;
}

// One walk of the list, whatever the number of members.
std::vector<std::int32_t> Tmavelo::MemberIndices(const std::vector<TGroupMember>& members) const {
    std::vector<std::pair<std::uint64_t, std::size_t>> serials;
    for (std::size_t k = 0; k < members.size(); ++k) serials.emplace_back(members[k].Serial, k);
    std::sort(serials.begin(), serials.end());
    std::vector<std::int32_t> indices(members.size(), -1);
    for (std::size_t i = 0; i < Shapes.size(); ++i) {
        const auto found = std::lower_bound(serials.begin(), serials.end(),
                                            std::pair{Shapes[i]->Serial, std::size_t(0)});
        if (found != serials.end() && found->first == Shapes[i]->Serial)
            indices[found->second] = std::int32_t(i);
    }
    return indices;
}

// However many change, the picture is repainted once, from the lowest.
void Tmavelo::ResizeGroup(const std::vector<TGroupMember>& members, const TGroupScale& scale) {
    const std::vector<std::int32_t> indices = MemberIndices(members);
    BeginBatch();
    for (std::size_t k = 0; k < members.size(); ++k) {
        if (indices[k] < 0) continue;
        const std::size_t index = std::size_t(indices[k]);
        Tnastroj& shape = *Shapes[index];
        const TReach before = ShapeReach(shape);
        if (ResizeInGroup(shape, members[k].Start, scale))
            ShowChangedObject(ChangeAt(index), Union(before, ShapeReach(shape)));
    }
    EndBatch();
}

void Tmavelo::SetGroupBack(const std::vector<TGroupMember>& members) {
    const std::vector<std::int32_t> indices = MemberIndices(members);
    BeginBatch();
    for (std::size_t k = 0; k < members.size(); ++k) {
        if (indices[k] >= 0) SetObjectGeometry(std::size_t(indices[k]), members[k].Start.Geometry);
    }
    EndBatch();
}

std::vector<TEditStep> Tmavelo::GroupResizeParts(const std::vector<TGroupMember>& members) const {
    const std::vector<std::int32_t> indices = MemberIndices(members);
    std::vector<TEditStep> parts;
    for (std::size_t k = 0; k < members.size(); ++k) {
        if (indices[k] < 0) continue;
        TShapeGeometry after = GeometryOf(*Shapes[std::size_t(indices[k])]);
        if (after == members[k].Start.Geometry) continue;
        TEditStep part;
        part.Kind = TEditKind::Resized;
        part.Serial = members[k].Serial;
        part.GeometryBefore = members[k].Start.Geometry;
        part.GeometryAfter = std::move(after);
        parts.push_back(std::move(part));
    }
    return parts;
}
