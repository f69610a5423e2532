#pragma once

#include "format/StoredDrawing.h"

#include <cstdint>

// The pixels the texts of a drawing keep at most once built on `image`, each
// text rendered into a bitmap of its own: its box as the text tool measures
// it, cut to the image's size. A file of many large texts would otherwise
// take memory and time without bound; the limit is checked before any is
// built.
std::int64_t TextPixels(const TStoredDrawing& drawing, TImage& image);
// The same on a picture of `width` x `height` pixels, measured with
// `image`'s canvas: the texts' fonts and words decide their boxes, the
// picture only how much of each is kept.
std::int64_t TextPixels(const TStoredDrawing& drawing, TImage& image, std::int64_t width,
                        std::int64_t height);
