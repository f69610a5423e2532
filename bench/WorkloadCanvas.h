#pragma once

// Paints a workload through TCanvas, setting pen and brush the way the
// editor's shapes do.

#include "Workload.h"
#include "platform/Bitmap.h"

#include <memory>
#include <vector>

class TCanvasWorkloadPainter {
public:
    // Renders every text shape once into a transparent bitmap of its own.
    explicit TCanvasWorkloadPainter(const TWorkload& workload);

    // White over the whole canvas, then every shape in order.
    void Repaint(TCanvas& canvas) const;
    static void Clear(TCanvas& canvas);
    void DrawShape(TCanvas& canvas, std::size_t index) const;

private:
    const TWorkload& workload_;
    std::vector<std::unique_ptr<TBitmap>> texts_;  // null for shapes without text
};
