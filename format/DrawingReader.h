#pragma once

#include "format/FormatError.h"
#include "format/StoredDrawing.h"

#include <QByteArrayView>

// The drawing in the bytes of a .mvl file, every value checked, or why there
// is none. Keys this version does not know are passed over; a file that
// needs a newer reader is refused. Never throws.
TFormatResult<TStoredDrawing> DrawingFromBytes(QByteArrayView bytes);

// The message for a file beyond the size limit, for readers that learn the
// size before reading.
TFormatError FileTooLarge(qint64 bytes);
