#include "ui/scaling/WindowSizeSteps.h"

#include <QWidget>
#include <QWindow>
#include <QtMath>

namespace {

// Qt's rounding of a length in window units to device pixels.
int DeviceLength(int units, double scale) {
    return qRound(units * scale);
}

// Well beyond the few units any step needs.
constexpr int longestSearch = 64;

// The base length, in window units, for a window `length` units long: the
// smallest one whose device length lies a whole number of steps from the
// window's, both rounded as Qt rounds them. Qt's step is one unit, rounded.
// It is never 0: Qt may pass an empty base size on to the window manager as
// no base size at all.
int AlignedBaseLength(int length, double scale) {
    const int step = DeviceLength(1, scale);
    if (step <= 1) return 1;
    const int wanted = DeviceLength(length, scale) % step;
    for (int base = 1; base < longestSearch; ++base) {
        if (DeviceLength(base, scale) % step == wanted) return base;
    }
    return 1;
}

}  // namespace

// Set on the widget, which hands its constraints to its platform window
// whenever they change, and on the platform window itself: the widget
// passes nothing on while its base size seems unchanged.
void KeepOwnSizeAllowed(QWidget* window) {
    const double scale = window->devicePixelRatioF();
    const QSize base(AlignedBaseLength(window->width(), scale),
                     AlignedBaseLength(window->height(), scale));
    window->setBaseSize(base);
    if (QWindow* handle = window->windowHandle()) handle->setBaseSize(base);
}
