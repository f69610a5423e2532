#pragma once

#include "platform/Bitmap.h"
#include "platform/Geometry.h"
#include "platform/ShiftState.h"
#include "ui/scaling/PixelBlocks.h"
#include "ui/widgets/ObjectMark.h"
#include "ui/widgets/ViewMapping.h"

#include <QEvent>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QMouseEvent;
class QPainter;
class QScrollBar;
class QWheelEvent;

// Shows a bitmap of the drawing surface one bitmap pixel per window unit and
// reports the mouse in the bitmap's own pixels. On a scaled screen every
// bitmap pixel becomes a block of whole device pixels, copied, never blended
// (see TPixelBlocks), and the pointer reports the pixel whose block holds it,
// so what the user points at is what the program gets. Whatever part of the
// widget lies beyond the bitmap shows the background of the widget below;
// a bitmap smaller than the widget sits in its middle.
//
// The handlers run in the order Qt delivers the events, with one change: a
// left double click reports OnDblClick and then the press that belongs to it,
// with the double-click flag, which is the order the editor relies on.
//
// It can mark a box of the bitmap (the chosen object, see ObjectMark.h): the
// mark is painted over the bitmap, its pixels in blocks like the bitmap's,
// and is never part of the bitmap.
class TPictureView : public QWidget {
public:
    TPictureView(TBitmap& bitmap, QWidget* parent);

    const TBitmap& Picture() const { return bitmap_; }

    std::function<void(std::int32_t x, std::int32_t y, TShiftState shift)> OnMouseDown;
    std::function<void(std::int32_t x, std::int32_t y, TShiftState shift)> OnMouseMove;
    std::function<void(std::int32_t x, std::int32_t y)> OnMouseUp;
    std::function<void()> OnDblClick;
    // A key pressed while the view has the keyboard focus; true when the
    // handler took it. A key it leaves goes on to the window.
    std::function<bool(int key, Qt::KeyboardModifiers modifiers)> OnKeyDown;

    // The bitmap's blocks on the window's device pixels, across and down.
    TPixelBlocks ColumnBlocks() const;
    TPixelBlocks RowBlocks() const;
    // The window's device pixel under a position in the window's units (a
    // mouse event's scene position).
    QPoint DevicePixelAt(const QPointF& windowPosition) const;
    // Whether the widget's laid-out area covers a device pixel of the window.
    bool Covers(QPoint device) const;
    // The bitmap pixel under a position in the window's units; may lie
    // outside the bitmap.
    QPoint PictureAt(const QPointF& windowPosition) const;
    // A mouse event as the window got it from the platform, before Qt
    // handed it on to the widget under the pointer (TPictureEdgeFilter calls
    // this for every one): when that hand-over reaches this view, the
    // pointer is where the window's event had it.
    void WindowGotMouse(const QMouseEvent& windowEvent);

    // The bitmap's pixels in `area` changed: only the part of the widget
    // that shows them is painted again.
    void ShowChanged(const TRect& area);

    // Marks the bitmap's pixels around `box`, or nothing for an empty box,
    // with handles at `handles` (ObjectMark.h). Only the widget's areas of
    // the old and the new mark are painted again.
    void SetMark(const TRect& box, const std::vector<TPoint>& handles = {});
    // Light marks round each of `boxes` (several chosen objects), and the
    // rubber band round `band`, each nothing when empty; painted below the
    // mark and its handles.
    void SetLightMarks(const std::vector<TRect>& boxes);
    void SetBand(const TRect& band);

    QSize sizeHint() const override;

    // Window units per picture pixel (1 to maxZoom): each picture pixel a
    // block of Zoom x Zoom units, whole device pixels at every scale. A new
    // zoom keeps the picture pixel at `anchor` (in the view's units) where
    // it is, as far as scrolling can.
    static constexpr int maxZoom = 8;
    int Zoom() const { return zoom_; }
    void SetZoom(int zoom, QPoint anchor);
    void SetZoom(int zoom) { SetZoom(zoom, rect().center()); }
    // The largest whole zoom at which the whole picture fits in the view.
    int FittingZoom() const;
    // The grid between picture pixels, shown at gridZoom and more, over the
    // picture on screen only.
    static constexpr int gridZoom = 4;
    void SetGrid(bool shown);
    bool ShowsGrid() const { return grid_ && zoom_ >= gridZoom; }
    // The part of the view, in its units, that shows the picture, as it
    // lies before the mapping centres it: all of the view but its scroll
    // bars where the picture does not fit. A change of it (a zoom, a
    // scroll, a new size) reaches the view's event filters as a
    // LayoutRequest event; a change of the centring comes with a Resize.
    QRect ShownPicture() const;
    // How far the picture is moved right and down from there to sit in the
    // middle of a larger view, in whole device pixels (TViewMapping).
    QPoint Centring() const;
    // The mapping as the window shows the view now.
    TViewMapping Mapping() const;
    QScrollBar* HorizontalBar() const { return across_; }
    QScrollBar* VerticalBar() const { return down_; }
    // Ctrl with the wheel zooms around the pointer; without, it scrolls.
    std::function<void(int steps, QPoint at)> OnZoomWheel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The widget's area, in its own units, that holds every device pixel of
    // the blocks showing the bitmap's pixels in `area`.
    QRect AreaShowing(const TRect& area) const;
    void ReportPress(QMouseEvent* event, TShiftState extra);
    QPoint PointerOf(const QMouseEvent* event) const;
    void ShowMarkSides();
    void MakeMarkDashes();
    void PaintMark(QImage& enlarged, const QPoint& origin, const TPixelBlocks& columns,
                   const TPixelBlocks& rows) const;
    void PaintGrid(QImage& enlarged, const QPoint& origin, const TPixelBlocks& columns,
                   const TPixelBlocks& rows) const;
    // The picture's top-left in the view's units (TViewMapping::PictureInView).
    QPoint PictureInView() const;
    // The view less the scroll bars it shows, in its units, and in device
    // pixels for a view whose (0, 0) lies at `viewOnDevice`.
    QSize Room() const;
    QSize RoomOnDevice(double scale, QPointF viewOnDevice) const;
    // The mapping for a view whose (0, 0) lies at `viewOnDevice` on a
    // device of `scale` device pixels per unit.
    TViewMapping MappingFrom(double scale, QPointF viewOnDevice) const;
    // The scroll bars shown where the picture does not fit, and their ranges.
    void LayOutBars();
    // Follows a new size of the bitmap.
    void FollowPictureSize();
    void PictureMoved();

    // The window's last mouse event: Qt's hand-over to a widget keeps its
    // type and time stamp.
    struct TWindowPointer {
        QEvent::Type Type = QEvent::None;
        quint64 Timestamp = 0;
        QPointF Position;
    };

    const TBitmap& bitmap_;
    TWindowPointer windowPointer_;
    TRect mark_;
    std::vector<TPoint> handles_;
    std::vector<TRect> lightMarks_;
    TRect band_;
    std::vector<TMarkDash> markDashes_;
    // What changed since the last paint, as the window will repaint it.
    QRegion waitingRepaint_;
    int zoom_ = 1;
    bool grid_ = false;
    QSize shownSize_;
    QScrollBar* across_ = nullptr;
    QScrollBar* down_ = nullptr;
};
