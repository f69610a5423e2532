#pragma once

// The same workload through Cairo on an image surface, antialiasing off: a
// second peer beside QPainter. Pixel centres sit at half coordinates, so a
// 1-pixel line through them covers whole pixels.

#include "Workload.h"

#include <cairo.h>

#include <memory>
#include <vector>

struct TCairoSurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using TCairoSurface = std::unique_ptr<cairo_surface_t, TCairoSurfaceDeleter>;

class TCairoWorkloadPainter {
public:
    // Renders every text shape once into an ARGB surface whose white is transparent.
    explicit TCairoWorkloadPainter(const TWorkload& workload);

    void Repaint(cairo_surface_t* surface) const;
    static void Clear(cairo_t* context);

private:
    void DrawShape(cairo_t* context, std::size_t index) const;

    const TWorkload& workload_;
    std::vector<TCairoSurface> texts_;  // null for shapes without text
};
