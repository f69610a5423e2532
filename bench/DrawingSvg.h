#pragma once

// A drawing as an SVG picture of the same shapes, for timing another program
// (rsvg-convert) on the workload Mavelo exports: the same rectangles,
// ellipses, strokes, lines, polygons and texts in the same order and colours.
// The look is only approximated: outlines centred on the shape's edge, the
// texts in the face the drawing names with a sans-serif fallback, and no
// antialiasing asked for (shape-rendering="crispEdges").

#include "format/StoredDrawing.h"

#include <QByteArray>

QByteArray DrawingToSvg(const TStoredDrawing& drawing, int width, int height);
