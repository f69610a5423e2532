// Copying a shape and comparing two, one switch on the kind each.
#include "core/ShapeCopy.h"

#include "core/PenKeeper.h"

#include <algorithm>

namespace {

// Only the start point, pen and fill go through the constructor; CopyShape adds the end point and
// Points afterwards. The fill is a separate argument because the caller reads it from the concrete
// class, while shape arrives as the base.
template <class Shape>
std::unique_ptr<Shape> WithFill(const Tnastroj& shape, TColor fill, TImage& image) {
    return std::make_unique<Shape>(shape.Kind, shape.X1, shape.Y1, shape.PenWidth, shape.PenColor,
                                   image, fill);
}

// The counterpart of WithFill for the kinds whose constructor takes no fill: selection frame,
// pencil stroke and line.
template <class Shape>
std::unique_ptr<Shape> WithPen(const Tnastroj& shape, TImage& image) {
    return std::make_unique<Shape>(shape.Kind, shape.X1, shape.Y1, shape.PenWidth, shape.PenColor,
                                   image);
}

// Vertices and Closed are not constructor arguments, so they are assigned once the polygon exists,
// replacing what the constructor set.
std::unique_ptr<Tnastroj> CopyPolygon(const Tpolygon& polygon, TImage& image) {
    auto copy = WithFill<Tpolygon>(polygon, polygon.FillColor, image);
    copy->Vertices = polygon.Vertices;
    copy->Closed = polygon.Closed;
    return copy;
}

// The constructors record the press point; the rest comes after.
std::unique_ptr<Tnastroj> Made(const Tnastroj& shape, TImage& image) {
    // Each case confirms the class with ShapeAs before using it, so a shape whose class does not
    // match its Kind gives null, which CopyShape passes on. A new kind needs a case here and in
    // SameOwnValues, or it cannot be copied and never compares as alike.
    switch (shape.Kind) {
        case kindSelection:
            if (ShapeAs<Tvyberobdl>(&shape)) return WithPen<Tvyberobdl>(shape, image);
            return nullptr;
        case kindRectangle:
            if (const auto* box = ShapeAs<Tobdl>(&shape))
                return WithFill<Tobdl>(shape, box->FillColor, image);
            return nullptr;
        case kindEllipse:
            if (const auto* ellipse = ShapeAs<Telipsa>(&shape))
                return WithFill<Telipsa>(shape, ellipse->FillColor, image);
            return nullptr;
        case kindPencil:
            if (ShapeAs<Tceruzka>(&shape)) return WithPen<Tceruzka>(shape, image);
            return nullptr;
        case kindLine:
            if (const auto* line = ShapeAs<Trovna_ciara>(&shape)) {
                auto copy = WithPen<Trovna_ciara>(shape, image);
                copy->Heads = line->Heads;
                return copy;
            }
            return nullptr;
        case kindPolygon:
            if (const auto* polygon = ShapeAs<Tpolygon>(&shape))
                return CopyPolygon(*polygon, image);
            return nullptr;
        case kindText:
            if (const auto* text = ShapeAs<Ttext>(&shape))
                return std::make_unique<Ttext>(shape.Kind, shape.X1, shape.Y1, text->Text,
                                               text->Font, image);
            return nullptr;
        case kindPicture:
            if (const auto* picture = ShapeAs<Tobrazok>(&shape))
                return std::make_unique<Tobrazok>(shape.Kind, shape.X1, shape.Y1, image,
                                                  picture->Pixels);
            return nullptr;
    }
    return nullptr;
}

// Lists of different lengths are unequal and two empty ones are equal, since std::equal gets both
// end iterators. With offset (5, 5), point (10, 20) matches (15, 25). The sums are 64-bit:
// 2147483647 + 1 becomes 2147483648, which equals no 32-bit coordinate, instead of overflowing.
bool SamePoints(const TPointList& points, TPoint offset, const TPointList& others) {
    return std::equal(points.begin(), points.end(), others.begin(), others.end(),
                      [offset](const TPoint& point, const TPoint& other) {
                          return std::int64_t(point.X) + offset.X == other.X &&
                                 std::int64_t(point.Y) + offset.Y == other.Y;
                      });
}

// Two null fonts are alike, one null is not; otherwise the values count, so separate font objects
// can match.
bool SameFonts(const TFont* font, const TFont* other) {
    if (font == nullptr || other == nullptr) return font == other;
    return *font == *other;
}

// The callback runs only when both shapes really are of class Shape, so it may use its references
// without a check of its own.
template <class Shape, class Same>
bool Both(const Tnastroj& shape, const Tnastroj& other, Same same) {
    const Shape* one = ShapeAs<Shape>(&shape);
    const Shape* two = ShapeAs<Shape>(&other);
    return one != nullptr && two != nullptr && same(*one, *two);
}

// Pixel for pixel: two pastes of one clipboard picture are two bitmaps.
bool SamePixels(const std::shared_ptr<const TBitmap>& one,
                const std::shared_ptr<const TBitmap>& two) {
    // One shared bitmap needs no pixel comparison. Two nulls also end here, so the next test
    // catches exactly one null.
    if (one == two) return true;
    if (one == nullptr || two == nullptr) return false;
    // Both sides must agree, not just the pixel count: 2 by 6 and 3 by 4 both hold 12 pixels.
    // Equal sizes also keep the read of the second bitmap within its bits.
    if (one->Width() != two->Width() || one->Height() != two->Height()) return false;
    const std::size_t count = std::size_t(one->Width()) * std::size_t(one->Height());
    return std::equal(one->Bits(), one->Bits() + count, two->Bits());
}

// A template over both types, so passing it to Both by name needs its arguments spelled out.
bool SameFill(const auto& one, const auto& two) {
    return one.FillColor == two.FillColor;
}

// What each kind holds beyond the common values.
bool SameOwnValues(const Tnastroj& shape, TPoint offset, const Tnastroj& other) {
    switch (shape.Kind) {
        case kindLine:
            return Both<Trovna_ciara>(shape, other,
                                      [](const Trovna_ciara& one, const Trovna_ciara& two) {
                                          return one.Heads == two.Heads;
                                      });
        // Nothing is left to compare: a stroke's path is in Points, which SameShapeMoved has
        // already checked.
        case kindSelection:
        case kindPencil:
            return true;
        case kindRectangle:
            return Both<Tobdl>(shape, other, SameFill<Tobdl, Tobdl>);
        case kindEllipse:
            return Both<Telipsa>(shape, other, SameFill<Telipsa, Telipsa>);
        case kindPolygon:
            // The offset is needed again here because the vertices are positions stored apart from
            // Points.
            return Both<Tpolygon>(shape, other, [offset](const Tpolygon& one, const Tpolygon& two) {
                return SameFill(one, two) && one.Closed == two.Closed &&
                       SamePoints(one.Vertices, offset, two.Vertices);
            });
        case kindText:
            return Both<Ttext>(shape, other, [](const Ttext& one, const Ttext& two) {
                return one.Text == two.Text && SameFonts(one.Font, two.Font);
            });
        case kindPicture:
            return Both<Tobrazok>(shape, other, [](const Tobrazok& one, const Tobrazok& two) {
                return SamePixels(one.Pixels, two.Pixels);
            });
    }
    return false;
}

}  // namespace

std::unique_ptr<Tnastroj> CopyShape(const Tnastroj& shape, TImage& image) {
    // Must precede Made, since making a text draws on this canvas; the pen is put back on every
    // return, the null one included.
    const PenKeeper pen(image.Canvas());
    std::unique_ptr<Tnastroj> copy = Made(shape, image);
    if (copy == nullptr) return nullptr;
    copy->X2 = shape.X2;
    copy->Y2 = shape.Y2;
    copy->Points = shape.Points;
    return copy;
}

// The cheap values first: most shapes differ in their place.
bool SameShapeMoved(const Tnastroj& shape, TPoint offset, const Tnastroj& other) {
    // The offset is added to shape only, so swapping the two shapes means negating it. A shape
    // from (10, 10) to (30, 20) moved by (5, 5) matches one from (15, 15) to (35, 25).
    const auto moved = [](std::int32_t value, std::int32_t by) { return std::int64_t(value) + by; };
    // Once the kinds agree, SameOwnValues can switch on shape.Kind for both.
    if (shape.Kind != other.Kind) return false;
    if (moved(shape.X1, offset.X) != other.X1 || moved(shape.Y1, offset.Y) != other.Y1 ||
        moved(shape.X2, offset.X) != other.X2 || moved(shape.Y2, offset.Y) != other.Y2)
        return false;
    if (shape.PenColor != other.PenColor || shape.PenWidth != other.PenWidth) return false;
    return SamePoints(shape.Points, offset, other.Points) && SameOwnValues(shape, offset, other);
}
