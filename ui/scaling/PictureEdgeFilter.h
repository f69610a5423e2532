#pragma once

#include <QObject>

class QWidget;

// Qt hands a mouse event to the widget it finds under the pointer, by the
// pointer's position rounded to whole window units or, in other Qt
// releases, by the exact position tested against the widgets' areas in a
// way of its own. On a scaled screen either can give the last device pixels
// of a picture (up to a unit wide, along its right and bottom edges) to the
// widget beyond it or to none, so the user could never reach the picture's
// last column or row there. Installed on a window, this filter hands every
// event over a picture's device pixels to that picture unless its position
// lies on the picture's whole-unit area, where every way of finding the
// widget agrees: it moves only the position Qt picks the widget by, and keeps
// the exact position the picture maps to its pixels (TPictureView). While a
// button is held Qt keeps sending to the widget that took the press, so those
// events pass as they are.
//
// It also shows every picture of the window each mouse event as the window
// got it, before Qt hands it on: the hand-over does not always keep the
// pointer's exact position (TPictureView::WindowGotMouse).
class TPictureEdgeFilter : public QObject {
public:
    // `window`: the top-level widget whose pictures the filter looks after.
    TPictureEdgeFilter(QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};
