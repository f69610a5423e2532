#pragma once

// The folder of recovery copies: each running Mavelo writes a copy of its
// unsaved drawing there under a name of its own, beside a lock it holds
// while it runs (QLockFile). A copy whose lock is stale was left by a Mavelo
// that ended without cleaning up (a crash, a kill, a power cut); the next
// start finds it. Nothing here shows a dialog: errors are returned.

#include "format/FormatError.h"
#include "format/RecoveryCopy.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class QLockFile;

// $XDG_STATE_HOME/mavelo/recovery when XDG_STATE_HOME is an absolute path
// (the XDG base directory rules ignore a relative one), otherwise
// HOME/.local/state/mavelo/recovery.
QString RecoveryFolder(const QString& xdgStateHome, const QString& home);
// The same from this process's environment.
QString RecoveryFolder();

// A copy that another Mavelo left and that reads.
struct TLeftCopy {
    QString Session;
    TRecoveryCopy Copy;
};

struct TLeftCopies {
    // Newest first.
    std::vector<TLeftCopy> Readable;
    // Copies that did not read, or were restored twice in a row without the
    // restoring Mavelo ending well: renamed beside the others
    // (".unreadable", ".crashed"), never offered again, and deleted by a
    // start a month after they were last written.
    int SetAside = 0;
};

class TRecoveryStore {
public:
    explicit TRecoveryStore(QString folder);
    ~TRecoveryStore();
    TRecoveryStore(const TRecoveryStore&) = delete;
    TRecoveryStore& operator=(const TRecoveryStore&) = delete;

    const QString& Folder() const { return folder_; }
    // This process's copy and its lock.
    QString CopyPath() const;
    QString LockPath() const;

    // Makes the folder and takes this process's lock, if not yet done.
    std::optional<TFormatError> Start();
    // Writes this process's copy atomically; the copy it replaces is kept as
    // the previous one, which the next start tries when the newer one does
    // not read. Nothing is written when the drawing is beyond the file's
    // limits: the error says so.
    std::optional<TFormatError> Write(const TRecoveryHeader& header, const TStoredDrawing& drawing);
    // This process's copies go; its lock stays.
    void DeleteOwn();

    // The copies left by Mavelo processes whose locks are stale. Their locks
    // are taken, so that a Mavelo started at the same time does not offer
    // them too, and held until ReleaseLeft or DeleteLeft.
    TLeftCopies FindLeft();
    // A session's copies deleted and its lock let go.
    void DeleteLeft(const QString& session);
    // The copies found stay for the next start; their locks are let go.
    void ReleaseLeft();

private:
    QString PathOf(const QString& session, const char* suffix) const;
    std::optional<TLeftCopy> ReadLeft(const QString& session, int& setAside);
    std::optional<TLeftCopy> ReadOne(const QString& session, const char* suffix, int& setAside);

    QString folder_;
    QString session_;
    std::unique_ptr<QLockFile> lock_;
    std::map<QString, std::unique_ptr<QLockFile>> left_;
};
