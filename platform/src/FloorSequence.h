#pragma once

// floor((start + i * step) / divisor) for i = 0, 1, 2, ... with one addition
// per step instead of a division: how a row-by-row scan follows an edge's
// crossing or a stroke's bound exactly. Only for values the caller knows fit
// in 64 bits (see IsSmall).

#include "WideMath.h"

#include <cstdint>

namespace raster {

class TFloorSequence {
public:
    TFloorSequence() = default;
    // divisor > 0.
    TFloorSequence(std::int64_t start, std::int64_t step, std::int64_t divisor)
        : quotient_(FloorDiv(start, divisor)),
          remainder_(start - quotient_ * divisor),
          stepQuotient_(FloorDiv(step, divisor)),
          stepRemainder_(step - stepQuotient_ * divisor),
          divisor_(divisor) {}

    std::int64_t Value() const { return quotient_; }

    void Next() {
        quotient_ += stepQuotient_;
        remainder_ += stepRemainder_;
        if (remainder_ >= divisor_) {
            ++quotient_;
            remainder_ -= divisor_;
        }
    }

private:
    std::int64_t quotient_ = 0;
    std::int64_t remainder_ = 0;  // 0 <= remainder_ < divisor_
    std::int64_t stepQuotient_ = 0;
    std::int64_t stepRemainder_ = 0;  // 0 <= stepRemainder_ < divisor_
    std::int64_t divisor_ = 1;
};

// ceil(n / d) = floor((n + d - 1) / d) for d > 0: a ceiling sequence is a
// floor sequence started d - 1 higher.
inline TFloorSequence CeilSequence(std::int64_t start, std::int64_t step, std::int64_t divisor) {
    return TFloorSequence(start + divisor - 1, step, divisor);
}

}  // namespace raster
