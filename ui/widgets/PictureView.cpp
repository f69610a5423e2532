#include "ui/widgets/PictureView.h"

#include "platform/qt/QtImage.h"

#include "ui/qt/QtConversion.h"
#include "ui/scaling/BlockEnlargement.h"

#include <QKeyEvent>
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

// The window's device pixels are where the screen shows them: the widget's
// place in the window decides how its edges round.
TPixelBlocks TPictureView::ColumnBlocks() const {
    const double scale = devicePixelRatioF();
    return TPixelBlocks(scale, mapTo(window(), QPointF(0, 0)).x() * scale);
}

TPixelBlocks TPictureView::RowBlocks() const {
    const double scale = devicePixelRatioF();
    return TPixelBlocks(scale, mapTo(window(), QPointF(0, 0)).y() * scale);
}

QPoint TPictureView::DevicePixelAt(const QPointF& windowPosition) const {
    return QPoint(ColumnBlocks().DeviceAt(windowPosition.x()),
                  RowBlocks().DeviceAt(windowPosition.y()));
}

bool TPictureView::Covers(QPoint device) const {
    const TPixelBlocks columns = ColumnBlocks();
    const TPixelBlocks rows = RowBlocks();
    return device.x() >= columns.Edge(0) && device.x() < columns.Edge(width()) &&
           device.y() >= rows.Edge(0) && device.y() < rows.Edge(height());
}

QPoint TPictureView::PictureAt(const QPointF& windowPosition) const {
    const QPoint device = DevicePixelAt(windowPosition);
    return QPoint(ColumnBlocks().PixelAt(device.x()), RowBlocks().PixelAt(device.y()));
}

void TPictureView::WindowGotMouse(const QMouseEvent& windowEvent) {
    windowPointer_ = {windowEvent.type(), windowEvent.timestamp(), windowEvent.scenePosition()};
}

// The window's event has the pointer as the platform reported it. Qt's
// hand-over to a widget does not always keep it: the move that takes the
// pointer into this view from another control comes, like the enter event
// Qt sends with it, with positions worked out again from the position on
// the screen and the window's place there in whole units. On a scaled
// screen that place can lie part of a unit off the window's place on the
// device, and the pixel named would be one up and to the left; with a
// test's synthetic input the scene position has even come as (-1, -1). So
// the window's own position counts whenever this event is the hand-over of
// the window's. Failing that, the scene position is the pointer as the
// platform reported it; the widget's own position of the event is rounded
// to whole units, and a scene position that does not agree with it within
// a unit gives way to that one, rounded as it is.
QPoint TPictureView::PointerOf(const QMouseEvent* event) const {
    if (event->type() == windowPointer_.Type && event->timestamp() == windowPointer_.Timestamp)
        return PictureAt(windowPointer_.Position);
    const QPointF exact = event->scenePosition();
    const QPointF rounded = mapTo(window(), event->position());
    const QPointF gap = exact - rounded;
    const bool agrees = std::abs(gap.x()) <= 1 && std::abs(gap.y()) <= 1;
    return PictureAt(agrees ? exact : rounded);
}

// The blocks' device edges by the rule the paint uses, back in the widget's
// units, rounded outwards. On a scaled screen Qt rounds a widget area to
// device pixels on its own, so one unit more on every side keeps the
// blocks' edge pixels inside what it paints.
QRect TPictureView::AreaShowing(const TRect& area) const {
    const TPixelBlocks columns = ColumnBlocks();
    const TPixelBlocks rows = RowBlocks();
    const double scale = devicePixelRatioF();
    const QPointF origin = mapTo(window(), QPointF(0, 0));
    const int margin = columns.IsOneToOne() ? 0 : 1;
    const auto start = [scale, margin](int edge, double at) {
        return int(std::floor(edge / scale - at)) - margin;
    };
    const auto end = [scale, margin](int edge, double at) {
        return int(std::ceil(edge / scale - at)) + margin;
    };
    const QPoint topLeft(start(columns.Edge(area.Left), origin.x()),
                         start(rows.Edge(area.Top), origin.y()));
    const QPoint bottomRight(end(columns.Edge(area.Right), origin.x()),
                             end(rows.Edge(area.Bottom), origin.y()));
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

void TPictureView::ShowChanged(const TRect& area) {
    if (IsEmpty(area)) return;
    update(AreaShowing(area).intersected(rect()));
}

// The handles' squares are painted after the outline, over it.
void TPictureView::SetMark(const TRect& box, const std::vector<TPoint>& handles) {
    const TRect kept = IsEmpty(box) ? TRect{} : box;
    const std::vector<TPoint> keptHandles = IsEmpty(box) ? std::vector<TPoint>{} : handles;
    if (kept == mark_ && keptHandles == handles_) return;
    ShowMarkSides();
    mark_ = kept;
    handles_ = keptHandles;
    MakeMarkDashes();
    ShowMarkSides();
}

void TPictureView::SetLightMarks(const std::vector<TRect>& boxes) {
    if (boxes == lightMarks_) return;
    ShowMarkSides();
    lightMarks_ = boxes;
    MakeMarkDashes();
    ShowMarkSides();
}

void TPictureView::SetBand(const TRect& band) {
    const TRect kept = IsEmpty(band) ? TRect{} : band;
    if (kept == band_) return;
    ShowMarkSides();
    band_ = kept;
    MakeMarkDashes();
    ShowMarkSides();
}

// In the order they are painted, each over those before.
void TPictureView::MakeMarkDashes() {
    const int width = bitmap_.Width();
    const int height = bitmap_.Height();
    markDashes_.clear();
    const auto add = [this](const std::vector<TMarkDash>& dashes) {
        markDashes_.insert(markDashes_.end(), dashes.begin(), dashes.end());
    };
    for (const TRect& box : lightMarks_) add(LightMarkDashes(box, width, height));
    add(MarkDashes(band_, width, height));
    add(MarkDashes(mark_, width, height));
    add(HandleSquares(handles_, width, height));
}

void TPictureView::ShowMarkSides() {
    for (const TRect& box : lightMarks_) {
        for (const TRect& side : MarkSides(box)) ShowChanged(side);
    }
    for (const TRect& side : MarkSides(band_)) ShowChanged(side);
    for (const TRect& side : MarkSides(mark_)) ShowChanged(side);
    for (const TRect& handle : HandleAreas(handles_))
        ShowChanged(Intersection(handle, {0, 0, bitmap_.Width(), bitmap_.Height()}));
}

QSize TPictureView::sizeHint() const {
    return QSize(bitmap_.Width(), bitmap_.Height());
}

// Paints in device pixels: the painter's own mapping says where the widget
// lies on the device it paints (the window, or a grab of the widget alone).
void TPictureView::paintEvent(QPaintEvent* event) {
    if (bitmap_.Width() == 0 || bitmap_.Height() == 0) return;
    QPainter painter(this);
    const QTransform toDevice = painter.deviceTransform();
    const TPixelBlocks columns(toDevice.m11(), toDevice.dx());
    const TPixelBlocks rows(toDevice.m22(), toDevice.dy());
    const QRect dirty = toDevice.mapRect(QRectF(event->rect())).toAlignedRect();
    const QImage picture = BitmapAsImage(bitmap_);
    const QRect shown = PictureOnDevice(picture.size(), columns, rows).intersected(dirty);
    if (shown.isEmpty()) return;
    QImage enlarged = EnlargeInBlocks(picture, columns, rows, shown);
    PaintMark(enlarged, shown.topLeft(), columns, rows);
    painter.setWorldTransform(toDevice.inverted());
    painter.drawImage(shown.topLeft(), enlarged);
}

// Each dash covers the blocks of its pixels, as the bitmap's pixels do, so
// it is set in the enlarged picture before that is drawn: a mark round a
// wide object is hundreds of dashes, which one painter call each would cost
// more than the picture.
void TPictureView::PaintMark(QImage& enlarged, const QPoint& origin, const TPixelBlocks& columns,
                             const TPixelBlocks& rows) const {
    const QRect inside(origin, enlarged.size());
    for (const TMarkDash& dash : markDashes_) {
        const QRect blocks =
            QRect(QPoint(columns.Edge(dash.Pixels.Left), rows.Edge(dash.Pixels.Top)),
                  QPoint(columns.Edge(dash.Pixels.Right) - 1, rows.Edge(dash.Pixels.Bottom) - 1))
                .intersected(inside)
                .translated(-origin);
        const QRgb black = dash.Light ? qRgb(192, 192, 192) : qRgb(0, 0, 0);
        const QRgb color = dash.Black ? black : qRgb(255, 255, 255);
        for (int y = blocks.top(); y <= blocks.bottom(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(enlarged.scanLine(y));
            std::fill(row + blocks.left(), row + blocks.right() + 1, color);
        }
    }
}

void TPictureView::ReportPress(QMouseEvent* event, TShiftState extra) {
    if (!OnMouseDown) return;
    const QPoint at = PointerOf(event);
    OnMouseDown(at.x(), at.y(), TShiftState(ShiftOf(event) | extra));
}

void TPictureView::mousePressEvent(QMouseEvent* event) {
    ReportPress(event, 0);
}

void TPictureView::mouseMoveEvent(QMouseEvent* event) {
    if (!OnMouseMove) return;
    const QPoint at = PointerOf(event);
    OnMouseMove(at.x(), at.y(), ShiftOf(event));
}

void TPictureView::mouseReleaseEvent(QMouseEvent* event) {
    if (!OnMouseUp) return;
    const QPoint at = PointerOf(event);
    OnMouseUp(at.x(), at.y());
}

// Qt sends the double-click event in place of the second press. Only the
// left button's double click is the image's double click; any other button's
// second press stays a press, flagged as the second of a pair.
void TPictureView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnDblClick) OnDblClick();
    ReportPress(event, ssDouble);
}

void TPictureView::keyPressEvent(QKeyEvent* event) {
    if (OnKeyDown && OnKeyDown(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
