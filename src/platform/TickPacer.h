#pragma once
// The schedule of a repeating timer. The event loop waits in whole milliseconds and a tick's work
// comes on top, so a timer of one millisecond wakes a little later at each tick until a tick is
// a whole interval late, and then the tick after it is dropped: the fastest auto step gave some
// 900 clocks a second instead of 1,000. The pacer keeps the schedule from the timer's start: a
// timeout that finds one tick dropped within that grain delivers it too; a timer later than that
// (a box or a busy window held it) starts its schedule anew, as a slow timer always did.

#include <chrono>

namespace orvanta {

class TickPacer {
public:
    using Duration = std::chrono::nanoseconds;

    /// The schedule starts at `now`: the first tick is due one interval later.
    void Restart(Duration now) {
        start_ = now;
        delivered_ = 0;
    }

    /// How many ticks the timeout at `now` delivers: one, or two when it finds a tick dropped.
    int TicksDue(Duration now, int intervalMs) {
        const Duration interval = std::chrono::milliseconds(intervalMs > 0 ? intervalMs : 1);
        const long long behind = (now - start_) / interval - delivered_;
        if (behind >= 2) {
            const Duration dropped = start_ + interval * (delivered_ + 1);
            if (behind > 2 || now - dropped >= kWaitGrain) {
                Restart(now);
                return 1;
            }
        }
        const int ticks = behind >= 2 ? 2 : 1;
        delivered_ += ticks;
        return ticks;
    }

private:
    // How late a tick may come of the loop's whole-millisecond waits and the last tick's work.
    static constexpr Duration kWaitGrain = std::chrono::milliseconds(2);

    Duration start_{0};
    long long delivered_ = 0;
};

} // namespace orvanta
