#include "ui/scaling/PixelBlocks.h"

#include <cmath>
#include <limits>

namespace {

// A pointer that the platform reports on a device pixel's edge must land on
// that pixel, even when the trip through window units leaves it a rounding
// error short.
constexpr double edgeTolerance = 1e-6;

int ClampedFloor(double value) {
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (!(value >= lowest)) return std::numeric_limits<int>::min();
    if (value >= highest) return std::numeric_limits<int>::max();
    return int(std::floor(value));
}

}  // namespace

TPixelBlocks::TPixelBlocks(double scale, double deviceOrigin)
    : scale_(scale > 0 ? scale : 1.0), origin_(deviceOrigin) {}

double TPixelBlocks::EdgeUnclamped(double pixel) const {
    return std::floor(origin_ + pixel * scale_ + 0.5);
}

int TPixelBlocks::Edge(int pixel) const {
    return ClampedFloor(EdgeUnclamped(pixel));
}

// The largest pixel whose edge is at or before `device`. The estimate can be
// one off by rounding; the edges themselves settle it, so painting and
// pointing always agree.
int TPixelBlocks::PixelAt(int device) const {
    double pixel = std::floor((double(device) + 0.5 - origin_) / scale_);
    while (EdgeUnclamped(pixel) > device) pixel -= 1;
    while (EdgeUnclamped(pixel + 1) <= device) pixel += 1;
    return ClampedFloor(pixel);
}

int TPixelBlocks::DeviceAt(double windowPosition) const {
    return ClampedFloor(windowPosition * scale_ + edgeTolerance);
}
