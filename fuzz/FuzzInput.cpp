#include "FuzzInput.h"

#include <algorithm>
#include <array>

namespace {

struct CodeRange {
    char32_t First;
    char32_t Last;
};

// Scripts and marks that exercise text shaping: joined and right-to-left
// scripts, combining and zero-width marks, wide characters, characters
// outside the basic plane, and controls.
constexpr std::array<CodeRange, 20> scripts{{
    {0x20, 0x7E},         // ASCII
    {0xA0, 0x17F},        // Latin-1 and Latin Extended-A: Slovak letters
    {0x300, 0x36F},       // combining diacritics
    {0x370, 0x3FF},       // Greek
    {0x400, 0x4FF},       // Cyrillic
    {0x590, 0x5FF},       // Hebrew
    {0x600, 0x6FF},       // Arabic
    {0x900, 0x97F},       // Devanagari
    {0xE00, 0xE7F},       // Thai
    {0x1100, 0x11FF},     // Hangul jamo
    {0x200B, 0x202E},     // zero-width and direction marks
    {0x3040, 0x30FF},     // kana
    {0x4E00, 0x9FFF},     // CJK ideographs
    {0xAC00, 0xD7A3},     // Hangul syllables
    {0xFE00, 0xFE0F},     // variation selectors
    {0xFFF0, 0xFFFD},     // specials, the replacement character
    {0x1F300, 0x1F6FF},   // pictographs
    {0x1F900, 0x1F9FF},   // more pictographs
    {0x10000, 0x10FFFF},  // anything beyond the basic plane
    {0x0, 0x1F},          // controls
}};

constexpr std::array<const char*, 11> fontNames = {
    "MS Sans Serif",   "DejaVu Sans",      "DejaVu Serif",    "DejaVu Sans Mono",
    "Liberation Sans", "Liberation Serif", "Liberation Mono", "Times New Roman",
    "Arial",           "Courier New",      "Žiaden taký font"};

void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += char(code);
    } else if (code < 0x800) {
        text += char(0xC0 | (code >> 6));
        text += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += char(0xE0 | (code >> 12));
        text += char(0x80 | ((code >> 6) & 0x3F));
        text += char(0x80 | (code & 0x3F));
    } else {
        text += char(0xF0 | (code >> 18));
        text += char(0x80 | ((code >> 12) & 0x3F));
        text += char(0x80 | ((code >> 6) & 0x3F));
        text += char(0x80 | (code & 0x3F));
    }
}

// A code point of the range, never a surrogate, so the text stays valid UTF-8.
char32_t CodePoint(FuzzedDataProvider& input, const CodeRange& range) {
    const char32_t code = input.ConsumeIntegralInRange<char32_t>(range.First, range.Last);
    if (code >= 0xD800 && code <= 0xDFFF) return 0xFFFD;
    return code;
}

// A run of characters, mostly from one script with others mixed in.
std::string TextRun(FuzzedDataProvider& input) {
    const int length = input.ConsumeIntegralInRange<int>(0, 24);
    const CodeRange& main = input.PickValueInArray(scripts);
    std::string run;
    for (int i = 0; i < length && input.remaining_bytes() > 0; ++i) {
        const bool mixed = input.ConsumeIntegralInRange<int>(0, 3) == 0;
        AppendUtf8(run, CodePoint(input, mixed ? input.PickValueInArray(scripts) : main));
    }
    return run;
}

std::int32_t FontHeight(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange<int>(0, 7)) {
        case 0:
            return input.ConsumeIntegral<std::int32_t>();
        case 1:
            // The largest character height the program renders, and either side of it.
            return input.PickValueInArray({-4097, -4096, -4095, 4095, 4096, 4097});
        default:
            return input.ConsumeIntegralInRange<std::int32_t>(-120, 120);
    }
}

std::string FontName(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange<int>(0, 7)) {
        case 0:
            return {};
        case 1:
            return std::string(input.ConsumeIntegralInRange<std::size_t>(64, 4096), 'W');
        case 2:
            return input.ConsumeRandomLengthString(40);
        case 3:
            return TextRun(input);
        default:
            return input.PickValueInArray(fontNames);
    }
}

}  // namespace

std::int32_t Coordinate(FuzzedDataProvider& input, std::int32_t extent) {
    if (input.ConsumeIntegralInRange<int>(0, 7) != 0) {
        return input.ConsumeIntegralInRange<std::int32_t>(-40, extent + 40);
    }
    return input.ConsumeIntegral<std::int32_t>();
}

// Huge widths cover the whole image with every shape and make each repaint
// slow; they are typed now and then, not at every other pick.
std::int32_t TypedWidth(FuzzedDataProvider& input) {
    if (input.ConsumeIntegralInRange<int>(0, 31) != 0) {
        return input.ConsumeIntegralInRange<std::int32_t>(1, 52);
    }
    return input.ConsumeIntegral<std::int32_t>();
}

std::string TypedText(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange<int>(0, 7)) {
        case 0: {
            // A long text: one run repeated, up to thousands of characters.
            const std::string run = TextRun(input);
            const int repeats = input.ConsumeIntegralInRange<int>(1, 400);
            std::string text;
            text.reserve(run.size() * std::size_t(repeats));
            for (int i = 0; i < repeats; ++i) text += run;
            return text;
        }
        case 1:
            // Whatever bytes a caller of the editor may hand it.
            return input.ConsumeRandomLengthString(64);
        default:
            return TextRun(input) + TextRun(input);
    }
}

TFont ChosenFont(FuzzedDataProvider& input) {
    TFont font;
    font.Name = FontName(input);
    font.Height = FontHeight(input);
    font.Color = input.ConsumeIntegral<TColor>() & 0xFFFFFF;
    font.Bold = input.ConsumeBool();
    font.Italic = input.ConsumeBool();
    font.Underline = input.ConsumeBool();
    font.StrikeOut = input.ConsumeBool();
    return font;
}

int BurstLength(FuzzedDataProvider& input) {
    if (input.ConsumeIntegralInRange<int>(0, 7) != 0)
        return input.ConsumeIntegralInRange<int>(1, 24);
    return input.ConsumeIntegralInRange<int>(25, 300);
}

TPointerWalk::TPointerWalk(std::uint64_t seed, TPoint start, std::int32_t width,
                           std::int32_t height)
    : state_(seed), at_(start), width_(width), height_(height) {}

// splitmix64: small, fast and good enough to scatter a walk.
std::uint32_t TPointerWalk::Bits() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return std::uint32_t((z ^ (z >> 31)) >> 32);
}

// Steps of up to 24 pixels each way, kept within 64 pixels of the image.
TPoint TPointerWalk::Next() {
    const std::uint32_t bits = Bits();
    const auto step = [](std::uint32_t b) { return std::int64_t(b % 49) - 24; };
    const auto keep = [](std::int64_t v, std::int32_t extent) {
        return std::int32_t(std::clamp<std::int64_t>(v, -64, std::int64_t(extent) + 64));
    };
    at_.X = keep(at_.X + step(bits & 0xFFFF), width_);
    at_.Y = keep(at_.Y + step(bits >> 16), height_);
    return at_;
}

TLineHeads PickedHeads(FuzzedDataProvider& input) {
    return TLineHeads(input.ConsumeIntegralInRange<int>(0, 3));
}
