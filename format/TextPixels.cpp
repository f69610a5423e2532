/*
 * Sums the box areas of a drawing's texts, each cut to the picture's size, without rendering any.
 * Overlapping texts count in full.
 */
#include "format/TextPixels.h"

#include "core/TextSizing.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

namespace {

struct TTextSize {
    int Width = 0;
    int Height = 0;
};

}  // namespace

// The canvas measures in its own font, the same for every text of the
// drawing: a text that comes again is measured once.
std::int64_t TextPixels(const TStoredDrawing& drawing, TImage& image) {
    return TextPixels(drawing, image, image.Width(), image.Height());
}

std::int64_t TextPixels(const TStoredDrawing& drawing, TImage& image, std::int64_t pictureWidth,
                        std::int64_t pictureHeight) {
    TCanvas& canvas = image.Canvas();
    // The keys view the shapes' own strings, so the map is valid only while the drawing stays
    // unchanged.
    std::unordered_map<std::string_view, TTextSize> measured;
    std::int64_t pixels = 0;
    for (const TStoredShape& shape : drawing.Shapes) {
        // A text without a font adds nothing.
        if (shape.Kind != kindText || !shape.Font) continue;
        auto [place, isNew] = measured.try_emplace(shape.Text);
        if (isNew) place->second = {canvas.TextWidth(shape.Text), canvas.TextHeight(shape.Text)};
        const TextBoxOffset box =
            TextBoxOffsetFor(place->second.Width, place->second.Height, shape.Font->Height);
        // An offset's sign is dropped before the cut: -900 across on a picture 680 wide counts as
        // 680.
        const std::int64_t width = std::min<std::int64_t>(std::llabs(box.Across), pictureWidth);
        const std::int64_t height = std::min<std::int64_t>(std::llabs(box.Down), pictureHeight);
        pixels += width * height;
    }
    return pixels;
}
