/*
 * Starts a driver with the settings' language and a reset Tool.
 */
#include "driver/AssembleDriver.h"

#include "foundation/AssemblerSettings.h"
#include "platform/Text.h"

namespace orvanta {

AssembleDriver::AssembleDriver() {
    engFlag_ = BDG.GetLang();
    Tool::Reset();
}

} // namespace orvanta
