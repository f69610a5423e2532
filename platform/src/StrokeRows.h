#pragma once

#include "ActiveEntry.h"
#include "Capsule.h"
#include "PenDisc.h"
#include "Surface.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace raster {

// Buffers the stroke rows keep using from call to call.
struct TStrokeBuffers {
    std::vector<std::pair<std::int32_t, std::uint32_t>> Order;  // edges by upper end
    std::vector<TCapsule> Capsules;                             // sorted by top row
    std::vector<TActiveEntry> Active;  // the capsules that reach the current row
    // Per row of a band and column worked out: the last column of the
    // farthest span starting there, -1 for none.
    std::vector<std::int64_t> Reach;
};

// The union of the strokes of a closed polygon's edges (one capsule per
// edge, from each vertex to the next), row by row. The capsules are sorted by
// their top row once; a row only visits those that reach it. Rows are meant
// to be asked for in increasing order (asking for an earlier row starts the
// walk again).
class TStrokeRows {
public:
    // disc must outlive the rows; columns are those worked out (the clip's).
    TStrokeRows(std::span<const TPoint> points, const TPenDisc& disc, TSpan columns,
                TStrokeBuffers& buffers);

    std::int64_t Top() const { return top_; }
    std::int64_t Bottom() const { return bottom_; }
    // Spans that together cover exactly the stroke's pixels on row y within
    // the columns. A few may overlap and come in any order (painting them all
    // in one colour gives the union); many are merged, so painting them never
    // costs more than the row. Replaces what `spans` held.
    void Row(std::int64_t y, std::vector<TSpan>& spans);

private:
    // Rows worked out together when many capsules cross them: each capsule is
    // visited once per band instead of once per row, so a polygon of
    // thousands of corners keeps its capsules in the cache.
    static constexpr std::int64_t bandRows = 32;

    std::int64_t ColumnCount() const { return columns_.Last - columns_.First + 1; }
    void Advance(std::int64_t y);
    void MakeBand(std::int64_t y);
    void DepositRows(TCapsule& capsule);
    void ReadBand(std::int64_t y, std::vector<TSpan>& spans) const;

    TSpan columns_;
    TStrokeBuffers& buffers_;
    std::int64_t top_ = INT64_MAX, bottom_ = INT64_MIN;
    TActiveScan scan_;                        // where the scan stands in the capsule table
    std::int64_t bandTop_ = 0, bandEnd_ = 0;  // the rows [bandTop_, bandEnd_) of the band made
};

}  // namespace raster
