// Loading the programs in use into the machine: every word at the address the placement gave
// its program, and the map of which source line each word came from and where each line lies.
// The per-program run is repeated between a first and the second (lasting) load, because the
// address words of the pass's run still rest on start address 0.

#include "Comet2/comet2.h"
#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_ExplainersTexts.h"
#include "driver/AssembleDriver.h"
#include "driver/AssembleDriver_LinkTexts.h"
#include "foundation/AsmState.h"
#include "foundation/AssemblerOpCodes.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/MachineInstructions.h"
#include "foundation/MemorySink.h"
#include "foundation/TBasicData.h"
#include "foundation/TPrgTable.h"
#include "platform/Text.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace orvanta {

namespace {

/// The fix-ups of the program table and the LAD check write through the memory sink: during
/// the loading it is the machine being loaded.
class SinkScope {
public:
    explicit SinkScope(MemorySink &sink) : saved_(GetMemorySink()) { SetMemorySink(&sink); }
    ~SinkScope() { SetMemorySink(saved_); }
    SinkScope(const SinkScope &) = delete;
    SinkScope &operator=(const SinkScope &) = delete;

private:
    MemorySink *saved_;
};

bool IsDcDs(std::u16string_view op) {
    return op == asm_op::kDc || op == asm_op::kDs;
}

/// Lines the map and the line tables keep.
constexpr int kMapLines = TAsmState::kLines;

/// One loaded word: memory and the line it came from.
void PutWord(MemorySink &memory, int line, int adr, int word) {
    memory.SetMryVal(word, adr);
    if (TAsmState::IsAdrInMemory(adr))
        AsmState.SetScodeLineOfAdr(adr, line);
}

/// Where line L begins and how many words it has, for the views and the program table.
void MapLine(int line, int adr, int words) {
    AsmState.SetAdrOfScodeLine(line, adr);
    AsmState.SetWordKazuOfScodeLine(line, words);
    PrgTable.SetAbAdrAtLine(adr, line);
}

void MapWordlessLine(int line) {
    AsmState.SetAdrOfScodeLine(line, TAsmState::kNoAdr);
    AsmState.SetWordKazuOfScodeLine(line, TAsmState::kWordsOfEmptyLine);
}

} // namespace

int AssembleDriver::SetMemoryAbAdr(int i, comet2 &machine) {
    MemorySink &memory = machine;
    int a = BD.GetAbAdrAtStart(i);
    int code = 0;
    const int def = std::min(BD.GetDefLine(i), kMapLines);
    for (int line = std::max(CS.GetStartLine(i), 0); line < def; ++line)
        code += LoadCodeLine(line, a + code, memory);
    a += code;
    const int end = std::min(CS.GetEndLine(i), kMapLines);
    const int blockFirst = std::max(BD.GetDefLine(i), 0);
    int offset = 0;
    for (int line = blockFirst; line < end; ++line) {
        const int words = CS.GetWordKazu(line);
        if (words <= 0) {
            MapWordlessLine(line);
            continue;
        }
        AsmState.SetAdrOfScodeLine(line, a + offset);
        AsmState.SetWordKazuOfScodeLine(line, words);
        for (int k = 0; k < words && TAsmState::IsAdrInMemory(a + offset + k); ++k)
            AsmState.SetScodeLineOfAdr(a + offset + k, line);
        offset += words;
    }
    for (int line = blockFirst; line < end; ++line)
        SetDS0Adr(line);
    const int dc = CS.GetDcWordKazuOfPrg(i);
    for (int k = 0; k < dc; ++k)
        memory.SetMryVal(PrgTable.GetDcMryVal(k, i), a + k);
    a += std::max(dc, 0);
    const int lit = CS.GetLiteWordKazuOfPrg(i);
    for (int k = 0; k < lit; ++k)
        memory.SetMryVal(PrgTable.GetLiteMryVal(k, i), a + k);
    a += std::max(lit, 0);
    machine.SetPrgMryKazu(code + std::max(dc, 0) + std::max(lit, 0), i, u"SetMemoryAbAdr");
    machine.SetMaxMemoryInFile(a, u"SetMemoryAbAdr");
    return 0;
}

int AssembleDriver::LoadCodeLine(int line, int a, MemorySink &memory) {
    const std::u16string &op = CS.GetOpCodeStr(line);
    if (const int macro = MacroWordKazu(op); macro > 0) {
        // The words this very line's latest expansion made; a line never expanded loads zeros
        // so that the layout still matches the program's size.
        const std::vector<int> &words = CS.GetMacroWordsOfLine(line);
        MapLine(line, a, macro);
        for (int k = 0; k < macro; ++k) {
            const auto at = static_cast<std::size_t>(k);
            PutWord(memory, line, a + k, at < words.size() ? words[at] : 0);
        }
        return macro;
    }
    if (IsDcDs(op))
        return 0;
    const int wordKazu = CS.GetWordKazu(line);
    const bool lad = op == instr::MnemonicOf(op_code::kLad) && wordKazu == 2;
    const bool call = op == instr::MnemonicOf(op_code::kCall) && wordKazu == 2;
    switch (wordKazu) {
    case 0:
        MapWordlessLine(line);
        return 0;
    case 1:
        MapLine(line, a, 1);
        PutWord(memory, line, a, CS.GetFirstWord(line));
        return 1;
    case 2: {
        MapLine(line, a, 2);
        PutWord(memory, line, a, CS.GetFirstWord(line));
        int v = CS.GetSecondWord(line);
        if (lad || call) {
            // A program name takes the named program's start; anything else keeps the address
            // word the operand check gave the line.
            const int named = lad ? LadPrgNameToAdr(line, 2) : CallPrgNameToAdr(line);
            if (named != kNoPrgName)
                v = named;
        }
        PutWord(memory, line, a + 1, v);
        return 2;
    }
    default:
        AddMsg(explain::Fill(link_texts::kUnknownWordKazuHead, {{u'k', IntToU16(line + 1)}}));
        AddMsg(std::u16string(link_texts::kUnknownWordKazu));
        return 0;
    }
}

void AssembleDriver::SetDS0Adr(int n) {
    const std::u16string &op = CS.GetOpCodeStr(n);
    if (!op.starts_with(asm_op::kDs) || CS.GetLabelStr(n).empty() || CS.GetWordKazu(n) != 0)
        return;
    // The next line with words, also in a later program; none gives the no-address mark.
    const int lastPrg = std::max(BD.PeekPrgKazuInFile() - 1, 0);
    const int last = std::min(BD.GetEndLine(lastPrg), kMapLines - 1);
    int adr = TAsmState::kNoAdr;
    for (int m = n + 1; m <= last; ++m) {
        const std::u16string &next = CS.GetOpCodeStr(m);
        if (next.starts_with(asm_op::kDc) ||
            (next.starts_with(asm_op::kDs) && CS.GetWordKazu(m) > 0)) {
            adr = AsmState.GetAdrOfScodeLine(m);
            break;
        }
    }
    AsmState.SetAdrOfScodeLine(n, adr);
    AsmState.SetWordKazuOfScodeLine(n, TAsmState::kWordsOfEmptyLine);
}

void AssembleDriver::LoadPrgsInUse(int n, comet2 &machine) {
    for (int i = 0; i < std::min(n, TBasicData::kPrgsUsed); ++i) {
        if (BDG.GetPrgInUse(i))
            (void)SetMemoryAbAdr(i, machine);
    }
}

int AssembleDriver::LoadAllPrg(comet2 &machine) {
    const SinkScope sink(machine);
    const int n = BD.GetPrgKazuInFile();
    if (n > 0)
        LoadPrgsInUse(n, machine);
    CS.ClearDcKazu();
    CS.ClearDcOprnds();
    // Every repeat recomputes the address words with the final starts; its warnings and notes
    // were reported by the pass's own run already, so a repeat without errors leaves none.
    for (int k = 0; k < n; ++k) {
        if (RepeatEachPrgQuietly() != 0)
            return kPassAgain;
    }
    (void)CS.CkAdrConstOfLAD();
    if (n <= 0)
        return 0;
    LoadPrgsInUse(n, machine);
    for (int i = 0; i < std::min(n, TBasicData::kPrgsUsed); ++i) {
        if (BDG.GetPrgInUse(i))
            (void)PrgTable.SetLabelAdrOfPrg(i);
    }
    for (int i = 0; i < std::min(n, TBasicData::kPrgsUsed); ++i) {
        if (BDG.GetPrgInUse(i))
            (void)PrgTable.SetCallAdrOfPrgs(i);
    }
    return 0;
}

} // namespace orvanta
