#pragma once

#include "platform/Color.h"

#include <QString>

#include <optional>

// A colour as a file writes it: "none" for clNone (no fill), "#rrggbb" in the
// web's order for the colours the palette gives, and "#xxrrggbb" for a value
// with bits above the 24 that paint, which the editor never makes itself but
// a drawing keeps exactly.
QString ColorToText(TColor color);
// None for anything but those forms, in lower or upper case.
std::optional<TColor> ColorFromText(const QString& text);
