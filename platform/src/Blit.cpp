// Copying pixels between bitmaps: CopyRect (with stretching) and Draw.

#include "RasterScratch.h"
#include "Surface.h"
#include "WideMath.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <algorithm>
#include <span>

using namespace raster;

namespace {

constexpr std::uint32_t whitePixel = ColorToPixel(clWhite);

// Destination index j of D takes source index ceil((2j + 1) S / (2D)) - 1 of S.
std::int64_t SourceIndex(std::int64_t j, std::int64_t sourceSize, std::int64_t destSize) {
    return static_cast<std::int64_t>(CeilDiv<Int128>(Int128(2 * j + 1) * sourceSize, Int128(2) * destSize)) - 1;
}

// The destination indices [first, last] of a run starting at `start` of
// `size` pixels that land on [0, limit).
void VisibleRange(std::int64_t start, std::int64_t size, std::int64_t limit, std::int64_t& first,
                  std::int64_t& last) {
    first = std::max<std::int64_t>(0, -start);
    last = std::min<std::int64_t>(size, limit - start) - 1;
}

// Reads the source bitmap's pixels, white off its edges.
struct TSourceView {
    const std::uint32_t* Pixels;
    std::int64_t Width, Height;

    const std::uint32_t* Row(std::int64_t y) const {
        if (y < 0 || y >= Height) return nullptr;
        return Pixels + y * Width;
    }
};

// One destination row of CopyRect. columns maps each visible destination
// column to its source column, in order; [inFirst, inLast) of them lie on the
// source bitmap, the rest read white.
void CopyRow(const std::uint32_t* from, std::span<const std::int64_t> columns, std::size_t inFirst,
             std::size_t inLast, bool sameScale, std::uint32_t* to) {
    if (from == nullptr || inFirst >= inLast) {
        std::fill(to, to + columns.size(), whitePixel);
        return;
    }
    std::fill(to, to + inFirst, whitePixel);
    if (sameScale) {
        std::copy_n(from + columns[inFirst], inLast - inFirst, to + inFirst);
    } else {
        for (std::size_t j = inFirst; j < inLast; ++j) to[j] = from[columns[j]];
    }
    std::fill(to + inLast, to + columns.size(), whitePixel);
}

// A view of the source that survives writing to the destination: a copy when
// both are the same bitmap.
TSourceView SourceFor(const TBitmap& source, const TBitmap& dest, std::vector<std::uint32_t>& copy) {
    const std::size_t count = std::size_t(source.Width()) * std::size_t(source.Height());
    if (&source != &dest) return {source.Bits(), source.Width(), source.Height()};
    copy.assign(source.Bits(), source.Bits() + count);
    return {copy.data(), source.Width(), source.Height()};
}

} // namespace

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect) {
    const std::int64_t destWidth = std::int64_t(dest.Right) - dest.Left;
    const std::int64_t destHeight = std::int64_t(dest.Bottom) - dest.Top;
    const std::int64_t sourceWidth = std::int64_t(sourceRect.Right) - sourceRect.Left;
    const std::int64_t sourceHeight = std::int64_t(sourceRect.Bottom) - sourceRect.Top;
    if (destWidth <= 0 || destHeight <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return;
    std::int64_t firstColumn, lastColumn, firstRow, lastRow;
    VisibleRange(dest.Left, destWidth, Width(), firstColumn, lastColumn);
    VisibleRange(dest.Top, destHeight, Height(), firstRow, lastRow);
    if (firstColumn > lastColumn || firstRow > lastRow) return;

    TRasterScratch& scratch = Scratch();
    scratch.SourceColumns.clear();
    for (std::int64_t j = firstColumn; j <= lastColumn; ++j) {
        scratch.SourceColumns.push_back(sourceRect.Left + SourceIndex(j, sourceWidth, destWidth));
    }
    const TSourceView view = SourceFor(source.surface_, surface_, scratch.Pixels);
    // Source columns never decrease, so those on the source bitmap are one run.
    const std::vector<std::int64_t>& columns = scratch.SourceColumns;
    const auto inFirst = std::size_t(std::lower_bound(columns.begin(), columns.end(), 0) - columns.begin());
    const auto inLast = std::size_t(std::lower_bound(columns.begin(), columns.end(), view.Width) - columns.begin());
    const TSurface surface(surface_);
    for (std::int64_t i = firstRow; i <= lastRow; ++i) {
        const std::uint32_t* from = view.Row(sourceRect.Top + SourceIndex(i, sourceHeight, destHeight));
        std::uint32_t* to = surface.Row(dest.Top + i) + (dest.Left + firstColumn);
        CopyRow(from, columns, inFirst, inLast, sourceWidth == destWidth, to);
    }
    Changed();
}

void TCanvas::Draw(std::int32_t x, std::int32_t y, const TBitmap& bitmap) {
    std::int64_t firstColumn, lastColumn, firstRow, lastRow;
    VisibleRange(x, bitmap.Width(), Width(), firstColumn, lastColumn);
    VisibleRange(y, bitmap.Height(), Height(), firstRow, lastRow);
    if (firstColumn > lastColumn || firstRow > lastRow) return;
    const TSourceView view = SourceFor(bitmap, surface_, Scratch().Pixels);
    const TSurface surface(surface_);
    // A transparent colour outside the 24-bit range matches no pixel.
    const bool keyed = bitmap.Transparent && bitmap.TransparentColor <= 0xFFFFFFu;
    const std::uint32_t key = ColorToPixel(bitmap.TransparentColor);
    for (std::int64_t i = firstRow; i <= lastRow; ++i) {
        const std::uint32_t* from = view.Row(i) + firstColumn;
        const std::uint32_t* end = view.Row(i) + lastColumn + 1;
        std::uint32_t* to = surface.Row(y + i) + (x + firstColumn);
        if (!keyed) {
            std::copy(from, end, to);
            continue;
        }
        // A select rather than a branch, so the loop runs on vector registers.
        const std::ptrdiff_t count = end - from;
        for (std::ptrdiff_t j = 0; j < count; ++j) to[j] = from[j] == key ? to[j] : from[j];
    }
    Changed();
}
