#pragma once

// The desktop's list of recently used files (the freedesktop "desktop
// bookmark" format, `$XDG_DATA_HOME/recently-used.xbel`), which file
// managers and file dialogs show as "Recent". Read and written through
// GLib's GBookmarkFile, the reader and writer GTK itself uses: it keeps every
// other program's entries as they were and replaces the file atomically.

#include <QString>

// The list's file, by the XDG base directory rules.
QString DesktopRecentListFile();

// Records that Mavelo used the drawing at `path` (absolute) now. Best effort:
// a list that cannot be read (corrupt, too large, no regular file) is left
// alone rather than replaced, and a failure to write changes nothing else.
// True when the list now holds the drawing.
bool AddToDesktopRecentList(const QString& path);
