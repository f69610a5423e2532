#pragma once

#include "platform/Bitmap.h"

#include <memory>

// Where a copied picture goes. Assign replaces the contents by a copy of the
// bitmap, so the caller may release it at once. An empty bitmap (no width or
// no height) empties the clipboard without leaving a usable picture.
class TClipboard {
public:
    virtual ~TClipboard() = default;
    virtual void Assign(const TBitmap& bitmap) = 0;
};

// Keeps the latest picture in memory; for tests and for programs without a desktop.
class TMemoryClipboard final : public TClipboard {
public:
    void Assign(const TBitmap& bitmap) override;

    bool HasPicture() const { return picture_ != nullptr; }
    // Only valid while HasPicture().
    const TBitmap& Picture() const { return *picture_; }
    int AssignCount() const { return assignCount_; }

private:
    std::unique_ptr<TBitmap> picture_;
    int assignCount_ = 0;
};

// The desktop's clipboard, offering the picture as image/png and image/bmp.
// Needs a running Qt GUI application.
std::unique_ptr<TClipboard> MakeSystemClipboard();
