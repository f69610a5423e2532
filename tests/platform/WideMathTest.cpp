// The integer square root the rasterizer's discs, strokes and ellipses rest
// on, against a plain bisection over the whole 128-bit range.

#include "WideMath.h"

#include <gtest/gtest.h>

#include <random>

using raster::ISqrt;
using raster::UInt128;

namespace {

// The largest r with r * r <= value, by bisection.
std::uint64_t PlainISqrt(UInt128 value) {
    UInt128 low = 0, high = UInt128(1) << 64;  // low * low <= value < high * high
    while (high - low > 1) {
        const UInt128 middle = (low + high) / 2;
        if (middle * middle <= value)
            low = middle;
        else
            high = middle;
    }
    return static_cast<std::uint64_t>(low);
}

}  // namespace

TEST(ISqrt, MatchesBisectionAtEveryMagnitudeAndAroundSquares) {
    std::mt19937_64 random(11);
    for (int bits = 1; bits <= 128; ++bits) {
        for (int i = 0; i < 40; ++i) {
            UInt128 value = (UInt128(random()) << 64) | random();
            if (bits < 128) value &= (UInt128(1) << bits) - 1;
            ASSERT_EQ(ISqrt(value), PlainISqrt(value)) << bits << " bits";
            const UInt128 root = PlainISqrt(value);
            for (const UInt128 near : {root * root, root * root - 1, (root + 1) * (root + 1) - 1}) {
                ASSERT_EQ(ISqrt(near), PlainISqrt(near)) << bits << " bits, near a square";
            }
        }
    }
    EXPECT_EQ(ISqrt(~UInt128(0)), UINT64_MAX);
}
