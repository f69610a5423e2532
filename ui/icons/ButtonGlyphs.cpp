/*
 * Paints small button pictures in code, each on a fresh transparent pixmap. PaintPixmap prepares
 * the pixmap and painter, then runs the function it is given; each glyph supplies one, with
 * coordinates written for its own pixmap size. Glyphs with upright frames or blocks take the sharp
 * mode, the others are smoothed. Nothing is kept between calls, and a QGuiApplication must exist
 * by then, because QPixmap needs one.
 */
#include "ui/icons/ButtonGlyphs.h"

#include <QPainterPath>
#include <QPolygonF>

#include <array>

namespace {

constexpr QSize glyphSize(16, 16);
const QColor ink(40, 40, 40);
const QColor warningRed(200, 30, 30);
const QColor disabledGrey(165, 165, 165);

QPen InkPen(qreal width = 1.4) {
    return QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

QPixmap PaintPixmap(QSize size, bool sharp, const std::function<void(QPainter&)>& paint) {
    QPixmap pixmap(size);
    // A new QPixmap holds undefined pixels, so the ground is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, !sharp);
    paint(painter);
    return pixmap;
}

QPixmap PencilGlyph() {
    return PaintPixmap(glyphSize, false, [](QPainter& p) {
        const QPolygonF body{{3, 11}, {11, 3}, {13, 5}, {5, 13}};
        p.setPen(InkPen(1));
        p.setBrush(QColor(240, 190, 60));
        p.drawPolygon(body);
        const QPolygonF tip{{3, 11}, {5, 13}, {1.5, 14.5}};
        p.setBrush(QColor(235, 210, 170));
        p.drawPolygon(tip);
        p.setBrush(QColor(220, 110, 120));
        p.drawPolygon(QPolygonF{{11, 3}, {12.5, 1.5}, {14.5, 3.5}, {13, 5}});
    });
}

QPixmap LineGlyph() {
    return PaintPixmap(glyphSize, false, [](QPainter& p) {
        p.setPen(InkPen(1.6));
        p.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
    });
}

QPixmap EllipsesGlyph() {
    return PaintPixmap(glyphSize, false, [](QPainter& p) {
        p.setPen(InkPen(1.2));
        p.drawEllipse(QRectF(1.5, 2.5, 9, 7));
        // The alpha of 160 lets the first ellipse's outline show through where the two overlap.
        p.setBrush(QColor(120, 170, 230, 160));
        p.drawEllipse(QRectF(5.5, 6.5, 9, 7));
    });
}

QPixmap RectanglesGlyph() {
    return PaintPixmap(glyphSize, true, [](QPainter& p) {
        p.setPen(ink);
        p.drawRect(1, 2, 8, 7);
        // The brush is set only now, so the first rectangle stays hollow; the second is opaque and
        // hides the corner it overlaps.
        p.setBrush(QColor(120, 170, 230));
        p.drawRect(6, 6, 8, 7);
    });
}

QPixmap PolygonGlyph() {
    return PaintPixmap(glyphSize, false, [](QPainter& p) {
        p.setPen(InkPen(1.3));
        p.drawPolygon(QPolygonF{{2, 6}, {8, 1.5}, {14, 5}, {12, 14}, {4, 12}});
    });
}

QPixmap DashedFrameGlyph() {
    return PaintPixmap(glyphSize, true, [](QPainter& p) {
        QPen dashes(ink, 1, Qt::CustomDashLine);
        // Dash lengths count in pen widths, so with a pen of 1 this gives two pixels on and two
        // off.
        dashes.setDashPattern({2, 2});
        p.setPen(dashes);
        p.drawRect(1, 2, 13, 11);
    });
}

QPixmap ArrowPointerGlyph(bool disabled) {
    return PaintPixmap(glyphSize, false, [disabled](QPainter& p) {
        const QPolygonF arrow{{4, 1.5},     {4, 13},    {6.8, 10.4}, {8.8, 14.5},
                              {10.6, 13.6}, {8.7, 9.6}, {12.3, 9.6}};
        p.setPen(QPen(disabled ? QColor(150, 150, 150) : ink, 1, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.setBrush(disabled ? QColor(225, 225, 225) : QColor(Qt::white));
        p.drawPolygon(arrow);
    });
}

QPixmap MoreColorsGlyph() {
    // Taller than the other glyphs, because the triangle below the square reaches down to 19.
    return PaintPixmap(QSize(20, 20), true, [](QPainter& p) {
        const std::array<QColor, 4> quarters{QColor(220, 40, 40), QColor(40, 160, 60),
                                             QColor(40, 90, 220), QColor(240, 200, 30)};
        for (int i = 0; i < 4; ++i) p.fillRect(2 + (i % 2) * 6, 1 + (i / 2) * 6, 6, 6, quarters[i]);
        p.setPen(ink);
        // fillRect stops short of its far edge, but a one-pixel outline from drawRect includes it.
        // The four blocks fill columns 2 to 13 and rows 1 to 12, so a side of 11 puts the frame on
        // their outermost pixels.
        p.drawRect(2, 1, 11, 11);
        p.setBrush(ink);
        p.drawPolygon(QPolygon{{4, 15}, {12, 15}, {8, 19}});
    });
}

QPixmap RedArrowGlyph(bool up, bool disabled) {
    return PaintPixmap(glyphSize, false, [up, disabled](QPainter& p) {
        // Turns the arrow over within the 16-pixel height: y becomes 16 - y, so the tip at (8,
        // 1.5) lands at (8, 14.5).
        if (!up) p.setTransform(QTransform(1, 0, 0, -1, 0, 16));
        p.setPen(Qt::NoPen);
        p.setBrush(disabled ? disabledGrey : warningRed);
        p.drawPolygon(
            QPolygonF{{8, 1.5}, {14, 8}, {10.5, 8}, {10.5, 14.5}, {5.5, 14.5}, {5.5, 8}, {2, 8}});
    });
}

QPixmap RedCrossGlyph(bool disabled) {
    return PaintPixmap(glyphSize, false, [disabled](QPainter& p) {
        // The round caps reach 1.3 past each end, so the strokes span about 2.2 to 13.8 and stay
        // inside the pixmap.
        p.setPen(QPen(disabled ? disabledGrey : warningRed, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    });
}
