#include "WidePolygon.h"

#include "Capsule.h"
#include "PolygonFill.h"
#include "RasterScratch.h"
#include "SpanPaint.h"

#include <algorithm>

namespace raster {

namespace {

void StrokeRow(std::vector<TCapsule>& capsules, std::int64_t y, std::vector<TSpan>& spans) {
    spans.clear();
    for (TCapsule& capsule : capsules) {
        if (y < capsule.TopRow() || y > capsule.BottomRow()) continue;
        const TSpan span = capsule.Row(y);
        if (!span.Empty()) spans.push_back(span);
    }
    spans.resize(MergeSpans(spans));
}

}  // namespace

void PaintWidePolygon(const TSurface& surface, std::span<const TPoint> points, std::int32_t width,
                      const TFigurePaint& paint, TRasterScratch& scratch) {
    const TPenDisc disc(width, scratch.DiscRows);
    scratch.Capsules.clear();
    std::int64_t top = INT64_MAX;
    std::int64_t bottom = INT64_MIN;
    for (std::size_t i = 0; i < points.size(); ++i) {
        scratch.Capsules.emplace_back(points[i], points[(i + 1) % points.size()], disc);
        top = std::min(top, scratch.Capsules.back().TopRow());
        bottom = std::max(bottom, scratch.Capsules.back().BottomRow());
    }
    top = std::max<std::int64_t>(top, 0);
    bottom = std::min<std::int64_t>(bottom, surface.Height() - 1);
    TEvenOddScan scan(points, surface.Width(), scratch.Edges, scratch.Crossings);
    for (std::int64_t y = top; y <= bottom; ++y) {
        StrokeRow(scratch.Capsules, y, scratch.Spans);
        for (const TSpan& span : scratch.Spans) surface.FillSpan(y, span, paint.Pen);
        if (!paint.Brush) continue;
        scratch.Inside.clear();
        scan.Row(y, scratch.Inside);
        for (const TSpan& inside : scratch.Inside) {
            FillUncovered(surface, y, inside, scratch.Spans, *paint.Brush);
        }
    }
}

}  // namespace raster
