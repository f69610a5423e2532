#pragma once

#include "platform/Color.h"

#include <cstdint>

// The pen outlines shapes and draws lines. A width of 0 or less draws as 1.
struct TPen {
    TColor Color = clBlack;
    std::int32_t Width = 1;
};
