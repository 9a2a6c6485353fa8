/*
 * Keeps the timers' on/off flags and counts the pumps for a run without a window.
 */
#include "seams/HeadlessRunHost.h"

#include "platform/ServiceSlot.h"

#include <cstddef>

namespace orvanta {

template <> RunHost &DefaultService<RunHost>() {
    static HeadlessRunHost host;
    return host;
}

void HeadlessRunHost::SetTimerEnabled(HostTimer timer, bool enabled) {
    // `at` throws for a value outside the array instead of writing past it.
    timers_.at(static_cast<std::size_t>(timer)) = enabled;
}

bool HeadlessRunHost::IsTimerEnabled(HostTimer timer) const {
    return timers_.at(static_cast<std::size_t>(timer));
}

void HeadlessRunHost::ProcessMessages() {
    ++pumpCount;
    // Calling an empty std::function would throw, hence the test.
    if (onPump)
        onPump(pumpCount);
}

EscGate HeadlessRunHost::GetEscGate(bool fastestRun) const {
    return fastestRun ? fastestGate : fastGate;
}

} // namespace orvanta
