#pragma once

// The new file a save writes before it takes the old one's place. It is
// named `.NAME.mavelo-XXXXXX` beside NAME (hidden; XXXXXX six random letters
// and digits), so that one left by a save that never finished (the program
// killed, the power gone) is known as Mavelo's own and removed by the next
// save of NAME.

#include "format/Descriptor.h"

#include <QByteArray>

#include <chrono>

// A temporary file that nothing writes any longer is this old at least
// before a save removes it.
inline constexpr std::chrono::seconds staleTemporaryAge{60};

struct TTemporary {
    TDescriptor File;
    QByteArray Name;
};

// Creates a new temporary for `name` in `folder`, locked for as long as it
// is open, readable as the user's umask allows. The file is invalid and
// errno says why when none could be made.
TTemporary CreateTemporary(int folder, const QByteArray& name);

// Whether `entry` is a name CreateTemporary gives for `name`.
bool IsTemporaryOf(const QByteArray& entry, const QByteArray& name);

// Removes the temporaries of `name` in `folder` that are stale: regular
// files, locked by no one, untouched for staleTemporaryAge. A second
// program saving the same file at this moment holds its temporary's lock
// and keeps it. Quietly leaves what it cannot remove.
void RemoveStaleTemporaries(int folder, const QByteArray& name);
