/*
 * Works out which file a save would replace or create, and refuses names that lead elsewhere.
 * SaveTargetOf resolves a link, splits the result into folder and name, opens the folder and lets
 * CheckTargetNow look at the name inside it. The folder stays open in the target, so
 * CheckTargetNow can be repeated later against the same folder even if its path has since been
 * renamed. Refusals share SaveError's wording.
 */
#include "format/SaveTarget.h"

#include "format/SystemReason.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include <fcntl.h>

namespace {

TFormatError Refused(const QString& why) {
    return SaveError(why, false);
}

QString NotRegular(mode_t mode, bool throughLink) {
    if (throughLink)
        return QStringLiteral("je to odkaz na %1, nie na obyčajný súbor")
            .arg(KindOfFileAfterNa(mode));
    return QStringLiteral("je to %1, nie obyčajný súbor").arg(KindOfFile(mode));
}

// The name with every link on its way followed, to the file at its end; the
// file itself must exist (a dangling link is refused, not made into a file).
TFormatResult<QByteArray> LinkTarget(const QByteArray& name) {
    // With a null buffer realpath allocates its result by malloc, so the deleter has to be free.
    const std::unique_ptr<char, decltype(&std::free)> real(realpath(name.constData(), nullptr),
                                                           &std::free);
    if (real) return QByteArray(real.get());
    if (errno == ENOENT)
        return Refused(QStringLiteral("je to odkaz na súbor, ktorý neexistuje; ten sa nevytvára"));
    return Refused(SystemReason(errno));
}

// The name itself when it is no link; where its link leads when it is one.
TFormatResult<QByteArray> FinalName(const QByteArray& name, bool& throughLink) {
    struct stat info{};
    if (lstat(name.constData(), &info) != 0) {
        // A missing file is fine, as the save will create it; a missing folder gives ENOENT here
        // too and is refused later by OpenFolder.
        if (errno == ENOENT) return name;
        return Refused(SystemReason(errno));
    }
    throughLink = S_ISLNK(info.st_mode);
    return throughLink ? LinkTarget(name) : name;
}

TFormatResult<TDescriptor> OpenFolder(const QByteArray& folder) {
    TDescriptor fd(open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.IsOpen()) return fd;
    if (errno == ENOENT) return Refused(QStringLiteral("priečinok neexistuje"));
    return Refused(SystemReason(errno));
}

}  // namespace

TFormatError SaveError(const QString& why, bool hadEarlier) {
    return {QStringLiteral("Súbor sa nepodarilo uložiť: %1. %2")
                .arg(why, hadEarlier ? QStringLiteral("Pôvodný súbor ostal nezmenený.")
                                     : QStringLiteral("Nič sa nezmenilo."))};
}

TFormatResult<TSaveTarget> SaveTargetOf(const QString& path) {
    TSaveTarget target;
    TFormatResult<QByteArray> name = FinalName(QFile::encodeName(path), target.ThroughLink);
    if (const auto* error = std::get_if<TFormatError>(&name)) return *error;
    const QByteArray& full = std::get<QByteArray>(name);
    const qsizetype slash = full.lastIndexOf('/');
    target.Name = full.mid(slash + 1);
    // "/a/b.mvl" gives "/a" and "b.mvl", "/b.mvl" gives "/", and a bare "b.mvl" gives ".", the
    // current folder.
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? "/" : full.left(slash);
    if (target.Name.isEmpty() || target.Name == "." || target.Name == "..")
        return Refused(NotRegular(S_IFDIR, false));
    TFormatResult<TDescriptor> fd = OpenFolder(folder);
    if (const auto* error = std::get_if<TFormatError>(&fd)) return *error;
    target.Folder = std::move(std::get<TDescriptor>(fd));
    if (std::optional<TFormatError> error = CheckTargetNow(target)) return *error;
    return target;
}

std::optional<TFormatError> CheckTargetNow(TSaveTarget& target) {
    struct stat info{};
    // A link found here was put there after the name was resolved; it is not followed, so it fails
    // the regular-file test below.
    if (fstatat(target.Folder.Fd(), target.Name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) return Refused(SystemReason(errno));
        // Clears what an earlier look may have found, since the file is gone now.
        target.Earlier.reset();
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) return Refused(NotRegular(info.st_mode, target.ThroughLink));
    target.Earlier = info;
    return std::nullopt;
}
