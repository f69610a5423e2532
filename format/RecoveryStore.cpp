#include "format/RecoveryStore.h"

#include "format/AtomicFile.h"
#include "format/RegularFile.h"
#include "format/SystemReason.h"

#include <QDateTime>
#include <QDir>
#include <QLockFile>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <new>
#include <set>

namespace {

constexpr char copySuffix[] = ".mvl-recovery";
constexpr char previousSuffix[] = ".mvl-recovery.previous";
constexpr char lockSuffix[] = ".lock";
constexpr char unreadableSuffix[] = ".unreadable";
constexpr char crashedSuffix[] = ".crashed";
// Restored this many times in a row, each time by a Mavelo that did not end
// well: the copy itself is likely what brings Mavelo down.
constexpr std::int32_t restoredTooOften = 2;

// A session's name, as this program makes them: no dots, nothing a file
// name could hide.
bool IsSessionName(const QString& name) {
    static const QRegularExpression pattern("^[0-9a-f-]{1,64}$");
    return pattern.match(name).hasMatch();
}

// A lock is stale only when the process that took it is gone: never by its
// age, since a Mavelo may run for days.
std::unique_ptr<QLockFile> MakeLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

TFormatError CannotKeep(int error) {
    return {
        QStringLiteral("Priečinok záložných kópií sa nedá použiť: %1.").arg(SystemReason(error))};
}

// A copy set aside stays a month, for the user or a bug report to get at it
// by hand, and then goes: otherwise every bad copy would stay for ever.
constexpr int setAsideKeptDays = 30;

bool IsSetAsideName(const QString& name) {
    const QString session = name.section('.', 0, 0);
    const QString rest = name.mid(session.size());
    if (!IsSessionName(session)) return false;
    for (const char* copy : {copySuffix, previousSuffix})
        for (const char* aside : {unreadableSuffix, crashedSuffix})
            if (rest == QLatin1StringView(copy) + QLatin1StringView(aside)) return true;
    return false;
}

void RemoveOldSetAside(const QString& folder) {
    const QDateTime oldest = QDateTime::currentDateTimeUtc().addDays(-setAsideKeptDays);
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : files)
        if (IsSetAsideName(file.fileName()) && file.lastModified() < oldest)
            QFile::remove(file.filePath());
}

// The other sessions that left anything in the folder.
std::set<QString> SessionsIn(const QString& folder, const QString& own) {
    std::set<QString> sessions;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QString session = name.section('.', 0, 0);
        const QString rest = name.mid(session.size());
        const bool ours = rest == copySuffix || rest == previousSuffix || rest == lockSuffix;
        if (ours && IsSessionName(session) && session != own) sessions.insert(session);
    }
    return sessions;
}

}  // namespace

QString RecoveryFolder(const QString& xdgStateHome, const QString& home) {
    const QString state =
        QDir::isAbsolutePath(xdgStateHome) ? xdgStateHome : home + "/.local/state";
    return QDir::cleanPath(state + "/mavelo/recovery");
}

QString RecoveryFolder() {
    return RecoveryFolder(qEnvironmentVariable("XDG_STATE_HOME"), QDir::homePath());
}

TRecoveryStore::TRecoveryStore(QString folder)
    : folder_(std::move(folder)), session_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

TRecoveryStore::~TRecoveryStore() = default;

QString TRecoveryStore::PathOf(const QString& session, const char* suffix) const {
    return folder_ + '/' + session + QLatin1StringView(suffix);
}

QString TRecoveryStore::CopyPath() const {
    return PathOf(session_, copySuffix);
}

QString TRecoveryStore::LockPath() const {
    return PathOf(session_, lockSuffix);
}

std::optional<TFormatError> TRecoveryStore::Start() {
    if (lock_) return std::nullopt;
    errno = 0;
    if (!QDir().mkpath(folder_)) return CannotKeep(errno != 0 ? errno : EACCES);
    // The copies are the user's unsaved drawings: theirs alone to read.
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto lock = MakeLock(LockPath());
    errno = 0;
    if (!lock->tryLock(0)) return CannotKeep(errno != 0 ? errno : EACCES);
    lock_ = std::move(lock);
    return std::nullopt;
}

// Serialised first: a drawing that cannot be written leaves the copies as
// they were. The rename keeps the last good copy however the write ends.
std::optional<TFormatError> TRecoveryStore::Write(const TRecoveryHeader& header,
                                                  const TStoredDrawing& drawing) {
    try {
        if (auto error = Start()) return error;
        const TFormatResult<QByteArray> bytes = RecoveryCopyToBytes(header, drawing);
        if (const auto* error = std::get_if<TFormatError>(&bytes)) return *error;
        const QByteArray current = QFile::encodeName(CopyPath());
        const QByteArray previous = QFile::encodeName(PathOf(session_, previousSuffix));
        if (std::rename(current.constData(), previous.constData()) != 0 && errno != ENOENT)
            return CannotKeep(errno);
        return WriteFileAtomically(CopyPath(), std::get<QByteArray>(bytes));
    } catch (const std::bad_alloc&) {
        return TFormatError{QStringLiteral("Na prácu s kresbou nie je dosť pamäte.")};
    }
}

void TRecoveryStore::DeleteOwn() {
    QFile::remove(CopyPath());
    QFile::remove(PathOf(session_, previousSuffix));
}

// One copy of a dead session: read, or renamed aside when it does not read
// or keeps bringing Mavelo down.
std::optional<TLeftCopy> TRecoveryStore::ReadOne(const QString& session, const char* suffix,
                                                 int& setAside) {
    const QString path = PathOf(session, suffix);
    if (!QFileInfo::exists(path)) return std::nullopt;
    // A copy is a drawing as large as a file may be, and its header.
    TFormatResult<QByteArray> bytes =
        ReadRegularFile(path, mvlMaxFileBytes + recoveryMaxHeaderBytes);
    TFormatResult<TRecoveryCopy> copy =
        std::holds_alternative<QByteArray>(bytes)
            ? RecoveryCopyFromBytes(std::get<QByteArray>(bytes))
            : TFormatResult<TRecoveryCopy>(std::get<TFormatError>(bytes));
    auto* good = std::get_if<TRecoveryCopy>(&copy);
    if (good && good->Header.Restored < restoredTooOften)
        return TLeftCopy{session, std::move(*good)};
    const QString aside = path + QLatin1StringView(good ? crashedSuffix : unreadableSuffix);
    std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData());
    ++setAside;
    return std::nullopt;
}

// The newer copy, or failing it the previous one.
std::optional<TLeftCopy> TRecoveryStore::ReadLeft(const QString& session, int& setAside) {
    if (auto copy = ReadOne(session, copySuffix, setAside)) return copy;
    return ReadOne(session, previousSuffix, setAside);
}

TLeftCopies TRecoveryStore::FindLeft() {
    RemoveOldSetAside(folder_);
    TLeftCopies found;
    for (const QString& session : SessionsIn(folder_, session_)) {
        if (left_.count(session) != 0) continue;
        auto lock = MakeLock(PathOf(session, lockSuffix));
        if (!lock->tryLock(0)) continue;  // its Mavelo still runs
        std::optional<TLeftCopy> copy = ReadLeft(session, found.SetAside);
        if (!copy) continue;  // the lock goes with it: nothing is left to offer
        left_[session] = std::move(lock);
        found.Readable.push_back(std::move(*copy));
    }
    std::sort(found.Readable.begin(), found.Readable.end(),
              [](const TLeftCopy& a, const TLeftCopy& b) {
                  return a.Copy.Header.Made > b.Copy.Header.Made;
              });
    return found;
}

void TRecoveryStore::DeleteLeft(const QString& session) {
    QFile::remove(PathOf(session, copySuffix));
    QFile::remove(PathOf(session, previousSuffix));
    left_.erase(session);
}

void TRecoveryStore::ReleaseLeft() {
    left_.clear();
}
