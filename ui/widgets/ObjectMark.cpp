/*
 * Works out, as rectangles of picture pixels, the dashed outlines and handles that mark chosen
 * objects; nothing is painted here. MarkSides and HandleAreas give whole areas, not cut to the
 * picture, while AddMarkDashes and HandleSquares cut each piece to it and add its colour flags.
 */
#include "ui/widgets/ObjectMark.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

constexpr std::int64_t dashLength = 2;

// One side's dashes from `start`, the outline's corner along the side, on
// the part [from, to) of the side that lies on the picture. `dash` makes the
// dash's pixels of its own span [first, last).
template <class MakeDash>
void AddDashes(std::int64_t start, std::int64_t from, std::int64_t to, MakeDash dash, bool light,
               std::vector<TMarkDash>& dashes) {
    if (from >= to) return;
    // Dashes are numbered from the outline's corner even when it lies off the picture, so the
    // pattern stays fixed to the box. With start -5 and from 0 the first number is 2; its span
    // [-1, 1) is cut to [0, 1), and being even it is black. The division needs from >= start,
    // which both calls below keep.
    for (std::int64_t number = (from - start) / dashLength;; ++number) {
        const std::int64_t first = std::max(from, start + number * dashLength);
        const std::int64_t last = std::min(to, start + (number + 1) * dashLength);
        if (first >= to) break;
        dashes.push_back({dash(std::int32_t(first), std::int32_t(last)), number % 2 == 0, light});
    }
}

}  // namespace

std::vector<TRect> MarkSides(const TRect& box) {
    if (IsEmpty(box)) return {};
    const std::int32_t left = box.Left - 1;
    const std::int32_t top = box.Top - 1;
    // For a box of [10, 20) both ways the rows run over [9, 21) and the columns over [10, 20), so
    // no corner is given twice.
    return {{left, top, box.Right + 1, box.Top},
            {left, box.Bottom, box.Right + 1, box.Bottom + 1},
            {left, box.Top, box.Left, box.Bottom},
            {box.Right, box.Top, box.Right + 1, box.Bottom}};
}

void AddMarkDashes(const TRect& box, int width, int height, bool light,
                   std::vector<TMarkDash>& dashes) {
    if (IsEmpty(box)) return;
    // In 64 bits, so that a step outward from a box at the end of the 32-bit range cannot wrap.
    const std::int64_t cornerX = std::int64_t(box.Left) - 1;
    const std::int64_t cornerY = std::int64_t(box.Top) - 1;
    const auto onPicture = [](std::int64_t line, int size) { return line >= 0 && line < size; };
    const std::int64_t acrossFrom = std::max<std::int64_t>(cornerX, 0);
    const std::int64_t acrossTo = std::min<std::int64_t>(std::int64_t(box.Right) + 1, width);
    for (const std::int64_t row : {cornerY, std::int64_t(box.Bottom)}) {
        if (!onPicture(row, height)) continue;
        const auto y = std::int32_t(row);
        AddDashes(
            cornerX, acrossFrom, acrossTo,
            [y](std::int32_t first, std::int32_t last) { return TRect{first, y, last, y + 1}; },
            light, dashes);
    }
    // The columns leave out the corners but still count from the top one: with Top 10 the corner
    // is 9, and the first dash [9, 11) keeps only row 10 here.
    const std::int64_t downFrom = std::max<std::int64_t>(box.Top, 0);
    const std::int64_t downTo = std::min<std::int64_t>(box.Bottom, height);
    for (const std::int64_t column : {cornerX, std::int64_t(box.Right)}) {
        if (!onPicture(column, width)) continue;
        const auto x = std::int32_t(column);
        AddDashes(
            cornerY, downFrom, downTo,
            [x](std::int32_t first, std::int32_t last) { return TRect{x, first, x + 1, last}; },
            light, dashes);
    }
}

std::vector<TMarkDash> MarkDashes(const TRect& box, int width, int height) {
    std::vector<TMarkDash> dashes;
    AddMarkDashes(box, width, height, false, dashes);
    return dashes;
}

namespace {

// The pixels [x - reach, x + 1 + reach) x [y - reach, y + 1 + reach) in 32
// bits, however far out the centre lies.
TRect Around(const TPoint& centre, std::int64_t reach) {
    const auto edge = [](std::int64_t value) {
        return std::int32_t(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
    };
    return {edge(centre.X - reach), edge(centre.Y - reach), edge(centre.X + 1 + reach),
            edge(centre.Y + 1 + reach)};
}

}  // namespace

std::vector<TRect> HandleAreas(const std::vector<TPoint>& centres) {
    std::vector<TRect> areas;
    for (const TPoint& centre : centres) areas.push_back(Around(centre, 2));
    return areas;
}

std::vector<TMarkDash> HandleSquares(const std::vector<TPoint>& centres, int width, int height) {
    std::vector<TMarkDash> squares;
    const TRect picture{0, 0, width, height};
    for (const TPoint& centre : centres) {
        const TRect ring = Intersection(Around(centre, 2), picture);
        if (IsEmpty(ring)) continue;
        squares.push_back({ring, false});
        // A ring can reach the picture when its square does not: at X -2 the ring's [-4, 1) keeps
        // column 0, the square's [-3, 0) nothing.
        const TRect square = Intersection(Around(centre, 1), picture);
        if (!IsEmpty(square)) squares.push_back({square, true});
    }
    return squares;
}
