#pragma once

// Resizing an object by a handle on its mark: where the handles are, which
// one a press takes, and the object's geometry for a pointer's place. The
// geometry is always worked out from the object as the press found it, so a
// long drag never gathers rounding.

#include "core/Reach.h"
#include "core/Shapes.h"

#include <cstdint>
#include <vector>

// The eight handles on a box's mark, and a straight line's two ends.
enum class TResizeHandle : std::uint8_t {
    None,
    TopLeft,
    Top,
    TopRight,
    Right,
    BottomRight,
    Bottom,
    BottomLeft,
    Left,
    LineStart,  // (X1, Y1)
    LineEnd,    // (X2, Y2)
};

// A handle and the picture pixel at its centre.
struct THandlePlace {
    TResizeHandle Handle = TResizeHandle::None;
    TPoint At;
};

// Every value of a shape a resize changes, so that undo and redo set them
// back exactly: its corners and points, and a text's font height.
struct TShapeGeometry {
    std::int32_t X1 = 0;
    std::int32_t Y1 = 0;
    std::int32_t X2 = 0;
    std::int32_t Y2 = 0;
    TPointList Points;
    TPointList Vertices;          // a polygon's
    std::int32_t FontHeight = 0;  // a text's
    bool operator==(const TShapeGeometry&) const = default;
};

// An object as a resize's press found it: its geometry, and the box its
// handles move. That box is its corners' or points' own (from the smallest
// coordinate to the largest, both in), but a text's is the box of the pixels
// it paints (its reach), whose height its font follows.
struct TResizeStart {
    TShapeKind Kind = kindRectangle;
    TShapeGeometry Geometry;
    TReach Box;
};

// The largest character height a resize gives a text: the text dialog's
// largest size, 999 points, at 96 dots an inch. The smallest is 1 pixel.
inline constexpr std::int32_t largestResizedTextHeight = 1332;

TShapeGeometry GeometryOf(const Tnastroj& shape);
// Sets every value of `geometry` on the shape (a text is rendered again).
void ApplyGeometry(Tnastroj& shape, const TShapeGeometry& geometry);
TResizeStart ResizeStartOf(const Tnastroj& shape);

// The eight handles of a mark round `box`: its corners and the middles of
// its sides, one pixel outside the box. None for an empty box.
std::vector<THandlePlace> BoxHandlePlaces(const TReach& box);
// The handles of an object whose mark surrounds `box` (the pixels it paints,
// as the window marks them): the mark's corners and the middles of its
// sides, one pixel outside the box, or a straight line's two ends. None for
// an empty box.
std::vector<THandlePlace> HandlePlaces(const Tnastroj& shape, const TReach& box);
// The handle nearest (x, y), no farther than `reach` pixels across and down
// from its centre (at least 2: a handle is 5 pixels square); the first of
// equally near ones, corners before sides. None when none is so near.
TResizeHandle HandleNear(const std::vector<THandlePlace>& handles, std::int32_t x, std::int32_t y,
                         std::int32_t reach);

// Whether a drag of the handle changes the shape: all do but a text's sides.
bool HandleResizes(const Tnastroj& shape, TResizeHandle handle);

// The object's geometry when the pointer has gone `dx`, `dy` from the press
// on `handle`; `keepProportions` (Shift) keeps the box's width to height.
// A box handle moves its side or corner of the box, the opposite one fixed,
// and scales every point about it, rounded to whole pixels; past the opposite
// side the object flips; the box never gets narrower than one pixel where it
// was wider. A rectangle's and an ellipse's corners are their box's; a line's
// end handle drags that end (along the line with Shift). A text's corner
// handles scale its font with the height, its sides do nothing; the text's
// place follows from ResizeTo. The outline's width never changes.
TShapeGeometry ResizedGeometry(const TResizeStart& start, TResizeHandle handle, std::int64_t dx,
                               std::int64_t dy, bool keepProportions);
// How a resize maps the coordinates of one axis: v -> anchor + (v - anchor)
// * Num / Den, then Shift2 / 2 further, rounded to the nearest whole pixel
// (a half up), in exact integer arithmetic. The anchor and the shift are
// given twice: the anchor may lie between two pixels. Den 0 leaves v.
struct TAxisMap {
    std::int64_t Anchor2 = 0;
    std::int64_t Num = 1;
    std::int64_t Den = 1;
    std::int64_t Shift2 = 0;
    std::int32_t operator()(std::int32_t v) const;
};

struct TResizeMaps {
    TAxisMap X;
    TAxisMap Y;
};

// The maps that take `box` (far sides in) where a drag of the box handle
// `handle` by (dx, dy) takes it, by ResizedGeometry's rule for a box: the
// side or corner opposite fixed, Shift keeping the proportions, a flip past
// the opposite side, never narrower than one pixel where it was wider.
TResizeMaps ResizeMaps(const TReach& box, TResizeHandle handle, std::int64_t dx, std::int64_t dy,
                       bool keepProportions);
// Every corner and point of the geometry mapped; the font stays.
TShapeGeometry MappedGeometry(const TShapeGeometry& start, const TResizeMaps& maps);
// Whether the handle is a corner of a box's mark.
bool CornerHandle(TResizeHandle handle);
// A text's font height scaled by |num| / |den| (den not 0), within the sizes
// the text dialog offers (or the text's own, when it has a larger one); the
// sign, which tells a character's height from a cell's, stays.
std::int32_t ScaledFontHeight(std::int32_t fontHeight, std::int64_t num, std::int64_t den);

// Gives the shape `geometry` from ResizedGeometry; a text whose font changed
// is then moved so that the corner of its painted box opposite `handle` stays
// where it was at the press.
void ResizeTo(Tnastroj& shape, const TResizeStart& start, TResizeHandle handle,
              const TShapeGeometry& geometry);
