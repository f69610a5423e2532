#pragma once

#include "Surface.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace raster {

// The inside of a polygon on row y by the even-odd rule, sampled at pixel
// centres: a centre on a left edge is inside, on a right edge outside; a
// horizontal edge is crossed by no row, so a top edge's row is inside and a
// bottom edge's row outside. crossings is a reusable buffer; the spans are
// appended to `inside`, sorted and disjoint.
void EvenOddRow(std::span<const TPoint> points, std::int64_t y, std::int64_t width,
                std::vector<std::int64_t>& crossings, std::vector<TSpan>& inside);

// The rows any edge can cross: [top, bottom).
void PolygonRows(std::span<const TPoint> points, std::int64_t& top, std::int64_t& bottom);

} // namespace raster
