/*
 * Creates its bitmap on first use, from a size and change callback recorded until then and passed
 * on to the bitmap once it exists.
 */
#include "platform/Image.h"

TBitmap& TImage::Picture() {
    if (!picture_) {
        picture_ = std::make_unique<TBitmap>(width_, height_);
        picture_->Canvas().SetOnChange(onChange_);
    }
    return *picture_;
}

void TImage::SetOnChange(TCanvas::TOnChange onChange) {
    onChange_ = std::move(onChange);
    if (picture_) picture_->Canvas().SetOnChange(onChange_);
}

void TImage::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
    if (picture_) picture_->SetSize(width, height);
}
