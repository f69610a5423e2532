/*
 * Sums the box areas of the drawing's texts, measured with the image's own canvas; a text without
 * a font adds nothing.
 */
#include "format/TextPixels.h"

#include "core/TextSizing.h"

#include <algorithm>
#include <cstdlib>

std::int64_t TextPixels(const TStoredDrawing& drawing, TImage& image) {
    TCanvas& canvas = image.Canvas();
    std::int64_t pixels = 0;
    for (const TStoredShape& shape : drawing.Shapes) {
        if (shape.Kind != kindText || !shape.Font) continue;
        const TextBoxOffset box = TextBoxOffsetFor(
            canvas.TextWidth(shape.Text), canvas.TextHeight(shape.Text), shape.Font->Height);
        // Offsets may be negative, so their size counts: Across of -900 on an image 680 wide gives
        // 680.
        const std::int64_t width = std::min<std::int64_t>(std::llabs(box.Across), image.Width());
        const std::int64_t height = std::min<std::int64_t>(std::llabs(box.Down), image.Height());
        pixels += width * height;
    }
    return pixels;
}
