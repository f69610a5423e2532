#pragma once

#include "core/KresliaciUnit.h"

// Draws a rectangle, ellipse, straight line or selection frame (dashed) from
// its start point to (x2, y2), leaving its fields as they are: the rubber band
// of a drag and the final drawing at a release use the same call.
void DrawToCorner(Tnastroj& shape, std::int32_t x2, std::int32_t y2);

// Whether a shape of this reach can paint a pixel of `area`.
inline bool ReachMeets(const TReach& reach, const TRect& area) {
    return reach.Left < area.Right && area.Left < reach.Right && reach.Top < area.Bottom &&
           area.Top < reach.Bottom;
}

// The kinds drawn from their start point to a far corner: selection frame,
// rectangle, ellipse and straight line.
inline bool HasCorner(std::uint8_t kind) {
    return kind == kindSelection || kind == kindRectangle || kind == kindEllipse ||
           kind == kindLine;
}
