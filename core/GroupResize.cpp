// The geometry of a group's resize: one pair of maps for the group's box,
// from which each member's own box and points follow.
#include "core/GroupResize.h"

#include "core/TextSizing.h"

#include <algorithm>

namespace {

// A member's box with its far sides in, as the other kinds' boxes are: a
// text's painted box holds its right and bottom sides out.
TReach MemberBox(const TResizeStart& member) {
    TReach box = member.Box;
    if (member.Kind == kindText) {
        box.Right = std::max(box.Left, box.Right - 1);
        box.Bottom = std::max(box.Top, box.Bottom - 1);
    }
    return box;
}

// The map of a member's own span [low, high] on one axis, in a group whose
// span is [first, last]: its sides where the group's map puts them, kept a
// pixel apart the way the group's map goes, within the group's new span; a
// span of one pixel only moves with the group.
TAxisMap MemberMap(const TAxisMap& group, std::int64_t first, std::int64_t last, std::int64_t low,
                   std::int64_t high) {
    if (low == high) return group;
    std::int64_t from = group(SaturateToInt32(low));
    std::int64_t to = group(SaturateToInt32(high));
    if (from == to) {
        const std::int64_t end = group(SaturateToInt32(last));
        const std::int64_t way = end >= group(SaturateToInt32(first)) ? 1 : -1;
        if (to == end) {
            from = to - way;
        } else {
            to = from + way;
        }
    }
    return {2 * low, to - from, high - low, 2 * (from - low)};
}

// Twice the middle of [low, high] once mapped.
std::int64_t MappedMiddle2(const TAxisMap& map, std::int64_t low, std::int64_t high) {
    return std::int64_t(map(SaturateToInt32(low))) + map(SaturateToInt32(high));
}

// Half of `twice`, rounded a half up.
std::int64_t Half(std::int64_t twice) {
    return twice >= 0 ? (twice + 1) / 2 : -((-twice) / 2);
}

bool ResizeTextInGroup(Ttext& text, const TResizeStart& member, const TGroupScale& scale) {
    bool changed = false;
    const TResizeMaps& maps = scale.Maps;
    const TShapeGeometry wanted = GroupMemberGeometry(member, scale);
    if (text.Font != nullptr && text.Font->Height != wanted.FontHeight) {
        ApplyGeometry(text, wanted);
        changed = true;
    }
    const TReach box = MemberBox(member);
    const TReach now = TextReach(text);
    const std::int64_t dx = Half(MappedMiddle2(maps.X, box.Left, box.Right) -
                                 (now.Left + std::max(now.Left, now.Right - 1)));
    const std::int64_t dy = Half(MappedMiddle2(maps.Y, box.Top, box.Bottom) -
                                 (now.Top + std::max(now.Top, now.Bottom - 1)));
    const TPoint step = MoveWithinRange(text, dx, dy);
    if (step.X == 0 && step.Y == 0) return changed;
    MoveShapeBy(text, step.X, step.Y);
    return true;
}

}  // namespace

TReach GroupBox(const std::vector<TGroupMember>& members) {
    if (members.empty()) return {};
    TReach box = MemberBox(members.front().Start);
    for (const TGroupMember& member : members) {
        const TReach own = MemberBox(member.Start);
        box = {std::min(box.Left, own.Left), std::min(box.Top, own.Top),
               std::max(box.Right, own.Right), std::max(box.Bottom, own.Bottom)};
    }
    return box;
}

TGroupScale GroupScale(const TReach& box, TResizeHandle handle, std::int64_t dx, std::int64_t dy,
                       bool keepProportions) {
    return {box, handle, ResizeMaps(box, handle, dx, dy, keepProportions)};
}

TShapeGeometry GroupMemberGeometry(const TResizeStart& member, const TGroupScale& scale) {
    const TResizeMaps& maps = scale.Maps;
    if (member.Kind == kindText) {
        TShapeGeometry geometry = member.Geometry;
        if (CornerHandle(scale.Handle) && maps.Y.Den != 0)
            geometry.FontHeight = ScaledFontHeight(geometry.FontHeight, maps.Y.Num, maps.Y.Den);
        return geometry;
    }
    const TReach box = MemberBox(member);
    const TReach& group = scale.Box;
    return MappedGeometry(member.Geometry,
                          {MemberMap(maps.X, group.Left, group.Right, box.Left, box.Right),
                           MemberMap(maps.Y, group.Top, group.Bottom, box.Top, box.Bottom)});
}

bool ResizeInGroup(Tnastroj& shape, const TResizeStart& member, const TGroupScale& scale) {
    if (auto* text = ShapeAs<Ttext>(&shape)) return ResizeTextInGroup(*text, member, scale);
    const TShapeGeometry geometry = GroupMemberGeometry(member, scale);
    if (geometry == GeometryOf(shape)) return false;
    ApplyGeometry(shape, geometry);
    return true;
}
