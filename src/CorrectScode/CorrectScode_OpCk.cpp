// The op-code dispatcher, the instructions without operand (NOP, RET, END) and the label rule of
// START and END.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_HandlersTexts.h"
#include "CorrectScode/InstructionTable.h"
#include "foundation/MachineInstructions.h"
#include "foundation/TBasicData.h"

namespace orvanta {

namespace {

using explain::AddLines;

/// "Error: line=N" in English, "エラー： N 行目： " in Japanese.
std::u16string ErrorHead(const CorrectScode &cs, int n) {
    return Tool::Head(cs.GetLang(), MsgKind::Error, n);
}

/// The error head followed by a subject: "Error: line=N: X" / "エラー： N 行目： X".
std::u16string ErrorHeadWith(const CorrectScode &cs, int n, std::u16string_view subject) {
    return Tool::HeadBefore(cs.GetLang(), MsgKind::Error, n) + std::u16string(subject);
}

void ReportNoSuchInstruction(CorrectScode &cs, int n, const std::u16string &op) {
    const Language lang = cs.GetLang();
    cs.AddMsg(ErrorHeadWith(cs, n, op));
    AddLines(cs.MainMsgList, handlers::kNoSuchInstrLines.Pick(lang), {{u'o', op}});
    cs.Count(MsgKind::Error);
    cs.DetZenKakuMojiShurui(op, n);
    // Older CASL had EXIT; the learner is told what replaced it, as explanation only.
    if (op == instr::MnemonicOf(op_code::kExit))
        AddLines(cs.MainMsgList, handlers::kExitLines.Pick(lang), {{u'o', op}});
}

void ReportLabelOnly(CorrectScode &cs, int n) {
    const std::u16string label = cs.GetLabelStr(n);
    cs.AddMsg(ErrorHeadWith(cs, n, label));
    AddLines(cs.MainMsgList, handlers::kLabelOnlyLines.Pick(cs.GetLang()), {});
    cs.Count(MsgKind::Error);
}

/// One line of the program: its handler, or the report of what it lacks.
void DispatchLine(CorrectScode &cs, int n) {
    const std::u16string op = cs.GetOpCodeStr(n);
    if (const InstructionTable::Handler handler = InstructionTable::Find(op)) {
        handler(cs, n);
        return;
    }
    if (!op.empty()) {
        ReportNoSuchInstruction(cs, n, op);
        return;
    }
    if (cs.GetLabelStr(n).empty()) {
        cs.SetWordKazu(n, 0); // a blank or comment-only line
        return;
    }
    ReportLabelOnly(cs, n);
}

/// NOP, RET and END: no operand, then the fixed words.
void NoOperandInstr(CorrectScode &cs, int n, int firstWord, int wordKazu) {
    if (cs.OpNoOperand(n, cs.GetOprndStr(n, 1)) != 0)
        return;
    for (int slot = 1; slot <= 3; ++slot)
        cs.SetOprndStr(n, slot, u"");
    cs.SetFirstWord(n, firstWord);
    static_cast<void>(cs.SetSecondWord(n, 0));
    cs.SetWordKazu(n, wordKazu);
}

} // namespace

void CorrectScode::OpCk(int i) {
    const int s = GetStartLine(i);
    const int d = GetDefLine(i);
    const int e = GetEndLine(i);
    if (s > e)
        return;
    for (int n = s; n <= e; ++n) {
        // The DC/DS block has its own checks; the END line after it is always handled.
        if (n >= e || n < d)
            DispatchLine(*this, n);
    }
}

int CorrectScode::OpNoOperand(int n, std::u16string_view oprnd) {
    if (oprnd.empty())
        return 0;
    const std::u16string s1 = GetOprndStr(n, 1);
    AddMsg(ErrorHeadWith(*this, n, s1));
    AddLines(MainMsgList, handlers::kNoOperandLines.Pick(GetLang()), {{u's', s1}});
    Count(MsgKind::Error);
    DetZenKakuMojiShurui(oprnd, n);
    return 1;
}

void CorrectScode::nop1(int n) {
    NoOperandInstr(*this, n, instr::Word(op_code::kNop), instr::WordsOf(op_code::kNop));
}

void CorrectScode::ret1(int n) {
    NoOperandInstr(*this, n, instr::Word(op_code::kRet), instr::WordsOf(op_code::kRet));
}

void CorrectScode::end1(int n) {
    NoOperandInstr(*this, n, 0, 0);
}

int CorrectScode::StartEnd(int i, TBasicData &bd) {
    const Language lang = GetLang();
    const int s = bd.GetStartLine(i);
    const std::u16string &startRow = bd.GetPSc4(s);
    if (!startRow.empty() && IsTabOrSpace(startRow.front())) {
        AddMsg(ErrorHeadWith(*this, s, handlers::kStartNoLabel.Pick(lang)));
        Count(MsgKind::Error);
        return 1;
    }
    const int e = bd.GetEndLine(i);
    const std::u16string endRow = bd.GetPSc4(e);
    if (!endRow.empty() && endRow.front() == u' ')
        return 0;
    AddMsg(ErrorHead(*this, e));
    AddLines(MainMsgList, handlers::kEndLabelLines.Pick(lang), {});
    Count(MsgKind::Error);
    DetZenKakuMojiShurui(endRow, e);
    return 1;
}

} // namespace orvanta
