#pragma once

#include "platform/Color.h"

#include <cstdint>

// The pen outlines shapes and draws lines. A width of 0 or less draws as 1,
// and one above 4096 as 4096: wider than any picture on a screen, and it
// keeps the work of one stroke bounded.
struct TPen {
    TColor Color = clBlack;
    std::int32_t Width = 1;
};
