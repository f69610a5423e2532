#pragma once

// The window on a screen of any scale: a drawing whose pixels each have a
// colour of their own, so a grab tells which pixel shows at every device
// pixel, and the pointer at a device pixel. CMakeLists.txt runs the
// HighDensityTest tests once per screen scale.
#include "DevicePixels.h"
#include "WindowTest.h"

#include <QLabel>
#include <QStatusBar>

#include <sstream>
#include <string>

// Each drawing pixel gets its own colour, so a grab tells which pixel shows
// at every device pixel: red is x's low byte, green y's, blue their high bits.
inline QRgb CodeOf(QPoint pixel) {
    return qRgb(pixel.x() & 0xFF, pixel.y() & 0xFF, (pixel.x() >> 8) | ((pixel.y() >> 8) << 4));
}

inline QPoint PixelOfCode(QRgb code) {
    return QPoint(qRed(code) | (qBlue(code) & 0x0F) << 8, qGreen(code) | (qBlue(code) >> 4) << 8);
}

inline std::string Text(QPoint point) {
    std::ostringstream text;
    text << point.x() << "," << point.y();
    return text.str();
}

class HighDensityTest : public WindowTest {
protected:
    double Scale() const { return form_->devicePixelRatioF(); }

    void FillWithCodedPixels() {
        TBitmap& picture = Editor().Image->Picture();
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) picture.ScanLine(y)[x] = CodeOf({x, y});
        }
    }

    // The picture pixel that the view's pointer mapping names for a device
    // pixel of the window: where the platform would report the pointer.
    static QPoint Named(const TPictureView* view, QPoint device) {
        return view->PictureAt(QPointF(device) / view->devicePixelRatioF());
    }

    // Where the drawing pixel shows: the device pixels of its block in `shot`.
    static QRect BlockOf(const QImage& shot, const QRect& area, QPoint pixel) {
        QRect block;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (PixelOfCode(shot.pixel(x, y)) == pixel) block |= QRect(x, y, 1, 1);
            }
        }
        return block;
    }

    // The status bar after a move to `device` from elsewhere (Qt drops a
    // move that does not move); empty when the drawing did not get the move.
    std::string StatusAt(QPoint device) {
        return StatusAfterMove(device + QPoint(device.x() > 40 ? -20 : 20, 0), device);
    }

    // The same from device pixel `from`, with the window `originGap` device
    // pixels off Qt's place for it (see MouseAtDevicePixel).
    std::string StatusAfterMove(QPoint from, QPoint device, double originGap = 0) {
        MouseAtDevicePixel(form_.get(), QEvent::MouseMove, from, Qt::NoButton, originGap);
        Form().StatusBar1->findChild<QLabel*>("StatusBar1Panel0")->clear();
        MouseAtDevicePixel(form_.get(), QEvent::MouseMove, device, Qt::NoButton, originGap);
        return Form().StatusText().toStdString();
    }
};
