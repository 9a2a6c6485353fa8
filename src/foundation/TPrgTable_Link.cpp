// The program table's work across programs: start addresses, the unique-name check and the two
// address fix-ups after loading, which write into CS and into the machine's memory.

#include "CorrectScode/CorrectScode.h"
#include "foundation/AssemblerOpCodes.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/MachineInstructions.h"
#include "foundation/MemorySink.h"
#include "foundation/StoreTexts.h"
#include "foundation/TBasicData.h"
#include "foundation/TLabelStore.h"
#include "foundation/TPrgTable.h"
#include "platform/Text.h"

#include <algorithm>
#include <vector>

namespace orvanta {

namespace {

// Only an ASCII capital counts, so numbers, signs and empty operands are left as they are. The
// empty test must come first, as text[0] is read after it.
bool BeginsWithLetter(const std::u16string &text) {
    return !text.empty() && IsAsciiUpper(text[0]);
}

/// IN and OUT lines hold their twelve expansion words; no fix-up may touch them.
bool IsInOutLine(int line) {
    const std::u16string &op = CS.GetOpCodeStr(line);
    return op == asm_op::kIn || op == asm_op::kOut;
}

} // namespace

// The sizes of all earlier programs in use must be recorded first. With offset 100 and sizes 10,
// 20 and 5, the second program not in use, program 3 starts at 115 and the method returns 15,
// without the offset.
int TPrgTable::SetAbAdrAtStart(int i) {
    int sum = 0;
    for (int k = 0; k < std::min(i, kRecords); ++k) {
        if (BDG.GetPrgInUse(k))
            sum += Records.Get(k).mry_size;
    }
    const int adr = BD.GetBinCodeOffsetPoint() + sum;
    Records.Update(i, [adr](PrgRecord &r) { r.AbAdr = adr; });
    const int s = CS.GetStartLine(i);
    // The START line's address goes to BD, CS and LS alike, so that a lookup of its label gives
    // the same answer in each store.
    BD.SetAbAdrAtLine(s, adr);
    CS.SetLabelAbAdr(s, adr);
    LS.SetLabelAbAdr(s, adr);
    return sum;
}

int TPrgTable::CkPrgNameUnique() {
    const int n = std::min(CS.GetPrgKazuInFile(), kRecords);
    for (int a = 0; a < n; ++a) {
        // Starting b after a compares each pair once: for three programs 0-1, 0-2 and 1-2. Two
        // empty names also count as equal.
        for (int b = a + 1; b < n; ++b) {
            const PrgRecord &ra = Records.Get(a);
            const PrgRecord &rb = Records.Get(b);
            if (ra.PrgNameH != rb.PrgNameH)
                continue;
            // Stored lines and program indexes count from 0, the messages from 1.
            const std::u16string p = IntToU16(ra.Line + 1);
            const std::u16string q = IntToU16(rb.Line + 1);
            const Language lang = CS.GetLang();
            const std::u16string dup(store_texts::kDupPrgNameAppend.Pick(lang));
            if (lang == Language::English) {
                const std::u16string nr(store_texts::kProgramNrEng);
                AddMsg(MsgErrEng + MsgLineEng + p + MsgColonEng + nr + IntToU16(a + 1) + u": " +
                       ra.PrgNameH);
                AddMsg(MsgErrEng + MsgLineEng + q + MsgColonEng + nr + IntToU16(b + 1) + u": " +
                       rb.PrgNameH + dup);
                AddIndented(store_texts::kUniqueInFileEng);
            } else {
                const std::u16string name(store_texts::kProgramNameJpn);
                AddMsg(MsgErrJpn + p + MsgLineJpn + IntToU16(a + 1) + name + ra.PrgNameH);
                AddMsg(MsgErrJpn + q + MsgLineJpn + IntToU16(b + 1) + name + rb.PrgNameH + dup);
            }
            // The finding belongs to the line checks: the error counts on CS.
            CS.Count(MsgKind::Error);
            // Stopping at the first pair means two message lines but a single counted error, even
            // when three programs share a name.
            return 1;
        }
    }
    return 0;
}

// The address word is the second word of the instruction, hence the + 1. AdrAtLine must already
// hold the line's address; CS and memory are written together so that listing and machine agree.
void TPrgTable::WriteAddressWord(int line, int adr) {
    CS.SetSecondWord(line, adr);
    WriteMemoryWord(adr, AdrAtLine.Get(line) + 1);
}

void TPrgTable::FixOperandLabels(int slot, int s, int e) {
    // Only labelled lines can match an operand that begins with a letter; listing them once
    // spares each operand the walk over every line of the program.
    std::vector<int> labelled;
    for (int m = s; m < e; ++m) {
        if (!CS.GetLabelStr(m).empty())
            labelled.push_back(m);
    }
    for (int n = s; n < e; ++n) {
        if (IsInOutLine(n))
            continue;
        const std::u16string &text = CS.GetOprndStr(n, slot);
        if (!BeginsWithLetter(text))
            continue;
        // The whole text must match, so a register name passes the letter test but writes nothing
        // unless a label is spelled the same. Only labels of this program are searched.
        for (const int m : labelled) {
            if (CS.GetLabelStr(m) == text)
                WriteAddressWord(n, BD.GetAbAdrAtLine(m));
        }
    }
}

int TPrgTable::SetLabelAdrOfPrg(int i) {
    const int s = std::max(CS.GetStartLine(i), 0);
    const int e = std::min(CS.GetEndLine(i), kLines);
    if (s >= e)
        return -1;
    // Both passes write the same address word, so if both operands of a line match, the second one
    // stands.
    FixOperandLabels(1, s, e);
    FixOperandLabels(2, s, e);
    return -1;
}

// The end line is not searched: with START 10 and END 20, b = 12 looks at 12 to 19 and b = 20
// gives -1. Both failure values are negative, so a loop can run while the result is at least 0.
int TPrgTable::FindCallLine(int i, int b) const {
    const int s = CS.GetStartLine(i);
    const int e = std::min(CS.GetEndLine(i), kLines);
    if (b >= e)
        return b >= s ? -1 : -99;
    for (int line = std::max(b, 0); line < e; ++line) {
        if (CS.GetOpCodeStr(line) == instr::MnemonicOf(op_code::kCall))
            return line;
    }
    return -1;
}

int TPrgTable::SetCallAdrOfPrgs(int i) {
    const int s = std::max(CS.GetStartLine(i), 0);
    std::vector<int> calls;
    // Resuming at n + 1 is what moves the search on; from n it would find the same CALL again.
    for (int n = FindCallLine(i, s); n >= 0; n = FindCallLine(i, n + 1)) {
        if (n > 0)
            calls.push_back(n);
    }
    const int count = std::min(CS.GetPrgKazuInFile(), kRecords);
    for (const int n : calls) {
        const std::u16string &text = CS.GetOprndStr(n, 1);
        if (!BeginsWithLetter(text))
            continue;
        // Targets are sought among all programs of the file, including later ones, so
        // SetAbAdrAtStart must have run for every program before this.
        for (int k = 0; k < count; ++k) {
            const PrgRecord &r = Records.Get(k);
            if (r.PrgNameH == text)
                WriteAddressWord(n, r.AbAdr);
        }
    }
    return 0;
}

} // namespace orvanta
