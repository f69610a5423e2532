#include "ui/desktop/RecentDrawings.h"

#include "ui/desktop/DesktopRecentList.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

const char* const recentKey = "RecentDrawings";

// Qt's settings in the INI format under the XDG config folder, written
// atomically and under a lock, so two windows' writes never mix.
QSettings SettingsFile() {
    return QSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         "/mavelo/mavelo.conf",
                     QSettings::IniFormat);
}

// The file is the user's to edit: only absolute paths count, each once.
QStringList Checked(const QStringList& stored) {
    QStringList paths;
    for (const QString& path : stored) {
        if (paths.size() == recentDrawingsKept) break;
        const QString clean = QDir::cleanPath(path);
        if (QDir::isAbsolutePath(clean) && !paths.contains(clean)) paths << clean;
    }
    return paths;
}

void Store(const QStringList& paths) {
    QSettings settings = SettingsFile();
    settings.setValue(recentKey, paths);
}

}  // namespace

QStringList RecentDrawings() {
    return Checked(SettingsFile().value(recentKey).toStringList());
}

void RememberRecentDrawing(const QString& path) {
    QStringList paths = RecentDrawings();
    paths.removeAll(path);
    paths.prepend(path);
    Store(paths.mid(0, recentDrawingsKept));
    AddToDesktopRecentList(path);
}

void ForgetRecentDrawing(const QString& path) {
    QStringList paths = RecentDrawings();
    if (paths.removeAll(path) > 0) Store(paths);
}
