#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace raster {

// One entry of a scan's list of the edges or strokes that reach the current
// row: the last row the item reaches sits beside its index, so sweeping out
// the finished ones reads the list alone and not the items, which for a
// polygon of many corners lie far apart in memory.
struct TActiveEntry {
    std::int64_t LastRow;
    std::uint32_t Index;
};

// Where a scan stands in its table of items, sorted by their top rows.
struct TActiveScan {
    std::size_t Next = 0;                  // the first item of the table not yet active
    std::int64_t LastRow = INT64_MIN;      // the row the scan last moved to
    std::int64_t FirstExpiry = INT64_MAX;  // the last row of the active item that ends first
};

// Moves the scan to row y: drops the items that end above it and takes in
// those that start on or above it. topRow(i) and lastRow(i) give the rows
// item i of the `count` reaches. Returns whether the scan started over from
// the top, for a row above the one before.
template <class TopRow, class LastRow>
bool AdvanceActive(TActiveScan& scan, std::vector<TActiveEntry>& active, std::int64_t y,
                   std::size_t count, TopRow topRow, LastRow lastRow) {
    const bool restarted = y < scan.LastRow;
    if (restarted) {
        active.clear();
        scan.Next = 0;
        scan.FirstExpiry = INT64_MAX;
    }
    scan.LastRow = y;
    if (y > scan.FirstExpiry) {
        std::erase_if(active, [y](const TActiveEntry& entry) { return entry.LastRow < y; });
        scan.FirstExpiry = INT64_MAX;
        for (const TActiveEntry& entry : active)
            scan.FirstExpiry = std::min(scan.FirstExpiry, entry.LastRow);
    }
    for (; scan.Next < count && topRow(scan.Next) <= y; ++scan.Next) {
        const std::int64_t last = lastRow(scan.Next);
        if (last < y) continue;
        active.push_back({last, std::uint32_t(scan.Next)});
        scan.FirstExpiry = std::min(scan.FirstExpiry, last);
    }
    return restarted;
}

}  // namespace raster
