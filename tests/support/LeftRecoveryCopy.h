#pragma once

// A recovery copy as a Mavelo that died leaves it: written by a store of its
// own, whose lock file then names a process that is gone.

#include "format/RecoveryStore.h"

#include <QFile>
#include <QFileInfo>

#include <memory>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

// A pid no process has now: a child that has ended and been waited for.
inline pid_t DeadPid() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// The session's name; empty when a copy could not be written.
inline QString LeaveDeadCopies(
    const QString& folder, const std::vector<std::pair<TRecoveryHeader, TStoredDrawing>>& copies) {
    auto store = std::make_unique<TRecoveryStore>(folder);
    if (store->Start()) return {};
    for (const auto& [header, drawing] : copies)
        if (store->Write(header, drawing)) return {};
    QFile lock(store->LockPath());
    if (!lock.open(QIODevice::ReadOnly)) return {};
    QByteArray info = lock.readAll();
    lock.close();
    info.replace(0, info.indexOf('\n'), QByteArray::number(DeadPid()));
    const QString session = QFileInfo(store->CopyPath()).fileName().section('.', 0, 0);
    store.reset();  // takes its lock file with it, as a clean end would
    if (!lock.open(QIODevice::WriteOnly) || lock.write(info) != info.size()) return {};
    return session;
}
