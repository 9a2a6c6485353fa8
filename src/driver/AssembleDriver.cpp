#include "driver/AssembleDriver.h"

#include "foundation/AssemblerSettings.h"

namespace orvanta {

AssembleDriver::AssembleDriver() {
    engFlag_ = BDG.GetLang() != 0 ? 1 : 0;
    Tool::Reset();
}

} // namespace orvanta
