// The check that repainting from kept pictures shows what repainting from
// scratch shows: pixels and every canvas setting the next drawing starts from.
#include "core/KresliaciUnit.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Pads to eight uppercase hex digits, so a value of 255 reads 000000FF; the 16-byte buffer leaves
// room for the terminator.
std::string Hex(TColor color) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", unsigned(color));
    return text;
}

// Returns an empty string when the pictures match. The size test has to come first: the bulk
// comparison reads the same count of pixels from both buffers.
std::string PixelDifference(const TBitmap& image, const TBitmap& referenceImage) {
    if (image.Width() != referenceImage.Width() || image.Height() != referenceImage.Height())
        return "the images differ in size";
    // Each factor is widened before multiplying, so the product is not computed in int.
    const std::size_t count = std::size_t(image.Width()) * std::size_t(image.Height());
    // Equal pictures finish here; the per-pixel walk below only locates a mismatch, top row first,
    // so differences at (3, 0) and (0, 1) report (3, 0).
    if (std::equal(image.Bits(), image.Bits() + count, referenceImage.Bits())) return {};
    const TCanvas& canvas = image.Canvas();
    const TCanvas& reference = referenceImage.Canvas();
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const TColor got = canvas.GetPixel(x, y);
            const TColor want = reference.GetPixel(x, y);
            if (got == want) continue;
            return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " + Hex(got) +
                   ", a full repaint gives " + Hex(want);
        }
    }
    // Reached when the raw buffers differ but GetPixel reads the same colour everywhere, which
    // counts as no difference.
    return {};
}

// Stops at the first setting that differs, so a pen message says nothing about brush, font or
// position.
std::string StateDifference(const TCanvas& canvas, const TCanvas& reference) {
    if (canvas.Pen.Color != reference.Pen.Color || canvas.Pen.Width != reference.Pen.Width)
        return "the pen differs";
    if (canvas.Brush.Color() != reference.Brush.Color() ||
        canvas.Brush.Style() != reference.Brush.Style())
        return "the brush differs";
    if (!(canvas.Font == reference.Font)) return "the font differs";
    if (!(canvas.PenPos() == reference.PenPos())) {
        return "the pen position is (" + std::to_string(canvas.PenPos().X) + ", " +
               std::to_string(canvas.PenPos().Y) + "), a full repaint leaves (" +
               std::to_string(reference.PenPos().X) + ", " + std::to_string(reference.PenPos().Y) +
               ")";
    }
    return {};
}

}  // namespace

// Compares both pictures as they stand and repaints neither, so the caller must have brought them
// up to date. Canvas settings are looked at only once the pixels agree; an empty result means both
// checks passed.
std::string DifferenceFromFullRepaint(Tmavelo& editor, Tmavelo& reference) {
    const TBitmap& image = editor.Image->Picture();
    const TBitmap& want = reference.Image->Picture();
    std::string difference = PixelDifference(image, want);
    if (difference.empty()) difference = StateDifference(image.Canvas(), want.Canvas());
    return difference;
}
