// The geometry of a resize: each coordinate mapped about the fixed side of
// the box, from the values at the press, in exact integer arithmetic.
#include "core/ObjectResize.h"

#include "core/TextSizing.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Coordinates and spans are 32 and 33 bits; their products need more than 64.
__extension__ using TWide = __int128;

// Which side of the box a handle moves on each axis: -1 the left (top), +1
// the right (bottom), 0 neither.
struct TSides {
    int X = 0;
    int Y = 0;
};

TSides SidesOf(TResizeHandle handle) {
    switch (handle) {
        case TResizeHandle::TopLeft:
            return {-1, -1};
        case TResizeHandle::Top:
            return {0, -1};
        case TResizeHandle::TopRight:
            return {1, -1};
        case TResizeHandle::Right:
            return {1, 0};
        case TResizeHandle::BottomRight:
            return {1, 1};
        case TResizeHandle::Bottom:
            return {0, 1};
        case TResizeHandle::BottomLeft:
            return {-1, 1};
        case TResizeHandle::Left:
            return {-1, 0};
        case TResizeHandle::None:
        case TResizeHandle::LineStart:
        case TResizeHandle::LineEnd:
            return {};
    }
    return {};
}

// numerator / denominator rounded to the nearest whole number, a half up;
// a denominator that is not 0.
TWide RoundedQuotient(TWide numerator, TWide denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const TWide twice = 2 * numerator + denominator;
    const TWide floor = twice / (2 * denominator) - (twice % (2 * denominator) < 0 ? 1 : 0);
    return floor;
}

std::int32_t Saturated(TWide value) {
    constexpr TWide lowest = std::numeric_limits<std::int32_t>::min();
    constexpr TWide highest = std::numeric_limits<std::int32_t>::max();
    return std::int32_t(std::clamp(value, lowest, highest));
}

// The box's span on one axis [low, high], and the map that moves side
// `side` by `delta` with the other fixed. A span that was wider than 0 stays
// at least 1 (a flip goes straight past 0); one of 0 cannot be scaled.
struct TAxis {
    std::int64_t Old = 0;
    std::int64_t New = 0;
    TAxisMap Map;
};

TAxis MovedSide(std::int64_t low, std::int64_t high, int side, std::int64_t delta) {
    if (side == 0) return {high - low, high - low, {}};
    const std::int64_t anchor = side > 0 ? low : high;
    const std::int64_t old = side > 0 ? high - low : low - high;
    std::int64_t moved = old + delta;
    if (old != 0 && moved == 0) moved = old > 0 ? 1 : -1;
    return {old, moved, {2 * anchor, moved, old, 0}};
}

std::int64_t Sign(std::int64_t value) {
    return value < 0 ? -1 : 1;
}

// |span| scaled by |num| / |den|, at least 1.
std::int64_t ScaledSpan(std::int64_t span, std::int64_t num, std::int64_t den) {
    const TWide scaled =
        RoundedQuotient(TWide(std::llabs(span)) * std::llabs(num), std::llabs(den));
    return std::int64_t(std::clamp<TWide>(scaled, 1, std::numeric_limits<std::int32_t>::max()));
}

// Shift: the axis that grew the more (in proportion) sets both. A corner's
// other axis keeps the side it was dragged to; beside a side handle the other
// axis grows about its middle.
void KeepProportions(TAxis& x, TAxis& y, const TSides& sides, const TReach& box) {
    if (x.Old == 0 || y.Old == 0) return;
    const bool xLeads =
        sides.Y == 0 || (sides.X != 0 && TWide(std::llabs(x.New)) * std::llabs(y.Old) >=
                                             TWide(std::llabs(y.New)) * std::llabs(x.Old));
    TAxis& lead = xLeads ? x : y;
    TAxis& other = xLeads ? y : x;
    const int otherSide = xLeads ? sides.Y : sides.X;
    const std::int64_t span = ScaledSpan(other.Old, lead.New, lead.Old);
    if (otherSide != 0) {
        other.New = Sign(other.New) * span;
        other.Map.Num = other.New;
        return;
    }
    const std::int64_t middle2 = xLeads ? box.Top + box.Bottom : box.Left + box.Right;
    other.Map = {middle2, span, std::llabs(other.Old), 0};
}

template <class Visit>
void ForEachPoint(TShapeGeometry& geometry, Visit visit) {
    visit(geometry.X1, geometry.Y1);
    visit(geometry.X2, geometry.Y2);
    for (TPoint& point : geometry.Points) visit(point.X, point.Y);
    for (TPoint& vertex : geometry.Vertices) visit(vertex.X, vertex.Y);
}

TReach BoxOfPoints(const TPointList& points) {
    TReach box{points[0].X, points[0].Y, points[0].X, points[0].Y};
    for (const TPoint& point : points) {
        box.Left = std::min<std::int64_t>(box.Left, point.X);
        box.Top = std::min<std::int64_t>(box.Top, point.Y);
        box.Right = std::max<std::int64_t>(box.Right, point.X);
        box.Bottom = std::max<std::int64_t>(box.Bottom, point.Y);
    }
    return box;
}

// The box a resize moves, its far sides in (see TResizeStart).
TReach GeometricBox(const Tnastroj& shape, const TShapeGeometry& geometry) {
    if (const auto* text = ShapeAs<Ttext>(&shape)) return TextReach(*text);
    if (shape.Kind == kindPencil && !geometry.Points.empty()) return BoxOfPoints(geometry.Points);
    if (shape.Kind == kindPolygon && !geometry.Vertices.empty())
        return BoxOfPoints(geometry.Vertices);
    return {std::min(geometry.X1, geometry.X2), std::min(geometry.Y1, geometry.Y2),
            std::max(geometry.X1, geometry.X2), std::max(geometry.Y1, geometry.Y2)};
}

// A line's end follows the pointer; with Shift it stays on the line through
// the fixed end, at the pointer's projection onto it.
TShapeGeometry MovedEnd(const TShapeGeometry& start, bool first, std::int64_t dx, std::int64_t dy,
                        bool keepDirection) {
    TShapeGeometry geometry = start;
    const TPoint fixed = first ? TPoint{start.X2, start.Y2} : TPoint{start.X1, start.Y1};
    std::int32_t& x = first ? geometry.X1 : geometry.X2;
    std::int32_t& y = first ? geometry.Y1 : geometry.Y2;
    const std::int64_t alongX = std::int64_t(x) - fixed.X;
    const std::int64_t alongY = std::int64_t(y) - fixed.Y;
    const TWide length2 = TWide(alongX) * alongX + TWide(alongY) * alongY;
    if (!keepDirection || length2 == 0) {
        x = Saturated(TWide(x) + dx);
        y = Saturated(TWide(y) + dy);
        return geometry;
    }
    const TWide dot = TWide(alongX + dx) * alongX + TWide(alongY + dy) * alongY;
    x = Saturated(fixed.X + RoundedQuotient(dot * alongX, length2));
    y = Saturated(fixed.Y + RoundedQuotient(dot * alongY, length2));
    return geometry;
}

// A text's font follows the height of its painted box, within the sizes
// the text dialog offers (or the text's own, when it has a larger one).
TShapeGeometry ScaledText(const TResizeStart& start, const TSides& sides, std::int64_t dy) {
    TShapeGeometry geometry = start.Geometry;
    const std::int64_t height = start.Box.Bottom - start.Box.Top;
    if (sides.X == 0 || sides.Y == 0 || height <= 0) return geometry;
    const std::int64_t wanted = std::max<std::int64_t>(height + sides.Y * dy, 1);
    geometry.FontHeight = ScaledFontHeight(start.Geometry.FontHeight, wanted, height);
    return geometry;
}

}  // namespace

std::int32_t TAxisMap::operator()(std::int32_t v) const {
    if (Den == 0) return v;
    const TWide numerator = (TWide(Anchor2) + Shift2) * Den + (TWide(2) * v - Anchor2) * Num;
    return Saturated(RoundedQuotient(numerator, TWide(2) * Den));
}

TResizeMaps ResizeMaps(const TReach& box, TResizeHandle handle, std::int64_t dx, std::int64_t dy,
                       bool keepProportions) {
    const TSides sides = SidesOf(handle);
    TAxis x = MovedSide(box.Left, box.Right, sides.X, dx);
    TAxis y = MovedSide(box.Top, box.Bottom, sides.Y, dy);
    if (keepProportions) KeepProportions(x, y, sides, box);
    return {x.Map, y.Map};
}

bool CornerHandle(TResizeHandle handle) {
    const TSides sides = SidesOf(handle);
    return sides.X != 0 && sides.Y != 0;
}

// A font of height 0 is the canvas's own, 11 pixels.
std::int32_t ScaledFontHeight(std::int32_t fontHeight, std::int64_t num, std::int64_t den) {
    const std::int32_t font = fontHeight == 0 ? -11 : fontHeight;
    const std::int64_t largest = std::max<std::int64_t>(largestResizedTextHeight, std::llabs(font));
    const TWide size = RoundedQuotient(TWide(std::llabs(font)) * std::llabs(num), std::llabs(den));
    return std::int32_t(Sign(font) * std::clamp<TWide>(size, 1, largest));
}

TShapeGeometry GeometryOf(const Tnastroj& shape) {
    TShapeGeometry geometry{shape.X1, shape.Y1, shape.X2, shape.Y2, shape.Points, {}, 0};
    if (const auto* polygon = ShapeAs<Tpolygon>(&shape)) geometry.Vertices = polygon->Vertices;
    if (const auto* text = ShapeAs<Ttext>(&shape); text != nullptr && text->Font != nullptr)
        geometry.FontHeight = text->Font->Height;
    return geometry;
}

// A text's end point comes last: a new font measures the text's box anew
// from its corner, which would put the end point at the box's far corner,
// not where the geometry had it.
void ApplyGeometry(Tnastroj& shape, const TShapeGeometry& geometry) {
    shape.X1 = geometry.X1;
    shape.Y1 = geometry.Y1;
    shape.Points = geometry.Points;
    if (auto* polygon = ShapeAs<Tpolygon>(&shape)) polygon->Vertices = geometry.Vertices;
    if (auto* text = ShapeAs<Ttext>(&shape)) {
        if (text->Font != nullptr && text->Font->Height != geometry.FontHeight) {
            text->SetFontHeight(geometry.FontHeight);
        } else {
            text->Moved();
        }
    }
    shape.X2 = geometry.X2;
    shape.Y2 = geometry.Y2;
}

TResizeStart ResizeStartOf(const Tnastroj& shape) {
    TResizeStart start{shape.Kind, GeometryOf(shape), {}};
    start.Box = GeometricBox(shape, start.Geometry);
    return start;
}

std::vector<THandlePlace> HandlePlaces(const Tnastroj& shape, const TReach& box) {
    if (box.Empty()) return {};
    if (shape.Kind == kindLine) {
        return {{TResizeHandle::LineStart, {shape.X1, shape.Y1}},
                {TResizeHandle::LineEnd, {shape.X2, shape.Y2}}};
    }
    return BoxHandlePlaces(box);
}

std::vector<THandlePlace> BoxHandlePlaces(const TReach& box) {
    if (box.Empty()) return {};
    const std::int32_t left = SaturateToInt32(box.Left - 1);
    const std::int32_t top = SaturateToInt32(box.Top - 1);
    const std::int32_t right = SaturateToInt32(box.Right);
    const std::int32_t bottom = SaturateToInt32(box.Bottom);
    const auto middle = [](std::int32_t a, std::int32_t b) {
        return std::int32_t((std::int64_t(a) + b) >> 1);
    };
    const std::int32_t across = middle(left, right);
    const std::int32_t down = middle(top, bottom);
    return {
        {TResizeHandle::TopLeft, {left, top}},         {TResizeHandle::TopRight, {right, top}},
        {TResizeHandle::BottomRight, {right, bottom}}, {TResizeHandle::BottomLeft, {left, bottom}},
        {TResizeHandle::Top, {across, top}},           {TResizeHandle::Right, {right, down}},
        {TResizeHandle::Bottom, {across, bottom}},     {TResizeHandle::Left, {left, down}}};
}

TResizeHandle HandleNear(const std::vector<THandlePlace>& handles, std::int32_t x, std::int32_t y,
                         std::int32_t reach) {
    std::int64_t nearest = std::max(reach, 2);
    TResizeHandle found = TResizeHandle::None;
    for (const THandlePlace& place : handles) {
        const std::int64_t distance = std::max(std::llabs(std::int64_t(x) - place.At.X),
                                               std::llabs(std::int64_t(y) - place.At.Y));
        if (distance > nearest || (distance == nearest && found != TResizeHandle::None)) continue;
        nearest = distance;
        found = place.Handle;
    }
    return found;
}

bool HandleResizes(const Tnastroj& shape, TResizeHandle handle) {
    if (handle == TResizeHandle::None) return false;
    if (shape.Kind != kindText) return true;
    return CornerHandle(handle);
}

TShapeGeometry ResizedGeometry(const TResizeStart& start, TResizeHandle handle, std::int64_t dx,
                               std::int64_t dy, bool keepProportions) {
    if (handle == TResizeHandle::LineStart || handle == TResizeHandle::LineEnd)
        return MovedEnd(start.Geometry, handle == TResizeHandle::LineStart, dx, dy,
                        keepProportions);
    if (start.Kind == kindText) return ScaledText(start, SidesOf(handle), dy);
    return MappedGeometry(start.Geometry, ResizeMaps(start.Box, handle, dx, dy, keepProportions));
}

TShapeGeometry MappedGeometry(const TShapeGeometry& start, const TResizeMaps& maps) {
    TShapeGeometry geometry = start;
    ForEachPoint(geometry, [&](std::int32_t& px, std::int32_t& py) {
        px = maps.X(px);
        py = maps.Y(py);
    });
    return geometry;
}

void ResizeTo(Tnastroj& shape, const TResizeStart& start, TResizeHandle handle,
              const TShapeGeometry& geometry) {
    ApplyGeometry(shape, geometry);
    const auto* text = ShapeAs<Ttext>(&shape);
    if (text == nullptr || geometry.FontHeight == start.Geometry.FontHeight) return;
    const TSides sides = SidesOf(handle);
    const TReach now = TextReach(*text);
    const std::int64_t dx = sides.X > 0 ? start.Box.Left - now.Left : start.Box.Right - now.Right;
    const std::int64_t dy = sides.Y > 0 ? start.Box.Top - now.Top : start.Box.Bottom - now.Bottom;
    const TPoint step = MoveWithinRange(shape, dx, dy);
    MoveShapeBy(shape, step.X, step.Y);
}
