#include "ui/scaling/PickSlack.h"

#include <algorithm>
#include <cmath>

// The blocks between a pixel's block and a device pixel within the reach
// span at most the reach less one, and each is at least floor(scale) wide
// with the wider ones spread evenly (TPixelBlocks), so the reach over the
// scale, rounded up, holds them. A rounding error must not add a pixel.
int PickSlack(double scale) {
    if (!(scale > 0)) scale = 1;
    const double pixels = std::ceil(pickReachDevicePixels / scale - 1e-9);
    return std::max(int(pixels), 1);
}
