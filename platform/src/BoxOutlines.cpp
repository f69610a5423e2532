#include "BoxOutlines.h"

#include "WideMath.h"

namespace raster {

TRowRuns TRectangleOutline::Runs(std::int64_t y) const {
    const std::int64_t right = box_.Right - 1;
    const bool edgeRow = y == Top() || y == Bottom();
    return {{box_.Left, edgeRow ? right : box_.Left}, {right, right}};
}

TSpan TRectangleOutline::Interior(std::int64_t y) const {
    if (y <= Top() || y >= Bottom()) return {};
    return {box_.Left + 1, box_.Right - 2};
}

TEllipseOutline::TEllipseOutline(const TBox& box, std::vector<TRowRuns>& rows)
    : box_(box),
      semiX_((box.Right - box.Left - 1) / 2),
      semiY_((box.Bottom - box.Top - 1) / 2),
      rows_(rows) {}

void TEllipseOutline::Prepare(std::int64_t first, std::int64_t last) {
    firstPrepared_ = first;
    rows_.clear();
    for (std::int64_t y = first; y <= last; ++y) rows_.push_back(Compute(y));
}

// Rows Top .. Top+b are quadrant rows b .. 0, and the lower half mirrors them.
std::int64_t TEllipseOutline::QuadrantRow(std::int64_t y) const {
    return std::max(box_.Top + semiY_ - y, y - (box_.Bottom - 1 - semiY_));
}

// The largest x with (2x)^2 B^2 < A^2 (B^2 - (2y)^2), A = 2a+1, B = 2b+1: the
// last inside pixel of the quadrant row; -1 above the quadrant.
std::int64_t TEllipseOutline::HalfWidth(std::int64_t quadrantRow) const {
    if (quadrantRow > semiY_) return -1;
    const UInt128 a = UInt128(2 * semiX_ + 1);
    const UInt128 b = UInt128(2 * semiY_ + 1);
    const UInt128 y2 = UInt128(2 * quadrantRow);
    const UInt128 bound = a * a * (b * b - y2 * y2);
    return static_cast<std::int64_t>(ISqrt((bound - 1) / (4 * b * b)));
}

TRowRuns TEllipseOutline::Compute(std::int64_t y) const {
    const std::int64_t row = QuadrantRow(y);
    const std::int64_t outer = HalfWidth(row);
    const std::int64_t inner = std::min(HalfWidth(row + 1) + 1, outer);
    const std::int64_t leftCentre = box_.Left + semiX_;
    const std::int64_t rightCentre = box_.Right - 1 - semiX_;
    return {{leftCentre - outer, leftCentre - inner}, {rightCentre + inner, rightCentre + outer}};
}

TSpan TEllipseOutline::Interior(std::int64_t y) const {
    const TRowRuns runs = Runs(y);
    return {runs.Left.Last + 1, runs.Right.First - 1};
}

}  // namespace raster
