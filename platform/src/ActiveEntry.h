#pragma once

#include <cstdint>

namespace raster {

// One entry of a scan's list of the edges or strokes that reach the current
// row: the last row the item reaches sits beside its index, so sweeping out
// the finished ones reads the list alone and not the items, which for a
// polygon of many corners lie far apart in memory.
struct TActiveEntry {
    std::int64_t LastRow;
    std::uint32_t Index;
};

}  // namespace raster
