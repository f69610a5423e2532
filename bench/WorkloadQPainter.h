#pragma once

// The same workload through QPainter on a 32-bit QImage, antialiasing off:
// the peer that gives the canvas figures their meaning.

#include "Workload.h"

#include <QImage>

#include <vector>

class TQPainterWorkloadPainter {
public:
    // Renders every text shape once into an image whose white is transparent.
    explicit TQPainterWorkloadPainter(const TWorkload& workload);

    void Repaint(QImage& image) const;
    static void Clear(QImage& image);

private:
    const TWorkload& workload_;
    std::vector<QImage> texts_;  // null images for shapes without text
};
