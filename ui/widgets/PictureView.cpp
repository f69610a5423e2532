#include "ui/widgets/PictureView.h"

#include "platform/qt/QtImage.h"

#include "ui/qt/QtConversion.h"
#include "ui/scaling/BlockEnlargement.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

TShiftState ShiftOf(const QMouseEvent* event) {
    return ShiftFromQt(event->modifiers(), event->buttons());
}

}  // namespace

TPictureView::TPictureView(TBitmap& bitmap, QWidget* parent)
    : QWidget(parent),
      bitmap_(bitmap),
      shownSize_(bitmap.Width(), bitmap.Height()),
      across_(new QScrollBar(Qt::Horizontal, this)),
      down_(new QScrollBar(Qt::Vertical, this)) {
    setMouseTracking(true);
    for (QScrollBar* bar : {across_, down_}) {
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            update();
            PictureMoved();
        });
    }
}

// The window's device pixels are where the screen shows them: the widget's
// place in the window decides how its edges round.
TViewMapping TPictureView::Mapping() const {
    const double scale = devicePixelRatioF();
    return MappingFrom(scale, mapTo(window(), QPointF(0, 0)) * scale);
}

TViewMapping TPictureView::MappingFrom(double scale, QPointF viewOnDevice) const {
    TViewMapping mapping{scale, zoom_, viewOnDevice, PictureInView(), {}};
    mapping.CentreIn(QSize(bitmap_.Width(), bitmap_.Height()), RoomOnDevice(scale, viewOnDevice));
    return mapping;
}

// The view's edges round as every control's; a scroll bar takes the device
// pixel its edge falls in.
QSize TPictureView::RoomOnDevice(double scale, QPointF viewOnDevice) const {
    const TPixelBlocks columns(scale, viewOnDevice.x());
    const TPixelBlocks rows(scale, viewOnDevice.y());
    const auto barStart = [scale](double viewStart, int bar) {
        return int(std::floor(viewStart + bar * scale));
    };
    const int right =
        down_->isVisible() ? barStart(viewOnDevice.x(), down_->x()) : columns.Edge(width());
    const int bottom =
        across_->isVisible() ? barStart(viewOnDevice.y(), across_->y()) : rows.Edge(height());
    return QSize(right - columns.Edge(0), bottom - rows.Edge(0));
}

QPoint TPictureView::Centring() const {
    return Mapping().Centring;
}

TPixelBlocks TPictureView::ColumnBlocks() const {
    return Mapping().Columns();
}

TPixelBlocks TPictureView::RowBlocks() const {
    return Mapping().Rows();
}

QPoint TPictureView::DevicePixelAt(const QPointF& windowPosition) const {
    return Mapping().DeviceAt(windowPosition);
}

// The view's own area, one window unit a block whatever the zoom.
bool TPictureView::Covers(QPoint device) const {
    const double scale = devicePixelRatioF();
    const QPointF origin = mapTo(window(), QPointF(0, 0)) * scale;
    const TPixelBlocks columns(scale, origin.x());
    const TPixelBlocks rows(scale, origin.y());
    return device.x() >= columns.Edge(0) && device.x() < columns.Edge(width()) &&
           device.y() >= rows.Edge(0) && device.y() < rows.Edge(height());
}

QPoint TPictureView::PictureAt(const QPointF& windowPosition) const {
    const TViewMapping mapping = Mapping();
    return mapping.PictureAt(mapping.DeviceAt(windowPosition));
}

// Along each axis: at the view's start where the picture fits beside the
// other axis's bar (the mapping then centres it), else scrolled.
QPoint TPictureView::PictureInView() const {
    return QPoint(across_->isVisible() ? -across_->value() : 0,
                  down_->isVisible() ? -down_->value() : 0);
}

QSize TPictureView::Room() const {
    return QSize(down_->isVisible() ? down_->x() : width(),
                 across_->isVisible() ? across_->y() : height());
}

void TPictureView::LayOutBars() {
    const int pictureAcross = bitmap_.Width() * zoom_;
    const int pictureDown = bitmap_.Height() * zoom_;
    const int barWidth = down_->sizeHint().width();
    const int barHeight = across_->sizeHint().height();
    bool needAcross = pictureAcross > width();
    const bool needDown = pictureDown > height() - (needAcross ? barHeight : 0);
    needAcross = pictureAcross > width() - (needDown ? barWidth : 0);
    const int roomAcross = width() - (needDown ? barWidth : 0);
    const int roomDown = height() - (needAcross ? barHeight : 0);
    across_->setGeometry(0, height() - barHeight, roomAcross, barHeight);
    down_->setGeometry(width() - barWidth, 0, barWidth, roomDown);
    across_->setRange(0, std::max(0, pictureAcross - roomAcross));
    down_->setRange(0, std::max(0, pictureDown - roomDown));
    across_->setPageStep(std::max(1, roomAcross));
    down_->setPageStep(std::max(1, roomDown));
    across_->setSingleStep(std::max(8, zoom_));
    down_->setSingleStep(std::max(8, zoom_));
    across_->setVisible(needAcross);
    down_->setVisible(needDown);
}

QRect TPictureView::ShownPicture() const {
    const QRect picture(PictureInView(), QSize(bitmap_.Width(), bitmap_.Height()) * zoom_);
    if (!across_->isVisible() && !down_->isVisible()) return picture;
    return picture.intersected(QRect(QPoint(0, 0), Room()));
}

void TPictureView::PictureMoved() {
    QEvent moved(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &moved);
}

void TPictureView::FollowPictureSize() {
    const QSize size(bitmap_.Width(), bitmap_.Height());
    if (size == shownSize_) return;
    shownSize_ = size;
    LayOutBars();
    update();
    PictureMoved();
}

// The picture pixel under the anchor, in fractions, lands under it again.
void TPictureView::SetZoom(int zoom, QPoint anchor) {
    zoom = std::clamp(zoom, 1, maxZoom);
    if (zoom == zoom_) return;
    const TViewMapping before = Mapping();
    const QPointF start = QPointF(PictureInView()) + QPointF(before.Centring) / before.Scale;
    const QPointF under = (QPointF(anchor) - start) / zoom_;
    zoom_ = zoom;
    LayOutBars();
    const QPointF scrolled = under * zoom_ - QPointF(anchor);
    across_->setValue(int(std::lround(scrolled.x())));
    down_->setValue(int(std::lround(scrolled.y())));
    update();
    PictureMoved();
}

int TPictureView::FittingZoom() const {
    int zoom = maxZoom;
    while (zoom > 1 && (bitmap_.Width() * zoom > width() || bitmap_.Height() * zoom > height()))
        --zoom;
    return zoom;
}

void TPictureView::SetGrid(bool shown) {
    if (shown == grid_) return;
    grid_ = shown;
    update();
}

void TPictureView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutBars();
}

// A notch is 120 eighths of a degree; a touchpad's smaller steps add up.
void TPictureView::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        const int steps = delta.y() / 120;
        if (steps != 0) SetZoom(zoom_ + steps, event->position().toPoint());
        event->accept();
        return;
    }
    const bool sideways = delta.x() != 0 || (event->modifiers() & Qt::ShiftModifier);
    QScrollBar* bar = sideways ? across_ : down_;
    const int amount = sideways && delta.x() != 0 ? delta.x() : delta.y();
    bar->setValue(bar->value() - amount * bar->singleStep() / 40);
    event->accept();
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

namespace {

qint64 AreaOf(const QRect& rect) {
    return qint64(rect.width()) * rect.height();
}

qint64 AreaOf(const QRegion& region) {
    qint64 area = 0;
    for (const QRect& rect : region) area += AreaOf(rect);
    return area;
}

}  // namespace

// The pieces changed until the next paint are repainted as the one
// rectangle round them when that paints few more pixels (a moved object and
// its mark's handles, just off it): Qt paints a region of several pieces the
// slow way, handing the work to other threads and waiting for them. Far
// apart pieces (a mark's four sides round a large object) stay apart.
void TPictureView::ShowChanged(const TRect& area) {
    FollowPictureSize();
    if (IsEmpty(area)) return;
    const QRect showing = AreaShowing(area).intersected(rect());
    waitingRepaint_ += showing;
    const QRect round = waitingRepaint_.boundingRect();
    if (waitingRepaint_.rectCount() > 1 && AreaOf(round) * 4 <= AreaOf(waitingRepaint_) * 5) {
        waitingRepaint_ = round;
        update(round);
        return;
    }
    update(showing);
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
    // Only the band's own pixels change at each move: the marks of thousands
    // of chosen objects a Shift+band adds to are painted again only where it
    // was and is.
    for (const TRect& side : MarkSides(band_)) ShowChanged(side);
    band_ = kept;
    MakeMarkDashes();
    for (const TRect& side : MarkSides(band_)) ShowChanged(side);
}

// In the order they are painted, each over those before.
void TPictureView::MakeMarkDashes() {
    const int width = bitmap_.Width();
    const int height = bitmap_.Height();
    markDashes_.clear();
    const auto add = [this](const std::vector<TMarkDash>& dashes) {
        markDashes_.insert(markDashes_.end(), dashes.begin(), dashes.end());
    };
    for (const TRect& box : lightMarks_) AddMarkDashes(box, width, height, true, markDashes_);
    add(MarkDashes(band_, width, height));
    add(MarkDashes(mark_, width, height));
    add(HandleSquares(handles_, width, height));
}

// Many light marks (a group of hundreds chosen) are shown again as the one
// area round all their sides: thousands of sides one by one make a region
// slower to build and to paint than that area, which a drag of the group
// paints anyway.
void TPictureView::ShowMarkSides() {
    constexpr std::size_t fewMarks = 16;
    TRect round;
    for (const TRect& box : lightMarks_) {
        for (const TRect& side : MarkSides(box)) {
            if (lightMarks_.size() <= fewMarks) ShowChanged(side);
            if (!IsEmpty(side)) round = IsEmpty(round) ? side : Union(round, side);
        }
    }
    if (lightMarks_.size() > fewMarks) ShowChanged(round);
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
    waitingRepaint_ = {};
    if (bitmap_.Width() == 0 || bitmap_.Height() == 0) return;
    QPainter painter(this);
    const QTransform toDevice = painter.deviceTransform();
    const TViewMapping mapping = MappingFrom(toDevice.m11(), QPointF(toDevice.dx(), toDevice.dy()));
    const TPixelBlocks columns = mapping.Columns();
    const TPixelBlocks rows = mapping.Rows();
    const QRect dirty = toDevice.mapRect(QRectF(event->rect())).toAlignedRect();
    const QImage picture = BitmapAsImage(bitmap_);
    const QRect shown = PictureOnDevice(picture.size(), columns, rows).intersected(dirty);
    if (shown.isEmpty()) return;
    QImage enlarged = EnlargeInBlocks(picture, columns, rows, shown);
    if (ShowsGrid()) PaintGrid(enlarged, shown.topLeft(), columns, rows);
    PaintMark(enlarged, shown.topLeft(), columns, rows);
    painter.setWorldTransform(toDevice.inverted());
    painter.drawImage(shown.topLeft(), enlarged);
}

namespace {

// The first device pixel of each picture pixel from `first` to `last` + 1,
// looked up once for all the dashes of a mark that share them.
class TEdges {
public:
    TEdges(const TPixelBlocks& blocks, int first, int last) : first_(first) {
        for (int pixel = first; pixel <= last + 1; ++pixel) edges_.push_back(blocks.Edge(pixel));
    }
    int operator[](int pixel) const { return edges_[std::size_t(pixel - first_)]; }

private:
    int first_;
    std::vector<int> edges_;
};

}  // namespace

// Each dash covers the blocks of its pixels, as the bitmap's pixels do, so
// it is set in the enlarged picture before that is drawn: a mark round a
// wide object is hundreds of dashes, which one painter call each would cost
// more than the picture.
void TPictureView::PaintMark(QImage& enlarged, const QPoint& origin, const TPixelBlocks& columns,
                             const TPixelBlocks& rows) const {
    if (markDashes_.empty()) return;
    TRect extent = markDashes_.front().Pixels;
    for (const TMarkDash& dash : markDashes_) extent = Union(extent, dash.Pixels);
    const TEdges across(columns, extent.Left, extent.Right);
    const TEdges down(rows, extent.Top, extent.Bottom);
    const QRect inside(origin, enlarged.size());
    for (const TMarkDash& dash : markDashes_) {
        const QRect blocks =
            QRect(QPoint(across[dash.Pixels.Left], down[dash.Pixels.Top]),
                  QPoint(across[dash.Pixels.Right] - 1, down[dash.Pixels.Bottom] - 1))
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

// The first device row and column of every block, grey: between the
// pixels, never in the bitmap.
void TPictureView::PaintGrid(QImage& enlarged, const QPoint& origin, const TPixelBlocks& columns,
                             const TPixelBlocks& rows) const {
    const QRgb grey = qRgb(128, 128, 128);
    const int right = origin.x() + enlarged.width();
    const int bottom = origin.y() + enlarged.height();
    for (int pixel = columns.PixelAt(origin.x()); columns.Edge(pixel) < right; ++pixel) {
        const int x = columns.Edge(pixel) - origin.x();
        if (x < 0) continue;
        for (int y = 0; y < enlarged.height(); ++y)
            reinterpret_cast<QRgb*>(enlarged.scanLine(y))[x] = grey;
    }
    for (int pixel = rows.PixelAt(origin.y()); rows.Edge(pixel) < bottom; ++pixel) {
        const int y = rows.Edge(pixel) - origin.y();
        if (y < 0) continue;
        QRgb* row = reinterpret_cast<QRgb*>(enlarged.scanLine(y));
        std::fill(row, row + enlarged.width(), grey);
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
