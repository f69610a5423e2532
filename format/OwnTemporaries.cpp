#include "format/OwnTemporaries.h"

#include <QRandomGenerator>

#include <cerrno>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

constexpr char marker[] = ".mavelo-";
constexpr qsizetype randomLength = 6;
constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The name up to what keeps the temporary's within the 255 bytes a name may
// have, cut before a UTF-8 sequence rather than inside it.
QByteArray Prefix(const QByteArray& name) {
    constexpr qsizetype room = 255 - 1 - qsizetype(sizeof marker - 1) - randomLength;
    qsizetype length = std::min(name.size(), room);
    while (length > 0 && length < name.size() && (uchar(name[length]) & 0xC0) == 0x80) --length;
    return "." + name.left(length) + marker;
}

QByteArray RandomEnding() {
    QByteArray ending;
    for (qsizetype i = 0; i < randomLength; ++i)
        ending += letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))];
    return ending;
}

bool IsStale(int fd) {
    struct stat info{};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    if (std::time(nullptr) - info.st_mtime < staleTemporaryAge.count()) return false;
    return flock(fd, LOCK_EX | LOCK_NB) == 0;
}

}  // namespace

TTemporary CreateTemporary(int folder, const QByteArray& name) {
    const QByteArray prefix = Prefix(name);
    for (int attempt = 0; attempt < 100; ++attempt) {
        TTemporary temporary{TDescriptor(), prefix + RandomEnding()};
        temporary.File = TDescriptor(openat(folder, temporary.Name.constData(),
                                            O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (temporary.File.IsOpen()) {
            flock(temporary.File.Fd(), LOCK_EX | LOCK_NB);
            return temporary;
        }
        if (errno != EEXIST) return {};
    }
    return {};
}

bool IsTemporaryOf(const QByteArray& entry, const QByteArray& name) {
    const QByteArray prefix = Prefix(name);
    if (entry.size() != prefix.size() + randomLength || !entry.startsWith(prefix)) return false;
    for (const char c : entry.mid(prefix.size()))
        if (QByteArrayView(letters).indexOf(c) < 0) return false;
    return true;
}

// A save under way holds its temporary's lock; the age covers the moment
// between its creating the file and locking it, and file systems where
// locks do not reach another machine.
void RemoveStaleTemporaries(int folder, const QByteArray& name) {
    const int listing = dup(folder);
    if (listing < 0) return;
    DIR* entries = fdopendir(listing);
    if (entries == nullptr) {
        close(listing);
        return;
    }
    while (const dirent* entry = readdir(entries)) {
        const QByteArray found(entry->d_name);
        if (!IsTemporaryOf(found, name)) continue;
        const TDescriptor file(openat(folder, entry->d_name,
                                      O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (file.IsOpen() && IsStale(file.Fd())) unlinkat(folder, entry->d_name, 0);
    }
    closedir(entries);
}
