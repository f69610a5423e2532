#pragma once

#include "format/FormatError.h"
#include "format/FormatLimits.h"

#include <QByteArray>
#include <QString>

// The bytes of the regular file at `path`, at most `limit` of them (a drawing
// file's limit, unless a file holds more than a drawing), or why there are
// none. Whatever the name leads to when it is opened (a FIFO
// or a device swapped in after a look at it), the open does not wait: what
// was opened is looked at, and only a regular file within the limit is read,
// from that same descriptor.
TFormatResult<QByteArray> ReadRegularFile(const QString& path,
                                          std::int64_t limit = mvlMaxFileBytes);
