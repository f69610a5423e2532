#pragma once

// The window as the screen shows it, in device pixels, and the mouse at a
// device pixel: what a user on a scaled screen sees and where the platform
// says the pointer is.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cmath>

// The device pixels that a control's laid-out area covers in its window: its
// edges in the window's units, scaled and rounded half up.
inline QRect DeviceArea(const QWidget* control) {
    const double scale = control->devicePixelRatioF();
    const QRect area(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    const auto round = [scale](int units) { return int(std::floor(units * scale + 0.5)); };
    return QRect(QPoint(round(area.left()), round(area.top())),
                 QPoint(round(area.right() + 1) - 1, round(area.bottom() + 1) - 1));
}

// The whole window as its backing store holds it, one image pixel per
// device pixel.
inline QImage GrabWindow(QWidget* window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Sends a mouse event at device pixel `device` of `window`'s top-level
// window through Qt's own input path, at the pixel's top-left corner, the
// whole position a platform reports. Each event comes well after the last,
// so no press becomes a double click.
//
// `originGap`: how many device pixels the window's corner lies from where
// Qt places it on the screen. A platform places a window on whole device
// pixels and Qt keeps its place in whole units, so on a scaled screen the
// two differ by up to half a unit (a window at device column 292 at scale
// 1.5 is at unit 195 for Qt, device 292.5: a gap of -0.5); the pointer's
// position on the screen is then that much off the window's own.
inline void MouseAtDevicePixel(QWidget* window, QEvent::Type type, QPoint device,
                               Qt::MouseButton button = Qt::NoButton, double originGap = 0) {
    QWindow* handle = window->window()->windowHandle();
    const double scale = handle->devicePixelRatio();
    const QPointF local = QPointF(device) / scale;
    const QPointF global = handle->mapToGlobal(local) + QPointF(originGap, originGap) / scale;
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval + 1;
    if (type == QEvent::MouseButtonPress) QTestPrivate::qtestMouseButtons.setFlag(button, true);
    if (type == QEvent::MouseButtonRelease) QTestPrivate::qtestMouseButtons.setFlag(button, false);
    qt_handleMouseEvent(handle, local, global, QTestPrivate::qtestMouseButtons, button, type,
                        Qt::NoModifier, QTest::lastMouseTimestamp);
    QCoreApplication::processEvents();
}
