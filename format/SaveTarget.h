#pragma once

#include "format/Descriptor.h"
#include "format/FormatError.h"

#include <QByteArray>
#include <QString>

#include <optional>

#include <sys/stat.h>

// Where a save puts its bytes: the regular file a name means, through a
// link if it is one, or a new file. Only those: a name that is or leads to
// a folder, a device, a FIFO, a socket or nothing at all (a dangling link)
// is refused before anything is written.
struct TSaveTarget {
    TDescriptor Folder;                  // the folder the file is (or will be) in
    QByteArray Name;                     // its name there
    std::optional<struct stat> Earlier;  // the file now there, if any
    bool ThroughLink = false;            // the name the user gave is a link
};

// A refusal that changed nothing, or a failure after which an earlier file
// stays as it was: the words the save's messages end with.
TFormatError SaveError(const QString& why, bool hadEarlier);

TFormatResult<TSaveTarget> SaveTargetOf(const QString& path);

// Looks at the name in its folder once more, as it stands right before the
// new file takes its place: a regular file or nothing. Fills Earlier.
std::optional<TFormatError> CheckTargetNow(TSaveTarget& target);
