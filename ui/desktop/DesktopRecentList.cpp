#include "ui/desktop/DesktopRecentList.h"

#include <glib.h>

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>

namespace {

// GTK's own list stays far below this; a larger file is not ours to judge.
constexpr qint64 largestListRead = 32LL * 1024 * 1024;

struct TBookmarksDeleter {
    void operator()(GBookmarkFile* bookmarks) const { g_bookmark_file_free(bookmarks); }
};
using TBookmarks = std::unique_ptr<GBookmarkFile, TBookmarksDeleter>;

// The list as it is on disk, empty when there is none yet; null when the file
// is there but cannot be read as a list, which is then not overwritten.
TBookmarks LoadList(const QString& file) {
    TBookmarks bookmarks(g_bookmark_file_new());
    const QFileInfo info(file);
    if (!info.exists() && !info.isSymLink()) return bookmarks;
    // Reading waits for ever on a pipe, and reads all of a huge file.
    if (!info.isFile() || info.size() > largestListRead) return nullptr;
    GError* error = nullptr;
    const bool read = g_bookmark_file_load_from_file(bookmarks.get(),
                                                     QFile::encodeName(file).constData(), &error);
    g_clear_error(&error);
    return read ? std::move(bookmarks) : nullptr;
}

}  // namespace

QString DesktopRecentListFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           "/recently-used.xbel";
}

bool AddToDesktopRecentList(const QString& path) {
    const QString file = DesktopRecentListFile();
    const TBookmarks bookmarks = LoadList(file);
    if (!bookmarks) return false;
    GError* error = nullptr;
    gchar* uri = g_filename_to_uri(QFile::encodeName(path).constData(), nullptr, &error);
    g_clear_error(&error);
    if (uri == nullptr) return false;
    // As GTK records a file: its type, and the program with the command that
    // opens it again (adding the program also dates the visit).
    g_bookmark_file_set_mime_type(bookmarks.get(), uri, "application/x-mavelo-drawing");
    g_bookmark_file_add_application(bookmarks.get(), uri, "Mavelo", "mavelo %f");
    g_free(uri);
    // The folder is the user's own, private as GTK makes it.
    g_mkdir_with_parents(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), 0700);
    const bool written =
        g_bookmark_file_to_file(bookmarks.get(), QFile::encodeName(file).constData(), &error);
    g_clear_error(&error);
    return written;
}
