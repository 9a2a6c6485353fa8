#pragma once
// The single-instance guard on a lock file. Only a live process's lock counts: the lock of a
// process that has died is taken over, and a lock that cannot be made at all (an unwritable or
// missing folder) lets the program start.

#include "platform/InstanceGuard.h"

#include <QLockFile>
#include <QString>

#include <memory>

namespace orvanta {

class QtLockFileGuard : public InstanceGuard {
public:
    /// `lockPath`: the lock file; the program passes `DefaultLockPath()`, tests a temporary one.
    explicit QtLockFileGuard(QString lockPath);

    GuardResult TryAcquire() override;

    /// The lock file in the user's runtime folder, named after the program's GUID.
    [[nodiscard]] static QString DefaultLockPath();

private:
    /// Whether a process of that id still runs.
    [[nodiscard]] static bool ProcessLives(qint64 pid);

    QString path_;
    std::unique_ptr<QLockFile> lock_; ///< held until the process ends
};

} // namespace orvanta
