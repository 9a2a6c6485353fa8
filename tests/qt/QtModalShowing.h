#pragma once
// A modal showing of a form driven from inside: the test's steps run on the form's window once
// it is the active one, as a learner's keys and clicks would, and the showing's result comes
// back. A showing that never ends would hang the suite: a watchdog ends it with mrAbort and a
// failure instead.

#include "platform/components/TForm.h"
#include "platform/qt/QtFormHost.h"
#include "platform/qt/QtFormView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <functional>

namespace orvanta::test {

/// Not a measure: only what keeps a broken modal showing from hanging the suite.
inline constexpr int kModalWatchdogMsec = 20000;

inline TModalResult ShowModalWhile(QtFormHost &host, TForm &form,
                                   const std::function<void(QtFormView &)> &act) {
    bool acted = false;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        QtFormView *view = host.FindView(form);
        if (!acted && form.Modal() && view != nullptr && QApplication::activeWindow() == view) {
            acted = true;
            act(*view);
        }
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&form] {
        ADD_FAILURE() << "the modal showing did not end";
        form.SetModalResult(TModalResult::mrAbort);
    });
    ticker.start();
    watchdog.start(kModalWatchdogMsec);
    const TModalResult result = form.ShowModal();
    ticker.stop();
    watchdog.stop();
    return result;
}

} // namespace orvanta::test
