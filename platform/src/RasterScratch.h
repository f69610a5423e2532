#pragma once

#include "Capsule.h"
#include "OutlinePaint.h"
#include "PolygonFill.h"
#include "Surface.h"

#include <cstdint>
#include <vector>

// Buffers a canvas keeps between calls so that repainting a drawing of
// thousands of shapes allocates nothing once they have grown.
struct TRasterScratch {
    std::vector<raster::TSpan> DiscRows;
    std::vector<raster::TRowRuns> OutlineRows;
    std::vector<raster::TSpan> Spans;
    std::vector<raster::TSpan> Inside;
    std::vector<raster::TCapsule> Capsules;
    std::vector<std::int64_t> Crossings;
    std::vector<raster::TScanEdge> Edges;
    std::vector<std::int32_t> SourceColumns;
    std::vector<std::uint32_t> Pixels;
};
