#pragma once

#include "format/FormatError.h"

#include <QByteArray>
#include <QString>

// The bytes of the regular file at `path`, at most the file-size limit, or
// why there are none. Whatever the name leads to when it is opened (a FIFO
// or a device swapped in after a look at it), the open does not wait: what
// was opened is looked at, and only a regular file within the limit is read,
// from that same descriptor.
TFormatResult<QByteArray> ReadRegularFile(const QString& path);
