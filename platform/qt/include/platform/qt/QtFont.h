#pragma once

// The face a font is drawn in, decided once for the drawing, the window's
// captions and the font dialog alike. For the layers that speak Qt (the
// window, the file format); the core never sees it.

#include "platform/Font.h"

#include <QFont>

// The font's face and style without a size: its own family first, then, for
// the window's face "MS Sans Serif", faces of like widths that keep the
// captions inside their places, then the installed sans-serif face (the same
// one on every run). Underline and strike-out included.
QFont FontFace(const TFont& font);
