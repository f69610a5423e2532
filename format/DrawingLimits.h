#pragma once

#include "format/FormatError.h"
#include "format/StoredDrawing.h"

#include <optional>

// Why the drawing cannot be saved as a file that opens again: a value beyond
// the file's limits or a text that is not valid UTF-8. None when it can.
std::optional<TFormatError> BeyondFileLimits(const TStoredDrawing& drawing);
