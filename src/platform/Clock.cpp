/*
 * Reads the system's clocks and brings each reading to the nanoseconds of Clock::Duration.
 */
#include "platform/Clock.h"

#include "platform/ServiceSlot.h"

#include <ctime>

namespace orvanta {

template <> Clock &DefaultService<Clock>() {
    static SystemClock clock;
    return clock;
}

// The origin is arbitrary, so only the difference of two readings means anything.
Clock::Duration SystemClock::SteadyNow() {
    return std::chrono::duration_cast<Duration>(
        std::chrono::steady_clock::now().time_since_epoch());
}

Clock::Duration SystemClock::WallNow() {
    return std::chrono::duration_cast<Duration>(
        std::chrono::system_clock::now().time_since_epoch());
}

Clock::Duration SystemClock::ProcessCpuNow() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    // Whole seconds and the rest are added: 2 s and 500 ns give 2000000500 ns.
    return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
}

} // namespace orvanta
