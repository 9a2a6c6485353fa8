/*
 * Keeps a QTimer in step with a timer model and turns its timeouts into the model's ticks. A
 * change of the model reaches Mirror, which sets the interval and starts or stops the clock; a
 * timeout goes through Dispatch to Tick, which asks the pacer how many ticks to fire.
 */
#include "platform/qt/QtTimerAdapter.h"

#include "platform/Clock.h"
#include "platform/ServiceSlot.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDispatch.h"

#include <algorithm>

namespace orvanta {

QtTimerAdapter::QtTimerAdapter(TTimer &timer, QObject *parent)
    : QObject(parent), timer_(timer), clock_(new QTimer(this)) {
    setObjectName(ToQString(timer.Name()));
    clock_->setObjectName(ToQString(timer.Name()));
    clock_->setTimerType(Qt::PreciseTimer);
    QObject::connect(clock_, &QTimer::timeout, this, [this] { Dispatch([this] { Tick(); }); });
    timer_.OnChanged = [this](TComponent &) { Mirror(); };
    Mirror();
}

QtTimerAdapter::~QtTimerAdapter() {
    // The callback captured `this`, so it is dropped here; the model must still exist at this
    // point.
    timer_.OnChanged = nullptr;
}

namespace {

TickPacer::Duration Now() {
    return Current<orvanta::Clock>().SteadyNow();
}

} // namespace

void QtTimerAdapter::Tick() {
    // A tick whose handler stopped the timer (a box, the end of the run) delivers no second one.
    const int ticks = pacer_.TicksDue(Now(), timer_.Interval());
    for (int i = 0; i < ticks; ++i) {
        if (!timer_.Fire())
            return;
    }
}

void QtTimerAdapter::Mirror() {
    const int interval = std::max(timer_.Interval(), 0);
    if (clock_->interval() != interval) {
        clock_->setInterval(interval); // an active clock starts its interval anew
        pacer_.Restart(Now());
    }
    // An interval of 0 or less keeps the clock stopped, since a QTimer at 0 would fire on every
    // turn of the event loop.
    const bool run = timer_.Enabled() && interval > 0;
    if (run && !clock_->isActive()) {
        pacer_.Restart(Now());
        clock_->start();
    }
    if (!run && clock_->isActive())
        clock_->stop();
}

} // namespace orvanta
