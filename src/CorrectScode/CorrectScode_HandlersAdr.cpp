// The handlers of the instructions whose operand is an address (the jumps, PUSH, CALL, SVC) and
// of POP, whose operand is a register.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_HandlersTexts.h"
#include "CorrectScode/CorrectScode_OperandsUtil.h"
#include "foundation/MachineInstructions.h"
#include "platform/MessageBox.h"

#include <algorithm>

namespace orvanta {

namespace {

/// What sets the members of the adr[,x] family apart besides their texts.
struct AdrOp {
    std::u16string_view m;
    int opCode;
    bool dropsSlots34;   ///< every member but JUMP, whose index parser so sees a third operand
    bool countsInternal; ///< the internal line is counted as an error
};

/// The member of the op code, named as the instruction table names it.
AdrOp AdrOpOf(int opCode, bool dropsSlots34, bool countsInternal) {
    return {instr::MnemonicOf(opCode), opCode, dropsSlots34, countsInternal};
}

/// The line that tells the address parser left the word count short, as each member writes it.
void AddInternalLine(CorrectScode &cs, int n, const AdrOp &op,
                     const handlers::AdrMemberText &text) {
    if (op.opCode == op_code::kJump) {
        // The warning head stays Japanese whatever the language.
        cs.AddMsg(Tool::HeadJpn(MsgKind::Warning, n) + std::u16string(handlers::kJumpInternalHead));
    }
    cs.AddMsg(std::u16string(text.internalLine));
    if (op.countsInternal)
        cs.Count(MsgKind::Error);
}

/// Every SVC written in the source is warned about: only the two calls of IN and OUT mean
/// anything to the machine.
void AddSvcWarning(CorrectScode &cs, int n) {
    const Language lang = cs.GetLang();
    cs.AddMsg(Tool::HeadBefore(lang, MsgKind::Warning, n) +
              std::u16string(handlers::kSvcRecommendation));
    explain::AddLines(cs.MainMsgList, handlers::kSvcWarningLines.Pick(lang), {}, false);
    cs.Count(MsgKind::Warning);
}

int AdrForm(CorrectScode &cs, int n, const AdrOp &op) {
    const handlers::AdrMemberText *text = handlers::FindAdrMemberText(op.m);
    if (text == nullptr) {
        ReportInternalError(u"Error of else!\naddress handler of " + std::u16string(op.m));
        return 1;
    }
    cs.SetFirstWord(n, 0);
    const int checked = cs.CkOpTypeOprndAdr(n, op.m, text->jaName);
    if (checked > 0)
        return checked;
    if (op.dropsSlots34) {
        cs.SetOprndStr(n, 3, u"");
        cs.SetOprndStr(n, 4, u"");
    }
    cs.SetFirstWord(n, instr::Word(op.opCode));
    cs.adr_oprnd1(n, 1);
    if (cs.GetWordKazu(n) != 2) {
        AddInternalLine(cs, n, op, *text);
        cs.DetZenKakuMojiShurui(cs.GetOprndStr(n, 1), n);
    }
    if (op.opCode == op_code::kSvc)
        AddSvcWarning(cs, n);
    return cs.xreg(n, 2) != 0 ? 1 : 0;
}

} // namespace

int CorrectScode::jmi1(int n) {
    return AdrForm(*this, n, AdrOpOf(op_code::kJmi, true, false));
}
int CorrectScode::jnz1(int n) {
    return AdrForm(*this, n, AdrOpOf(op_code::kJnz, true, true));
}
int CorrectScode::jze1(int n) {
    return AdrForm(*this, n, AdrOpOf(op_code::kJze, true, true));
}
int CorrectScode::jump1(int n) {
    return AdrForm(*this, n, AdrOpOf(op_code::kJump, false, false));
}
int CorrectScode::jpl1(int n) {
    return AdrForm(*this, n, AdrOpOf(op_code::kJpl, true, true));
}
int CorrectScode::jov1(int n) {
    return AdrForm(*this, n, AdrOpOf(op_code::kJov, true, true));
}
int CorrectScode::push1(int n) {
    return AdrForm(*this, n, AdrOpOf(op_code::kPush, true, true));
}
int CorrectScode::call1(int n) {
    return AdrForm(*this, n, AdrOpOf(op_code::kCall, true, false));
}
int CorrectScode::svc1(int n) {
    return AdrForm(*this, n, AdrOpOf(op_code::kSvc, true, false));
}

int CorrectScode::pop1(int n) {
    SetFirstWord(n, instr::Word(op_code::kPop));
    const int checked = CkOpTypeOprndPop(n, instr::MnemonicOf(op_code::kPop));
    if (checked > 0)
        return checked;
    const std::u16string op1 = GetOprndStr(n, 1);
    // The operand check has accepted "GR0" to "GR7" before this runs.
    const int r = std::max(operand::RegisterNumberAtHead(op1), 0);
    SetFirstWord(n, GetFirstWord(n) | r << 4);
    static_cast<void>(SetSecondWord(n, 0));
    SetWordKazu(n, instr::WordsOf(op_code::kPop));
    SetOprndStr(n, 1, std::u16string_view(op1).substr(0, 3));
    SetOprndStr(n, 2, u"");
    SetOprndStr(n, 3, u"");
    return 0;
}

} // namespace orvanta
