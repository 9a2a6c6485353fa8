#pragma once
// A timer: enabled flag, interval and the handler of its tick. The widget layer runs the clock;
// tests fire it by hand.

#include "platform/components/TComponent.h"

namespace orvanta {

class TTimer : public TComponent {
public:
    explicit TTimer(std::u16string name) : TComponent(std::move(name), TComponentKind::Timer) {}
    /// Milliseconds between ticks.
    [[nodiscard]] int Interval() const { return interval_; }
    void SetInterval(int msec) { Assign(interval_, msec); }
    /// The handler of a tick; the widget layer (or a test) fires it while the timer is enabled.
    std::function<void()> OnTimer;
    /// One tick: runs OnTimer when enabled; false when it did nothing. A tick that arrives while
    /// the handler still runs (a box of the tick lets the window handle its messages) is dropped.
    bool Fire() {
        if (!Enabled() || !OnTimer || firing_)
            return false;
        firing_ = true;
        struct Done {
            bool &flag;
            ~Done() { flag = false; }
        } done{firing_};
        OnTimer();
        return true;
    }
    /// Whether a tick's handler runs now.
    [[nodiscard]] bool Firing() const { return firing_; }

private:
    int interval_ = 1000;
    bool firing_ = false;
};

} // namespace orvanta
