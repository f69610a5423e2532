#pragma once

#include <QToolButton>

// A tool-panel button. While it is down (the chosen tool) it is drawn as a
// button held pressed, in the desktop's style, on a face of the palette's
// middle shade, so the chosen tool stands out from the raised ones at a
// glance.
class TSpeedButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};
