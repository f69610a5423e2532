#pragma once

// The drawings opened or saved lately, newest first, which the File menu
// offers under "Nedávne kresby". Kept in Mavelo's own settings file
// (`$XDG_CONFIG_HOME/mavelo/mavelo.conf`), read afresh each time, so every
// Mavelo window sees the list as the last one left it; each drawing is also
// told to the desktop's recently-used list (DesktopRecentList.h).

#include <QString>
#include <QStringList>

inline constexpr int recentDrawingsKept = 10;

// Absolute paths, newest first, at most recentDrawingsKept; whatever else the
// settings file holds under the key is left out.
QStringList RecentDrawings();

// Puts the drawing (an absolute path) first, once, and tells the desktop.
void RememberRecentDrawing(const QString& path);

// Takes the drawing out of the list.
void ForgetRecentDrawing(const QString& path);
