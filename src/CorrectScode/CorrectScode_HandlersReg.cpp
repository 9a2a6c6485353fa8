// The handlers of the instructions whose first operand is a general register: the ten with an
// r,adr[,x] and an r1,r2 form, ST, LAD and the four shifts.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_HandlerForms.h"
#include "CorrectScode/CorrectScode_HandlersTexts.h"
#include "CorrectScode/CorrectScode_OperandsUtil.h"
#include "foundation/MachineInstructions.h"
#include "foundation/SrcLineList.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"

#include <algorithm>

namespace orvanta {

namespace {

/// The number of a register operand "GR0" to "GR7", or 0 for another text (the operand checks
/// have accepted the text before a handler reads it).
int RegisterDigit(const std::u16string &oprnd) {
    return std::max(operand::RegisterNumberAtHead(oprnd), 0);
}

/// "GR0" to "GR7" followed by the end of the operand or a blank: the r1,r2 form written for an
/// instruction that has none.
bool IsRegisterAlone(std::u16string_view t) {
    return operand::IsRegisterHead(t) && (t.size() == 3 || t[3] == u' ');
}

/// Operand 1 accepted: its register into bits 7 to 4, the slot cut to "GRd". Returns r.
int TakeRegister1(CorrectScode &cs, int n) {
    const std::u16string op1 = cs.GetOprndStr(n, 1);
    const int r = RegisterDigit(op1);
    cs.SetFirstWord(n, cs.GetFirstWord(n) | r << 4);
    cs.SetOprndStr(n, 1, std::u16string_view(op1).substr(0, 3));
    return r;
}

void ReportMissingOperand(CorrectScode &cs, int n, std::u16string_view m) {
    const handlers::MissingOperandText *t = handlers::FindMissingOperandText(m);
    if (t == nullptr) {
        ReportInternalError(u"Error of else!\nmissing operand text of " + std::u16string(m));
        return;
    }
    const Language lang = cs.GetLang();
    std::u16string head = Tool::Head(lang, MsgKind::Error, n);
    if (lang == Language::English && t->enSubject)
        head += Tool::MsgColonEng + std::u16string(m);
    cs.AddMsg(head);
    cs.AddMsg(Pick(lang, t->ja, t->en));
    cs.Count(MsgKind::Error);
}

/// The normalised text of an r1,r2 line for the display copy of the source.
void SetDisplayText(CorrectScode &cs, int n, std::u16string_view m) {
    cs.SetOprndStr(n, 3, u"");
    std::u16string text = TrimRightBlanks(cs.GetLabelStr(n));
    text += u' ';
    text += m;
    text += u' ';
    text += cs.GetOprndStr(n, 1);
    text += u',';
    text += cs.GetOprndStr(n, 2);
    SrcLineList.SetLine(n, TrimRightBlanks(text));
}

/// Operand 2 is a register "GR0" to "GR7" and nothing more.
bool IsRegisterOperand2(CorrectScode &cs, int n) {
    return operand::IsRegisterHead(cs.GetOprndStr(n, 2)) && cs.IsRegOprnd(n, 2);
}

/// The r1,r2 form once operand 1 is taken and operand 2 is a register: the word, the count and
/// the display text.
int RegForm(CorrectScode &cs, int n, std::u16string_view m, int regOp, int r1) {
    const int r2 = RegisterDigit(cs.GetOprndStr(n, 2));
    cs.SetFirstWord(n, cs.GetFirstWord(n) | r2);
    if (cs.r2(n) != 0)
        return 1;
    cs.SetWordKazu(n, instr::WordsOf(regOp));
    cs.SetOprndKazu(n, 2);
    cs.SetFirstWord(n, instr::Word(regOp, r1, r2));
    SetDisplayText(cs, n, m);
    return 0;
}

struct TwoFormOp {
    std::u16string_view m;
    int adrOp; ///< op code of r,adr[,x]
    int regOp; ///< op code of r1,r2
};

/// The mnemonic's two forms, named as the instruction table names them.
TwoFormOp TwoFormOf(int adrOp, int regOp) {
    return {instr::MnemonicOf(adrOp), adrOp, regOp};
}

int TwoForm(CorrectScode &cs, int n, const TwoFormOp &op) {
    cs.SetFirstWord(n, 0);
    const int checked = cs.CkOpTypeOprndOne(n, op.m);
    if (checked > 0)
        return checked;
    const int r1 = TakeRegister1(cs, n);
    const std::u16string op2 = cs.GetOprndStr(n, 2);
    if (op2.empty()) {
        // The address form still runs, so the parser reports the empty operand as well.
        ReportMissingOperand(cs, n, op.m);
    } else if (IsRegisterOperand2(cs, n)) {
        return RegForm(cs, n, op.m, op.regOp, r1);
    }
    cs.adr_oprnd1(n, 2);
    // A rejected address leaves the op code unset; the parser has reported why.
    if (cs.GetWordKazu(n) == 2)
        cs.SetFirstWord(n, cs.GetFirstWord(n) | instr::Word(op.adrOp));
    return cs.xreg(n, 3) != 0 ? 1 : 0;
}

/// ST and the shifts: r,adr[,x] only; the op code is set whatever the address parser finds.
int AdrFormOnly(CorrectScode &cs, int n, int opCode) {
    const std::u16string_view m = instr::MnemonicOf(opCode);
    cs.SetFirstWord(n, 0);
    const int checked = cs.CkOpTypeOprndOne(n, m);
    if (checked > 0)
        return checked;
    const int r = TakeRegister1(cs, n);
    const std::u16string op2 = cs.GetOprndStr(n, 2);
    if (IsRegisterAlone(op2)) {
        cs.DspErrorMsgShiftFormat(n, m);
        cs.Count(MsgKind::Error);
        return 1;
    }
    if (op2.empty())
        ReportMissingOperand(cs, n, m);
    cs.SetFirstWord(n, instr::Word(opCode, r));
    cs.adr_oprnd1(n, 2);
    return cs.xreg(n, 3) != 0 ? 1 : 0;
}

} // namespace

int handlers::RegFormOnly(CorrectScode &cs, int n, int regOp) {
    const std::u16string_view m = instr::MnemonicOf(regOp);
    cs.SetFirstWord(n, 0);
    const int checked = cs.CkOpTypeOprndOne(n, m);
    if (checked > 0)
        return checked;
    const int r1 = TakeRegister1(cs, n);
    if (IsRegisterOperand2(cs, n))
        return RegForm(cs, n, m, regOp, r1);
    ReportMissingOperand(cs, n, m);
    cs.SetWordKazu(n, instr::WordsOf(regOp));
    cs.SetFirstWord(n, instr::Word(regOp, r1));
    return 1;
}

int CorrectScode::ld1(int n) {
    return TwoForm(*this, n, TwoFormOf(op_code::kLdAdr, op_code::kLdReg));
}
int CorrectScode::adda1(int n) {
    return TwoForm(*this, n, TwoFormOf(op_code::kAddaAdr, op_code::kAddaReg));
}
int CorrectScode::suba1(int n) {
    return TwoForm(*this, n, TwoFormOf(op_code::kSubaAdr, op_code::kSubaReg));
}
int CorrectScode::addl1(int n) {
    return TwoForm(*this, n, TwoFormOf(op_code::kAddlAdr, op_code::kAddlReg));
}
int CorrectScode::subl1(int n) {
    return TwoForm(*this, n, TwoFormOf(op_code::kSublAdr, op_code::kSublReg));
}
int CorrectScode::and1(int n) {
    return TwoForm(*this, n, TwoFormOf(op_code::kAndAdr, op_code::kAndReg));
}
int CorrectScode::or1(int n) {
    return TwoForm(*this, n, TwoFormOf(op_code::kOrAdr, op_code::kOrReg));
}
int CorrectScode::xor1(int n) {
    return TwoForm(*this, n, TwoFormOf(op_code::kXorAdr, op_code::kXorReg));
}
int CorrectScode::cpa1(int n) {
    return TwoForm(*this, n, TwoFormOf(op_code::kCpaAdr, op_code::kCpaReg));
}
int CorrectScode::cpl1(int n) {
    return TwoForm(*this, n, TwoFormOf(op_code::kCplAdr, op_code::kCplReg));
}

int CorrectScode::st1(int n) {
    return AdrFormOnly(*this, n, op_code::kSt);
}
int CorrectScode::sla1(int n) {
    return AdrFormOnly(*this, n, op_code::kSla);
}
int CorrectScode::sra1(int n) {
    return AdrFormOnly(*this, n, op_code::kSra);
}
int CorrectScode::sll1(int n) {
    return AdrFormOnly(*this, n, op_code::kSll);
}
int CorrectScode::srl1(int n) {
    return AdrFormOnly(*this, n, op_code::kSrl);
}

int CorrectScode::lad1(int n) {
    constexpr std::u16string_view kLad = instr::MnemonicOf(op_code::kLad);
    SetFirstWord(n, 0);
    const int checked = CkOpTypeOprndOne(n, kLad);
    if (checked > 0)
        return checked;
    TakeRegister1(*this, n);
    const std::u16string op2 = GetOprndStr(n, 2);
    if (op2.empty())
        ReportMissingOperand(*this, n, kLad);
    // LAD alone warns that GR8 or GR9 is taken as a label.
    AnalystGR89(n, MainMsgList);
    if (IsRegisterAlone(op2)) {
        DspErrorMsgShiftFormat(n, kLad);
        Count(MsgKind::Error);
        AnalystGR89(n, MainMsgList);
        return 1;
    }
    SetFirstWord(n, GetFirstWord(n) | instr::Word(op_code::kLad));
    adr_oprnd1(n, 2);
    return xreg(n, 3) != 0 ? 1 : 0;
}

} // namespace orvanta
