#pragma once

// The pictures on the tool panel's buttons, drawn in code: 16 x 16 pixels on
// a transparent ground, clear at a glance.

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include <functional>

// A transparent pixmap of the given size with the drawing of `paint` on it,
// antialiased unless `sharp`: pixel-exact pictures (dashes, grids) want sharp.
QPixmap PaintPixmap(QSize size, bool sharp, const std::function<void(QPainter&)>& paint);

QPixmap PencilGlyph();
QPixmap LineGlyph();
QPixmap EllipsesGlyph();
QPixmap RectanglesGlyph();
QPixmap PolygonGlyph();
QPixmap DashedFrameGlyph();
// An arrow pointer; `disabled` gives the greyed look.
QPixmap ArrowPointerGlyph(bool disabled);
// A multicoloured square with a dark triangle pointing down: "more colours".
QPixmap MoreColorsGlyph();
// The object buttons' red glyphs; `disabled` gives them in grey, for the
// look of a button that cannot be used now.
QPixmap RedArrowGlyph(bool up, bool disabled);
QPixmap RedCrossGlyph(bool disabled);
