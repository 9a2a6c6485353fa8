// Per-program assembly: every program of the file through the checks, handlers, DC/DS image,
// label addresses and operand checks, then its size and images for the programs in use.

#include "Comet2/MachineHost.h"
#include "Comet2/comet2.h"
#include "CorrectScode/CorrectScode.h"
#include "driver/AssembleDriver.h"
#include "driver/AssembleDriverTexts.h"
#include "foundation/AssemblerOpCodes.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/TBasicData.h"
#include "foundation/TLabelStore.h"
#include "foundation/TPrgTable.h"
#include "platform/Text.h"

#include <string_view>

namespace orvanta {

namespace {

/// The op-code field of a prepared row: the token after the label field (empty on a row that
/// is a comment or holds no op code). Operands and comments are never looked at.
std::u16string_view OpCodeField(std::u16string_view row) {
    if (!row.empty() && row.front() == u';')
        return {};
    std::size_t k = row.find_first_of(u" \t");
    if (k == std::u16string_view::npos)
        return {};
    k = row.find_first_not_of(u" \t", k);
    if (k == std::u16string_view::npos)
        return {};
    const std::size_t end = row.find_first_of(u" \t", k);
    return row.substr(k, end == std::u16string_view::npos ? std::u16string_view::npos : end - k);
}

/// The non-zero result r is the step's answer; else the error total ends the loop with `onTotal`.
bool Stops(int r, int onTotal, int &result) {
    if (r != 0) {
        result = r;
        return true;
    }
    if (AssembleDriver::GetErrorKazuTotal() > 0) {
        result = onTotal;
        return true;
    }
    return false;
}

} // namespace

int AssembleDriver::SetDcdsStartLine(int i) {
    const int end = CS.GetEndLine(i);
    int found = end;
    for (int k = CS.GetStartLine(i); k < end; ++k) {
        const std::u16string_view op = OpCodeField(BD.GetPSc4(k));
        if (op == asm_op::kDc || op == asm_op::kDs) {
            found = k;
            break;
        }
    }
    CS.SetDefLine(found, i);
    BD.SetDefLine(i, found);
    return 0;
}

int AssembleDriver::GetPrgWordKazu(int i, comet2 &machine) {
    int code = 0;
    for (int k = CS.GetStartLine(i); k < CS.GetDefLine(i); ++k) {
        // The op code decides before the word count: a macro line's own count is not its size.
        const int macro = MacroWordKazu(CS.GetOpCodeStr(k));
        const int words = CS.GetWordKazu(k);
        if (macro > 0) {
            code += macro;
        } else if (words >= 0 && words <= 2) {
            code += words;
        } else {
            AddMsg(std::u16string(report_texts::kUnknownElseErrHead.ja) + IntToU16(k + 1) +
                   std::u16string(report_texts::kUnknownElseErrHead.en));
            AddMsg(std::u16string(report_texts::kUnknownElseErr));
        }
    }
    const int dc = CS.GetDcMryValKazu();
    const int lit = CS.GetLiteMryValKazu();
    const int size = code + dc + lit;
    CS.SetDcWordKazuOfPrg(i, dc);
    CS.SetLiteWordKazuOfPrg(i, lit);
    machine.SetPrgMryKazu(size, i, u"GetPrgWordKazu");
    BD.SetPrgMrySize(size, i);
    return size;
}

bool AssembleDriver::AssembleOnePrg(int i, int &result) {
    CS.ClearDcWork();
    CS.ClearDcMryVals();
    CS.ClearLiteMryVals();
    CS.SetStartEndLineFromBD(i);
    BD.SetPrgNrAtPresent(i);
    CS.SetPrgNrAtPresent(i);
    if (Stops(CS.StartEnd(i, BD), 0, result) || Stops(SetDcdsStartLine(i), 0, result))
        return false;
    CS.EditLiteralAndSharp(i, BD);
    BD.CopySrcLinesOfPrg(i);
    CS.CutComments(i, BD);
    if (Stops(CS.CkLabel(i), 0, result) || Stops(CS.CkLabelDouble(i), 0, result))
        return false;
    BD.CopyAllLabelsFromCS();
    BD.SetPrgNameFromLabel(i);
    if (i == BD.PeekPrgKazuInFile() - 1)
        BD.SetAllPrgNames();
    if (Stops(CS.CkOpCodeField(i, BD), 0, result) || Stops(CS.CkNopSemiColonError(i), 0, result))
        return false;
    (void)CS.CkLiteral(i);
    (void)CS.EditOprndField(i, BD);
    (void)CS.ExtractOprndField(i, BD);
    (void)CS.CkLiteralMoziConsts(i);
    CS.OpCk(i);
    if (Stops(0, 0, result) || Stops(CS.CkDcStrConst(i, BD), 0, result) ||
        Stops(CS.CkDcdsLine(i, BD), 0, result))
        return false;
    const int words = CS.dcds_word_kazu(i, BD);
    if (Stops(words, words, result))
        return false;
    // A memory-image answer without errors does not stop the loop.
    const int image = CS.dcds_memory_in(i);
    if (Stops(0, image, result))
        return false;
    SetLabelRelAdr(i);
    const int adr = CS.AdrCkByOpcode(i, BD);
    if (Stops(adr > 0 ? adr : 0, adr, result))
        return false;
    (void)DetUnLinkedPrg(i);
    const int limit = CS.CkMaxMemory(i);
    if (Stops(limit > 0 ? limit : 0, limit, result))
        return false;
    result = limit;
    return true;
}

int AssembleDriver::AssembleEachPrg() {
    int result = 0;
    int i = 0;
    do {
        if (!AssembleOnePrg(i, result))
            return result;
        if (BDG.GetPrgInUse(i)) {
            const int size = GetPrgWordKazu(i, *RunOwner().mm);
            PrgTable.SetAbAdrAtStart(i);
            PrgTable.SetRecordMrySize(i, size);
            (void)CS.CkPrgName(i);
            CS.SetDcWordKazuOfPrg(i, CS.GetDcMryValKazu());
            CS.SetLiteWordKazuOfPrg(i, CS.GetLiteMryValKazu());
            PrgTable.CopyDcMryValsFromCS(i);
            PrgTable.CopyLiteMryValsFromCS(i);
            SetLabelAbAdrOfPrg(i);
            LS.SetLineLabelsOfPrg(i);
        }
        ++i;
    } while (i < BD.PeekPrgKazuInFile());
    return result;
}

} // namespace orvanta
