/*
 * Delivers events and keeps handler exceptions out of Qt's loop.
 */
#include "platform/qt/QtApplication.h"

#include "platform/qt/QtDispatch.h"

namespace orvanta {

bool QtApplication::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCaughtException();
    }
    // After a throw there is no result, so the event counts as unhandled.
    return false;
}

} // namespace orvanta
