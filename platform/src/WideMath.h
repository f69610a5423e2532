#pragma once

// Integer helpers for coordinate arithmetic that must not overflow: products
// of two 32-bit differences need 64 bits, and a product of such a product with
// a third difference needs 128.

#include <cstdint>

namespace raster {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// Division rounding towards minus infinity. divisor != 0.
constexpr Int128 FloorDiv(Int128 dividend, Int128 divisor) {
    Int128 quotient = dividend / divisor;
    if (dividend % divisor != 0 && ((dividend < 0) != (divisor < 0))) --quotient;
    return quotient;
}

// Division rounding towards plus infinity. divisor != 0.
constexpr Int128 CeilDiv(Int128 dividend, Int128 divisor) {
    Int128 quotient = dividend / divisor;
    if (dividend % divisor != 0 && ((dividend < 0) == (divisor < 0))) ++quotient;
    return quotient;
}

// The largest r with r * r <= value.
std::uint64_t ISqrt(UInt128 value);

} // namespace raster
