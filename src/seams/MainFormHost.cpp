/*
 * Supplies the default MainFormHost: one shared FakeMainFormHost, built on first use.
 */
#include "seams/MainFormHost.h"

#include "platform/ServiceSlot.h"

namespace orvanta {

template <> MainFormHost &DefaultService<MainFormHost>() {
    static FakeMainFormHost host;
    return host;
}

} // namespace orvanta
