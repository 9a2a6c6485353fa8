/*
 * Ties the busy cursor to a scope, so that Begin is matched by End on early returns and exceptions
 * too.
 */
#include "platform/BusyWork.h"

#include "platform/ServiceSlot.h"

namespace orvanta {

template <> BusyWork &DefaultService<BusyWork>() {
    static RecordingBusyWork work;
    return work;
}

BusyCursor::BusyCursor() {
    Current<BusyWork>().Begin();
}

BusyCursor::~BusyCursor() {
    Current<BusyWork>().End();
}

} // namespace orvanta
