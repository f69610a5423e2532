#pragma once

// How near an object a press of the object tool still chooses it: within
// this many device pixels of a pixel it paints, on a screen of any scale. A
// width-1 line is then as easy to hit as on a screen of scale 1, where it
// is a target of 7 device pixels instead of 1.
constexpr int pickReachDevicePixels = 3;

// That reach in the picture's pixels, which the editor counts in, at `scale`
// device pixels per picture pixel (TPixelBlocks): the fewest pixels that hold
// every device pixel within the reach of a pixel's block, across or down,
// wherever the blocks start. At least 1, on any screen.
int PickSlack(double scale);
