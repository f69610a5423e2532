/*
 * Computes a constrained corner and two distance tests from its arguments alone, holding no state
 * between calls.
 */
#include "core/GestureGeometry.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

// From (10, 10) to a pointer at (4, 30) the differences are -6 and 20, so the side is 6 and the
// corner (4, 16).
std::optional<TPoint> SquareCorner(TPoint start, TPoint pointer) {
    const std::int64_t dx = std::int64_t(pointer.X) - start.X;
    const std::int64_t dy = std::int64_t(pointer.Y) - start.Y;
    if (dx == 0 || dy == 0) return std::nullopt;
    const std::int64_t side = std::min(std::llabs(dx), std::llabs(dy));
    const std::int64_t x = start.X + (dx > 0 ? side : -side);
    const std::int64_t y = start.Y + (dy > 0 ? side : -side);
    return TPoint{std::int32_t(x), std::int32_t(y)};
}

bool FarEnoughForPencil(TPoint last, TPoint pointer) {
    const std::int64_t dx = std::llabs(std::int64_t(pointer.X) - last.X);
    const std::int64_t dy = std::llabs(std::int64_t(pointer.Y) - last.Y);
    // Either distance above 10 settles it; below that the squares are small.
    if (dx > 10 || dy > 10) return true;
    // Offsets of 6 and 8 give exactly 100 and are refused; 7 and 8 give 113 and pass.
    return dx * dx + dy * dy > 100;
}

bool WithinDistance(TPoint start, TPoint pointer, std::int32_t distance) {
    const std::int64_t dx = std::llabs(std::int64_t(pointer.X) - start.X);
    const std::int64_t dy = std::llabs(std::int64_t(pointer.Y) - start.Y);
    return dx + dy <= std::int64_t(distance);
}
