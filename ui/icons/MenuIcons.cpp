/*
 * Draws the menu's pictures and turns them into icons. The helpers paint plain pixmaps through
 * PaintPixmap, and both public functions pass the results through SharpIcon at the one icon size.
 * MakeMenuImageList files each picture under its TMenuIcon number, so the enum's values and the
 * list's length must agree; ArrowheadsIcon stands apart and builds one icon per call from the
 * heads asked for.
 */
#include "ui/icons/MenuIcons.h"

#include "ui/icons/ButtonGlyphs.h"
#include "ui/scaling/SharpIcons.h"

#include <QPainterPath>

namespace {

constexpr QSize iconSize(16, 16);
const QColor outline(60, 60, 60);

QPixmap Page(QColor paper) {
    return PaintPixmap(iconSize, true, [paper](QPainter& p) {
        p.setPen(outline);
        // A transparent paper fills nothing, so the same shape also serves as the bare page
        // outline.
        p.setBrush(paper);
        p.drawPolygon(QPolygon{{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}});
        p.drawPolyline(QPolygon{{10, 1}, {10, 4}, {13, 4}});
    });
}

QPixmap OpenFolder() {
    return PaintPixmap(iconSize, true, [](QPainter& p) {
        p.setPen(QColor(130, 95, 20));
        p.setBrush(QColor(230, 190, 90));
        p.drawPolygon(QPolygon{{1, 3}, {6, 3}, {7, 5}, {13, 5}, {13, 13}, {1, 13}});
        p.setBrush(QColor(250, 215, 120));
        // The front flap is painted last, so that it covers the lower part of the folder's back.
        p.drawPolygon(QPolygon{{1, 13}, {4, 7}, {15, 7}, {13, 13}});
    });
}

// A diskette of `side` pixels, centred in the icon.
QPixmap Diskette(int side) {
    return PaintPixmap(iconSize, true, [side](QPainter& p) {
        const int left = (16 - side) / 2;
        const int top = (16 - side) / 2;
        p.setPen(QColor(30, 40, 90));
        p.setBrush(QColor(60, 90, 170));
        p.drawRect(left, top, side - 1, side - 1);
        p.fillRect(left + side / 4, top + 1, side / 2, side / 3, QColor(220, 225, 235));
        // The height stops short of the lower border. For a side of 14 the white label takes rows
        // 9 to 13 and the border row 14; for 10 it takes rows 9 to 11 and the border row 12.
        p.fillRect(left + side / 4, top + side / 2 + 1, side / 2, side / 2 - 2, Qt::white);
    });
}

// An arrow that curves over to the left (undo); mirrored it points right.
QPixmap CurvedArrow(bool toRight) {
    return PaintPixmap(iconSize, false, [toRight](QPainter& p) {
        // Mirrors across the icon's width: x becomes 16 - x, so the arrow's tip moves from 1 to
        // 15.
        if (toRight) p.setTransform(QTransform(-1, 0, 0, 1, 16, 0));
        QPainterPath curve;
        curve.moveTo(13, 13);
        curve.cubicTo(14, 6, 9, 4, 4.5, 6.5);
        p.setPen(QPen(QColor(30, 80, 170), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(curve);
        p.setPen(Qt::NoPen);
        // Set only after the curve is drawn: drawPath would otherwise fill the area under the arc
        // as well.
        p.setBrush(QColor(30, 80, 170));
        p.drawPolygon(QPolygonF{{1, 7.5}, {6.5, 2.5}, {7.5, 10}});
    });
}

// Drawn pixel by pixel, so the picture has no half-covered edge to blur: a
// line two pixels thick across the middle, each head five columns long and
// a column shorter at each step towards its point.
QPixmap LineWithHeads(bool atStart, bool atEnd) {
    return PaintPixmap(iconSize, true, [atStart, atEnd](QPainter& p) {
        const QColor ink(30, 30, 30);
        p.fillRect(1, 7, 14, 2, ink);
        for (int step = 0; step < 5; ++step) {
            // At step 0 the right head is column 14, rows 7 and 8; at step 4 it is column 10, rows
            // 3 to 12. With both heads, columns 6 to 9 are left showing the bare line.
            if (atEnd) p.fillRect(14 - step, 7 - step, 1, 2 + 2 * step, ink);
            if (atStart) p.fillRect(1 + step, 7 - step, 1, 2 + 2 * step, ink);
        }
    });
}

}  // namespace

QIcon ArrowheadsIcon(TLineHeads heads) {
    const bool atStart = heads == TLineHeads::Start || heads == TLineHeads::Both;
    const bool atEnd = heads == TLineHeads::End || heads == TLineHeads::Both;
    return SharpIcon(QIcon(LineWithHeads(atStart, atEnd)), iconSize);
}

QList<QIcon> MakeMenuImageList() {
    // Starts as nine null icons, and places 6 and 8 remain so. An enum value above 8 would index
    // past the end unless this size grows with it.
    QList<QIcon> images(9);
    const auto place = [&images](TMenuIcon at, const QPixmap& picture) {
        images[int(at)] = SharpIcon(QIcon(picture), iconSize);
    };
    place(TMenuIcon::BlankPage, Page(Qt::white));
    place(TMenuIcon::OpenFolder, OpenFolder());
    place(TMenuIcon::Diskette, Diskette(14));
    place(TMenuIcon::SmallDiskette, Diskette(10));
    place(TMenuIcon::UndoArrow, CurvedArrow(false));
    place(TMenuIcon::RedoArrow, CurvedArrow(true));
    place(TMenuIcon::PageOutline, Page(Qt::transparent));
    return images;
}
