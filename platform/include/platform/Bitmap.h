#pragma once

#include "platform/Canvas.h"
#include "platform/Color.h"

#include <cstdint>
#include <vector>

// An off-screen picture with its own canvas. A new bitmap, and the part a
// resize adds, is white. Pixels are 0xFFRRGGBB, row by row, no padding.
class TBitmap {
public:
    TBitmap() = default;
    TBitmap(int width, int height);
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Negative sizes count as 0. Keeps the pixels that still fit.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);
    // Takes `other`'s size and pixels in one pass, with nothing filled in
    // first; the canvas and the transparency settings stay this bitmap's.
    void AssignPixels(const TBitmap& other);

    TCanvas& Canvas() { return canvas_; }
    const TCanvas& Canvas() const { return canvas_; }

    bool Transparent = false;
    TColor TransparentColor = clWhite;

    std::uint32_t* Bits() { return pixels_.data(); }
    const std::uint32_t* Bits() const { return pixels_.data(); }
    std::uint32_t* ScanLine(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const std::uint32_t* ScanLine(int y) const {
        return pixels_.data() + std::size_t(y) * std::size_t(width_);
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    TCanvas canvas_{*this};
};
