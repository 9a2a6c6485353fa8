#pragma once
// The application object of the program and of its Qt tests. Every event passes through its
// notify: an exception that escapes a handler Dispatch does not run (a zero timer's lambda, an
// event handler, a filter) is shown in the same error box as one Dispatch catches, where Qt would
// catch it in the event loop, warn on stderr and end the loop with it unnamed.

#include <QApplication>

namespace orvanta {

class QtApplication : public QApplication {
public:
    QtApplication(int &argc, char **argv) : QApplication(argc, argv) {}

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace orvanta
