#include "SpanPaint.h"

#include <algorithm>

namespace raster {

void FillUncovered(const TSurface& surface, std::int64_t y, TSpan area,
                   std::span<const TSpan> covered, std::uint32_t pixel) {
    std::int64_t next = area.First;
    for (const TSpan& span : covered) {
        if (span.Last < next) continue;
        if (span.First > area.Last) break;
        surface.FillSpan(y, next, std::min(area.Last, span.First - 1), pixel);
        next = span.Last + 1;
    }
    surface.FillSpan(y, next, area.Last, pixel);
}

}  // namespace raster
