// The copy of a selection frame's inside to the clipboard.
#include "core/Editor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A frame can be dragged far beyond any screen, its corners anywhere in the
// 32-bit range. Its copy keeps the frame's size up to these limits, larger
// than a 5K screen (64 MB of pixels); a larger frame is copied scaled down to
// fit them, whole.
constexpr std::int64_t maxCopySide = 16384;
constexpr std::int64_t maxCopyPixels = std::int64_t(1) << 24;

struct CopySize {
    int Width = 0;
    int Height = 0;
};

// Both sides are at least 1.
CopySize FitCopySize(std::int64_t width, std::int64_t height) {
    if (width <= maxCopySide && height <= maxCopySide && width * height <= maxCopyPixels) {
        return {int(width), int(height)};
    }
    const double w = double(width);
    const double h = double(height);
    const double scale = std::min({double(maxCopySide) / w, double(maxCopySide) / h,
                                   std::sqrt(double(maxCopyPixels) / (w * h))});
    const auto fit = [scale](double side) { return int(std::max(1.0, std::floor(side * scale))); };
    return {fit(w), fit(h)};
}

}  // namespace

// The bitmap takes the frame's size; the inside of the frame, without its own
// outline rows and columns, is stretched onto it. What lies off the image
// comes out white. A frame with no width or no height has no pixels to copy:
// the clipboard keeps what the user copied last, here or in another program.
void Tmavelo::CopyArea(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    if (x1 == x2 || y1 == y2) return;
    const CopySize size =
        FitCopySize(std::llabs(std::int64_t(x1) - x2), std::llabs(std::int64_t(y1) - y2));
    TBitmap bitmap(size.Width, size.Height);
    const TRect inside{std::min(x1, x2) + 1, std::min(y1, y2) + 1, std::max(x1, x2) - 1,
                       std::max(y1, y2) - 1};
    bitmap.Canvas().CopyRect({0, 0, size.Width, size.Height}, Image->Canvas(), inside);
    clipboard_.Assign(bitmap);
}
