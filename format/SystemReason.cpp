/*
 * Turns an errno value or a file's mode bits into Slovak words, the first by a linear search of a
 * constant table, the second by a chain of mode tests. Both end in a fallback, so a value that
 * matches nothing still gets words. The caller passes the value in; errno itself is not read here.
 */
#include "format/SystemReason.h"

#include <cerrno>

#include <sys/stat.h>

namespace {

struct TReason {
    int Error;
    const char* Words;
};

// Causes that ask the user to do different things stay apart: a full disk is
// not a quota, a read-only disk is not a missing permission.
constexpr TReason reasons[] = {
    {EACCES, "na to nemáte oprávnenie"},
    {EPERM, "na to nemáte oprávnenie"},
    {EROFS, "disk je len na čítanie"},
    {ENOSPC, "na disku nie je dosť miesta"},
    {EDQUOT, "na disku ste vyčerpali svoju kvótu"},
    {EFBIG, "súbor by bol väčší, ako systém dovoľuje"},
    {ENOENT, "súbor alebo priečinok neexistuje"},
    {ENOTDIR, "časť cesty nie je priečinok"},
    {EISDIR, "je to priečinok"},
    {ELOOP, "odkazy na súbor tvoria slučku"},
    {ENAMETOOLONG, "názov súboru je príliš dlhý"},
    {EIO, "disk hlási chybu pri čítaní alebo zápise"},
    {ENOMEM, "nie je dosť pamäte"},
    {EMFILE, "program má otvorených priveľa súborov"},
    {ENFILE, "systém má otvorených priveľa súborov"},
    {EBUSY, "súbor práve používa niečo iné"},
    {ETXTBSY, "súbor práve používa niečo iné"},
    {EAGAIN, "súbor je zamknutý"},
    {EXDEV, "súbor a jeho dočasná kópia sú na rôznych diskoch"},
};

}  // namespace

QString SystemReason(int error) {
    for (const TReason& reason : reasons)
        if (reason.Error == error) return QString::fromUtf8(reason.Words);
    // An error outside the table keeps its number: 0 gives "systém hlási chybu č. 0".
    return QStringLiteral("systém hlási chybu č. %1").arg(error);
}

QString KindOfFile(mode_t mode) {
    if (S_ISDIR(mode)) return QStringLiteral("priečinok");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("zariadenie");
    if (S_ISFIFO(mode)) return QStringLiteral("rúra (FIFO)");
    if (S_ISSOCK(mode)) return QStringLiteral("soket");
    // Reached only with a mode from lstat, since stat follows links.
    if (S_ISLNK(mode)) return QStringLiteral("odkaz");
    // A regular file would end here too, so callers rule it out first.
    return QStringLiteral("zvláštny súbor");
}

QString KindOfFileAfterNa(mode_t mode) {
    // Only "rúra" changes its ending in the accusative; the other nouns keep their form.
    if (S_ISFIFO(mode)) return QStringLiteral("rúru (FIFO)");
    return KindOfFile(mode);
}
