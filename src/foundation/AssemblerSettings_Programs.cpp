// The settings' program helpers: they read the program frames of the source store and mark
// program 0 as in use in every store.

#include "CorrectScode/CorrectScode.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/TBasicData.h"
#include "foundation/TLabelStore.h"
#include "foundation/TPrgTable.h"

#include <algorithm>

namespace orvanta {

bool TAssemblerSettings::GetPrgInUse(int i) const {
    return i == 0 || bCompactAssembleFlag == 0 || BD.GetLinkKazu(i) != 0;
}

int TAssemblerSettings::GetPrgNrAtLine(int line) const {
    const int n = std::min(prgKazuInFile_, TBasicData::kPrgSlots);
    for (int i = 0; i < n; ++i) {
        if (BD.GetStartLine(i) <= line && line < BD.GetEndLine(i))
            return i;
    }
    return -1;
}

void TAssemblerSettings::SetFirstPrgInUse() {
    const int s = BD.GetStartLine(0);
    BD.AddLinkKazu(0, 1);
    // The name of program 0 is used by the system itself, so it never counts as unreferenced.
    CS.SetRefKazuAtLine(s, 1);
    LS.SetLabelRefKazu(s, 1);
    PrgTable.SetRecordLine(0, s);
    PrgTable.SetRecordInUse(0, 1);
    const int n = std::min(BD.GetPrgKazuInFile(), TPrgTable::kRecords);
    for (int i = 0; i < n; ++i)
        PrgTable.SetRecordLine(i, BD.GetStartLine(i));
}

} // namespace orvanta
