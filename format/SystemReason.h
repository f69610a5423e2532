#pragma once

// The words for what the system answered about a file, in Slovak and by its
// cause, never the system's own English: a reason to put after a colon, in
// lower case and without a full stop.

#include <QString>

#include <sys/types.h>

// What an errno value means for the user: no permission, a read-only disk,
// no space, a name too long ...
QString SystemReason(int error);

// What a file that is not a regular one is ("priečinok", "zariadenie", "rúra
// (FIFO)", "soket"), and the same after "na" (accusative), by its mode.
QString KindOfFile(mode_t mode);
QString KindOfFileAfterNa(mode_t mode);
