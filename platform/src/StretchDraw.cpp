// StretchDraw: a whole bitmap into a box of any size, nearest by centre,
// mirrored on either axis.

#include "RasterScratch.h"
#include "Surface.h"
#include "WideMath.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <algorithm>

using namespace raster;

namespace {

// One axis of the box: where it starts, how long it is, how long the
// bitmap is, and whether it runs backwards.
struct TStretchAxis {
    std::int64_t Start;
    std::int64_t Size;
    std::int64_t SourceSize;
    bool Mirror;

    // Destination pixel j of the box (0 <= j < Size) takes this source pixel:
    // ceil((2j + 1) S / (2D)) - 1, for the mirrored index when mirrored.
    std::int32_t SourceOf(std::int64_t j) const {
        const std::int64_t k = Mirror ? Size - 1 - j : j;
        return std::int32_t(CeilDiv<Int128>(Int128(2 * k + 1) * SourceSize, Int128(2) * Size) - 1);
    }
};

TStretchAxis AxisOf(std::int32_t a, std::int32_t b, int sourceSize, bool mirror) {
    const std::int64_t low = std::min(a, b);
    return {low, std::int64_t(std::max(a, b)) - low, sourceSize, mirror};
}

}  // namespace

void TCanvas::StretchDraw(const TRect& dest, const TBitmap& bitmap, bool mirrorX, bool mirrorY) {
    const TStretchAxis across = AxisOf(dest.Left, dest.Right, bitmap.Width(), mirrorX);
    const TStretchAxis down = AxisOf(dest.Top, dest.Bottom, bitmap.Height(), mirrorY);
    if (across.Size == 0 || down.Size == 0 || across.SourceSize <= 0 || down.SourceSize <= 0)
        return;
    const TRect area =
        Visible(across.Start, down.Start, across.Start + across.Size, down.Start + down.Size);
    if (IsEmpty(area)) return;
    // The source column of each visible column, worked out once for all rows.
    TRasterScratch& scratch = Scratch();
    scratch.SourceColumns.clear();
    for (std::int64_t x = area.Left; x < area.Right; ++x)
        scratch.SourceColumns.push_back(across.SourceOf(x - across.Start));
    const bool straight = !mirrorX && across.Size == across.SourceSize;
    const std::int32_t* columns = scratch.SourceColumns.data();
    const std::size_t count = scratch.SourceColumns.size();
    const TSurface surface(surface_, ClipRect());
    for (std::int64_t y = area.Top; y < area.Bottom; ++y) {
        const std::uint32_t* from = bitmap.ScanLine(down.SourceOf(y - down.Start));
        std::uint32_t* to = surface.Row(y) + area.Left;
        if (straight) {
            std::copy_n(from + columns[0], count, to);
            continue;
        }
        for (std::size_t j = 0; j < count; ++j) to[j] = from[columns[j]];
    }
    Changed(area);
}
