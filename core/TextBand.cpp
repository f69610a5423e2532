#include "core/TextBand.h"

#include "platform/Color.h"

#include <algorithm>

namespace {

constexpr std::uint32_t white = ColorToPixel(clWhite);

}  // namespace

TTextBand::TTextBand(const TArea& area, std::uint32_t ink)
    : area_(area),
      ink_(ink),
      wordsPerRow_((std::size_t(area.Width) + 63) / 64),
      bits_(wordsPerRow_ * std::size_t(area.Height)) {}

std::unique_ptr<TTextBand> TTextBand::Pack(const TBitmap& rendered, const TArea& area) {
    std::uint32_t ink = white;
    std::unique_ptr<TTextBand> band(new TTextBand(area, ink));
    for (int y = 0; y < rendered.Height(); ++y) {
        const std::uint32_t* row = rendered.ScanLine(y);
        std::uint64_t* words = band->bits_.data() + std::size_t(y) * band->wordsPerRow_;
        for (int x = 0; x < rendered.Width(); ++x) {
            if (row[x] == white) continue;
            if (ink == white) ink = row[x];
            if (row[x] != ink) return nullptr;
            words[std::size_t(x) / 64] |= std::uint64_t(1) << (x % 64);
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

// The 64 bits of the row from bit `first` on, bits past the row's end 0.
std::uint64_t TTextBand::BitsFrom(const std::uint64_t* row, std::size_t first) const {
    const std::size_t word = first / 64;
    const unsigned shift = unsigned(first % 64);
    std::uint64_t bits = row[word] >> shift;
    if (shift != 0 && word + 1 < wordsPerRow_) bits |= row[word + 1] << (64 - shift);
    return bits;
}

// Sixty-four pixels at a time: most runs of a text's row are all white.
void TTextBand::CutInto(TBitmap& target, const TArea& area) const {
    if (target.Width() != area.Width || target.Height() != area.Height)
        target.SetSize(int(area.Width), int(area.Height));
    const std::size_t firstColumn = std::size_t(area.Left - area_.Left);
    const std::size_t firstRow = std::size_t(area.Top - area_.Top);
    const std::size_t width = std::size_t(target.Width());
    for (int y = 0; y < target.Height(); ++y) {
        const std::uint64_t* bits = bits_.data() + (firstRow + std::size_t(y)) * wordsPerRow_;
        std::uint32_t* row = target.ScanLine(y);
        for (std::size_t x = 0; x < width; x += 64) {
            const std::size_t count = std::min<std::size_t>(64, width - x);
            const std::uint64_t run = BitsFrom(bits, firstColumn + x);
            if (run == 0) {
                std::fill_n(row + x, count, white);
                continue;
            }
            for (std::size_t k = 0; k < count; ++k)
                row[x + k] = ((run >> k) & 1) != 0 ? ink_ : white;
        }
    }
}
