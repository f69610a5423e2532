#pragma once

#include "platform/Bitmap.h"
#include "platform/ShiftState.h"

#include <QWidget>

#include <cstdint>
#include <functional>

// Shows a bitmap of the drawing surface as it is, without copying its pixels,
// and reports the mouse in the bitmap's own pixels. On a high-density screen
// every bitmap pixel becomes a square of whole device pixels, so the picture
// stays sharp; positions are still whole bitmap pixels. Whatever part of the
// widget lies beyond the bitmap shows the background of the widget below.
//
// The handlers run in the order Qt delivers the events, with one change: a
// left double click reports OnDblClick and then the press that belongs to it,
// with the double-click flag, which is the order the editor relies on.
class TPictureView : public QWidget {
public:
    TPictureView(TBitmap& bitmap, QWidget* parent);

    const TBitmap& Picture() const { return bitmap_; }

    std::function<void(std::int32_t x, std::int32_t y, TShiftState shift)> OnMouseDown;
    std::function<void(std::int32_t x, std::int32_t y, TShiftState shift)> OnMouseMove;
    std::function<void(std::int32_t x, std::int32_t y)> OnMouseUp;
    std::function<void()> OnDblClick;

    // How many device pixels one bitmap pixel takes along each axis.
    int PixelScale() const;
    // The bitmap pixel under a widget position; may lie outside the bitmap.
    QPoint ToPicture(const QPointF& position) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ReportPress(QMouseEvent* event, TShiftState extra);

    const TBitmap& bitmap_;
};
