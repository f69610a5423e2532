#include "ThinLine.h"

#include "WideMath.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace raster {

namespace {

// A line seen along its longer ("major") axis. Pixel k (0 <= k < steps) lies
// k steps along the major axis and q(k) = floor((2 k rise + bias) / (2 steps))
// steps across it, which is k * delta / steps rounded to nearest with an exact
// half going to the smaller coordinate: bias is steps - 1 when the minor axis
// grows and steps when it shrinks.
struct TLineWalk {
    std::int64_t steps;
    std::int64_t major0, minor0;
    int majorSign, minorSign;
    std::int64_t rise;  // |minor delta|
    std::int64_t bias;
    bool xMajor;
};

TLineWalk MakeWalk(TPoint from, TPoint to) {
    const std::int64_t dx = std::int64_t(to.X) - from.X;
    const std::int64_t dy = std::int64_t(to.Y) - from.Y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t majorDelta = xMajor ? dx : dy;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const std::int64_t steps = std::llabs(majorDelta);
    return {steps,
            xMajor ? from.X : from.Y,
            xMajor ? from.Y : from.X,
            majorDelta < 0 ? -1 : 1,
            minorDelta < 0 ? -1 : 1,
            std::llabs(minorDelta),
            minorDelta > 0 ? steps - 1 : steps,
            xMajor};
}

// Narrows [kFirst, kLast] to the k whose coordinate start + sign * k lies in range.
void ClipAxis(std::int64_t start, int sign, TSpan range, std::int64_t& kFirst,
              std::int64_t& kLast) {
    if (sign > 0) {
        kFirst = std::max(kFirst, range.First - start);
        kLast = std::min(kLast, range.Last - start);
    } else {
        kFirst = std::max(kFirst, start - range.Last);
        kLast = std::min(kLast, start - range.First);
    }
}

// Narrows [kFirst, kLast] to the pixels whose minor coordinate lies in
// range. q(k) never decreases, so the bounds come straight from the formula.
bool ClipMinor(const TLineWalk& walk, TSpan range, std::int64_t& kFirst, std::int64_t& kLast) {
    const std::int64_t qLow =
        walk.minorSign > 0 ? range.First - walk.minor0 : walk.minor0 - range.Last;
    const std::int64_t qHigh =
        walk.minorSign > 0 ? range.Last - walk.minor0 : walk.minor0 - range.First;
    if (walk.rise == 0) return qLow <= 0 && 0 <= qHigh;
    const Int128 twoSteps = Int128(2) * walk.steps;
    const Int128 twoRise = Int128(2) * walk.rise;
    const Int128 first = CeilDiv<Int128>(twoSteps * qLow - walk.bias, twoRise);
    const Int128 last = FloorDiv<Int128>(twoSteps * (Int128(qHigh) + 1) - walk.bias - 1, twoRise);
    kFirst = static_cast<std::int64_t>(std::max<Int128>(kFirst, first));
    kLast = static_cast<std::int64_t>(std::min<Int128>(kLast, last));
    return true;
}

// Pixel k lies at start + k majorStep + q(k) minorStep, as an offset from
// the bitmap's first pixel.
struct TWalkOffsets {
    std::int64_t start;  // the offset of (major0, minor0); may lie off the bitmap
    std::int64_t majorStep, minorStep;
};

TWalkOffsets WalkOffsets(const TLineWalk& walk, std::int64_t stride) {
    const std::int64_t majorStep = walk.xMajor ? walk.majorSign : walk.majorSign * stride;
    const std::int64_t minorStep = walk.xMajor ? walk.minorSign * stride : walk.minorSign;
    const std::int64_t start =
        walk.xMajor ? walk.minor0 * stride + walk.major0 : walk.major0 * stride + walk.minor0;
    return {start, majorStep, minorStep};
}

// Below this many steps every numerator 2 k rise + bias and the divisor
// 2 steps stay under 2^32, where a multiply by the rounded-up reciprocal
// 2^64 / divisor gives the exact floor of the quotient.
constexpr std::int64_t reciprocalSteps = std::int64_t(1) << 15;

// The rounded-up reciprocals 2^64 / (2 steps) of the lines the editor draws
// most, worked out when the program is built: a division costs more than a
// short line's pixels.
constexpr std::int64_t tabledSteps = 1024;

constexpr std::array<std::uint64_t, tabledSteps> MakeReciprocals() {
    std::array<std::uint64_t, tabledSteps> reciprocals{};
    for (std::int64_t steps = 1; steps < tabledSteps; ++steps) {
        reciprocals[std::size_t(steps)] = UINT64_MAX / std::uint64_t(2 * steps) + 1;
    }
    return reciprocals;
}

constexpr std::array<std::uint64_t, tabledSteps> shortReciprocals = MakeReciprocals();

std::uint64_t Reciprocal(std::int64_t steps) {
    if (steps < tabledSteps) return shortReciprocals[std::size_t(steps)];
    return UINT64_MAX / std::uint64_t(2 * steps) + 1;
}

// Each pixel's minor offset comes from its own multiply, so no pixel waits
// for the one before it (an error term carried from pixel to pixel makes a
// chain of several cycles per pixel).
void WalkByReciprocal(const TSurface& surface, const TLineWalk& walk, std::int64_t kFirst,
                      std::int64_t kLast, std::uint32_t pixel) {
    const TWalkOffsets offsets = WalkOffsets(walk, surface.Stride());
    const std::uint64_t reciprocal = Reciprocal(walk.steps);
    const auto twoRise = std::uint64_t(2 * walk.rise);
    std::uint64_t numerator = std::uint64_t(2 * kFirst * walk.rise + walk.bias);
    std::int64_t at = offsets.start + kFirst * offsets.majorStep;
    std::uint32_t* pixels = surface.Row(0);
    for (std::int64_t k = kFirst; k <= kLast; ++k) {
        const auto across = static_cast<std::int64_t>((UInt128(reciprocal) * numerator) >> 64);
        pixels[at + across * offsets.minorStep] = pixel;
        numerator += twoRise;
        at += offsets.majorStep;
    }
}

// Any length: the minor step is carried by an error term from pixel to pixel.
void WalkByError(const TSurface& surface, const TLineWalk& walk, std::int64_t kFirst,
                 std::int64_t kLast, std::uint32_t pixel) {
    const std::int64_t twoSteps = 2 * walk.steps;
    const std::int64_t twoRise = 2 * walk.rise;
    std::int64_t minor = walk.minor0;
    std::int64_t error = walk.bias;
    if (kFirst > 0) {
        const Int128 numerator = Int128(2) * kFirst * walk.rise + walk.bias;
        minor += walk.minorSign * static_cast<std::int64_t>(numerator / twoSteps);
        error = static_cast<std::int64_t>(numerator % twoSteps);
    }
    const std::int64_t major = walk.major0 + walk.majorSign * kFirst;
    const std::int64_t stride = surface.Stride();
    // Offsets, not pointers: the step after the last pixel may point off the bitmap.
    std::int64_t at = walk.xMajor ? minor * stride + major : major * stride + minor;
    const TWalkOffsets offsets = WalkOffsets(walk, stride);
    const std::int64_t diagonalStep = offsets.majorStep + offsets.minorStep;
    std::uint32_t* pixels = surface.Row(0);
    // The minor step is taken by mask, not by branch: on a slanted line it
    // comes at no pattern a branch predictor could learn. The error is kept
    // twoSteps low, so its sign alone says whether the step is due.
    std::int64_t pending = error - twoSteps;
    for (std::int64_t k = kFirst; k <= kLast; ++k) {
        pixels[at] = pixel;
        pending += twoRise;
        const std::int64_t notDue = pending >> 63;
        pending -= twoSteps & ~notDue;
        at += diagonalStep - (offsets.minorStep & notDue);
    }
}

// -1 for a negative value, 0 otherwise.
constexpr std::int64_t SignMask(std::int64_t value) {
    return value >> 63;
}

// The common case, a short line with both ends within the clip: no clipping,
// and its set-up by masks, not branches, which a line in any direction
// would mispredict.
void DrawShortInside(const TSurface& surface, TPoint from, TPoint to, std::uint32_t pixel) {
    const std::int64_t dx = std::int64_t(to.X) - from.X;
    const std::int64_t dy = std::int64_t(to.Y) - from.Y;
    const std::int64_t stride = surface.Stride();
    const std::int64_t xMajor = -std::int64_t(std::llabs(dx) >= std::llabs(dy));  // all ones or 0
    const std::int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
    if (steps == 0) return;
    const std::int64_t minorDelta = (dy & xMajor) | (dx & ~xMajor);
    const std::int64_t xStep = 1 | SignMask(dx);
    const std::int64_t yStep = (stride ^ SignMask(dy)) - SignMask(dy);
    const std::int64_t majorStep = (xStep & xMajor) | (yStep & ~xMajor);
    const std::int64_t minorStep = (yStep & xMajor) | (xStep & ~xMajor);
    const auto twoRise = std::uint64_t(2 * std::llabs(minorDelta));
    // The bias: an exact half goes to the smaller coordinate.
    std::uint64_t numerator = std::uint64_t(steps - std::int64_t(minorDelta > 0));
    const std::uint64_t reciprocal = Reciprocal(steps);
    std::uint32_t* pixels = surface.Row(0);
    // Offsets, not pointers: the step after the last pixel may point off the bitmap.
    std::int64_t at = std::int64_t(from.Y) * stride + from.X;
    // Two pixels a turn, so a short line ends its loop sooner. Pixel 0 (the
    // bias is under 2 steps, so it lies on the starting row or column) is
    // painted first; the pairs then start at pixel 0 or 1, whichever leaves
    // a whole number of pairs, painting pixel 0 again at worst: the same
    // pixel of this line, in the same colour.
    pixels[at] = pixel;
    const std::int64_t head = steps & 1;
    numerator += twoRise * std::uint64_t(head);
    at += majorStep * head;
    for (std::int64_t pairs = steps >> 1; pairs > 0; --pairs) {
        const auto across = static_cast<std::int64_t>((UInt128(reciprocal) * numerator) >> 64);
        const auto nextAcross =
            static_cast<std::int64_t>((UInt128(reciprocal) * (numerator + twoRise)) >> 64);
        pixels[at + across * minorStep] = pixel;
        pixels[at + majorStep + nextAcross * minorStep] = pixel;
        numerator += 2 * twoRise;
        at += 2 * majorStep;
    }
}

// Lines that leave the clip or run long: kept out of the short line's way,
// so its call stays small.
[[gnu::noinline]] void DrawClippedOrLong(const TSurface& surface, TPoint from, TPoint to,
                                         std::uint32_t pixel) {
    const TLineWalk walk = MakeWalk(from, to);
    if (walk.steps == 0 || surface.Empty()) return;
    const TSpan majorRange = walk.xMajor ? surface.Columns() : surface.Rows();
    const TSpan minorRange = walk.xMajor ? surface.Rows() : surface.Columns();
    std::int64_t kFirst = 0;
    std::int64_t kLast = walk.steps - 1;
    // Most lines lie within the clip whole and need no clipping.
    if (!surface.Contains(from.X, from.Y) || !surface.Contains(to.X, to.Y)) {
        ClipAxis(walk.major0, walk.majorSign, majorRange, kFirst, kLast);
        if (kFirst > kLast || !ClipMinor(walk, minorRange, kFirst, kLast) || kFirst > kLast) return;
    }

    if (walk.steps < reciprocalSteps) {
        WalkByReciprocal(surface, walk, kFirst, kLast, pixel);
    } else {
        WalkByError(surface, walk, kFirst, kLast, pixel);
    }
}

}  // namespace

void DrawThinLine(const TSurface& surface, TPoint from, TPoint to, std::uint32_t pixel) {
    const bool inside = surface.Contains(from.X, from.Y) && surface.Contains(to.X, to.Y);
    if (inside &&
        std::int64_t(std::abs(to.X - from.X)) + std::abs(to.Y - from.Y) < reciprocalSteps) {
        DrawShortInside(surface, from, to, pixel);
        return;
    }
    DrawClippedOrLong(surface, from, to, pixel);
}

}  // namespace raster
