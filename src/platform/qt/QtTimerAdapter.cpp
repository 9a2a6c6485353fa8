#include "platform/qt/QtTimerAdapter.h"

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDispatch.h"

#include <algorithm>

namespace orvanta {

QtTimerAdapter::QtTimerAdapter(TTimer &timer, QObject *parent)
    : QObject(parent), timer_(timer), clock_(new QTimer(this)) {
    setObjectName(ToQString(timer.Name()));
    clock_->setObjectName(ToQString(timer.Name()));
    clock_->setTimerType(Qt::PreciseTimer);
    QObject::connect(clock_, &QTimer::timeout, this,
                     [this] { Dispatch([this] { (void)timer_.Fire(); }); });
    timer_.OnChanged = [this](TComponent &) { Mirror(); };
    Mirror();
}

QtTimerAdapter::~QtTimerAdapter() {
    timer_.OnChanged = nullptr;
}

void QtTimerAdapter::Mirror() {
    const int interval = std::max(timer_.Interval(), 0);
    if (clock_->interval() != interval)
        clock_->setInterval(interval);
    const bool run = timer_.Enabled() && interval > 0;
    if (run && !clock_->isActive())
        clock_->start();
    if (!run && clock_->isActive())
        clock_->stop();
}

} // namespace orvanta
