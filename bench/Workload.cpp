/*
 * Builds random drawings for the benchmarks. MakeWorkload hands the default picture size to
 * MakeWorkloadOn, which seeds one TShapeMaker and appends what its Any returns, shapeCount times.
 * The shapes all draw on that one generator in turn, so with the same seed and size a smaller
 * drawing is the beginning of a larger one: the shapes of N = 100 are the first 100 of N = 1000.
 */
#include "Workload.h"

#include <algorithm>
#include <array>
#include <random>

namespace {

// clNone is not among them, so every shape has a real pen colour and Fill alone decides what stays
// unfilled.
constexpr std::array<TColor, 9> colors = {clBlack,  clRed,  clGreen, clBlue, clMaroon,
                                          clPurple, clTeal, clOlive, clGray};
constexpr std::array<const char*, 8> texts = {"Ahoj",     "Mavelo", "čiara", "Žltý kôň",
                                              "obdĺžnik", "elipsa", "ťava",  "A1"};

TWorkloadShape Shape(TWorkloadKind kind, TColor penColor, std::int32_t penWidth = 1,
                     TColor fillColor = clNone) {
    TWorkloadShape shape;
    shape.Kind = kind;
    shape.PenColor = penColor;
    shape.PenWidth = penWidth;
    shape.FillColor = fillColor;
    return shape;
}

class TShapeMaker {
public:
    TShapeMaker(std::uint32_t seed, int width, int height)
        : random_(seed), width_(width), height_(height) {}

    // Both ends are included, and low must not exceed high. Each call advances random_, so a draw
    // added or dropped anywhere changes the shapes made after it.
    int Between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    TColor Color() { return colors[std::size_t(Between(0, int(colors.size()) - 1))]; }
    TColor Fill() { return Between(0, 1) == 0 ? clNone : Color(); }

    // A random walk of steps longer than 10 pixels, as the pencil records it.
    TWorkloadShape Pencil() {
        TWorkloadShape shape = Shape(TWorkloadKind::Pencil, Color(), 1);
        const TPoint box{Between(0, width_ - 150), Between(0, height_ - 150)};
        TPoint at{box.X + Between(0, 149), box.Y + Between(0, 149)};
        const int count = Between(20, 60);
        for (int i = 0; i < count; ++i) {
            shape.Points.push_back(at);
            // Held to the 150 columns of the box: from 140 in a box at 0, a step of 25 gives 165
            // and is brought back to 149.
            at.X = std::clamp(at.X + Between(-25, 25), box.X, box.X + 149);
            at.Y = std::clamp(at.Y + Between(-25, 25), box.Y, box.Y + 149);
        }
        return shape;
    }

    TWorkloadShape Box(TWorkloadKind kind) {
        TWorkloadShape shape = Shape(kind, Color(), Between(1, 10), Fill());
        const int sideX = Between(10, 200);
        // Only this side is capped by the picture, so the width must be at least 200 for the
        // corner's range to stay valid.
        const int sideY = Between(10, std::min(200, height_));
        const TPoint corner{Between(0, width_ - sideX), Between(0, height_ - sideY)};
        shape.Points = {corner, {corner.X + sideX, corner.Y + sideY}};
        return shape;
    }

    TWorkloadShape Line() {
        TWorkloadShape shape = Shape(TWorkloadKind::Line, Color(), Between(1, 10));
        shape.Points = {{Between(0, width_ - 1), Between(0, height_ - 1)},
                        {Between(0, width_ - 1), Between(0, height_ - 1)}};
        return shape;
    }

    TWorkloadShape Polygon() {
        TWorkloadShape shape = Shape(TWorkloadKind::Polygon, Color(), Between(1, 10), Fill());
        // Needs a picture of at least 200 by 200. At 680 wide the box starts at 480 at most, so
        // the farthest vertex is at 679, the last column.
        const TPoint box{Between(0, width_ - 200), Between(0, height_ - 200)};
        const int count = Between(5, 8);
        for (int i = 0; i < count; ++i)
            shape.Points.push_back({box.X + Between(0, 199), box.Y + Between(0, 199)});
        return shape;
    }

    TWorkloadShape Text() {
        TWorkloadShape shape = Shape(TWorkloadKind::Text, Color());
        shape.Text = texts[std::size_t(Between(0, int(texts.size()) - 1))];
        shape.FontHeight = -Between(11, 20);
        shape.Points = {{Between(0, width_ - 60), Between(0, height_ - 20)}};
        return shape;
    }

    TWorkloadShape Any() {
        // The bounds are running totals of the shares, so their order matters: a pick of 69 is an
        // ellipse, 70 a line.
        const int pick = Between(0, 99);
        if (pick < 40) return Pencil();
        if (pick < 55) return Box(TWorkloadKind::Rectangle);
        if (pick < 70) return Box(TWorkloadKind::Ellipse);
        if (pick < 80) return Line();
        if (pick < 90) return Polygon();
        return Text();
    }

private:
    std::mt19937 random_;
    int width_;
    int height_;
};

}  // namespace

TWorkload MakeWorkload(int shapeCount, std::uint32_t seed) {
    return MakeWorkloadOn(shapeCount, TWorkload{}.Width, TWorkload{}.Height, seed);
}

TWorkload MakeWorkloadOn(int shapeCount, int width, int height, std::uint32_t seed) {
    TWorkload workload;
    workload.Width = width;
    workload.Height = height;
    TShapeMaker maker(seed, workload.Width, workload.Height);
    // shapeCount must not be negative: as a size_t it would become huge and reserve would throw.
    workload.Shapes.reserve(std::size_t(shapeCount));
    for (int i = 0; i < shapeCount; ++i) workload.Shapes.push_back(maker.Any());
    return workload;
}
