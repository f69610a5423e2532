/*
 * Computes exact integer square roots by correcting a floating-point estimate in integer steps.
 */
#include "WideMath.h"

#include <cmath>

namespace raster {

namespace {

std::uint64_t ISqrt64(std::uint64_t value) {
    // UINT64_MAX rounds up to 2^64 as a double, so the estimate 2^32 must step down to 2^32 - 1;
    // comparing by division avoids an overflowing square.
    auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(value)));
    while (root > 0 && root > value / root) --root;
    while (root + 1 <= value / (root + 1)) ++root;
    return root;
}

}  // namespace

std::uint64_t ISqrt(UInt128 value) {
    if (value == 0) return 0;
    if (value <= UInt128(UINT64_MAX)) return ISqrt64(static_cast<std::uint64_t>(value));
    const long double estimate = std::sqrt(static_cast<long double>(value));
    // No 128-bit value has a root above UINT64_MAX, so capping an estimate rounded up to 2^64
    // keeps the final cast lossless.
    UInt128 root =
        estimate >= 18446744073709551615.0L ? UInt128(UINT64_MAX) : static_cast<UInt128>(estimate);
    while (root > 0 && root > value / root) --root;
    while (root < UINT64_MAX && root + 1 <= value / (root + 1)) ++root;
    return static_cast<std::uint64_t>(root);
}

}  // namespace raster
