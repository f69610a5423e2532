#pragma once

#include <QWidget>

class TPictureView;

// Shows that a picture view has the keyboard: a ring two picture pixels
// wide just outside the picture, in the desktop's highlight colour, painted
// in blocks of whole device pixels by the picture's own rule, so it touches
// the picture and never covers a pixel of it. It lies over whatever is
// around the picture (at the window's design size: the bottom of the tool
// panel and the top of the status bar; the window's edges cut off the
// sides; in a larger window, the grey around the centred picture) and takes
// no part in the layout or the mouse: the picture never moves for it, and
// nothing shows of the ring while the view lacks the keyboard.
class TFocusRing : public QWidget {
public:
    // A child of the view's window, following the view from now on.
    explicit TFocusRing(TPictureView& view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture's area in the window's units, before it is centred.
    QRect PictureArea() const;
    void Place();

    TPictureView& view_;
};
