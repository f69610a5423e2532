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
    return static_cast<std::int64_t>(
               CeilDiv<Int128>(Int128(2 * j + 1) * sourceSize, Int128(2) * destSize)) -
           1;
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

// How the visible destination columns of CopyRect read the source: those
// before OnSource and from OnSource + Columns.size() on lie off the source
// bitmap and read white; Columns holds the source column of each one between.
struct TColumnMap {
    std::int64_t Visible;   // destination columns within the clip rect
    std::int64_t OnSource;  // visible columns before the first that reads the source
    std::span<const std::int32_t> Columns;
    bool SameScale;  // source and destination the same size: a straight copy
};

void CopyRow(const std::uint32_t* from, const TColumnMap& map, std::uint32_t* to) {
    if (from == nullptr || map.Columns.empty()) {
        std::fill(to, to + map.Visible, whitePixel);
        return;
    }
    std::fill(to, to + map.OnSource, whitePixel);
    std::uint32_t* middle = to + map.OnSource;
    if (map.SameScale) {
        std::copy_n(from + map.Columns.front(), map.Columns.size(), middle);
    } else {
        for (std::size_t j = 0; j < map.Columns.size(); ++j) middle[j] = from[map.Columns[j]];
    }
    std::fill(middle + map.Columns.size(), to + map.Visible, whitePixel);
}

// The first destination index in [first, last] whose source index (from
// start) is at least `column`; last + 1 if none. Source indices never
// decrease along the destination, so a binary search finds it.
std::int64_t FirstReaching(std::int64_t column, std::int64_t start, std::int64_t first,
                           std::int64_t last, std::int64_t sourceSize, std::int64_t destSize) {
    std::int64_t low = first;
    std::int64_t high = last + 1;
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (start + SourceIndex(middle, sourceSize, destSize) >= column)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// A view of the source that survives writing to the destination: a copy when
// both are the same bitmap.
TSourceView SourceFor(const TBitmap& source, const TBitmap& dest,
                      std::vector<std::uint32_t>& copy) {
    const std::size_t count = std::size_t(source.Width()) * std::size_t(source.Height());
    if (&source != &dest) return {source.Bits(), source.Width(), source.Height()};
    copy.assign(source.Bits(), source.Bits() + count);
    return {copy.data(), source.Width(), source.Height()};
}

}  // namespace

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect) {
    const std::int64_t destWidth = std::int64_t(dest.Right) - dest.Left;
    const std::int64_t destHeight = std::int64_t(dest.Bottom) - dest.Top;
    const std::int64_t sourceWidth = std::int64_t(sourceRect.Right) - sourceRect.Left;
    const std::int64_t sourceHeight = std::int64_t(sourceRect.Bottom) - sourceRect.Top;
    if (destWidth <= 0 || destHeight <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return;
    const TRect area = Visible(dest.Left, dest.Top, std::int64_t(dest.Left) + destWidth,
                               std::int64_t(dest.Top) + destHeight);
    if (IsEmpty(area)) return;
    // The destination indices that show.
    const std::int64_t firstColumn = std::int64_t(area.Left) - dest.Left;
    const std::int64_t lastColumn = std::int64_t(area.Right) - 1 - dest.Left;
    const std::int64_t firstRow = std::int64_t(area.Top) - dest.Top;
    const std::int64_t lastRow = std::int64_t(area.Bottom) - 1 - dest.Top;

    TRasterScratch& scratch = Scratch();
    const TSourceView view = SourceFor(source.surface_, surface_, scratch.Pixels);
    // The columns that read the source bitmap are one run; only they get an
    // entry in the map, so a huge destination costs no more than its rows.
    const std::int64_t onSource =
        FirstReaching(0, sourceRect.Left, firstColumn, lastColumn, sourceWidth, destWidth);
    const std::int64_t offSource =
        FirstReaching(view.Width, sourceRect.Left, onSource, lastColumn, sourceWidth, destWidth);
    scratch.SourceColumns.clear();
    for (std::int64_t j = onSource; j < offSource; ++j) {
        scratch.SourceColumns.push_back(
            std::int32_t(sourceRect.Left + SourceIndex(j, sourceWidth, destWidth)));
    }
    const TColumnMap map{lastColumn - firstColumn + 1, onSource - firstColumn,
                         scratch.SourceColumns, sourceWidth == destWidth};
    const TSurface surface(surface_, ClipRect());
    for (std::int64_t i = firstRow; i <= lastRow; ++i) {
        const std::uint32_t* from =
            view.Row(sourceRect.Top + SourceIndex(i, sourceHeight, destHeight));
        CopyRow(from, map, surface.Row(dest.Top + i) + area.Left);
    }
    Changed(area);
}

void TCanvas::Draw(std::int32_t x, std::int32_t y, const TBitmap& bitmap) {
    const TRect area =
        Visible(x, y, std::int64_t(x) + bitmap.Width(), std::int64_t(y) + bitmap.Height());
    if (IsEmpty(area)) return;
    // The bitmap's pixels that show.
    const std::int64_t firstColumn = std::int64_t(area.Left) - x;
    const std::int64_t lastColumn = std::int64_t(area.Right) - 1 - x;
    const std::int64_t firstRow = std::int64_t(area.Top) - y;
    const std::int64_t lastRow = std::int64_t(area.Bottom) - 1 - y;
    const TSourceView view = SourceFor(bitmap, surface_, Scratch().Pixels);
    const TSurface surface(surface_, ClipRect());
    // A transparent colour outside the 24-bit range matches no pixel.
    const bool keyed = bitmap.Transparent && bitmap.TransparentColor <= 0xFFFFFFu;
    const std::uint32_t key = ColorToPixel(bitmap.TransparentColor);
    for (std::int64_t i = firstRow; i <= lastRow; ++i) {
        const std::uint32_t* from = view.Row(i) + firstColumn;
        const std::uint32_t* end = view.Row(i) + lastColumn + 1;
        std::uint32_t* to = surface.Row(y + i) + area.Left;
        if (!keyed) {
            std::copy(from, end, to);
            continue;
        }
        // A select rather than a branch, so the loop runs on vector registers.
        const std::ptrdiff_t count = end - from;
        for (std::ptrdiff_t j = 0; j < count; ++j) to[j] = from[j] == key ? to[j] : from[j];
    }
    Changed(area);
}
