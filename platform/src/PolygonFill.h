#pragma once

#include "ActiveEntry.h"
#include "FloorSequence.h"
#include "Surface.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace raster {

// One non-horizontal polygon edge, upper end first, with its crossing column
// followed from row to row.
struct TScanEdge {
    TPoint Upper, Lower;
    bool Small;
    // The edge lies wholly left of the scan's columns or wholly right of
    // them: every row crosses it at that clamped column (see TEvenOddScan).
    // Otherwise notFixed.
    std::int64_t FixedColumn;
    static constexpr std::int64_t notFixed = INT64_MIN;
    std::int64_t NextRow;
    TFloorSequence Offset;  // ceil((row - Upper.Y) * dx / dy)
};

// Buffers a scan keeps using from call to call, so a repaint allocates nothing.
struct TScanBuffers {
    std::vector<TScanEdge> Edges;      // sorted by upper row
    std::vector<TActiveEntry> Active;  // the edges that cross the current row
    std::vector<std::int64_t> Crossings;
    // Per row of a band, one byte per column from just left of the scan's
    // columns to just right of them: the parity of the crossings there.
    std::vector<std::uint8_t> Parity;
};

// The inside of a polygon row by row, by the even-odd rule sampled at pixel
// centres: a centre on a left edge is inside, on a right edge outside; a
// horizontal edge is crossed by no row, so a top edge's row is inside and a
// bottom edge's row outside.
//
// The edges are sorted by their upper row once; a row only visits the edges
// that cross it. Rows are meant to be asked for in increasing order (asking
// for an earlier row starts the walk again). Only the given columns (the
// clip's) are worked out: crossings left of them count as one column left of
// the first, those right of them as one right of the last.
class TEvenOddScan {
public:
    TEvenOddScan(std::span<const TPoint> points, TSpan columns, TScanBuffers& buffers);

    // The rows any edge crosses: [Top(), Bottom()).
    std::int64_t Top() const { return top_; }
    std::int64_t Bottom() const { return bottom_; }
    // Appends the inside spans of row y to `inside`, sorted and disjoint;
    // they may reach one column beyond the scan's on either side.
    void Row(std::int64_t y, std::vector<TSpan>& inside);

private:
    // Rows worked out together when many edges cross them: each edge is
    // visited once per band instead of once per row, so a polygon of
    // thousands of corners keeps its edges in the cache.
    static constexpr std::int64_t bandRows = 32;

    void Advance(std::int64_t y);
    std::int64_t CrossingColumn(TScanEdge& edge, std::int64_t y) const;
    void SpansBySorting(std::vector<TSpan>& inside);
    void MakeBand(std::int64_t y);
    void DepositCrossings(TScanEdge& edge);
    void ReadBand(std::int64_t y, std::vector<TSpan>& inside) const;

    // Crossings are clamped to [low_, high_]: the scan's columns and one more
    // on either side.
    std::int64_t low_, high_;
    TScanBuffers& buffers_;
    std::int64_t top_, bottom_;
    TActiveScan scan_;                        // where the scan stands in the edge table
    std::int64_t bandTop_ = 0, bandEnd_ = 0;  // the rows [bandTop_, bandEnd_) of the band made
};

}  // namespace raster
