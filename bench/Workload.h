#pragma once

// A drawing as people make them, for the repaint benchmarks: on a 680 x 320
// image, N shapes from a fixed random seed:
//   40% pencil strokes: 20 to 60 points within a 150-pixel box, 1 pixel wide;
//   15% rectangles, 15% ellipses: sides 10 to 200, pen widths 1 to 10, half filled;
//   10% straight lines, pen widths 1 to 10;
//   10% closed polygons: 5 to 8 vertices within a 200-pixel box, half filled;
//   10% short texts, rendered once and blitted with white transparent.
// The same N always gives the same drawing, so figures from different runs
// and different painters compare.

#include "platform/Color.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

enum class TWorkloadKind { Pencil, Rectangle, Ellipse, Line, Polygon, Text };

struct TWorkloadShape {
    TWorkloadKind Kind = TWorkloadKind::Pencil;
    TColor PenColor = clBlack;
    std::int32_t PenWidth = 1;
    TColor FillColor = clNone;  // clNone: not filled
    // Pencil and polygon: every point. Rectangle, ellipse and line: the two
    // corners or ends. Text: its top-left corner.
    std::vector<TPoint> Points;
    std::string Text;             // text shapes only
    std::int32_t FontHeight = 0;  // text shapes only, negative: character height
};

struct TWorkload {
    int Width = 680;
    int Height = 320;
    std::vector<TWorkloadShape> Shapes;
};

TWorkload MakeWorkload(int shapeCount, std::uint32_t seed = 20261215);
// The same kinds of shapes spread over a picture of another size.
TWorkload MakeWorkloadOn(int shapeCount, int width, int height, std::uint32_t seed = 20261215);
