#pragma once

#include "OutlinePaint.h"
#include "PenDisc.h"
#include "PolygonFill.h"
#include "StrokeRows.h"
#include "Surface.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Buffers a canvas keeps between calls so that repainting a drawing of
// thousands of shapes allocates nothing once they have grown.
struct TRasterScratch {
    // The discs of the everyday pen widths, each made once; any other width
    // in the last slot.
    std::array<raster::TDiscRows, 17> DiscRows;
    raster::TDiscRows& DiscRowsFor(std::int32_t width) {
        const std::size_t last = DiscRows.size() - 1;
        return DiscRows[width > 0 && std::size_t(width) < last ? std::size_t(width) : last];
    }
    std::vector<raster::TRowRuns> OutlineRows;
    std::vector<std::int64_t> OutlineWidths;
    std::vector<raster::TSpan> Spans;
    std::vector<raster::TSpan> Inside;
    // A polygon of few corners: where its edges cross each row, and how many.
    std::vector<std::int64_t> RowCrossings;
    std::vector<std::uint8_t> CrossingCounts;
    raster::TStrokeBuffers Stroke;
    raster::TScanBuffers Scan;
    std::vector<std::int32_t> SourceColumns;
    std::vector<std::uint32_t> Pixels;
};
