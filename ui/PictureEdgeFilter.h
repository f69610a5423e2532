#pragma once

#include <QObject>

class QWidget;

// Qt hands a mouse event to the widget under the pointer's position rounded
// to whole window units. On a scaled screen that gives the last device
// pixels of a picture (up to half a unit wide, along its right and bottom
// edges) to the widget beyond it, so the user could never reach the
// picture's last column or row there. Installed on a window, this filter
// hands such an event to the picture shown under the pointer: it moves only
// the position Qt picks the widget by, and keeps the exact position the
// picture maps to its pixels (TPictureView). While a button is held Qt keeps
// sending to the widget that took the press, so those events pass as they are.
class TPictureEdgeFilter : public QObject {
public:
    // `window`: the top-level widget whose pictures the filter looks after.
    TPictureEdgeFilter(QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};
