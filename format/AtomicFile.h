#pragma once

#include "format/FormatError.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Puts `bytes` in the file at `path` whole or not at all: they go to a new
// file beside it (format/OwnTemporaries.h), synced, which then takes the old
// one's place by a rename, and the folder is synced after it. On any failure
// the old file stays as it was, byte for byte.
//
// Only a regular file is written: a link to one is written through (its
// target replaced in the target's folder); a name that is or leads to
// anything else, or to nothing (a dangling link), is refused and nothing
// changes. Every reason is in Slovak.
std::optional<TFormatError> WriteFileAtomically(const QString& path, const QByteArray& bytes);
