#include "ui/scaling/BlockEnlargement.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// For each device pixel of [first, first + count), the picture pixel that
// shows there, kept inside the picture.
std::vector<int> SourceIndices(const TPixelBlocks& blocks, int first, int count, int size) {
    std::vector<int> indices(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int pixel = blocks.PixelAt(first + i);
        indices[std::size_t(i)] = pixel < 0 ? 0 : (pixel >= size ? size - 1 : pixel);
    }
    return indices;
}

// The result owns no pixels: it points into the source's buffer, which must outlive it. The offset
// assumes four bytes per pixel.
QImage SharedPart(const QImage& source, QPoint topLeft, QSize size) {
    const uchar* start = source.constScanLine(topLeft.y()) + std::size_t(topLeft.x()) * 4;
    return QImage(start, size.width(), size.height(), source.bytesPerLine(), source.format());
}

}  // namespace

QRect PictureOnDevice(QSize picture, const TPixelBlocks& columns, const TPixelBlocks& rows) {
    // QRect's corners are inclusive, while the last edge is one past the picture: at scale 1.5
    // from origin 0, two pixels have edges 0, 2 and 3, so they cover 0 to 2.
    return QRect(QPoint(columns.Edge(0), rows.Edge(0)),
                 QPoint(columns.Edge(picture.width()) - 1, rows.Edge(picture.height()) - 1));
}

// Rows that repeat a picture row are copied from the device row above.
QImage EnlargeInBlocks(const QImage& source, const TPixelBlocks& columns, const TPixelBlocks& rows,
                       const QRect& area) {
    if (source.isNull() || area.isEmpty()) return {};
    // One to one, the area's first pixel says where the part starts.
    const bool oneToOne = columns.IsOneToOne() && rows.IsOneToOne();
    const std::vector<int> across =
        SourceIndices(columns, area.left(), oneToOne ? 1 : area.width(), source.width());
    const std::vector<int> down =
        SourceIndices(rows, area.top(), oneToOne ? 1 : area.height(), source.height());
    if (oneToOne) return SharedPart(source, QPoint(across.front(), down.front()), area.size());
    QImage image(area.size(), source.format());
    const std::size_t rowBytes = std::size_t(area.width()) * 4;
    for (int y = 0; y < area.height(); ++y) {
        auto* out = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        if (y > 0 && down[std::size_t(y)] == down[std::size_t(y) - 1]) {
            std::memcpy(out, image.constScanLine(y - 1), rowBytes);
            continue;
        }
        const auto* in =
            reinterpret_cast<const std::uint32_t*>(source.constScanLine(down[std::size_t(y)]));
        for (int x = 0; x < area.width(); ++x) out[x] = in[across[std::size_t(x)]];
    }
    return image;
}
