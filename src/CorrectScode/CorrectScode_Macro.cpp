// The words of the macro lines (IN, OUT, RPUSH, RPOP). Each line keeps its own expansion, so a
// program's words survive the expansion of the next program until the loader has placed them,
// and no number of macro lines can overrun a shared list.

#include "CorrectScode/CorrectScode.h"
#include "foundation/MachineInstructions.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"

namespace orvanta {

namespace {

constexpr int kLastGr = 7;

} // namespace

bool CorrectScode::BeginMacroWordsOfLine(int n) {
    if (n < 0 || n >= kLineRows) {
        ReportInternalError(u"Prg Error: macro words of line " + IntToU16(n) +
                            u" are outside the line table.");
        return false;
    }
    macroWordsOfLine_[static_cast<std::size_t>(n)].clear();
    return true;
}

void CorrectScode::PutMacroWordOfLine(int n, int w) {
    if (n < 0 || n >= kLineRows)
        return; // BeginMacroWordsOfLine has reported it
    macroWordsOfLine_[static_cast<std::size_t>(n)].push_back(w);
}

const std::vector<int> &CorrectScode::GetMacroWordsOfLine(int n) const {
    static const std::vector<int> kNone;
    if (n < 0 || n >= kLineRows) {
        ReportInternalError(u"Prg Error: GetMacroWordsOfLine(" + IntToU16(n) + u")");
        return kNone;
    }
    return macroWordsOfLine_[static_cast<std::size_t>(n)];
}

void CorrectScode::ClearMacroWordsOfLines() {
    for (std::vector<int> &words : macroWordsOfLine_)
        words.clear();
}

int CorrectScode::ExpandRPUSH(int n) {
    if (!BeginMacroWordsOfLine(n))
        return 0;
    for (int r = 1; r <= kLastGr; ++r) {
        PutMacroWordOfLine(n, instr::Word(op_code::kPush, 0, r)); // PUSH 0,GRr
        PutMacroWordOfLine(n, 0);
    }
    return 0;
}

int CorrectScode::ExpandRPOP(int n) {
    if (!BeginMacroWordsOfLine(n))
        return 0;
    // POP GR7 down to POP GR1.
    for (int r = kLastGr; r >= 1; --r)
        PutMacroWordOfLine(n, instr::Word(op_code::kPop, r));
    return 0;
}

} // namespace orvanta
