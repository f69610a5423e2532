#pragma once

// Integer helpers for coordinate arithmetic that must not overflow: products
// of two 32-bit differences need 64 bits, and a product of such a product with
// a third difference needs 128.

#include <cstdint>

namespace raster {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// Division rounding towards minus infinity. divisor != 0. In 64 bits where
// the caller knows the values fit: a 128-bit division costs several times more.
template <class Integer>
constexpr Integer FloorDiv(Integer dividend, Integer divisor) {
    Integer quotient = dividend / divisor;
    if (dividend % divisor != 0 && ((dividend < 0) != (divisor < 0))) --quotient;
    return quotient;
}

// Division rounding towards plus infinity. divisor != 0.
template <class Integer>
constexpr Integer CeilDiv(Integer dividend, Integer divisor) {
    Integer quotient = dividend / divisor;
    if (dividend % divisor != 0 && ((dividend < 0) == (divisor < 0))) ++quotient;
    return quotient;
}

// Coordinates within this bound (the bitmap's and the shape's alike) keep
// every product that the rasterizer forms of them within 64 bits.
inline constexpr std::int64_t smallCoordinate = std::int64_t(1) << 24;

constexpr bool IsSmall(std::int64_t value) {
    return value > -smallCoordinate && value < smallCoordinate;
}

// The largest r with r * r <= value.
std::uint64_t ISqrt(UInt128 value);

}  // namespace raster
