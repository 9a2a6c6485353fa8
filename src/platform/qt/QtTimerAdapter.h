#pragma once
// A timer model on QTimer: the clock runs while the model is enabled, at its interval, and each
// timeout runs the model's handler for the ticks its pacer finds due (one, or two when the loop
// dropped one). Tests fire the model by hand instead.

#include "platform/TickPacer.h"
#include "platform/components/TTimer.h"

#include <QObject>
#include <QTimer>

namespace orvanta {

class QtTimerAdapter : public QObject {
public:
    QtTimerAdapter(TTimer &timer, QObject *parent);
    ~QtTimerAdapter() override;
    QtTimerAdapter(const QtTimerAdapter &) = delete;
    QtTimerAdapter &operator=(const QtTimerAdapter &) = delete;

    [[nodiscard]] QTimer *Clock() const { return clock_; }

private:
    void Mirror();
    void Tick();

    TTimer &timer_;
    QTimer *clock_;
    TickPacer pacer_;
};

} // namespace orvanta
