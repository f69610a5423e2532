#pragma once

// How the pixels of a picture fall on the device pixels of a scaled screen,
// along one axis. The picture's pixel i covers the window's units [o + i,
// o + i + 1), o being where the picture starts; on a screen scaled by s that
// is the device span [s(o + i), s(o + i + 1)), rounded at both ends the way
// the window rounds the edges of its controls (half up). So each picture
// pixel becomes a block of whole device pixels, floor(s) or ceil(s) wide (all
// of one width at a whole scale), the blocks tile the picture's laid-out area
// exactly, and no device pixel shows two picture pixels.
//
// The same rule maps back: a device pixel belongs to the picture pixel whose
// block holds it, also beyond the picture's edges, so a pointer outside the
// picture maps to positions outside it on the matching side.
class TPixelBlocks {
public:
    // `scale`: device pixels per window unit (above 0). `deviceOrigin`: where
    // the picture starts, in device pixels, s * o; it need not be whole.
    TPixelBlocks(double scale, double deviceOrigin);

    // The first device pixel of picture pixel `pixel`; the block ends where
    // the next pixel's begins.
    int Edge(int pixel) const;
    // The picture pixel whose block holds device pixel `device`.
    int PixelAt(int device) const;
    // The device pixel under a position in the window's units: the device
    // pixel that holds the pointer.
    int DeviceAt(double windowPosition) const;
    // Every block is one device pixel, each the next: the picture shows as is.
    bool IsOneToOne() const { return scale_ == 1.0; }

private:
    double EdgeUnclamped(double pixel) const;

    double scale_;
    double origin_;
};
