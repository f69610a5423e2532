#pragma once

#include "OutlinePaint.h"
#include "Surface.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <span>

struct TRasterScratch;

namespace raster {

// A polygon outlined by a pen of width >= 2: the union of one stroke per edge
// (round joins come from the strokes' end discs), then the even-odd inside
// that the stroke leaves, in the brush.
void PaintWidePolygon(const TSurface& surface, std::span<const TPoint> points, std::int32_t width,
                      const TFigurePaint& paint, TRasterScratch& scratch);

}  // namespace raster
