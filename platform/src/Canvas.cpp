/*
 * Draws straight lines, single pixels and filled rectangles on a bitmap and keeps track of the
 * area touched. A drawing call writes its pixels first, then hands Changed a box with right and
 * bottom excluded; Changed clips it, adds it to changed_ and tells onChange_ if one is set. LineTo
 * starts from the position MoveTo or the previous LineTo left in penPos_.
 */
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

// Built on the first call and reused after it; LineTo asks for it only when the pen is wider than
// one pixel.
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

// The edges are 64-bit so callers can add one or the pen's reach near the 32-bit limits; once
// clipped they fit a TRect again.
void TCanvas::Changed(std::int64_t left, std::int64_t top, std::int64_t right,
                      std::int64_t bottom) {
    left = std::max<std::int64_t>(left, 0);
    top = std::max<std::int64_t>(top, 0);
    right = std::min<std::int64_t>(right, surface_.Width());
    bottom = std::min<std::int64_t>(bottom, surface_.Height());
    if (left >= right || top >= bottom) return;
    const TRect area{std::int32_t(left), std::int32_t(top), std::int32_t(right),
                     std::int32_t(bottom)};
    changed_ = Union(changed_, area);
    if (onChange_) onChange_(area);
}

// A disc of width w reaches w / 2 pixels from its centre pixel at most, an
// even one half a pixel more up and left; one pixel more covers either.
void TCanvas::ChangedAround(std::int64_t left, std::int64_t top, std::int64_t right,
                            std::int64_t bottom) {
    const std::int32_t width = raster::EffectivePenWidth(Pen.Width);
    // With width 4 the reach is 3: a line from (10, 10) to (20, 10) reports columns 7 to 23 and
    // rows 7 to 13.
    const std::int64_t reach = width == 1 ? 0 : width / 2 + 1;
    Changed(left - reach, top - reach, right + reach, bottom + reach);
}

void TCanvas::MoveTo(std::int32_t x, std::int32_t y) {
    penPos_ = {x, y};
}

void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
    const TPoint from = penPos_;
    const TPoint to{x, y};
    penPos_ = to;
    // A line of no length paints nothing and reports no change, even with a wide pen.
    if (from == to) return;
    const TSurface surface(surface_);
    const std::uint32_t pixel = ColorToPixel(Pen.Color);
    const std::int32_t width = raster::EffectivePenWidth(Pen.Width);
    if (width == 1) {
        raster::DrawThinLine(surface, from, to, pixel);
    } else {
        const raster::TPenDisc disc(width, Scratch().DiscRowsFor(width));
        raster::TCapsule stroke(from, to, disc);
        // Only rows on the bitmap are visited; for a stroke wholly above or below it, first
        // exceeds last and nothing is drawn.
        const std::int64_t first = std::max<std::int64_t>(stroke.TopRow(), 0);
        const std::int64_t last = std::min<std::int64_t>(stroke.BottomRow(), surface.Height() - 1);
        stroke.ForEachRow(first, last, [&surface, pixel](std::int64_t row, raster::TSpan span) {
            surface.FillSpan(row, span, pixel);
        });
    }
    ChangedAround(std::min(from.X, to.X), std::min(from.Y, to.Y),
                  std::int64_t(std::max(from.X, to.X)) + 1,
                  std::int64_t(std::max(from.Y, to.Y)) + 1);
}

TColor TCanvas::GetPixel(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return clNone;
    return PixelToColor(surface_.ScanLine(y)[x]);
}

void TCanvas::SetPixel(std::int32_t x, std::int32_t y, TColor color) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    surface_.ScanLine(y)[x] = ColorToPixel(color);
    Changed(x, y, std::int64_t(x) + 1, std::int64_t(y) + 1);
}

void TCanvas::FillRect(const TRect& rect) {
    const TSurface surface(surface_);
    const std::int64_t left = std::min(rect.Left, rect.Right);
    const std::int64_t right = std::max(rect.Left, rect.Right);
    const std::int64_t top = std::max<std::int64_t>(std::min(rect.Top, rect.Bottom), 0);
    const std::int64_t bottom = std::min<std::int64_t>(std::max(rect.Top, rect.Bottom), Height());
    const std::uint32_t pixel = ColorToPixel(Brush.Color());
    // Spans include their last column, hence right - 1: corners given as 8 and 3 fill columns 3 to
    // 7.
    for (std::int64_t row = top; row < bottom; ++row) surface.FillSpan(row, left, right - 1, pixel);
    Changed(left, top, right, bottom);
}
