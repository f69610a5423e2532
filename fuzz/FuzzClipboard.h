#pragma once

// The clipboard the fuzzer hands the editor. What the checks ask of a copy
// is whether it came and the size of its picture; the pixels themselves are
// not kept, since copying a picture of up to 64 MB cost more than all the
// editor's work of an input.

#include "platform/Bitmap.h"
#include "platform/Clipboard.h"

#include <optional>
#include <string>

class TSizeClipboard final : public TClipboard {
public:
    void Assign(const TBitmap& bitmap) override {
        drawing_.reset();
        ++assignCount_;
        hasPicture_ = bitmap.Width() > 0 && bitmap.Height() > 0;
        width_ = hasPicture_ ? bitmap.Width() : 0;
        height_ = hasPicture_ ? bitmap.Height() : 0;
    }

    // A drawing's bytes are kept, for a paste to read.
    void AssignDrawing(const std::string& drawing, const TBitmap& picture) override {
        Assign(picture);
        drawing_ = drawing;
    }
    std::optional<std::string> Drawing() const override { return drawing_; }
    // The fuzzer pastes its pictures into the editor itself.
    std::optional<std::string> PictureData() const override { return std::nullopt; }
    // Bytes of the fuzzer's own making, as another program may leave them.
    void SetDrawing(std::string bytes) { drawing_ = std::move(bytes); }

    // As the memory clipboard: an empty bitmap leaves no picture.
    bool HasPicture() const { return hasPicture_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int AssignCount() const { return assignCount_; }

private:
    bool hasPicture_ = false;
    int width_ = 0;
    int height_ = 0;
    int assignCount_ = 0;
    std::optional<std::string> drawing_;
};
