// Placement of the programs in memory: every program in use gets a block right after the
// previous one, program 0 at the load offset, and the blocks must end by address 6800.

#include "CorrectScode/CorrectScode_ExplainersTexts.h"
#include "driver/AssembleDriver.h"
#include "driver/AssembleDriver_LinkTexts.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/TBasicData.h"
#include "foundation/TPrgTable.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"

#include <algorithm>
#include <string>

namespace orvanta {

namespace {

/// Start and end of program i; the program table's record gets the same start.
int Place(TBasicData &bd, int i, int start) {
    bd.SetAbAdrAtStartOfPrg(i, start);
    PrgTable.SetRecordAbAdr(i, start);
    const int end = start + bd.GetPrgMrySize(i);
    bd.SetAbAdrAtEnd(i, end);
    return end;
}

} // namespace

int TBasicData::SetAbAdrAtStart() {
    FileInKazu = 1;
    for (int i = 0; i < kPrgSlots; ++i) {
        AbAdrAtStart.Set(i, 0);
        AbAdrAtEnd.Set(i, 0);
    }
    const int n = std::clamp(PrgKazuInFile, 0, kPrgsUsed);
    int end = 0;
    if (n > 0) {
        // Program 0 runs first and is always in use.
        end = Place(*this, 0, BinCodeOffsetPoint);
        for (int i = 1; i < n; ++i) {
            if (BDG.GetPrgInUse(i))
                end = Place(*this, i, end);
        }
    }
    if (end < 0) {
        ReportInternalError(explain::Fill(link_texts::kNegativeTotal, {{u'e', IntToU16(end)}}));
        return -1;
    }
    if (end <= kMaxMemory)
        return 0;
    explain::AddLines(MainMsgList, link_texts::kTooLarge.Pick(Lang), {{u'e', IntToU16(end)}},
                      false);
    Count(MsgKind::Error);
    return 1;
}

} // namespace orvanta
