// Links between the programs of a file: which programs a linked program names by the first
// operand of its instructions (those become linked too), and program names standing as the
// operand of CALL or LAD resolved to the named program's start.

#include "CorrectScode/CorrectScode.h"
#include "driver/AssembleDriver.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/TBasicData.h"
#include "foundation/TPrgTable.h"

#include <algorithm>
#include <string>

namespace orvanta {

namespace {

/// The programs of the file, as many as the program slots can hold.
int PrgKazu() {
    return std::clamp(BD.PeekPrgKazuInFile(), 0, TBasicData::kPrgsUsed);
}

/// Programs with at least one link.
int LinkedKazu() {
    int n = 0;
    for (int i = 0; i < PrgKazu(); ++i)
        n += BD.GetLinkKazu(i) > 0 ? 1 : 0;
    return n;
}

/// Code lines of program i (START line up to the DC/DS block) that name program j by operand 1:
/// the address word takes j's start, j's START line one more reference, j one more link.
void LinkNamesOf(int i, int j) {
    const std::u16string &name = BD.GetPrgName(j);
    if (name.empty())
        return;
    const int end = std::min(CS.GetDefLine(i), TBasicData::kClearedLines);
    for (int line = std::max(CS.GetStartLine(i), 0); line < end; ++line) {
        if (CS.GetOprndStr(line, 1) != name)
            continue;
        CS.SetSecondWord(line, BD.GetAbAdrAtStart(j));
        CS.AddRefKazuAtLine(CS.GetStartLine(j), 1);
        BD.AddLinkKazu(j, 1);
    }
}

/// The program whose name in the program table is the text of slot k of line n: its start
/// into the address word, one more reference on its START line, one more use.
int PrgNameToAdr(int n, int k) {
    const std::u16string &text = CS.GetOprndStr(n, k);
    if (text.empty())
        return AssembleDriver::kNoPrgName;
    const int count = std::clamp(CS.GetPrgKazuInFile(), 0, TPrgTable::kPrgsUsed);
    for (int j = 0; j < count; ++j) {
        const PrgRecord &r = PrgTable.GetRecord(j);
        if (r.PrgNameH != text)
            continue;
        const int adr = r.AbAdr;
        CS.SetSecondWord(n, adr);
        CS.AddRefKazuAtLine(CS.GetStartLine(j), 1);
        PrgTable.AddRecordInUse(j, 1);
        return adr;
    }
    return AssembleDriver::kNoPrgName;
}

} // namespace

int AssembleDriver::DetUnLinkedPrg(int i) {
    const int n = PrgKazu();
    if (i < 0 || i >= std::max(n, 1))
        return 0;
    if (i == 0) {
        // Program 0 runs first, so it is always linked.
        BD.AddLinkKazu(0, 1);
        for (int j = 1; j < n; ++j)
            LinkNamesOf(0, j);
        return 0;
    }
    if (BD.GetLinkKazu(i) <= 0)
        return 0;
    for (int j = 0; j < n; ++j) {
        if (j != i)
            LinkNamesOf(i, j);
    }
    return 0;
}

int AssembleDriver::CallPrgNameToAdr(int n) {
    return PrgNameToAdr(n, 1);
}

int AssembleDriver::LadPrgNameToAdr(int n, int k) {
    return PrgNameToAdr(n, k);
}

int AssembleDriver::CloseLinkedSet() {
    // The per-program run links a program named only by a later program one run too late, and
    // what that program names later still. Repeating the links until nothing new joins closes
    // the chain before the placement, so every program in use gets its own room.
    const int before = LinkedKazu();
    int now = before;
    for (;;) {
        for (int i = 0; i < PrgKazu(); ++i)
            (void)DetUnLinkedPrg(i);
        const int after = LinkedKazu();
        if (after == now)
            break;
        now = after;
    }
    // In compact mode the newcomers were skipped as not in use: size them, give them their
    // start and labels. Their checks already ran, so the repeat's findings are dropped.
    if (BDG.GetCompactAssembleFlag() != 0 && now > before)
        return RepeatEachPrgQuietly();
    return 0;
}

} // namespace orvanta
