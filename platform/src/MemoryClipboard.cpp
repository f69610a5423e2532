/*
 * Keeps its own copy of a bitmap, plus an optional drawing string; a bitmap with no pixels leaves
 * the picture unset.
 */
#include "platform/Clipboard.h"

#include <algorithm>

void TMemoryClipboard::Assign(const TBitmap& bitmap) {
    ++assignCount_;
    drawing_.reset();
    pictureData_.reset();
    if (bitmap.Width() == 0 || bitmap.Height() == 0) {
        picture_.reset();
        return;
    }
    auto copy = std::make_unique<TBitmap>(bitmap.Width(), bitmap.Height());
    std::copy_n(bitmap.Bits(), std::size_t(bitmap.Width()) * std::size_t(bitmap.Height()),
                copy->Bits());
    copy->Transparent = bitmap.Transparent;
    copy->TransparentColor = bitmap.TransparentColor;
    picture_ = std::move(copy);
}

void TMemoryClipboard::AssignDrawing(const std::string& drawing, const TBitmap& picture) {
    // Assign resets drawing_, so the string must be stored after it.
    Assign(picture);
    drawing_ = drawing;
}
