/*
 * Resizes and replaces a bitmap's row-by-row pixel buffer, telling the canvas before either change
 * and updating the dimensions after it.
 */
#include "platform/Bitmap.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::uint32_t whitePixel = ColorToPixel(clWhite);

}  // namespace

TBitmap::TBitmap(int width, int height) {
    SetSize(width, height);
}

void TBitmap::SetWidth(int width) {
    SetSize(width, height_);
}

void TBitmap::SetHeight(int height) {
    SetSize(width_, height);
}

void TBitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    // Comes while the old pixels are still in place, since a journal using this bitmap as its twin
    // may have to copy tiles from them.
    canvas_.PixelsReplacing();
    std::vector<std::uint32_t> resized(std::size_t(width) * std::size_t(height), whitePixel);
    const int keptWidth = std::min(width, width_);
    const int keptHeight = std::min(height, height_);
    for (int y = 0; y < keptHeight; ++y) {
        const std::uint32_t* from = ScanLine(y);
        // Widening from 4 to 6 moves row 1 from offset 4 to 6, leaving two white pixels ending row
        // 0.
        std::copy(from, from + keptWidth, resized.data() + std::size_t(y) * std::size_t(width));
    }
    pixels_ = std::move(resized);
    width_ = width;
    height_ = height;
}

void TBitmap::AssignPixels(const TBitmap& other) {
    // A vector must not be assigned from its own range.
    if (&other == this) return;
    canvas_.PixelsReplacing();
    pixels_.assign(other.pixels_.begin(), other.pixels_.end());
    width_ = other.width_;
    height_ = other.height_;
}
