#pragma once

#include "platform/Bitmap.h"
#include "platform/Geometry.h"
#include "platform/ShiftState.h"
#include "ui/scaling/PixelBlocks.h"
#include "ui/widgets/ObjectMark.h"

#include <QEvent>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QMouseEvent;
class QPainter;

// Shows a bitmap of the drawing surface one bitmap pixel per window unit and
// reports the mouse in the bitmap's own pixels. On a scaled screen every
// bitmap pixel becomes a block of whole device pixels, copied, never blended
// (see TPixelBlocks), and the pointer reports the pixel whose block holds it,
// so what the user points at is what the program gets. Whatever part of the
// widget lies beyond the bitmap shows the background of the widget below.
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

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
};
