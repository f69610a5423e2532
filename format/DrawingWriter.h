#pragma once

#include "format/FormatError.h"
#include "format/StoredDrawing.h"

#include <QByteArray>

// The drawing as the bytes of a .mvl file (docs/FILE_FORMAT.md): a header
// line, then one shape a line, bottom first. The same drawing always gives
// the same bytes. An error when the drawing is beyond the file's limits.
TFormatResult<QByteArray> DrawingToBytes(const TStoredDrawing& drawing);
