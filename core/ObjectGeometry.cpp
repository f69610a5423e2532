// Where an object lies and how it is drawn, for the object tool: the reach of
// a shape, which pixels its own painting sets, its style, and moving it.
#include "core/Arrowhead.h"
#include "core/EditorDrawing.h"
#include "core/Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

// A pixel the rasterizer never writes: every pixel it paints is opaque.
constexpr std::uint32_t untouched = 0;

bool Painted(std::uint32_t pixel) {
    return (pixel >> 24) != 0;
}

// How far a pen of this width paints beyond the line through its pixel
// centres, with a pixel to spare.
std::int64_t PenReach(std::int32_t penWidth) {
    return std::max<std::int64_t>(std::llabs(penWidth), 1) / 2 + 2;
}

TReach AroundPoints(const TPointList& points, std::int64_t reach) {
    if (points.empty()) return {};
    TReach box{std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max(),
               std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min()};
    for (const TPoint& point : points) {
        box.Left = std::min<std::int64_t>(box.Left, point.X);
        box.Top = std::min<std::int64_t>(box.Top, point.Y);
        box.Right = std::max<std::int64_t>(box.Right, point.X);
        box.Bottom = std::max<std::int64_t>(box.Bottom, point.Y);
    }
    return {box.Left - reach, box.Top - reach, box.Right + 1 + reach, box.Bottom + 1 + reach};
}

// Without a list of the two corners: the object tool asks this of every
// shape at every press.
TReach AroundCorners(const Tnastroj& shape, std::int64_t reach) {
    return {std::int64_t(std::min(shape.X1, shape.X2)) - reach,
            std::int64_t(std::min(shape.Y1, shape.Y2)) - reach,
            std::int64_t(std::max(shape.X1, shape.X2)) + 1 + reach,
            std::int64_t(std::max(shape.Y1, shape.Y2)) + 1 + reach};
}

// A picture's pixels fill its box.
TReach PictureBox(const Tnastroj& shape) {
    return {std::min(shape.X1, shape.X2), std::min(shape.Y1, shape.Y2),
            std::max(shape.X1, shape.X2), std::max(shape.Y1, shape.Y2)};
}

// The kinds that paint every pixel of their reach, or are known by all of
// it: a text by its reach, gaps between letters included, a picture by its
// box. No pixel needs drawing to tell where they paint.
bool PaintsWholeReach(TShapeKind kind) {
    return kind == kindText || kind == kindPicture;
}

TReach Within(const TReach& box, const TImage& image) {
    return ReachOf(OnPicture(box, image.Width(), image.Height()));
}

std::int64_t Squared(std::int64_t value) {
    return value * value;
}

// From pixel (x, y) to the nearest pixel of a box that is not empty and lies
// within the image, squared.
std::int64_t SquaredDistanceTo(const TReach& box, std::int64_t x, std::int64_t y) {
    const std::int64_t across = std::max({box.Left - x, std::int64_t(0), x - (box.Right - 1)});
    const std::int64_t down = std::max({box.Top - y, std::int64_t(0), y - (box.Bottom - 1)});
    return Squared(across) + Squared(down);
}

// The largest whole r with r * r <= value, for a value within the image's
// reach (so far below where a double rounds), the estimate settled exactly.
std::int64_t WholeRoot(std::int64_t value) {
    auto root = std::int64_t(std::sqrt(double(value)));
    while (root > 0 && Squared(root) > value) --root;
    while (Squared(root + 1) <= value) ++root;
    return root;
}

// Draws the shape alone on `scratch` as a repaint of the whole drawing draws
// it, with the canvas as a repaint starts it: a clear brush, the image's pen.
void DrawAlone(Tnastroj& shape, TImage& scratch) {
    TCanvas& canvas = scratch.Canvas();
    const TCanvas& own = shape.Image->Canvas();
    canvas.Pen = own.Pen;
    canvas.Brush.SetColor(clWhite);
    canvas.Brush.SetStyle(bsClear);
    DrawStoredShapeOn(shape, scratch);
}

// Every coordinate a shape keeps.
template <class Visit>
void ForEachCoordinate(Tnastroj& shape, Visit visit) {
    visit(shape.X1, shape.Y1);
    visit(shape.X2, shape.Y2);
    for (TPoint& point : shape.Points) visit(point.X, point.Y);
    if (auto* polygon = ShapeAs<Tpolygon>(&shape)) {
        for (TPoint& vertex : polygon->Vertices) visit(vertex.X, vertex.Y);
    }
}

std::int64_t ClampMove(std::int64_t move, std::int64_t lowest, std::int64_t highest) {
    const std::int64_t least = std::int64_t(std::numeric_limits<std::int32_t>::min()) - lowest;
    const std::int64_t most = std::int64_t(std::numeric_limits<std::int32_t>::max()) - highest;
    // Within 32 bits too, and never the one value whose opposite is not:
    // an undo moves back by the opposite. The range always holds 0, so this
    // stays in it.
    return std::clamp<std::int64_t>(std::clamp(move, least, most),
                                    -std::numeric_limits<std::int32_t>::max(),
                                    std::numeric_limits<std::int32_t>::max());
}

}  // namespace

TReach ShapeReach(const Tnastroj& shape) {
    switch (shape.Kind) {
        case kindText:
            if (const auto* text = ShapeAs<Ttext>(&shape)) return TextReach(*text);
            return {};
        case kindPencil:
            // Drawn with the canvas's pen, which every shape hands back thin.
            return AroundPoints(shape.Points, PenReach(shape.Image->Canvas().Pen.Width));
        case kindPolygon:
            if (const auto* polygon = ShapeAs<Tpolygon>(&shape))
                return AroundPoints(polygon->Vertices, PenReach(shape.PenWidth));
            return {};
        case kindSelection:
            return AroundCorners(shape, PenReach(shape.Image->Canvas().Pen.Width));
        case kindLine:
            if (const auto* line = ShapeAs<Trovna_ciara>(&shape))
                return AroundCorners(
                    shape, PenReach(shape.PenWidth) + HeadsReach(shape.PenWidth, line->Heads));
            return AroundCorners(shape, PenReach(shape.PenWidth));
        case kindRectangle:
        case kindEllipse:
            return AroundCorners(shape, PenReach(shape.PenWidth));
        case kindPicture:
            return PictureBox(shape);
    }
    return AroundCorners(shape, PenReach(shape.PenWidth));
}

std::int64_t PaintedNear(Tnastroj& shape, std::int32_t x, std::int32_t y, std::int64_t farthest,
                         TImage& scratch) {
    if (x < 0 || y < 0 || x >= scratch.Width() || y >= scratch.Height() || farthest < 0) return -1;
    // No pixel of the image lies farther.
    farthest = std::min(farthest, Squared(scratch.Width()) + Squared(scratch.Height()));
    // Nothing the shape paints lies nearer than its reach: most shapes end
    // here, before any root is taken or pixel drawn.
    const TReach reach = Within(ShapeReach(shape), scratch);
    if (reach.Empty()) return -1;
    const std::int64_t toReach = SquaredDistanceTo(reach, x, y);
    if (toReach > farthest) return -1;
    if (PaintsWholeReach(shape.Kind)) return toReach;
    const std::int64_t radius = WholeRoot(farthest);
    const TReach around =
        Intersection(reach, {std::int64_t(x) - radius, std::int64_t(y) - radius,
                             std::int64_t(x) + radius + 1, std::int64_t(y) + radius + 1});
    TBitmap& pixels = scratch.Picture();
    for (std::int64_t row = around.Top; row < around.Bottom; ++row) {
        std::fill(pixels.ScanLine(int(row)) + around.Left, pixels.ScanLine(int(row)) + around.Right,
                  untouched);
    }
    // Only the pixels round (x, y) are drawn, so a large shape costs little
    // more than a small one.
    TCanvas& canvas = scratch.Canvas();
    canvas.SetClipRect({int(around.Left), int(around.Top), int(around.Right), int(around.Bottom)});
    DrawAlone(shape, scratch);
    canvas.ClearClipRect();
    std::int64_t nearest = -1;
    for (std::int64_t row = around.Top; row < around.Bottom; ++row) {
        const std::uint32_t* line = pixels.ScanLine(int(row));
        for (std::int64_t column = around.Left; column < around.Right; ++column) {
            if (!Painted(line[column])) continue;
            const std::int64_t distance = Squared(column - x) + Squared(row - y);
            if (distance <= farthest && (nearest < 0 || distance < nearest)) nearest = distance;
        }
    }
    return nearest;
}

namespace {

// The box of the painted pixels of `pixels` within `area`, empty (inside
// out) for none. One pass without a branch per pixel, which the compiler
// makes wide: each row's pixels and each column's are merged by OR, and a
// row or column is painted when its merge is. The marks of thousands of
// chosen objects and a band's edge measure this box for every object they
// meet, large or small.
TReach PaintedWithin(const TBitmap& pixels, const TReach& area) {
    const std::size_t width = std::size_t(area.Right - area.Left);
    std::vector<std::uint32_t> columns(width, untouched);
    TReach box{area.Right, area.Bottom, area.Left, area.Top};
    for (std::int64_t y = area.Top; y < area.Bottom; ++y) {
        const std::uint32_t* row = pixels.ScanLine(int(y)) + area.Left;
        std::uint32_t merged = untouched;
        for (std::size_t x = 0; x < width; ++x) {
            columns[x] |= row[x];
            merged |= row[x];
        }
        if (!Painted(merged)) continue;
        box.Top = std::min(box.Top, y);
        box.Bottom = y + 1;
    }
    for (std::size_t x = 0; x < width; ++x) {
        if (!Painted(columns[x])) continue;
        box.Left = std::min(box.Left, area.Left + std::int64_t(x));
        box.Right = area.Left + std::int64_t(x) + 1;
    }
    return box;
}

}  // namespace

TReach PaintedBox(Tnastroj& shape, TImage& scratch) {
    const TReach reach = Within(ShapeReach(shape), scratch);
    if (reach.Empty() || PaintsWholeReach(shape.Kind)) return reach;
    TBitmap& pixels = scratch.Picture();
    for (std::int64_t y = reach.Top; y < reach.Bottom; ++y) {
        std::fill(pixels.ScanLine(int(y)) + reach.Left, pixels.ScanLine(int(y)) + reach.Right,
                  untouched);
    }
    DrawAlone(shape, scratch);
    return PaintedWithin(pixels, reach);
}

namespace {

// A pixel of `part` of the image the shape sets, drawn clipped to it; none
// when it sets none there.
std::optional<TPoint> PaintedPixelWithin(Tnastroj& shape, const TReach& part, TImage& scratch) {
    TBitmap& pixels = scratch.Picture();
    for (std::int64_t y = part.Top; y < part.Bottom; ++y) {
        std::fill(pixels.ScanLine(int(y)) + part.Left, pixels.ScanLine(int(y)) + part.Right,
                  untouched);
    }
    TCanvas& canvas = scratch.Canvas();
    canvas.SetClipRect({int(part.Left), int(part.Top), int(part.Right), int(part.Bottom)});
    DrawAlone(shape, scratch);
    canvas.ClearClipRect();
    for (std::int64_t y = part.Top; y < part.Bottom; ++y) {
        const std::uint32_t* row = pixels.ScanLine(int(y));
        const std::uint32_t* found = std::find_if(row + part.Left, row + part.Right, Painted);
        if (found != row + part.Right) return TPoint{std::int32_t(found - row), std::int32_t(y)};
    }
    return std::nullopt;
}

bool Holds(const TReach& outer, const TReach& inner) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

}  // namespace

// The reach's parts above, below, left and right of `inside`.
bool PaintsOutside(Tnastroj& shape, const TReach& inside, TImage& scratch) {
    TPaintedKnown known = NothingPaintedKnown(shape, ShapeReach(shape), scratch);
    return PaintsOutside(shape, inside, scratch, known);
}

TPaintedKnown NothingPaintedKnown(const Tnastroj& shape, const TReach& reach,
                                  const TImage& scratch) {
    TPaintedKnown known;
    known.Bound = Within(reach, scratch);
    known.Exact = PaintsWholeReach(shape.Kind);
    return known;
}

// The pixels lie in the bound: only the parts of it outside are drawn, and
// when none of them is painted the bound narrows to the inside. A pixel
// found outside is one the next question may find outside too.
bool PaintsOutside(Tnastroj& shape, const TReach& inside, TImage& scratch, TPaintedKnown& known) {
    const TReach bound = known.Bound;
    if (bound.Empty() || Holds(inside, bound)) return false;
    if (known.Exact) return true;
    if (known.Witness && !inside.Contains(known.Witness->X, known.Witness->Y)) return true;
    const std::int64_t top = std::max(bound.Top, inside.Top);
    const std::int64_t bottom = std::min(bound.Bottom, inside.Bottom);
    const TReach parts[] = {
        {bound.Left, bound.Top, bound.Right, std::min(bound.Bottom, inside.Top)},
        {bound.Left, std::max(bound.Top, inside.Bottom), bound.Right, bound.Bottom},
        {bound.Left, top, std::min(bound.Right, inside.Left), bottom},
        {std::max(bound.Left, inside.Right), top, bound.Right, bottom},
    };
    for (const TReach& part : parts) {
        if (part.Empty()) continue;
        if (const std::optional<TPoint> pixel = PaintedPixelWithin(shape, part, scratch)) {
            known.Witness = pixel;
            return true;
        }
    }
    known.Bound = Intersection(bound, inside);
    return false;
}

// A pencil stroke is always drawn thin and a text in its font's colour, so
// those are all their style.
TObjectStyle StyleOf(const Tnastroj& shape) {
    TObjectStyle style;
    style.PenColor = shape.PenColor;
    style.PenWidth = shape.PenWidth;
    switch (shape.Kind) {
        case kindRectangle:
            if (const auto* box = ShapeAs<Tobdl>(&shape)) style.FillColor = box->FillColor;
            break;
        case kindEllipse:
            if (const auto* ellipse = ShapeAs<Telipsa>(&shape))
                style.FillColor = ellipse->FillColor;
            break;
        case kindPolygon:
            if (const auto* polygon = ShapeAs<Tpolygon>(&shape))
                style.FillColor = polygon->FillColor;
            break;
        case kindPencil:
            style.PenWidth = 1;
            break;
        case kindText:
            if (const auto* text = ShapeAs<Ttext>(&shape)) {
                style.PenColor = text->Font != nullptr ? text->Font->Color : clBlack;
                style.PenWidth = 1;
            }
            break;
        case kindLine:
            if (const auto* line = ShapeAs<Trovna_ciara>(&shape)) style.Heads = line->Heads;
            break;
        case kindSelection:
        case kindPicture:
            break;
    }
    return style;
}

// A picture keeps its pixels whatever the palette says.
void ApplyStyle(Tnastroj& shape, const TObjectStyle& style) {
    if (shape.Kind == kindPicture) return;
    if (auto* text = ShapeAs<Ttext>(&shape)) {
        if (StyleOf(shape).PenColor != style.PenColor) text->SetColor(style.PenColor);
        return;
    }
    shape.PenColor = style.PenColor;
    if (shape.Kind != kindPencil) shape.PenWidth = style.PenWidth;
    switch (shape.Kind) {
        case kindRectangle:
            if (auto* box = ShapeAs<Tobdl>(&shape)) box->FillColor = style.FillColor;
            return;
        case kindEllipse:
            if (auto* ellipse = ShapeAs<Telipsa>(&shape)) ellipse->FillColor = style.FillColor;
            return;
        case kindPolygon:
            if (auto* polygon = ShapeAs<Tpolygon>(&shape)) polygon->FillColor = style.FillColor;
            return;
        case kindLine:
            if (auto* line = ShapeAs<Trovna_ciara>(&shape)) line->Heads = style.Heads;
            return;
        case kindSelection:
        case kindPencil:
        case kindText:
        case kindPicture:
            return;
    }
}

TPoint MoveWithinRange(const Tnastroj& shape, std::int64_t dx, std::int64_t dy) {
    std::int64_t left = std::numeric_limits<std::int64_t>::max();
    std::int64_t top = left;
    std::int64_t right = std::numeric_limits<std::int64_t>::min();
    std::int64_t bottom = right;
    ForEachCoordinate(const_cast<Tnastroj&>(shape), [&](std::int32_t& x, std::int32_t& y) {
        left = std::min<std::int64_t>(left, x);
        right = std::max<std::int64_t>(right, x);
        top = std::min<std::int64_t>(top, y);
        bottom = std::max<std::int64_t>(bottom, y);
    });
    return {std::int32_t(ClampMove(dx, left, right)), std::int32_t(ClampMove(dy, top, bottom))};
}

void MoveShapeBy(Tnastroj& shape, std::int32_t dx, std::int32_t dy) {
    ForEachCoordinate(shape, [dx, dy](std::int32_t& x, std::int32_t& y) {
        x = std::int32_t(std::int64_t(x) + dx);
        y = std::int32_t(std::int64_t(y) + dy);
    });
    if (auto* text = ShapeAs<Ttext>(&shape)) text->Moved();
}
