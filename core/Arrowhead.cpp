#include "core/Arrowhead.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The nearest whole pixel, kept within 32 bits: only a line at the far edge
// of the coordinates' range has a head corner beyond them.
std::int32_t Rounded(double value) {
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    return std::int32_t(std::llround(std::clamp(value, low, high)));
}

// A unit step along the line, from the end a head sits on inwards.
struct TStep {
    double X = 0;
    double Y = 0;
};

TPoint BaseOf(TPoint tip, TStep inwards, double length) {
    return {Rounded(tip.X + inwards.X * length), Rounded(tip.Y + inwards.Y * length)};
}

// The corners come from the exact base, rounded once each.
std::array<TPoint, 3> HeadAt(TPoint tip, TStep inwards, double halfWidth) {
    const double baseX = tip.X + inwards.X * 2 * halfWidth;
    const double baseY = tip.Y + inwards.Y * 2 * halfWidth;
    const double acrossX = -inwards.Y * halfWidth;
    const double acrossY = inwards.X * halfWidth;
    return {tip, TPoint{Rounded(baseX + acrossX), Rounded(baseY + acrossY)},
            TPoint{Rounded(baseX - acrossX), Rounded(baseY - acrossY)}};
}

bool HasEndHead(TLineHeads heads) {
    return heads == TLineHeads::End || heads == TLineHeads::Both;
}

bool HasStartHead(TLineHeads heads) {
    return heads == TLineHeads::Start || heads == TLineHeads::Both;
}

}  // namespace

std::int64_t ArrowheadHalfWidth(std::int32_t penWidth) {
    return (3 * std::max<std::int64_t>(penWidth, 1) + 1) / 2 + 3;
}

// Plain IEEE arithmetic (a square root, no library trigonometry), so every
// build rounds the corners alike.
TLineWithHeads LineWithHeads(TPoint start, TPoint end, std::int32_t penWidth, TLineHeads heads) {
    TLineWithHeads line;
    const double dx = double(end.X) - double(start.X);
    const double dy = double(end.Y) - double(start.Y);
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (heads == TLineHeads::None || distance == 0) {
        line.Body = {start, end};
        return line;
    }
    const TStep fromEnd{-dx / distance, -dy / distance};
    const TStep fromStart{dx / distance, dy / distance};
    const double halfWidth = double(ArrowheadHalfWidth(penWidth));
    const double length = 2 * halfWidth;
    TPoint from = start;
    TPoint to = end;
    if (HasEndHead(heads)) {
        line.Heads[line.HeadCount++] = HeadAt(end, fromEnd, halfWidth);
        to = BaseOf(end, fromEnd, length);
    }
    if (HasStartHead(heads)) {
        line.Heads[line.HeadCount++] = HeadAt(start, fromStart, halfWidth);
        from = BaseOf(start, fromStart, length);
    }
    if (distance > length * double(line.HeadCount)) line.Body = {from, to};
    return line;
}

// A corner lies 2h along the line and h across from its end, so less than
// 3h from it either way (sqrt(5) h); rounding adds less than a pixel, and the
// outline nothing beyond the corners.
std::int64_t HeadsReach(std::int32_t penWidth, TLineHeads heads) {
    if (heads == TLineHeads::None) return 0;
    return 3 * ArrowheadHalfWidth(penWidth) + 1;
}
