#include "driver/AssembleDriver.h"

#include "foundation/AssemblerSettings.h"

namespace orvanta {

AssembleDriver::AssembleDriver() {
    Tool::Reset();
    engFlag_ = BDG.GetLang() != 0 ? 1 : 0;
}

} // namespace orvanta
