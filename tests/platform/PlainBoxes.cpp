/*
 * Decides every bitmap pixel on its own by asking whether it belongs to the pen's stroke or to the
 * inside of a box figure. PlainBoxFigure sorts the corners, settles the degenerate boxes and then
 * scans the bitmap, putting its questions to one shape object that answers for both figures. The
 * stroke is asked first, so the pen wins wherever it overlaps the brush. Box coordinates are held
 * in 64 bits, because a side between two 32-bit corners can be longer than 32 signed bits hold.
 */
#include "PlainBoxes.h"

#include "PenDisc.h"
#include "WideMath.h"

#include <algorithm>

using namespace raster;

namespace {

struct TSortedBox {
    std::int64_t l, t, r, b;  // r and b excluded
};

// One quadrant of the ellipse, mirrored: quadrant coordinates count from the
// centre column or row, the halves one pixel apart for an even side.
class TPlainEllipse {
public:
    // a_ and b_ are the largest quadrant coordinates. A side of 5 gives 2 and one centre at l + 2;
    // a side of 6 also gives 2, with centres at l + 2 and l + 3. The box must not be empty.
    explicit TPlainEllipse(const TSortedBox& box)
        : box_(box), a_((box.r - box.l - 1) / 2), b_((box.b - box.t - 1) / 2) {}

    bool Inside(std::int64_t x, std::int64_t y) const {
        return InsideQuadrant(Quadrant(x, box_.l + a_, box_.r - 1 - a_),
                              Quadrant(y, box_.t + b_, box_.b - 1 - b_));
    }
    // An inside pixel with an outside neighbour beside or above it.
    bool Outline(std::int64_t x, std::int64_t y) const {
        const std::int64_t qx = Quadrant(x, box_.l + a_, box_.r - 1 - a_);
        const std::int64_t qy = Quadrant(y, box_.t + b_, box_.b - 1 - b_);
        // Testing the two outward neighbours is enough: within a quadrant, a step towards the
        // centre never leaves the ellipse.
        return InsideQuadrant(qx, qy) &&
               (!InsideQuadrant(qx + 1, qy) || !InsideQuadrant(qx, qy + 1));
    }

private:
    static std::int64_t Quadrant(std::int64_t v, std::int64_t lowCentre, std::int64_t highCentre) {
        if (v <= lowCentre) return lowCentre - v;
        if (v >= highCentre) return v - highCentre;
        return 0;
    }
    // The centre lies inside the ellipse of semi-axes a + 1/2 and b + 1/2.
    bool InsideQuadrant(std::int64_t qx, std::int64_t qy) const {
        // Besides bounding the box, this keeps y2 below bigB, so the unsigned subtraction below
        // cannot wrap.
        if (qx > a_ || qy > b_) return false;
        const UInt128 bigA = UInt128(2 * a_ + 1), bigB = UInt128(2 * b_ + 1);
        const UInt128 x2 = UInt128(2 * qx), y2 = UInt128(2 * qy);
        // The ellipse inequality with everything doubled and the divisions multiplied out, so it
        // is exact. In a 5 by 5 box, (2, 1) gives 400 < 525 and is inside, while the corner (2, 2)
        // gives 400 < 225 and is not. Both factors stay below 2^32, so the products fit 128 bits.
        return x2 * x2 * bigB * bigB < bigA * bigA * (bigB * bigB - y2 * y2);
    }

    TSortedBox box_;
    std::int64_t a_, b_;
};

class TPlainFigureShape {
public:
    TPlainFigureShape(TPlainFigure figure, const TSortedBox& box)
        : rectangle_(figure == TPlainFigure::rectangle), box_(box), ellipse_(box) {}

    bool Outline(std::int64_t x, std::int64_t y) const {
        if (!rectangle_) return ellipse_.Outline(x, y);
        const bool inBox = x >= box_.l && x < box_.r && y >= box_.t && y < box_.b;
        return inBox && (x == box_.l || x == box_.r - 1 || y == box_.t || y == box_.b - 1);
    }
    bool Interior(std::int64_t x, std::int64_t y) const {
        if (!rectangle_) return ellipse_.Inside(x, y) && !ellipse_.Outline(x, y);
        return x > box_.l && x < box_.r - 1 && y > box_.t && y < box_.b - 1;
    }
    // Some outline pixel's disc of the given width holds (x, y).
    bool Stroke(std::int64_t x, std::int64_t y, std::int64_t width) const {
        // An even width shifts the disc half a pixel up and left: width 2 accepts offsets -1 and
        // 0, width 3 accepts -1 to 1.
        const std::int64_t p = width % 2 == 0 ? 1 : 0;
        const std::int64_t reach = width / 2 + 1;
        for (std::int64_t dy = -reach; dy <= reach; ++dy) {
            for (std::int64_t dx = -reach; dx <= reach; ++dx) {
                const std::int64_t across = 2 * dx + p, down = 2 * dy + p;
                if (across * across + down * down > width * width) continue;
                // The offset is subtracted because it runs from the outline pixel to (x, y); for
                // even widths the disc is not symmetric and the sign matters.
                if (Outline(x - dx, y - dy)) return true;
            }
        }
        return false;
    }

private:
    bool rectangle_;
    TSortedBox box_;
    TPlainEllipse ellipse_;
};

}  // namespace

void PlainBoxFigure(TBitmap& bitmap, TPlainFigure figure, TPlainBox corners, int penWidth,
                    TColor pen, std::optional<TColor> brush) {
    const TSortedBox box{std::min(corners.X1, corners.X2), std::min(corners.Y1, corners.Y2),
                         std::max(corners.X1, corners.X2), std::max(corners.Y1, corners.Y2)};
    if (box.l == box.r || box.t == box.b) return;
    // With a side of 1 or 2, every pixel of the ellipse is outline, just as in the rectangle.
    // Switching figures changes no pixel here but brings a 1 by 1 ellipse under the rule below.
    if (box.r - box.l <= 2 || box.b - box.t <= 2) figure = TPlainFigure::rectangle;
    const std::int64_t width = EffectivePenWidth(penWidth);
    const bool singlePixel = box.r - box.l == 1 && box.b - box.t == 1;
    // A wider pen still paints its disc around that single pixel.
    if (figure == TPlainFigure::rectangle && singlePixel && width == 1) return;
    const TPlainFigureShape shape(figure, box);
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const bool stroke = width == 1 ? shape.Outline(x, y) : shape.Stroke(x, y, width);
            if (stroke)
                bitmap.ScanLine(y)[x] = ColorToPixel(pen);
            else if (brush && shape.Interior(x, y))
                bitmap.ScanLine(y)[x] = ColorToPixel(*brush);
        }
    }
}
