/*
 * Supplies the default MainFormHost: one shared headless instance, built on first use.
 */
#include "seams/HeadlessMainFormHost.h"

#include "platform/ServiceSlot.h"

namespace orvanta {

template <> MainFormHost &DefaultService<MainFormHost>() {
    static HeadlessMainFormHost host;
    return host;
}

} // namespace orvanta
