// The LAD address constants once every program has its final address: a label of the LAD's own
// program, or the name of a program of the file, whose start goes into the address word and
// into memory.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_AdrConstTexts.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/MachineInstructions.h"
#include "foundation/MemorySink.h"
#include "foundation/TBasicData.h"
#include "foundation/TPrgTable.h"
#include "platform/Text.h"

namespace orvanta {

int CorrectScode::CkAdrConstOfLAD(std::u16string_view traceText) {
    const std::u16string trace = std::u16string(traceText) + u", ";
    const int count = GetPrgKazuInFile();
    for (int p = 0; p < count; ++p) {
        const int r = GetDefLine(p);
        for (int j = GetStartLine(p); j < r; ++j) {
            if (GetWordKazu(j) == 1)
                continue;
            // Only the first failing LAD is reported; the learner sees the next one after
            // mending it.
            if (GetOpCodeStr(j) == instr::MnemonicOf(op_code::kLad) && GetWordKazu(j) == 2 &&
                CkAdrConstOfLADAtLine(p, j, 2, trace) != 0)
                return -1;
        }
    }
    return 0;
}

int CorrectScode::CkAdrConstOfLADAtLine(int p, int n, int k, std::u16string_view /*traceText*/) {
    const std::u16string x = GetOprndStr(n, k);
    if (x.empty() || x[0] < u'A' || x[0] > u'Z')
        return 0;
    if (BDG.GetPrgNrAtLine(n) == p) {
        const int end = GetEndLine(p);
        for (int j = GetStartLine(p); j < end; ++j) {
            if (GetLabelStr(j) == x) {
                SetLabelAdrToOprnd(n, j);
                AddRefKazuAtLine(j, 1);
                return 0;
            }
        }
    }
    const int count = GetPrgKazuInFile();
    for (int q = 0; q < count; ++q) {
        const int s = GetStartLine(q);
        if (GetLabelStr(s) != x)
            continue;
        const int a = GetLabelAbAdr(s);
        SetSecondWord(n, a);
        // A program left out of a compact assembly was never placed: its words have no address.
        if (BDG.GetPrgInUse(p))
            WriteMemoryWord(a, PrgTable.GetAbAdrAtLine(n) + 1);
        AddRefKazuAtLine(s, 1);
        PrgTable.AddRecordInUse(q, 1);
        BD.AddLinkKazu(q, 1);
        return 0;
    }
    operand::Write(*this, adrconst::kLadG, n,
                   {{u't', x}, {u'i', IntToU16(BDG.GetPrgNrAtLine(n) + 1)}});
    Count(MsgKind::Error);
    return -1;
}

} // namespace orvanta
