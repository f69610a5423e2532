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
    // Insertion sort: a row holds a handful of spans, often already in order.
    for (std::size_t i = 1; i < spans.size(); ++i) {
        const TSpan span = spans[i];
        std::size_t j = i;
        for (; j > 0 && spans[j - 1].First > span.First; --j) spans[j] = spans[j - 1];
        spans[j] = span;
    }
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

}  // namespace raster
