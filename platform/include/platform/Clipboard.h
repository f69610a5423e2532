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
// PictureData gives the encoded picture another program put there (PNG,
// BMP or JPEG, the first of those it offers), as it came: outside input too.
class TClipboard {
public:
    virtual ~TClipboard() = default;
    virtual void Assign(const TBitmap& bitmap) = 0;
    virtual void AssignDrawing(const std::string& drawing, const TBitmap& picture) = 0;
    // None while the clipboard holds no drawing.
    virtual std::optional<std::string> Drawing() const = 0;
    // None while the clipboard holds no picture of those types.
    virtual std::optional<std::string> PictureData() const = 0;
};

// The picture types a paste takes, in the order it looks for them.
inline constexpr const char* pictureMimeTypes[] = {"image/png", "image/bmp", "image/jpeg"};

// The type a drawing goes under on the desktop's clipboard: the type of a
// drawing's file.
inline constexpr char drawingMimeType[] = "application/x-mavelo-drawing";

// Keeps the latest picture in memory; for tests and for programs without a desktop.
class TMemoryClipboard final : public TClipboard {
public:
    void Assign(const TBitmap& bitmap) override;
    void AssignDrawing(const std::string& drawing, const TBitmap& picture) override;
    std::optional<std::string> Drawing() const override { return drawing_; }
    std::optional<std::string> PictureData() const override { return pictureData_; }
    // What another program's copy of a picture would leave; the next Assign
    // takes it away.
    void SetPictureData(std::string bytes) { pictureData_ = std::move(bytes); }

    bool HasPicture() const { return picture_ != nullptr; }
    // Only valid while HasPicture().
    const TBitmap& Picture() const { return *picture_; }
    int AssignCount() const { return assignCount_; }

private:
    std::unique_ptr<TBitmap> picture_;
    std::optional<std::string> drawing_;
    std::optional<std::string> pictureData_;
    int assignCount_ = 0;
};

// The desktop's clipboard, offering the picture as image/png and image/bmp.
// Needs a running Qt GUI application.
std::unique_ptr<TClipboard> MakeSystemClipboard();
