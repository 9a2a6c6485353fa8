// The macro lines IN, OUT, RPUSH and RPOP: the handlers set the word count and check the
// operand text; the words themselves come from the operand pass, which expands each line.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_HandlersTexts.h"
#include "foundation/AssemblerOpCodes.h"

namespace orvanta {

namespace {

void ReportMacroComma(CorrectScode &cs, int n, MsgKind kind, const JaEnLines &lines) {
    const Language lang = cs.GetLang();
    cs.AddMsg(Tool::Head(lang, kind, n));
    explain::AddLines(cs.MainMsgList, lines.Pick(lang), {});
    cs.Count(kind);
}

bool EndsWith(std::u16string_view t, std::u16string_view tail) {
    return t.size() >= tail.size() && t.substr(t.size() - tail.size()) == tail;
}

} // namespace

int CorrectScode::macro1(int n) {
    // The count comes first: a line with an operand error still occupies its words.
    SetWordKazu(n, asm_op::kInOutWords);
    const std::u16string op1 = GetOprndStr(n, 1);
    if (EndsWith(op1, u" ,")) {
        SetOprndStr(n, 1, std::u16string_view(op1).substr(0, op1.size() - 2));
    } else if (EndsWith(op1, u",")) {
        SetOprndStr(n, 1, std::u16string_view(op1).substr(0, op1.size() - 1));
    } else {
        ReportMacroComma(*this, n, MsgKind::Error, handlers::kMacroCommaMissingLines);
    }
    const std::u16string op2 = GetOprndStr(n, 2);
    if (EndsWith(op2, u",")) {
        SetOprndStr(n, 2, std::u16string_view(op2).substr(0, op2.size() - 1));
        ReportMacroComma(*this, n, MsgKind::Warning, handlers::kMacroCommaNeedlessLines);
    } else if (EndsWith(op2, u" ")) {
        SetOprndStr(n, 2, std::u16string_view(op2).substr(0, op2.size() - 1));
        SetOprndStr(n, 3, u"");
    }
    return 0;
}

int CorrectScode::macro_r1(int n) {
    const std::u16string &op = GetOpCodeStr(n);
    const int words = MacroWordKazu(op);
    if (op != asm_op::kRpush && op != asm_op::kRpop)
        return 0;
    if (OpNoOperand(n, GetOprndStr(n, 1)) == 0) {
        for (int slot = 1; slot <= 3; ++slot)
            SetOprndStr(n, slot, u"");
    }
    SetWordKazu(n, words);
    return 0;
}

} // namespace orvanta
