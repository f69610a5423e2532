#pragma once

#include "platform/Bitmap.h"

#include <memory>
#include <optional>
#include <string>

// Where a copy goes. Assign replaces the contents by a copy of the bitmap,
// so the caller may release it at once. An empty bitmap (no width or no
// height) empties the clipboard without leaving a usable picture.
//
// Copied objects go as a drawing: the drawing file's bytes under the
// drawing's own type (drawingMimeType), with their picture beside it as
// Assign offers one (none for an empty bitmap). Drawing gives back such
// bytes, copied here or by another program, as they came: outside input.
class TClipboard {
public:
    virtual ~TClipboard() = default;
    virtual void Assign(const TBitmap& bitmap) = 0;
    virtual void AssignDrawing(const std::string& drawing, const TBitmap& picture) = 0;
    // None while the clipboard holds no drawing.
    virtual std::optional<std::string> Drawing() const = 0;
};

// The type a drawing goes under on the desktop's clipboard: the type of a
// drawing's file.
inline constexpr char drawingMimeType[] = "application/x-mavelo-drawing";

// Keeps the latest picture in memory; for tests and for programs without a desktop.
class TMemoryClipboard final : public TClipboard {
public:
    void Assign(const TBitmap& bitmap) override;
    void AssignDrawing(const std::string& drawing, const TBitmap& picture) override;
    std::optional<std::string> Drawing() const override { return drawing_; }

    bool HasPicture() const { return picture_ != nullptr; }
    // Only valid while HasPicture().
    const TBitmap& Picture() const { return *picture_; }
    int AssignCount() const { return assignCount_; }

private:
    std::unique_ptr<TBitmap> picture_;
    std::optional<std::string> drawing_;
    int assignCount_ = 0;
};

// The desktop's clipboard, offering the picture as image/png and image/bmp.
// Needs a running Qt GUI application.
std::unique_ptr<TClipboard> MakeSystemClipboard();
