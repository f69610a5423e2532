// The selection frame: a black dashed outline while it is being dragged, its
// outline painted white when the drawing is repainted.
#include "core/PenKeeper.h"
#include "core/Shapes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::int64_t dashLength = 5;

// A point on the edge from start towards end, `distance` pixels along it.
TPoint AlongEdge(TPoint start, TPoint end, std::int64_t distance) {
    const auto step = [distance](std::int32_t from, std::int32_t to) {
        if (from == to) return from;
        return std::int32_t(to > from ? from + distance : from - distance);
    };
    return {step(start.X, end.X), step(start.Y, end.Y)};
}

// The distances along the edge whose pixels lie on the canvas, as [low, high];
// low > high when none do. The edge runs along one row or one column.
struct DistanceRange {
    std::int64_t Low;
    std::int64_t High;
};

DistanceRange VisibleDistances(const TCanvas& canvas, TPoint start, TPoint end) {
    const bool horizontal = start.Y == end.Y;
    const std::int64_t across = horizontal ? start.Y : start.X;
    const std::int64_t acrossLimit = horizontal ? canvas.Height() : canvas.Width();
    if (across < 0 || across >= acrossLimit) return {1, 0};
    const std::int64_t from = horizontal ? start.X : start.Y;
    const std::int64_t to = horizontal ? end.X : end.Y;
    const std::int64_t limit = horizontal ? canvas.Width() : canvas.Height();
    // Canvas positions 0 and limit - 1 as distances from `from`.
    const std::int64_t a = to >= from ? -from : from;
    const std::int64_t b = to >= from ? limit - 1 - from : from - (limit - 1);
    return {std::min(a, b), std::max(a, b)};
}

// One edge of the dashed frame, the pen standing at start: 5-pixel dashes and
// gaps anchored at start, the last short piece drawn only after a gap. Dashes
// that cannot touch the canvas are stepped over, so the work is bounded by the
// canvas, not by the edge; the pen ends at `end` either way.
void DashedEdge(TCanvas& canvas, TPoint start, TPoint end) {
    const std::int64_t length =
        std::llabs(std::int64_t(end.X) - start.X) + std::llabs(std::int64_t(end.Y) - start.Y);
    const std::int64_t pieces = length / dashLength;
    const DistanceRange visible = VisibleDistances(canvas, start, end);
    const std::int64_t first = std::max<std::int64_t>(1, visible.Low / dashLength);
    const std::int64_t last = std::min(pieces, visible.High / dashLength + 1);
    if (first <= last) {
        const TPoint before = AlongEdge(start, end, (first - 1) * dashLength);
        canvas.MoveTo(before.X, before.Y);
        for (std::int64_t i = first; i <= last; ++i) {
            const TPoint at = AlongEdge(start, end, i * dashLength);
            if (i % 2 == 1)
                canvas.LineTo(at.X, at.Y);
            else
                canvas.MoveTo(at.X, at.Y);
        }
    }
    const TPoint lastPiece = AlongEdge(start, end, pieces * dashLength);
    canvas.MoveTo(lastPiece.X, lastPiece.Y);
    if (pieces % 2 == 1)
        canvas.MoveTo(end.X, end.Y);
    else
        canvas.LineTo(end.X, end.Y);
}

void DrawDashed(TCanvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                std::int32_t y2) {
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    canvas.MoveTo(x1, y1);
    DashedEdge(canvas, {x1, y1}, {x2, y1});
    DashedEdge(canvas, {x2, y1}, {x2, y2});
    canvas.MoveTo(x1, y1);
    DashedEdge(canvas, {x1, y1}, {x1, y2});
    DashedEdge(canvas, {x1, y2}, {x2, y2});
}

// One past a frame's last column or row. At the very end of the 32-bit range
// it stays there: that column lies far off any canvas.
std::int32_t PastLast(std::int32_t last) {
    return last == INT32_MAX ? last : last + 1;
}

// The outline in white over the rows and columns the dashes used. The inside
// is left as it is: the brush is cleared for the outline and then put back,
// so a solid brush left by an earlier shape paints nothing here.
void EraseOutline(TCanvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                  std::int32_t y2) {
    canvas.Pen.Color = clWhite;
    if (x1 == x2 || y1 == y2) return;
    const TBrush brush = canvas.Brush;
    canvas.Brush.SetStyle(bsClear);
    canvas.Rectangle(std::min(x1, x2), std::min(y1, y2), PastLast(std::max(x1, x2)),
                     PastLast(std::max(y1, y2)));
    canvas.Brush = brush;
}

}  // namespace

Tvyberobdl::Tvyberobdl(TShapeKind kind, std::int32_t x, std::int32_t y, std::int32_t penWidth,
                       TColor penColor, TImage& image)
    : Tnastroj(kind, x, y, penWidth, penColor, image) {}

void Tvyberobdl::Draw(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                      bool erase) {
    TCanvas& canvas = Image->Canvas();
    const PenKeeper pen(canvas);
    if (erase) {
        EraseOutline(canvas, x1, y1, x2, y2);
    } else {
        DrawDashed(canvas, x1, y1, x2, y2);
    }
}
