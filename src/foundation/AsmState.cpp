#include "foundation/AsmState.h"

namespace orvanta {

TAsmState AsmState;

void TAsmState::Reset() {
    ScodeLineOfAdr.FillAll(kNoLine);
}

int TAsmState::GetScodeLineOfAdr(int adr) const {
    if (!ScodeLineOfAdr.Has(adr)) {
        ReportTableIndex(u"ScodeLineOfAdr", adr, ScodeLineOfAdr.Size());
        return kNoLine;
    }
    return ScodeLineOfAdr.Get(adr);
}

void TAsmState::SetScodeLineOfAdr(int adr, int line) {
    ScodeLineOfAdr.Set(adr, line);
}

} // namespace orvanta
