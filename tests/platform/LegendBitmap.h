#pragma once

// Bitmaps painted from pictures of legend characters, for the tests of the
// calls that copy pixels from one bitmap to another.

#include "PixelPicture.h"
#include "platform/Bitmap.h"

#include <initializer_list>
#include <string>

inline const PixelLegend legendColours{{clRed, 'a'},    {clLime, 'b'},    {clBlue, 'c'},
                                       {clYellow, 'd'}, {clFuchsia, 'e'}, {clAqua, 'f'},
                                       {clGray, 'g'},   {clMaroon, 'h'}};

// A bitmap painted from a picture of legend characters ('.' white, '#' black).
inline void PaintLegend(TBitmap& bitmap, std::initializer_list<const char*> rows) {
    bitmap.SetSize(int(std::string(*rows.begin()).size()), int(rows.size()));
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; row[x] != 0; ++x) {
            TColor color = row[x] == '#' ? clBlack : clWhite;
            for (const auto& [value, letter] : legendColours) {
                if (letter == row[x]) color = value;
            }
            bitmap.Canvas().SetPixel(x, y, color);
        }
        ++y;
    }
}

inline std::string LegendPicture(const TBitmap& bitmap) {
    return PixelPicture(bitmap.Canvas(), 0, 0, bitmap.Width(), bitmap.Height(), legendColours);
}
