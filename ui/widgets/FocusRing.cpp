#include "ui/widgets/FocusRing.h"

#include "ui/scaling/PixelBlocks.h"
#include "ui/widgets/PictureView.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace {

// In picture pixels, as the view shows them.
constexpr int ringWidth = 2;

}  // namespace

TFocusRing::TFocusRing(TPictureView& view) : QWidget(view.window()), view_(view) {
    setObjectName(view.objectName() + "FocusRing");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    view.installEventFilter(this);
    if (QWidget* around = view.parentWidget()) around->installEventFilter(this);
}

QRect TFocusRing::PictureArea() const {
    const QRect shown = view_.ShownPicture();
    return QRect(view_.mapTo(view_.window(), shown.topLeft()), shown.size());
}

// One unit to spare beyond the ring's blocks, which round to device pixels.
// The mask leaves out all of the picture but its outermost unit, which the
// ring's device pixels may share on a scaled screen: the picture's own
// repaints inside never reach the ring.
// The centring's device pixels, back in units, round outwards.
void TFocusRing::Place() {
    const QPointF centring = QPointF(view_.Centring()) / view_.devicePixelRatioF();
    const QRect picture = QRectF(PictureArea()).translated(centring).toAlignedRect();
    const int reach = ringWidth + 1;
    const QRect area = picture.adjusted(-reach, -reach, reach, reach);
    setGeometry(area);
    const QRect inside = picture.translated(-area.topLeft()).adjusted(1, 1, -1, -1);
    setMask(QRegion(rect()).subtracted(QRegion(inside)));
    update();  // the centring may move the ring by less than a unit
}

bool TFocusRing::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::FocusIn:
            if (watched != &view_) break;
            Place();
            show();
            raise();
            break;
        case QEvent::FocusOut:
            if (watched == &view_) hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::LayoutRequest:  // the view's picture zoomed, scrolled or resized
            if (isVisible()) Place();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

// In device pixels, by the blocks the view paints the picture in, moved by
// its centring.
void TFocusRing::paintEvent(QPaintEvent*) {
    const TBitmap& picture = view_.Picture();
    if (picture.Width() == 0 || picture.Height() == 0) return;
    QPainter painter(this);
    const QTransform toDevice = painter.deviceTransform();
    const QPointF corner =
        toDevice.map(QPointF(PictureArea().topLeft() - pos())) + QPointF(view_.Centring());
    const TPixelBlocks columns(toDevice.m11(), corner.x());
    const TPixelBlocks rows(toDevice.m22(), corner.y());
    const auto blocks = [&](int left, int top, int right, int bottom) {
        return QRect(QPoint(columns.Edge(left), rows.Edge(top)),
                     QPoint(columns.Edge(right) - 1, rows.Edge(bottom) - 1));
    };
    const QRect shown = PictureArea();
    const int width = shown.width();
    const int height = shown.height();
    painter.setWorldTransform(toDevice.inverted());
    const QColor colour = view_.palette().color(QPalette::Active, QPalette::Highlight);
    for (const QRect& band :
         {blocks(-ringWidth, -ringWidth, width + ringWidth, 0),
          blocks(-ringWidth, height, width + ringWidth, height + ringWidth),
          blocks(-ringWidth, 0, 0, height), blocks(width, 0, width + ringWidth, height)}) {
        painter.fillRect(band, colour);
    }
}
