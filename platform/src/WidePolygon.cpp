#include "WidePolygon.h"

#include "PolygonFill.h"
#include "RasterScratch.h"
#include "StrokeRows.h"

#include <algorithm>
#include <optional>

namespace raster {

void PaintWidePolygon(const TSurface& surface, std::span<const TPoint> points, std::int32_t width,
                      const TFigurePaint& paint, TRasterScratch& scratch) {
    const TPenDisc disc(width, scratch.DiscRows);
    TStrokeRows stroke(points, disc, surface.Width(), scratch.Stroke);
    std::optional<TEvenOddScan> inside;
    if (paint.Brush) inside.emplace(points, surface.Width(), scratch.Scan);
    const std::int64_t top = std::max<std::int64_t>(stroke.Top(), 0);
    const std::int64_t bottom = std::min<std::int64_t>(stroke.Bottom(), surface.Height() - 1);
    // The brush goes first and the stroke over it: each pixel ends in the
    // stroke's colour or, inside and off the stroke, in the brush's.
    for (std::int64_t y = top; y <= bottom; ++y) {
        if (inside) {
            scratch.Inside.clear();
            inside->Row(y, scratch.Inside);
            for (const TSpan& span : scratch.Inside) surface.FillSpan(y, span, *paint.Brush);
        }
        stroke.Row(y, scratch.Spans);
        for (const TSpan& span : scratch.Spans) surface.FillSpan(y, span, paint.Pen);
    }
}

}  // namespace raster
