#include "format/AtomicFile.h"

#include "format/OwnTemporaries.h"
#include "format/SaveTarget.h"
#include "format/SystemReason.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every byte, or the errno of why not. A write that takes nothing without an
// error, as on a full disk, is told as the full disk it is.
int WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return ENOSPC;
        done += written;
    }
    return fsync(fd) == 0 ? 0 : errno;
}

// The new file keeps the old one's permissions, and its owner and group where
// the user may give them (root saving another user's drawing); where not,
// the user's own, as for a new file.
void TakeOverAccess(int fd, const struct stat& earlier) {
    const bool ownerKept = fchown(fd, earlier.st_uid, earlier.st_gid) == 0 ||
                           fchown(fd, uid_t(-1), earlier.st_gid) == 0;
    (void)ownerKept;
    (void)fchmod(fd, earlier.st_mode & 07777);
}

// The new file in the old one's place, and the folder synced, so that a
// power cut after the save cannot bring the old file back. A folder that
// cannot be synced (some file systems refuse) still holds the new file.
std::optional<TFormatError> PutInPlace(TSaveTarget& target, const TTemporary& temporary) {
    if (std::optional<TFormatError> refusal = CheckTargetNow(target)) return refusal;
    if (target.Earlier) TakeOverAccess(temporary.File.Fd(), *target.Earlier);
    const int folder = target.Folder.Fd();
    if (renameat(folder, temporary.Name.constData(), folder, target.Name.constData()) != 0)
        return SaveError(SystemReason(errno), target.Earlier.has_value());
    (void)fsync(folder);
    return std::nullopt;
}

std::optional<TFormatError> WriteThrough(TSaveTarget& target, const QByteArray& bytes) {
    RemoveStaleTemporaries(target.Folder.Fd(), target.Name);
    const TTemporary temporary = CreateTemporary(target.Folder.Fd(), target.Name);
    if (!temporary.File.IsOpen()) return SaveError(SystemReason(errno), target.Earlier.has_value());
    std::optional<TFormatError> error;
    if (const int failure = WriteAll(temporary.File.Fd(), bytes))
        error = SaveError(SystemReason(failure), target.Earlier.has_value());
    else
        error = PutInPlace(target, temporary);
    if (error) unlinkat(target.Folder.Fd(), temporary.Name.constData(), 0);
    return error;
}

}  // namespace

std::optional<TFormatError> WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    TFormatResult<TSaveTarget> target = SaveTargetOf(path);
    if (const auto* error = std::get_if<TFormatError>(&target)) return *error;
    return WriteThrough(std::get<TSaveTarget>(target), bytes);
}
