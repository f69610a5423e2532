#pragma once

#include "Surface.h"
#include "platform/Geometry.h"

#include <cstdint>

namespace raster {

// The 1-pixel line from `from` towards `to`, end pixel left out, with the
// rounding rule of TCanvas::LineTo. Only the part within the surface's clip
// is walked.
void DrawThinLine(const TSurface& surface, TPoint from, TPoint to, std::uint32_t pixel);

}  // namespace raster
