/*
 * Does the exact integer arithmetic behind a text's box. TextBoxOffsetFor widens its inputs to 64
 * bits, multiplies each size by the font height and leaves the scaling by 11/80 and 1/8 to
 * RoundQuotientHalfEven, which splits off whole quotients with DivideFloor so that the products
 * stay small. SaturateToInt32 stands apart and brings a 64-bit coordinate back to 32 bits.
 */
#include "core/TextSizing.h"

#include <limits>

namespace {

// Division that rounds towards minus infinity, with a remainder in [0, divisor).
struct FloorDivision {
    std::int64_t Quotient;
    std::int64_t Remainder;
};

FloorDivision DivideFloor(std::int64_t value, std::int64_t divisor) {
    std::int64_t quotient = value / divisor;
    std::int64_t remainder = value % divisor;
    // C++ division truncates towards zero, so a negative remainder is moved up by one divisor,
    // which must be positive: -1300 by 80 first gives -16 with -20 left, corrected to -17 with 60.
    if (remainder < 0) {
        quotient -= 1;
        remainder += divisor;
    }
    return {quotient, remainder};
}

}  // namespace

std::int64_t RoundQuotientHalfEven(std::int64_t value, std::int64_t multiplier,
                                   std::int64_t divisor) {
    // value = q * divisor + r, so value * multiplier / divisor
    //       = q * multiplier + (r * multiplier) / divisor, with small r.
    const FloorDivision outer = DivideFloor(value, divisor);
    const FloorDivision inner = DivideFloor(outer.Remainder * multiplier, divisor);
    const std::int64_t whole = outer.Quotient * multiplier + inner.Quotient;
    const std::int64_t twiceRest = 2 * inner.Remainder;
    if (twiceRest < divisor) return whole;
    if (twiceRest > divisor) return whole + 1;
    // An odd negative number leaves -1, hence the test against 0: -260 / 8 gives -33 with exactly
    // half left over and goes up to -32.
    return (whole % 2 == 0) ? whole : whole + 1;
}

TextBoxOffset TextBoxOffsetFor(std::int32_t textWidth, std::int32_t textHeight,
                               std::int32_t fontHeight) {
    const std::int64_t widthProduct = std::int64_t(textWidth) * fontHeight;
    const std::int64_t heightProduct = std::int64_t(textHeight) * fontHeight;
    return {RoundQuotientHalfEven(widthProduct, 11, 80),
            RoundQuotientHalfEven(heightProduct, 1, 8)};
}

std::int32_t SaturateToInt32(std::int64_t value) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    if (value < lowest) return std::int32_t(lowest);
    if (value > highest) return std::int32_t(highest);
    return std::int32_t(value);
}
