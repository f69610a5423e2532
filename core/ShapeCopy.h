#pragma once

// A copy of an object, and whether two objects are alike but for their place:
// what a duplicate makes and what a paste steps aside from.

#include "core/Shapes.h"

#include <memory>

// A new shape on `image` holding every value of `shape`, a selection frame's
// included; no serial yet. A text renders itself onto the image as it is
// made, as in the editor; the canvas's pen is left as it was.
std::unique_ptr<Tnastroj> CopyShape(const Tnastroj& shape, TImage& image);

// Whether `shape` moved by `offset` would draw exactly as `other` does: the
// same kind, style and points, and for a text the same words and font.
bool SameShapeMoved(const Tnastroj& shape, TPoint offset, const Tnastroj& other);
