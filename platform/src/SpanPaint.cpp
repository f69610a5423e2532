/*
 * Fills the parts of one row's span that the sorted, disjoint covered spans leave free.
 */
#include "SpanPaint.h"

namespace raster {

void FillUncovered(const TSurface& surface, std::int64_t y, TSpan area,
                   std::span<const TSpan> covered, std::uint32_t pixel) {
    ForEachUncovered(area, covered,
                     [&surface, y, pixel](TSpan piece) { surface.FillSpan(y, piece, pixel); });
}

}  // namespace raster
