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

std::size_t MergeSpans(std::span<TSpan> spans) {
    if (spans.empty()) return 0;
    std::sort(spans.begin(), spans.end(),
              [](const TSpan& a, const TSpan& b) { return a.First < b.First; });
    std::size_t count = 0;
    for (const TSpan& span : spans) {
        if (span.Empty()) continue;
        if (count > 0 && span.First <= spans[count - 1].Last + 1) {
            spans[count - 1].Last = std::max(spans[count - 1].Last, span.Last);
        } else {
            spans[count++] = span;
        }
    }
    return count;
}

} // namespace raster
