#pragma once

#include "platform/Canvas.h"

#include <map>
#include <string>

// Shows a block of a canvas as text, one line per row, so a failing pixel test
// prints the picture it got beside the one it expected. White is '.', black is
// '#'; other colours take the characters given in the legend, and a colour
// missing from it shows as '?'.
using PixelLegend = std::map<TColor, char>;

inline std::string PixelPicture(const TCanvas& canvas, int left, int top, int width, int height,
                                const PixelLegend& legend = {}) {
    std::string text;
    for (int y = top; y < top + height; ++y) {
        text += '\n';
        for (int x = left; x < left + width; ++x) {
            const TColor color = canvas.GetPixel(x, y);
            if (auto found = legend.find(color); found != legend.end()) {
                text += found->second;
            } else if (color == clWhite) {
                text += '.';
            } else if (color == clBlack) {
                text += '#';
            } else {
                text += '?';
            }
        }
    }
    return text;
}

// Joins picture rows so an expectation reads like the picture:
// Rows({"#..", ".#."}) == "\n#..\n.#.".
inline std::string Rows(std::initializer_list<const char*> rows) {
    std::string text;
    for (const char* row : rows) {
        text += '\n';
        text += row;
    }
    return text;
}
