/*
 * Turns a stored drawing into one SVG document by joining text. The document opens with a white
 * background, and the shapes follow in list order, so later ones paint over earlier ones.
 * ShapeElement picks a writer by the shape's kind, and the writers build their elements from
 * shared helpers whose attributes begin with a space, ready to follow a tag's name or another
 * attribute. Nothing is kept between calls, and a shape that yields no element adds an empty
 * string.
 */
#include "DrawingSvg.h"

#include "format/ColorText.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

QByteArray Number(std::int64_t value) {
    return QByteArray::number(qlonglong(value));
}

// clNone has to become the SVG keyword none, which paints nothing; other colours go through
// ColorToText.
QByteArray Paint(TColor color) {
    return color == clNone ? QByteArray("none") : ColorToText(color).toLatin1();
}

// The width is passed in rather than read from the shape, because Pencil needs 1 whatever PenWidth
// holds.
QByteArray Stroke(const TStoredShape& shape, std::int32_t width) {
    return " stroke=\"" + Paint(shape.PenColor) + "\" stroke-width=\"" + Number(width) + "\"";
}

QByteArray Fill(TColor color) {
    return " fill=\"" + Paint(color) + "\"";
}

// Points (1,2) and (3,4) give "1,2 3,4 "; SVG accepts the space left at the end.
QByteArray PointsAttribute(const TPointList& points) {
    QByteArray text = " points=\"";
    for (const TPoint& point : points) text += Number(point.X) + ',' + Number(point.Y) + ' ';
    return text + '"';
}

// The box of two corners, as x, y, width and height.
struct TBox {
    std::int64_t X, Y, Width, Height;
};

// The corners may come in either order: X1 = 50 and X2 = 20 give X = 20 and Width = 30. Widening
// before the subtraction keeps the difference of far-apart corners from overflowing.
TBox BoxOf(const TStoredShape& shape) {
    return {std::min(shape.X1, shape.X2), std::min(shape.Y1, shape.Y2),
            std::llabs(std::int64_t(shape.X2) - shape.X1),
            std::llabs(std::int64_t(shape.Y2) - shape.Y1)};
}

QByteArray Rectangle(const TStoredShape& shape) {
    const TBox box = BoxOf(shape);
    return "<rect x=\"" + Number(box.X) + "\" y=\"" + Number(box.Y) + "\" width=\"" +
           Number(box.Width) + "\" height=\"" + Number(box.Height) + '"' + Fill(shape.FillColor) +
           Stroke(shape, shape.PenWidth) + "/>\n";
}

// Centre and radii in halves of a pixel, written as decimals.
QByteArray Half(std::int64_t halves) {
    return Number(halves / 2) + (halves % 2 != 0 ? ".5" : "");
}

QByteArray Ellipse(const TStoredShape& shape) {
    const TBox box = BoxOf(shape);
    // The centre is left + width / 2, doubled here to stay in whole numbers: X = 10 and Width = 5
    // give 25 halves, written 12.5, and a radius of 2.5.
    return "<ellipse cx=\"" + Half(2 * box.X + box.Width) + "\" cy=\"" +
           Half(2 * box.Y + box.Height) + "\" rx=\"" + Half(box.Width) + "\" ry=\"" +
           Half(box.Height) + '"' + Fill(shape.FillColor) + Stroke(shape, shape.PenWidth) + "/>\n";
}

QByteArray Line(const TStoredShape& shape) {
    return "<line x1=\"" + Number(shape.X1) + "\" y1=\"" + Number(shape.Y1) + "\" x2=\"" +
           Number(shape.X2) + "\" y2=\"" + Number(shape.Y2) + '"' + Stroke(shape, shape.PenWidth) +
           " stroke-linecap=\"round\"/>\n";
}

// A stroke is always drawn 1 pixel wide, whatever width it records.
QByteArray Pencil(const TStoredShape& shape) {
    return "<polyline" + PointsAttribute(shape.Points) + " fill=\"none\"" + Stroke(shape, 1) +
           "/>\n";
}

QByteArray Polygon(const TStoredShape& shape) {
    // An open polygon has no edge from its last corner to its first and no inside. The fill must
    // be named as none, since SVG fills a polyline black by default.
    if (!shape.Closed)
        return "<polyline" + PointsAttribute(shape.Vertices) + " fill=\"none\"" +
               Stroke(shape, shape.PenWidth) + " stroke-linejoin=\"round\"/>\n";
    // The polygon element draws the closing edge itself. With evenodd, a part that the outline
    // encloses twice stays unfilled.
    return "<polygon" + PointsAttribute(shape.Vertices) + Fill(shape.FillColor) +
           " fill-rule=\"evenodd\"" + Stroke(shape, shape.PenWidth) +
           " stroke-linejoin=\"round\"/>\n";
}

// A negative height is the characters' height in pixels, a positive one the
// cell's; 0 is the canvas's own 11 pixels. The text hangs from its corner.
QByteArray Text(const TStoredShape& shape) {
    if (!shape.Font) return {};
    const TFont& font = *shape.Font;
    // A Height of -20 gives 20 and a Height of 20 gives 16. Widening before the minus sign lets
    // even the lowest 32-bit value be negated.
    const std::int64_t size = font.Height == 0  ? 11
                              : font.Height < 0 ? -std::int64_t(font.Height)
                                                : std::int64_t(font.Height) * 4 / 5;
    // Escaping also covers the double quote, which would otherwise end the font-family attribute
    // early.
    const QString face = QString::fromStdString(font.Name).toHtmlEscaped();
    const QString words = QString::fromStdString(shape.Text).toHtmlEscaped();
    // SVG places text by its baseline, so the size is added to the top: Y1 = 100 with size 16
    // gives y = 116.
    return "<text x=\"" + Number(shape.X1) + "\" y=\"" + Number(shape.Y1 + size) +
           "\" font-family=\"" + face.toUtf8() + ", sans-serif\" font-size=\"" + Number(size) +
           '"' + (font.Bold ? " font-weight=\"bold\"" : "") +
           (font.Italic ? " font-style=\"italic\"" : "") +
           (font.Underline ? " text-decoration=\"underline\"" : "") + Fill(font.Color) + '>' +
           words.toUtf8() + "</text>\n";
}

QByteArray ShapeElement(const TStoredShape& shape) {
    switch (shape.Kind) {
        case kindRectangle:
            return Rectangle(shape);
        case kindEllipse:
            return Ellipse(shape);
        case kindLine:
            return Line(shape);
        case kindPencil:
            return Pencil(shape);
        case kindPolygon:
            return Polygon(shape);
        case kindText:
            return Text(shape);
        default:
            return {};
    }
}

}  // namespace

QByteArray DrawingToSvg(const TStoredDrawing& drawing, int width, int height) {
    const QByteArray w = Number(width);
    const QByteArray h = Number(height);
    QByteArray svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + ' ' + h +
        "\" shape-rendering=\"crispEdges\" text-rendering=\"optimizeSpeed\">\n"
        "<rect width=\"" +
        w + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n";
    for (const TStoredShape& shape : drawing.Shapes) svg += ShapeElement(shape);
    return svg + "</svg>\n";
}
