#pragma once

// The polygon worked out the plain way, as the reference the canvas's fast
// scan must match pixel for pixel: every row asks every edge for its crossing
// by an exact division and every edge's stroke for its pixels.

#include "platform/Bitmap.h"
#include "platform/Geometry.h"

#include <optional>
#include <span>

// Paints the polygon as TCanvas::Polygon does, with the given pen and brush
// (no brush: a clear one).
void PlainPolygon(TBitmap& bitmap, std::span<const TPoint> points, int penWidth, TColor pen,
                  std::optional<TColor> brush);
