#pragma once
// The three clocks the system reads: a steady high-resolution clock, the wall clock and the
// process's CPU time. Tests script them so that nothing waits on real time.

#include <chrono>

namespace orvanta {

class Clock {
public:
    using Duration = std::chrono::nanoseconds;
    virtual ~Clock() = default;
    /// Monotonic time since an arbitrary origin.
    [[nodiscard]] virtual Duration SteadyNow() = 0;
    /// Wall-clock time since the Unix epoch.
    [[nodiscard]] virtual Duration WallNow() = 0;
    /// CPU time the process has used.
    [[nodiscard]] virtual Duration ProcessCpuNow() = 0;
};

/// The real clocks of this machine; the default service.
class SystemClock : public Clock {
public:
    Duration SteadyNow() override;
    Duration WallNow() override;
    Duration ProcessCpuNow() override;
};

/// Clocks that stand where a test puts them.
class ScriptedClock : public Clock {
public:
    Duration SteadyNow() override { return steady; }
    Duration WallNow() override { return wall; }
    Duration ProcessCpuNow() override { return cpu; }

    Duration steady{0};
    Duration wall{0};
    Duration cpu{0};
};

} // namespace orvanta
