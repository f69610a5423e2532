/*
 * Draws lines, pixels and rectangles into a bitmap's 32-bit pixels, within an optional clip.
 * LineTo, SetPixel and FillRect first ask Visible for the part they may touch, which also tells
 * the attached journal, so old pixels can be saved before they are overwritten. They then paint
 * and pass the same area to Changed, which adds it to a running total and either reports it at
 * once or gathers it while a hold is on.
 */
#include "platform/Canvas.h"

#include "Capsule.h"
#include "PenDisc.h"
#include "RasterScratch.h"
#include "Surface.h"
#include "ThinLine.h"
#include "platform/Bitmap.h"
#include "platform/PixelJournal.h"

#include <algorithm>

using raster::TSurface;

TCanvas::TCanvas(TBitmap& surface) : surface_(surface) {}

TCanvas::~TCanvas() {
    // The journal refers to this canvas's bitmap, so it must save what it still needs and let go
    // first.
    if (journal_ != nullptr) journal_->CanvasGone(*this);
}

void TCanvas::PixelsReplacing() {
    if (journal_ != nullptr) journal_->Writing(*this, {0, 0, Width(), Height()});
}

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

void TCanvas::SetClipRect(const TRect& rect) {
    clip_ = rect;
}

void TCanvas::ClearClipRect() {
    clip_.reset();
}

TRect TCanvas::ClipRect() const {
    const TRect whole{0, 0, Width(), Height()};
    // The clip is stored as given and cut to the bitmap on each call, so it follows a change of
    // size. An empty result is always TRect{}.
    if (!clip_) return IsEmpty(whole) ? TRect{} : whole;
    const TRect clip{std::max(clip_->Left, 0), std::max(clip_->Top, 0),
                     std::min(clip_->Right, whole.Right), std::min(clip_->Bottom, whole.Bottom)};
    return IsEmpty(clip) ? TRect{} : clip;
}

TRect TCanvas::Visible(std::int64_t left, std::int64_t top, std::int64_t right,
                       std::int64_t bottom) const {
    const TRect clip = ClipRect();
    // The edges arrive in 64 bits so that sums near the 32-bit limits don't wrap; once cut to the
    // clip they fit 32 bits again.
    left = std::max<std::int64_t>(left, clip.Left);
    top = std::max<std::int64_t>(top, clip.Top);
    right = std::min<std::int64_t>(right, clip.Right);
    bottom = std::min<std::int64_t>(bottom, clip.Bottom);
    if (left >= right || top >= bottom) return {};
    const TRect area{std::int32_t(left), std::int32_t(top), std::int32_t(right),
                     std::int32_t(bottom)};
    // This announces a write, so Visible is for callers about to paint, not for plain queries.
    if (journal_ != nullptr) journal_->Writing(*this, area);
    return area;
}

// A disc of width w reaches w / 2 pixels from its centre pixel at most, an
// even one half a pixel more up and left; one pixel more covers either.
TRect TCanvas::VisibleAroundPen(std::int64_t left, std::int64_t top, std::int64_t right,
                                std::int64_t bottom) const {
    const std::int32_t width = raster::EffectivePenWidth(Pen.Width);
    // Width 5 gives a reach of 3 where the disc needs 2; width 1 paints single pixels and needs no
    // margin.
    const std::int64_t reach = width == 1 ? 0 : width / 2 + 1;
    return Visible(left - reach, top - reach, right + reach, bottom + reach);
}

void TCanvas::Changed(const TRect& area) {
    if (IsEmpty(area)) return;
    changed_ = Union(changed_, area);
    if (holds_ > 0) {
        held_ = Union(held_, area);
    } else if (onChange_) {
        onChange_(area);
    }
}

void TCanvas::ReleaseChanges() {
    // Holds nest: with two open, the first release lowers holds_ to 1 and returns, the second
    // reaches 0 and reports. A release without a hold does nothing.
    if (holds_ == 0 || --holds_ > 0) return;
    const TRect held = held_;
    // Cleared before the callback runs, so changes the callback makes under a new hold are
    // gathered afresh.
    held_ = {};
    if (!IsEmpty(held) && onChange_) onChange_(held);
}

void TCanvas::AttachJournal(TPixelJournal* journal) {
    // A journal detaching itself needs no telling.
    if (journal_ != nullptr && journal != nullptr && journal_ != journal)
        journal_->CanvasGone(*this);
    journal_ = journal;
}

void TCanvas::PutBack(TPixelJournal& journal) {
    Changed(journal.PutBack(surface_, ClipRect()));
}

bool TCanvas::JournalWouldCopy(const TRect& area) const {
    return journal_ != nullptr && journal_->WouldCopy(area);
}

void TCanvas::MoveTo(std::int32_t x, std::int32_t y) {
    penPos_ = {x, y};
}

void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
    const TPoint from = penPos_;
    const TPoint to{x, y};
    // The pen moves even when nothing is drawn, so a line that follows one outside the clip still
    // starts at the right point.
    penPos_ = to;
    if (from == to) return;
    const TRect area = VisibleAroundPen(std::min(from.X, to.X), std::min(from.Y, to.Y),
                                        std::int64_t(std::max(from.X, to.X)) + 1,
                                        std::int64_t(std::max(from.Y, to.Y)) + 1);
    if (IsEmpty(area)) return;
    const TSurface surface(surface_, ClipRect());
    const std::uint32_t pixel = ColorToPixel(Pen.Color);
    const std::int32_t width = raster::EffectivePenWidth(Pen.Width);
    if (width == 1) {
        raster::DrawThinLine(surface, from, to, pixel);
    } else {
        const raster::TPenDisc disc(width, Scratch().DiscRowsFor(width));
        raster::TCapsule stroke(from, to, disc);
        const std::int64_t first = std::max(stroke.TopRow(), surface.Rows().First);
        const std::int64_t last = std::min(stroke.BottomRow(), surface.Rows().Last);
        stroke.ForEachRow(first, last, [&surface, pixel](std::int64_t row, raster::TSpan span) {
            surface.FillSpan(row, span, pixel);
        });
    }
    Changed(area);
}

TColor TCanvas::GetPixel(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return clNone;
    return PixelToColor(surface_.ScanLine(y)[x]);
}

void TCanvas::SetPixel(std::int32_t x, std::int32_t y, TColor color) {
    const TRect area = Visible(x, y, std::int64_t(x) + 1, std::int64_t(y) + 1);
    if (IsEmpty(area)) return;
    surface_.ScanLine(y)[x] = ColorToPixel(color);
    Changed(area);
}

void TCanvas::FillRect(const TRect& rect) {
    // Corners may come in either order: {10, 10, 4, 2} paints columns 4 to 9 and rows 2 to 9, the
    // larger edges being exclusive.
    const TRect area = Visible(std::min(rect.Left, rect.Right), std::min(rect.Top, rect.Bottom),
                               std::max(rect.Left, rect.Right), std::max(rect.Top, rect.Bottom));
    if (IsEmpty(area)) return;
    const TSurface surface(surface_, ClipRect());
    const std::uint32_t pixel = ColorToPixel(Brush.Color());
    for (std::int64_t row = area.Top; row < area.Bottom; ++row)
        surface.FillSpan(row, area.Left, std::int64_t(area.Right) - 1, pixel);
    Changed(area);
}
