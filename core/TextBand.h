#pragma once

#include "platform/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// A band of a text's box rendered once, kept one bit a pixel: a text renders
// in two colours only (its font's and the white that leaves the picture as
// it is), so a bit says which. A moved text cuts the part of its box that
// shows out of the band, a copy of rows, instead of laying its letters out
// again; rendering the text with its corner elsewhere gives the same pixels
// shifted, which the band is cut from.
class TTextBand {
public:
    // Columns [Left, Left + Width) and rows [Top, Top + Height) of a box.
    struct TArea {
        std::int64_t Left = 0;
        std::int64_t Top = 0;
        std::int64_t Width = 0;
        std::int64_t Height = 0;
    };

    // The band of `rendered`, which holds the box's `area`; null when it
    // holds a pixel of a third colour, which one bit cannot tell.
    static std::unique_ptr<TTextBand> Pack(const TBitmap& rendered, const TArea& area);

    // Whether the part of the box in `area` lies within the band.
    bool Holds(const TArea& area) const;
    // Gives `target` the size and pixels of the part of the box in `area`,
    // which the band holds.
    void CutInto(TBitmap& target, const TArea& area) const;

private:
    TTextBand(const TArea& area, std::uint32_t ink);
    std::size_t BitIndex(std::size_t column, std::size_t row) const;
    std::uint64_t BitsFrom(std::size_t first, std::size_t count) const;

    TArea area_;
    std::uint32_t ink_;
    std::vector<std::uint64_t> bits_;
};
