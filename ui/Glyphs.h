#pragma once

// The pictures on the tool panel's buttons, drawn in code: 16 x 16 pixels on
// a transparent ground, clear at a glance.

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include <functional>

class QWidget;

// A transparent pixmap of the given size with the drawing of `paint` on it,
// antialiased unless `sharp`: pixel-exact pictures (dashes, grids) want sharp.
QPixmap PaintPixmap(QSize size, bool sharp, const std::function<void(QPainter&)>& paint);

// An icon that keeps its pixels on a scaled screen: each pixel of the
// pictures of `icon` at `size` (its normal and its disabled look) becomes a
// block of whole device pixels, never blended, by the rule the drawing
// follows (TPixelBlocks). The other looks are derived from the enlarged
// picture pixel by pixel. A null icon stays null.
QIcon SharpIcon(const QIcon& icon, QSize size);
// Gives every button on `panel` a sharp icon (SharpIcon) of its icon size.
void KeepGlyphsSharp(QWidget* panel);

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
QPixmap RedArrowGlyph(bool up);
QPixmap RedCrossGlyph();
