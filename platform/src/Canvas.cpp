#include "platform/Canvas.h"

#include "Capsule.h"
#include "PenDisc.h"
#include "RasterScratch.h"
#include "Surface.h"
#include "ThinLine.h"
#include "platform/Bitmap.h"

#include <algorithm>

using raster::TSurface;

TCanvas::TCanvas(TBitmap& surface) : surface_(surface) {}

TCanvas::~TCanvas() = default;

TRasterScratch& TCanvas::Scratch() {
    if (!scratch_) scratch_ = std::make_unique<TRasterScratch>();
    return *scratch_;
}

int TCanvas::Width() const {
    return surface_.Width();
}

int TCanvas::Height() const {
    return surface_.Height();
}

void TCanvas::MoveTo(std::int32_t x, std::int32_t y) {
    penPos_ = {x, y};
}

void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
    const TPoint from = penPos_;
    const TPoint to{x, y};
    penPos_ = to;
    if (from == to) return;
    const TSurface surface(surface_);
    const std::uint32_t pixel = ColorToPixel(Pen.Color);
    const std::int32_t width = raster::EffectivePenWidth(Pen.Width);
    if (width == 1) {
        raster::DrawThinLine(surface, from, to, pixel);
    } else {
        const raster::TPenDisc disc(width, Scratch().DiscRowsFor(width));
        raster::TCapsule stroke(from, to, disc);
        const std::int64_t first = std::max<std::int64_t>(stroke.TopRow(), 0);
        const std::int64_t last = std::min<std::int64_t>(stroke.BottomRow(), Height() - 1);
        stroke.ForEachRow(first, last, [&surface, pixel](std::int64_t row, raster::TSpan span) {
            surface.FillSpan(row, span, pixel);
        });
    }
    Changed();
}

TColor TCanvas::GetPixel(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return clNone;
    return PixelToColor(surface_.ScanLine(y)[x]);
}

void TCanvas::SetPixel(std::int32_t x, std::int32_t y, TColor color) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    surface_.ScanLine(y)[x] = ColorToPixel(color);
    Changed();
}

void TCanvas::FillRect(const TRect& rect) {
    const TSurface surface(surface_);
    const std::int64_t left = std::min(rect.Left, rect.Right);
    const std::int64_t right = std::max(rect.Left, rect.Right);
    const std::int64_t top = std::max<std::int64_t>(std::min(rect.Top, rect.Bottom), 0);
    const std::int64_t bottom = std::min<std::int64_t>(std::max(rect.Top, rect.Bottom), Height());
    const std::uint32_t pixel = ColorToPixel(Brush.Color());
    for (std::int64_t row = top; row < bottom; ++row) surface.FillSpan(row, left, right - 1, pixel);
    Changed();
}
