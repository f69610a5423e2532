#pragma once

#include "format/FormatError.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Puts `bytes` in the file at `path` whole or not at all: they go to a new
// file beside it, which replaces the old one only once every byte is
// written. On any failure the old file stays as it was, byte for byte.
std::optional<TFormatError> WriteFileAtomically(const QString& path, const QByteArray& bytes);
