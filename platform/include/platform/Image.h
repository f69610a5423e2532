#pragma once

#include "platform/Bitmap.h"

#include <functional>
#include <memory>

// The picture of an image control: a bitmap of the control's Width x Height,
// created white at first use. It keeps that size for its whole life.
class TImage {
public:
    TImage(int width, int height) : width_(width), height_(height) {}
    TImage(const TImage&) = delete;
    TImage& operator=(const TImage&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // A new size; the pixels that still fit stay, the new ones are white.
    void SetSize(int width, int height);

    TCanvas& Canvas() { return Picture().Canvas(); }
    TBitmap& Picture();

    // The window showing this image learns here which of its pixels changed
    // (see TCanvas::SetOnChange).
    void SetOnChange(TCanvas::TOnChange onChange);

private:
    int width_;
    int height_;
    std::unique_ptr<TBitmap> picture_;
    TCanvas::TOnChange onChange_;
};
