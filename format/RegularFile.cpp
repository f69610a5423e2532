#include "format/RegularFile.h"

#include "format/Descriptor.h"
#include "format/DrawingReader.h"
#include "format/FormatLimits.h"
#include "format/SystemReason.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A name that is there as a link to nothing is no missing file.
TFormatError CannotOpen(const QByteArray& name, int error) {
    struct stat link{};
    if (error == ENOENT && lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode))
        return {QStringLiteral("Súbor sa nedá otvoriť: je to odkaz na súbor, ktorý neexistuje.")};
    if (error == ENOENT) return {QStringLiteral("Súbor neexistuje.")};
    return {QStringLiteral("Súbor sa nedá otvoriť: %1.").arg(SystemReason(error))};
}

TFormatError CannotRead(int error) {
    return {QStringLiteral("Súbor sa nedá prečítať: %1.").arg(SystemReason(error))};
}

std::optional<TFormatError> NotARegularFile(const struct stat& info, std::int64_t limit) {
    if (S_ISDIR(info.st_mode)) return TFormatError{QStringLiteral("Je to priečinok, nie kresba.")};
    if (!S_ISREG(info.st_mode))
        return TFormatError{QStringLiteral("Súbor sa nedá otvoriť: je to %1, nie obyčajný súbor.")
                                .arg(KindOfFile(info.st_mode))};
    if (info.st_size > limit) return FileTooLarge(info.st_size);
    return std::nullopt;
}

// At most one chunk past the limit, whatever the size said: a file can grow
// between the look and the read.
TFormatResult<QByteArray> ReadLimited(int fd, qint64 expected, std::int64_t limit) {
    constexpr qsizetype chunk = qsizetype(1) << 16;
    QByteArray bytes;
    bytes.reserve(qsizetype(std::min<qint64>(expected, limit)) + chunk);
    while (bytes.size() <= limit) {
        const qsizetype had = bytes.size();
        bytes.resize(had + chunk);
        const ssize_t got = read(fd, bytes.data() + had, std::size_t(chunk));
        bytes.resize(had + std::max<qsizetype>(got, 0));
        if (got == 0) return bytes;
        if (got < 0 && errno != EINTR) return CannotRead(errno);
    }
    return FileTooLarge(bytes.size());
}

}  // namespace

// The look before the open spares a device the open itself (some act on
// being opened); the look after it decides, on what was really opened.
// O_NONBLOCK makes the open of a FIFO return at once instead of waiting for
// a writer; O_NOCTTY keeps a terminal from becoming the program's.
TFormatResult<QByteArray> ReadRegularFile(const QString& path, std::int64_t limit) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info{};
    if (stat(name.constData(), &info) != 0) return CannotOpen(name, errno);
    if (std::optional<TFormatError> refusal = NotARegularFile(info, limit)) return *refusal;
    const TDescriptor file(open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen()) return CannotOpen(name, errno);
    if (fstat(file.Fd(), &info) != 0) return CannotRead(errno);
    if (std::optional<TFormatError> refusal = NotARegularFile(info, limit)) return *refusal;
    return ReadLimited(file.Fd(), info.st_size, limit);
}
