#include "ui/PictureView.h"

#include "ui/QtConversion.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

TShiftState ShiftOf(const QMouseEvent* event) {
    return ShiftFromQt(event->modifiers(), event->buttons());
}

}  // namespace

TPictureView::TPictureView(TBitmap& bitmap, QWidget* parent) : QWidget(parent), bitmap_(bitmap) {
    setMouseTracking(true);
}

int TPictureView::PixelScale() const {
    return std::max(1, int(std::floor(devicePixelRatioF())));
}

QPoint TPictureView::ToPicture(const QPointF& position) const {
    const double devicePerPixel = PixelScale() / devicePixelRatioF();
    return QPoint(int(std::floor(position.x() / devicePerPixel)),
                  int(std::floor(position.y() / devicePerPixel)));
}

QSize TPictureView::sizeHint() const {
    const double devicePerPixel = PixelScale() / devicePixelRatioF();
    return QSize(int(std::ceil(bitmap_.Width() * devicePerPixel)),
                 int(std::ceil(bitmap_.Height() * devicePerPixel)));
}

void TPictureView::paintEvent(QPaintEvent*) {
    if (bitmap_.Width() == 0 || bitmap_.Height() == 0) return;
    // Wraps the bitmap's own memory: the const constructor never copies it.
    QImage picture(reinterpret_cast<const uchar*>(bitmap_.Bits()), bitmap_.Width(),
                   bitmap_.Height(), bitmap_.Width() * 4, QImage::Format_RGB32);
    picture.setDevicePixelRatio(devicePixelRatioF() / PixelScale());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(0, 0), picture);
}

void TPictureView::ReportPress(QMouseEvent* event, TShiftState extra) {
    if (!OnMouseDown) return;
    const QPoint at = ToPicture(event->position());
    OnMouseDown(at.x(), at.y(), TShiftState(ShiftOf(event) | extra));
}

void TPictureView::mousePressEvent(QMouseEvent* event) {
    ReportPress(event, 0);
}

void TPictureView::mouseMoveEvent(QMouseEvent* event) {
    if (!OnMouseMove) return;
    const QPoint at = ToPicture(event->position());
    OnMouseMove(at.x(), at.y(), ShiftOf(event));
}

void TPictureView::mouseReleaseEvent(QMouseEvent* event) {
    if (!OnMouseUp) return;
    const QPoint at = ToPicture(event->position());
    OnMouseUp(at.x(), at.y());
}

// Qt sends the double-click event in place of the second press. Only the
// left button's double click is the image's double click; any other button's
// second press stays a press, flagged as the second of a pair.
void TPictureView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnDblClick) OnDblClick();
    ReportPress(event, ssDouble);
}
