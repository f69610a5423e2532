// A picture object: pixels from elsewhere, stretched into its box.
#include "core/Shapes.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace {

// Adds in 64 bits and caps only the top, so a picture placed near the coordinate limit can't wrap
// to a negative corner: 2147483600 plus 100 gives 2147483647.
std::int32_t FarCorner(std::int32_t near, int size) {
    const std::int64_t far = std::int64_t(near) + size;
    return std::int32_t(std::min<std::int64_t>(far, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// The canvas's own pen colour is handed in, so making one changes nothing.
Tobrazok::Tobrazok(TShapeKind kind, std::int32_t x, std::int32_t y, TImage& image,
                   std::shared_ptr<const TBitmap> pixels)
    : Tnastroj(kind, x, y, 1, image.Canvas().Pen.Color, image), Pixels(std::move(pixels)) {
    // Without pixels both sizes are 0, so the far corner falls on the start point.
    X2 = FarCorner(x, Pixels ? Pixels->Width() : 0);
    Y2 = FarCorner(y, Pixels ? Pixels->Height() : 0);
}

void Tobrazok::Draw() {
    if (Pixels == nullptr) return;
    // Corners go in as stored, even reversed; each flag tells that its axis runs backwards.
    Image->Canvas().StretchDraw({X1, Y1, X2, Y2}, *Pixels, X2 < X1, Y2 < Y1);
}

std::size_t PictureObjectBytes(const TShapeList& shapes) {
    std::unordered_set<const TBitmap*> counted;
    std::size_t bytes = 0;
    for (const auto& shape : shapes) {
        const auto* picture = ShapeAs<Tobrazok>(shape.get());
        if (picture == nullptr || picture->Pixels == nullptr) continue;
        // Objects may share one bitmap, so it counts once, by address: two showing the same 100 x
        // 50 pixels add 20000 bytes, not 40000.
        if (!counted.insert(picture->Pixels.get()).second) continue;
        bytes += std::size_t(picture->Pixels->Width()) * std::size_t(picture->Pixels->Height()) * 4;
    }
    return bytes;
}
