#pragma once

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
    std::int64_t NextRow;
    TFloorSequence Offset;  // ceil((row - Upper.Y) * dx / dy)
};

// The inside of a polygon row by row, by the even-odd rule sampled at pixel
// centres: a centre on a left edge is inside, on a right edge outside; a
// horizontal edge is crossed by no row, so a top edge's row is inside and a
// bottom edge's row outside. Rows are cheapest asked for in order.
class TEvenOddScan {
public:
    // edges and crossings are buffers the scan reuses; width is the bitmap's.
    TEvenOddScan(std::span<const TPoint> points, std::int64_t width, std::vector<TScanEdge>& edges,
                 std::vector<std::int64_t>& crossings);

    // The rows any edge crosses: [Top(), Bottom()).
    std::int64_t Top() const { return top_; }
    std::int64_t Bottom() const { return bottom_; }
    // Appends the inside spans of row y to `inside`, sorted and disjoint.
    void Row(std::int64_t y, std::vector<TSpan>& inside);

private:
    std::int64_t CrossingColumn(TScanEdge& edge, std::int64_t y) const;

    std::int64_t width_;
    std::vector<TScanEdge>& edges_;
    std::vector<std::int64_t>& crossings_;
    std::int64_t top_, bottom_;
};

}  // namespace raster
