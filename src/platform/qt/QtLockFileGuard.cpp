#include "platform/qt/QtLockFileGuard.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>

namespace orvanta {

QtLockFileGuard::QtLockFileGuard(QString lockPath) : path_(std::move(lockPath)) {}

QString QtLockFileGuard::DefaultLockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/{7C2E94B1-3A5D-4F08-B6E1-95D0A3C4F217}.lock");
}

GuardResult QtLockFileGuard::TryAcquire() {
    auto lock = std::make_unique<QLockFile>(path_);
    // A lock is stale only when its process is gone, never because it is old: a long-running
    // first instance must keep its lock.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        lock_ = std::move(lock);
        return GuardResult::Acquired;
    }
    if (lock->error() != QLockFile::LockFailedError)
        return GuardResult::Unavailable;
    qint64 pid = 0;
    QString host;
    QString app;
    if (lock->getLockInfo(&pid, &host, &app) && !ProcessLives(pid)) {
        // The holder has died without unlocking: its lock is ours now.
        if (lock->removeStaleLockFile() && lock->tryLock(0)) {
            lock_ = std::move(lock);
            return GuardResult::Acquired;
        }
        return GuardResult::Unavailable;
    }
    return GuardResult::HeldByLiveProcess;
}

bool QtLockFileGuard::ProcessLives(qint64 pid) {
    if (pid <= 0)
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

} // namespace orvanta
