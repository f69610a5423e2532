#pragma once

#include "core/Shapes.h"

// Draws a rectangle, ellipse, straight line or selection frame (dashed) from
// its start point to (x2, y2), leaving its fields as they are: the rubber band
// of a drag and the final drawing at a release use the same call.
void DrawToCorner(Tnastroj& shape, std::int32_t x2, std::int32_t y2);

// The kinds drawn from their start point to a far corner: selection frame,
// rectangle, ellipse and straight line.
inline bool HasCorner(TShapeKind kind) {
    switch (kind) {
        case TShapeKind::Selection:
        case TShapeKind::Rectangle:
        case TShapeKind::Ellipse:
        case TShapeKind::Line:
            return true;
        case TShapeKind::Pencil:
        case TShapeKind::Polygon:
        case TShapeKind::Text:
        case TShapeKind::Picture:
            return false;
    }
    return false;
}
