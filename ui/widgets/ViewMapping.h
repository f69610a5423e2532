#pragma once

// Where the picture's pixels fall on the window's device pixels: the one
// mapping that painting, the pointer and the changed areas all go through.
// A picture pixel covers `Zoom` window units each way from where the picture
// starts, so on a screen scaled by s it is a block of whole device pixels,
// floor(s * Zoom) or ceil(s * Zoom) wide, by the rule of TPixelBlocks.

#include "ui/scaling/PixelBlocks.h"

#include <QPoint>
#include <QPointF>

struct TViewMapping {
    // Device pixels per window unit.
    double Scale = 1;
    // Window units per picture pixel, 1 or more.
    int Zoom = 1;
    // Where the view's own (0, 0) lies, in device pixels.
    QPointF ViewOnDevice;
    // Where the picture's top-left lies in the view, in window units: less
    // how far it is scrolled.
    QPoint PictureInView;

    TPixelBlocks Columns() const {
        return TPixelBlocks(Scale * Zoom, ViewOnDevice.x() + PictureInView.x() * Scale);
    }
    TPixelBlocks Rows() const {
        return TPixelBlocks(Scale * Zoom, ViewOnDevice.y() + PictureInView.y() * Scale);
    }
    // The device pixel under a position in the window's units.
    QPoint DeviceAt(const QPointF& windowPosition) const {
        const TPixelBlocks units(Scale, 0);
        return QPoint(units.DeviceAt(windowPosition.x()), units.DeviceAt(windowPosition.y()));
    }
    // The picture pixel whose block holds a device pixel; may lie outside
    // the picture.
    QPoint PictureAt(QPoint device) const {
        return QPoint(Columns().PixelAt(device.x()), Rows().PixelAt(device.y()));
    }
};
