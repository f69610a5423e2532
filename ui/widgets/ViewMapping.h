#pragma once

// Where the picture's pixels fall on the window's device pixels: the one
// mapping that painting, the pointer and the changed areas all go through.
// A picture pixel covers `Zoom` window units each way from where the picture
// starts, so on a screen scaled by s it is a block of whole device pixels,
// floor(s * Zoom) or ceil(s * Zoom) wide, by the rule of TPixelBlocks.
//
// A picture smaller than the view along an axis sits in its middle: moved
// by a whole number of device pixels, so its blocks keep the widths they
// have at the view's start and only their place changes.

#include "ui/scaling/PixelBlocks.h"

#include <QPoint>
#include <QPointF>
#include <QSize>

#include <algorithm>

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
    // How far the picture lies right of and below that, in whole device
    // pixels: half the room it leaves (CentreIn).
    QPoint Centring;

    // Where the picture starts, in device pixels; it need not be whole.
    QPointF PictureOnDevice() const {
        return ViewOnDevice + QPointF(PictureInView) * Scale + QPointF(Centring);
    }
    TPixelBlocks Columns() const { return TPixelBlocks(Scale * Zoom, PictureOnDevice().x()); }
    TPixelBlocks Rows() const { return TPixelBlocks(Scale * Zoom, PictureOnDevice().y()); }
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

    // Centres a picture of `picture` pixels in the view's first `room`
    // device pixels along each axis where its blocks take fewer: the device
    // pixels left over are split, the odd one on the right and below. Where
    // it does not fit, it stays where the scroll puts it.
    void CentreIn(QSize picture, QSize room) {
        Centring = {};
        const auto leftOver = [this](double start, int pixels, int roomPixels) {
            const TPixelBlocks blocks(Scale * Zoom, start);
            return std::max(0, (roomPixels - (blocks.Edge(pixels) - blocks.Edge(0))) / 2);
        };
        const QPointF start = PictureOnDevice();
        Centring = {leftOver(start.x(), picture.width(), room.width()),
                    leftOver(start.y(), picture.height(), room.height())};
    }
};
