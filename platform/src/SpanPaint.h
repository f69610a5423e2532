#pragma once

#include "Surface.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace raster {

// Calls visit(piece) for each run of `area` that none of `covered` (sorted,
// disjoint) takes, left to right: how a brush fills what a wide stroke
// leaves inside a shape, so no pixel is painted twice. Pieces may be empty
// or reach outside the clip.
template <class Visit>
void ForEachUncovered(TSpan area, std::span<const TSpan> covered, Visit visit) {
    std::int64_t next = area.First;
    for (const TSpan& span : covered) {
        if (span.Last < next) continue;
        if (span.First > area.Last) break;
        visit(TSpan{next, std::min(area.Last, span.First - 1)});
        next = span.Last + 1;
    }
    visit(TSpan{next, area.Last});
}

}  // namespace raster
