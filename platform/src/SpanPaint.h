#pragma once

#include "Surface.h"

#include <cstdint>
#include <span>

namespace raster {

// Paints the part of `area` on row y that none of `covered` (sorted, disjoint)
// takes: how a brush fills what a wide stroke leaves inside a shape, so no
// pixel is painted twice.
void FillUncovered(const TSurface& surface, std::int64_t y, TSpan area,
                   std::span<const TSpan> covered, std::uint32_t pixel);

// Sorts spans and merges those that overlap or touch; returns the new count.
std::size_t MergeSpans(std::span<TSpan> spans);

}  // namespace raster
