#pragma once

// The pixel buffer of one bitmap as the rasterizer sees it, with the clipped
// span and pixel writes that every primitive ends in.

#include "platform/Bitmap.h"
#include "platform/Geometry.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace raster {

// Four pixels in one register. Built from the pixel by a register
// broadcast: an array of four pixels is put together in memory first and
// read back whole, which stalls the read on every span.
typedef std::uint32_t TPixelQuad __attribute__((vector_size(16)));

// Paints count >= 1 pixels from `at`. Most spans are a few to a few dozen
// pixels, where a library fill spends more on its pixel-by-pixel head and
// tail than on the span: here every store writes two or four pixels, the
// last one overlapping those before it, whatever the count.
inline void FillPixels(std::uint32_t* at, std::int64_t count, std::uint32_t pixel) {
    if (count < 4) {
        const std::uint64_t pair = std::uint64_t(pixel) << 32 | pixel;
        if (count == 1) {
            *at = pixel;
            return;
        }
        std::memcpy(at, &pair, sizeof pair);
        std::memcpy(at + count - 2, &pair, sizeof pair);
        return;
    }
    const TPixelQuad quad = {pixel, pixel, pixel, pixel};
    std::uint32_t* const lastQuad = at + count - 4;
    // Two stores a turn: a processor can take more than one a cycle.
    for (; at + 4 < lastQuad; at += 8) {
        std::memcpy(at, &quad, sizeof quad);
        std::memcpy(at + 4, &quad, sizeof quad);
    }
    if (at < lastQuad) std::memcpy(at, &quad, sizeof quad);
    std::memcpy(lastQuad, &quad, sizeof quad);
}

// A run of pixels [First, Last] on one row; empty when First > Last. Ends are
// 64-bit because a shape's span may reach far beyond the bitmap.
struct TSpan {
    std::int64_t First = 0;
    std::int64_t Last = -1;

    bool Empty() const { return First > Last; }
    // The part within range; empty where it misses it.
    TSpan Within(TSpan range) const {
        return {std::max(First, range.First), std::min(Last, range.Last)};
    }
    // Grows this span to cover other as well (the caller knows they touch).
    void Include(std::int64_t first, std::int64_t last) {
        if (first > last) return;
        if (Empty()) {
            First = first;
            Last = last;
            return;
        }
        First = std::min(First, first);
        Last = std::max(Last, last);
    }
};

// A bitmap's pixels with the rectangle writes are limited to: the canvas's
// clip rect, which lies within the bitmap. The primitives loop over its rows
// and columns only, so what lies outside it costs nothing.
class TSurface {
public:
    // clip lies within the bitmap (TCanvas::ClipRect gives it so).
    TSurface(TBitmap& bitmap, const TRect& clip)
        : pixels_(bitmap.Bits()),
          stride_(bitmap.Width()),
          rows_{clip.Top, std::int64_t(clip.Bottom) - 1},
          columns_{clip.Left, std::int64_t(clip.Right) - 1} {}

    // The clip's rows and columns; either is empty when nothing may be painted.
    TSpan Rows() const { return rows_; }
    TSpan Columns() const { return columns_; }
    bool Empty() const { return rows_.Empty() || columns_.Empty(); }
    bool ContainsRow(std::int64_t y) const { return y >= rows_.First && y <= rows_.Last; }
    bool Contains(std::int64_t x, std::int64_t y) const {
        return x >= columns_.First && x <= columns_.Last && ContainsRow(y);
    }

    // Pixels from one row to the next: the bitmap's width.
    std::int64_t Stride() const { return stride_; }
    std::uint32_t* Row(std::int64_t y) const {
        return pixels_ + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride_);
    }

    // Paints [first, last] of row y, whatever part of it lies within the clip.
    void FillSpan(std::int64_t y, std::int64_t first, std::int64_t last,
                  std::uint32_t pixel) const {
        FillSpan(y, TSpan{first, last}, pixel);
    }

    void FillSpan(std::int64_t y, TSpan span, std::uint32_t pixel) const {
        if (!ContainsRow(y)) return;
        span = span.Within(columns_);
        if (span.Empty()) return;
        FillPixels(Row(y) + span.First, span.Last - span.First + 1, pixel);
    }

    void Plot(std::int64_t x, std::int64_t y, std::uint32_t pixel) const {
        if (Contains(x, y)) Row(y)[x] = pixel;
    }

private:
    std::uint32_t* pixels_;
    std::int64_t stride_;
    TSpan rows_, columns_;
};

}  // namespace raster
