/*
 * Keeps a rendered part of a text's box at one bit a pixel and copies parts of it back into
 * bitmaps. Pack makes the band and rejects a rendering it cannot express. Afterwards a caller asks
 * Holds before CutInto, which turns box coordinates into bit positions and fetches runs through
 * BitsFrom. Packing and cutting share BitIndex, so both agree on where a pixel's bit lies.
 */
#include "core/TextBand.h"

#include "platform/Color.h"

#include <algorithm>

namespace {

constexpr std::uint32_t white = ColorToPixel(clWhite);

}  // namespace

// The bits lie row after row with no gap between rows, so that a band only a
// few pixels wide takes no more than its pixels.
TTextBand::TTextBand(const TArea& area, std::uint32_t ink)
    : area_(area),
      ink_(ink),
      bits_((std::size_t(area.Width) * std::size_t(area.Height) + 63) / 64) {}

// Column 5 of row 2 in a band 100 wide is bit 205: word 3, bit 13.
std::size_t TTextBand::BitIndex(std::size_t column, std::size_t row) const {
    return row * std::size_t(area_.Width) + column;
}

std::unique_ptr<TTextBand> TTextBand::Pack(const TBitmap& rendered, const TArea& area) {
    std::uint32_t ink = white;
    std::unique_ptr<TTextBand> band(new TTextBand(area, ink));
    for (int y = 0; y < rendered.Height(); ++y) {
        const std::uint32_t* row = rendered.ScanLine(y);
        for (int x = 0; x < rendered.Width(); ++x) {
            if (row[x] == white) continue;
            // The first pixel that is not white fixes the ink; an all-white rendering sets no bit
            // and leaves the ink white.
            if (ink == white) ink = row[x];
            if (row[x] != ink) return nullptr;
            const std::size_t bit = band->BitIndex(std::size_t(x), std::size_t(y));
            band->bits_[bit / 64] |= std::uint64_t(1) << (bit % 64);
        }
    }
    band->ink_ = ink;
    return band;
}

bool TTextBand::Holds(const TArea& area) const {
    return area.Left >= area_.Left && area.Top >= area_.Top &&
           area.Left + area.Width <= area_.Left + area_.Width &&
           area.Top + area.Height <= area_.Top + area_.Height;
}

// The `count` (at most 64) bits from bit `first` on.
std::uint64_t TTextBand::BitsFrom(std::size_t first, std::size_t count) const {
    const std::size_t word = first / 64;
    const unsigned shift = unsigned(first % 64);
    std::uint64_t bits = bits_[word] >> shift;
    // A run may straddle two words: 10 bits from bit 60 take 4 from one word and 6 from the next.
    // With shift 0 the second shift would be by 64, which is undefined.
    if (shift != 0 && word + 1 < bits_.size()) bits |= bits_[word + 1] << (64 - shift);
    return count < 64 ? bits & ((std::uint64_t(1) << count) - 1) : bits;
}

// Sixty-four pixels at a time: most runs of a text's row are all white.
void TTextBand::CutInto(TBitmap& target, const TArea& area) const {
    if (target.Width() != area.Width || target.Height() != area.Height)
        target.SetSize(int(area.Width), int(area.Height));
    // The area must lie within the band: a negative difference would wrap to a huge unsigned
    // offset.
    const std::size_t firstColumn = std::size_t(area.Left - area_.Left);
    const std::size_t firstRow = std::size_t(area.Top - area_.Top);
    const std::size_t width = std::size_t(target.Width());
    for (int y = 0; y < target.Height(); ++y) {
        const std::size_t rowStart = BitIndex(firstColumn, firstRow + std::size_t(y));
        std::uint32_t* row = target.ScanLine(y);
        for (std::size_t x = 0; x < width; x += 64) {
            const std::size_t count = std::min<std::size_t>(64, width - x);
            const std::uint64_t run = BitsFrom(rowStart + x, count);
            if (run == 0) {
                std::fill_n(row + x, count, white);
                continue;
            }
            for (std::size_t k = 0; k < count; ++k)
                row[x + k] = ((run >> k) & 1) != 0 ? ink_ : white;
        }
    }
}
