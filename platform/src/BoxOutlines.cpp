#include "BoxOutlines.h"

#include "WideMath.h"

#include <algorithm>

namespace raster {

namespace {

// Semi-axes below this keep every product of HalfWidth within 64 bits.
constexpr std::int64_t smallSemiAxis = std::int64_t(1) << 14;

}  // namespace

TRowRuns TRectangleOutline::Runs(std::int64_t y) const {
    const std::int64_t right = box_.Right - 1;
    const bool edgeRow = y == Top() || y == Bottom();
    return {{box_.Left, edgeRow ? right : box_.Left}, {right, right}};
}

TSpan TRectangleOutline::Interior(std::int64_t y) const {
    if (y <= Top() || y >= Bottom()) return {};
    return {box_.Left + 1, box_.Right - 2};
}

std::size_t WideStrokeRow(const TRectangleOutline& outline, const TPenDisc& disc, std::int64_t y,
                          std::array<TSpan, 2>& stroke) {
    const std::int64_t firstSource = std::max(outline.Top(), y - disc.BottomRow());
    const std::int64_t lastSource = std::min(outline.Bottom(), y - disc.TopRow());
    if (firstSource > lastSource) return 0;
    const TSpan& widest = disc.Row(std::clamp<std::int64_t>(0, y - lastSource, y - firstSource));
    const std::int64_t left = outline.LeftColumn();
    const std::int64_t right = outline.RightColumn();
    TSpan leftRun{left + widest.First, left + widest.Last};
    // The top and bottom rows are whole: their discs join the left run.
    for (const std::int64_t edge : {outline.Top(), outline.Bottom()}) {
        if (edge < firstSource || edge > lastSource) continue;
        const TSpan& reach = disc.Row(y - edge);
        leftRun.Include(left + reach.First, right + reach.Last);
    }
    return JoinStrokeRuns(leftRun, {right + widest.First, right + widest.Last}, stroke);
}

std::int64_t SameRowsThrough(const TRectangleOutline& outline, const TPenDisc& disc,
                             std::int64_t y) {
    const std::int64_t lastSame = outline.Bottom() + disc.TopRow() - 1;
    if (y <= outline.Top() + disc.BottomRow() || y > lastSame) return y;
    return lastSame;
}

std::size_t WideStrokeRow(const TEllipseOutline& outline, const TPenDisc& disc, std::int64_t y,
                          std::array<TSpan, 2>& stroke) {
    const std::int64_t firstSource = std::max(outline.Top(), y - disc.BottomRow());
    const std::int64_t lastSource = std::min(outline.Bottom(), y - disc.TopRow());
    if (firstSource > lastSource) return 0;
    TSpan left{INT64_MAX, INT64_MIN};
    for (std::int64_t source = firstSource; source <= lastSource; ++source) {
        const TSpan& reach = disc.Row(y - source);
        const TSpan run = outline.Runs(source).Left;
        left.First = std::min(left.First, run.First + reach.First);
        left.Last = std::max(left.Last, run.Last + reach.Last);
    }
    const std::int64_t mirror = outline.MirrorSum() - disc.CentreShift();
    return JoinStrokeRuns(left, {mirror - left.Last, mirror - left.First}, stroke);
}

std::optional<std::int64_t> MirrorRowSum(const TEllipseOutline& outline, const TPenDisc& disc,
                                         const TFigurePaint& paint) {
    if (disc.CentreShift() == 0) return outline.Top() + outline.Bottom();
    if (paint.Brush) return std::nullopt;
    return outline.Top() + outline.Bottom() - 1;
}

TEllipseOutline::TEllipseOutline(const TBox& box, std::vector<TRowRuns>& rows,
                                 std::vector<std::int64_t>& widths)
    : box_(box),
      semiX_((box.Right - box.Left - 1) / 2),
      semiY_((box.Bottom - box.Top - 1) / 2),
      rows_(rows),
      widths_(widths) {}

// The runs of a row whose quadrant row has half width `outer`, the next
// quadrant row out having `next`.
inline TRowRuns TEllipseOutline::RunsOfWidths(std::int64_t outer, std::int64_t next) const {
    const std::int64_t inner = std::min(next + 1, outer);
    const std::int64_t leftCentre = box_.Left + semiX_;
    const std::int64_t rightCentre = box_.Right - 1 - semiX_;
    return {{leftCentre - outer, leftCentre - inner}, {rightCentre + inner, rightCentre + outer}};
}

void TEllipseOutline::Prepare(std::int64_t first, std::int64_t last) {
    firstPrepared_ = first;
    rows_.clear();
    if (semiX_ < smallSemiAxis && semiY_ < smallSemiAxis) {
        PrepareSmall(first, last);
        return;
    }
    for (std::int64_t y = first; y <= last; ++y) rows_.push_back(Compute(y));
}

// The half widths of every quadrant row the rows [first, last] need, from
// the nearest to the centre outwards, each from the one before by stepping
// in while the pixel lies outside: the two halves share them, and no row
// needs a square root.
void TEllipseOutline::PrepareSmall(std::int64_t first, std::int64_t last) {
    const bool straddles = first <= box_.Bottom - 1 - semiY_ && last >= box_.Top + semiY_;
    const std::int64_t nearest = straddles ? 0 : std::min(QuadrantRow(first), QuadrantRow(last));
    const std::int64_t farthest = std::max(QuadrantRow(first), QuadrantRow(last)) + 1;
    widths_.clear();
    widths_.push_back(HalfWidth(nearest));
    const std::uint64_t a = std::uint64_t(2 * semiX_ + 1), b = std::uint64_t(2 * semiY_ + 1);
    for (std::int64_t row = nearest + 1; row <= farthest; ++row) {
        std::int64_t x = widths_.back();
        if (row > semiY_) {
            widths_.push_back(-1);
            continue;
        }
        // As in HalfWidth: the pixel is inside when 4 x^2 B^2 < A^2 (B^2 - (2 row)^2).
        const std::uint64_t y2 = std::uint64_t(2 * row);
        const std::uint64_t bound = a * a * (b * b - y2 * y2);
        while (x >= 0 && 4 * std::uint64_t(x) * std::uint64_t(x) * b * b >= bound) --x;
        widths_.push_back(x);
    }
    rows_.resize(std::size_t(last - first + 1));
    for (std::int64_t y = first; y <= last; ++y) {
        const std::int64_t row = QuadrantRow(y) - nearest;
        rows_[std::size_t(y - first)] =
            RunsOfWidths(widths_[std::size_t(row)], widths_[std::size_t(row + 1)]);
    }
}

// Rows Top .. Top+b are quadrant rows b .. 0, and the lower half mirrors them.
std::int64_t TEllipseOutline::QuadrantRow(std::int64_t y) const {
    return std::max(box_.Top + semiY_ - y, y - (box_.Bottom - 1 - semiY_));
}

// The largest x with (2x)^2 B^2 < A^2 (B^2 - (2y)^2), A = 2a+1, B = 2b+1: the
// last inside pixel of the quadrant row; -1 above the quadrant.
std::int64_t TEllipseOutline::HalfWidth(std::int64_t quadrantRow) const {
    if (quadrantRow > semiY_) return -1;
    if (semiX_ < smallSemiAxis && semiY_ < smallSemiAxis) {
        const std::uint64_t a = std::uint64_t(2 * semiX_ + 1);
        const std::uint64_t b = std::uint64_t(2 * semiY_ + 1);
        const std::uint64_t y2 = std::uint64_t(2 * quadrantRow);
        const std::uint64_t bound = a * a * (b * b - y2 * y2);
        return static_cast<std::int64_t>(ISqrt((bound - 1) / (4 * b * b)));
    }
    const UInt128 a = UInt128(2 * semiX_ + 1);
    const UInt128 b = UInt128(2 * semiY_ + 1);
    const UInt128 y2 = UInt128(2 * quadrantRow);
    const UInt128 bound = a * a * (b * b - y2 * y2);
    return static_cast<std::int64_t>(ISqrt((bound - 1) / (4 * b * b)));
}

std::int64_t TEllipseOutline::KeptHalfWidth(std::int64_t quadrantRow) {
    for (std::size_t i = 0; i < keptRows_.size(); ++i) {
        if (keptRows_[i] == quadrantRow) return keptWidths_[i];
    }
    keptRows_[nextKept_] = quadrantRow;
    keptWidths_[nextKept_] = HalfWidth(quadrantRow);
    const std::int64_t width = keptWidths_[nextKept_];
    nextKept_ = 1 - nextKept_;
    return width;
}

TRowRuns TEllipseOutline::Compute(std::int64_t y) {
    const std::int64_t row = QuadrantRow(y);
    return RunsOfWidths(KeptHalfWidth(row), KeptHalfWidth(row + 1));
}

}  // namespace raster
