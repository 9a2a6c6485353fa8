#pragma once
// The single-instance guard of the program: a lock that only one running process holds. A lock
// left behind by a process that has died does not count, and a guard that cannot be made (an
// unwritable folder) does not stop the program either: only a live holder does.

namespace orvanta {

enum class GuardResult {
    Acquired,          ///< this process holds the lock now (a dead holder's lock taken over)
    HeldByLiveProcess, ///< another running instance holds it
    Unavailable,       ///< the lock could not be made or read; the program starts anyway
};

class InstanceGuard {
public:
    virtual ~InstanceGuard() = default;
    /// Tries once to take the lock; the lock stays held until the process ends.
    virtual GuardResult TryAcquire() = 0;
};

/// A guard whose answer the test sets.
class ScriptedInstanceGuard : public InstanceGuard {
public:
    GuardResult TryAcquire() override {
        ++calls;
        return result;
    }
    GuardResult result = GuardResult::Acquired;
    int calls = 0;
};

} // namespace orvanta
