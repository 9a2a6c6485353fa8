// Register operands: operand 1 of the r, adr and POP forms, the comma after a register, the
// r1,r2 form, explanations of malformed register names, and the operand-field helpers that the
// address and index-register parsers share. The parsers decide and report; the handlers encode.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_OperandsTexts.h"
#include "CorrectScode/CorrectScode_OperandsUtil.h"
#include "foundation/MachineInstructions.h"

namespace orvanta {

namespace operand {

void WriteTo(std::vector<std::u16string> &list, Language lang, const Msg &msg, int n,
             std::initializer_list<explain::Mark> marks) {
    std::u16string head = Tool::Head(lang, msg.kind, n);
    if (lang == Language::English) {
        switch (msg.en) {
        case EnHead::Plain:
            break;
        case EnHead::Colon:
            head += Tool::MsgColonEng + explain::Fill(msg.subjectEn, marks);
            break;
        case EnHead::Indent:
            head += Tool::MsgIndent + explain::Fill(msg.subjectEn, marks);
            break;
        case EnHead::Glued:
            head += explain::Fill(msg.subjectEn, marks);
            break;
        }
    } else {
        head += explain::Fill(msg.subjectJa, marks);
    }
    list.push_back(std::move(head));
    explain::AddLines(list, msg.lines.Pick(lang), marks, true);
    explain::AddLines(list, msg.tail.Pick(lang), marks, false);
}

void Write(CorrectScode &cs, const Msg &msg, int n, std::initializer_list<explain::Mark> marks) {
    WriteTo(cs.MainMsgList, cs.GetLang(), msg, n, marks);
}

int RegisterNumberAtHead(std::u16string_view t) {
    if (t.size() < 3 || t[0] != u'G' || t[1] != u'R' || t[2] < u'0' || t[2] > u'7')
        return -1;
    return t[2] - u'0';
}

bool IsRegisterHead(std::u16string_view t) {
    return RegisterNumberAtHead(t) >= 0;
}

bool IsRegisterName(std::u16string_view t) {
    return t.size() == 3 && IsRegisterHead(t);
}

bool HasLowerCase(std::u16string_view t) {
    for (const char16_t c : t) {
        if (IsAsciiLower(c))
            return true;
    }
    return false;
}

} // namespace operand

using operand::Write;

int CorrectScode::CkOpTypeOprndOne(int n, std::u16string_view m, std::u16string_view /*name*/) {
    const std::u16string op1 = GetOprndStr(n, 1);
    if (op1.empty()) {
        Write(*this, operand::kR1, n, {{u'm', m}});
        Count(MsgKind::Error);
        // An empty operand then falls through to R3 as well: it is reported twice.
    } else if (operand::IsRegisterHead(op1) && CkCommaAfterGRx2(n, 1)) {
        if (op1.size() == 3) {
            Write(*this, operand::kR2, n, {{u'm', m}});
            Count(MsgKind::Error);
            DetZenKakuMojiShurui(GetOprndStr(n, 0), n, -1);
        }
        return ErrKazu;
    }
    Write(*this, operand::kR3, n, {{u'q', QuoteStr(op1)}, {u'm', m}});
    AnalystReg(n, 1);
    DetZenKakuMojiShurui(op1, n, -1);
    Count(MsgKind::Error); // one for R3 and the uncounted GR8/GR9 lines of AnalystReg
    DetPeriod(op1, n);
    return ErrKazu;
}

namespace {

/// The report of an address instruction written without its address, by what the instruction
/// writes: a jump's destination (a two-word instruction that writes PR alone), a call's or a
/// push's target, the supervisor call's number.
const operand::Msg &MissingAddressMsg(std::u16string_view m) {
    const instr::Instruction *in = instr::FindMnemonic(m);
    const instr::Writes w = in != nullptr ? in->writes : instr::Writes::End;
    if (w == instr::Writes::Pr && in->words == 2)
        return operand::kA2;
    if (w == instr::Writes::Call || w == instr::Writes::Push)
        return operand::kA3;
    if (w == instr::Writes::Svc)
        return operand::kA4;
    return operand::kAElse;
}

} // namespace

int CorrectScode::CkOpTypeOprndAdr(int n, std::u16string_view m, std::u16string_view name) {
    const std::u16string op1 = GetOprndStr(n, 1);
    if (!op1.empty() && op1[0] == u'G') {
        // GO, GR8 and the like are labels; the address parser looks at them.
        if (!operand::IsRegisterHead(op1))
            return ErrKazu;
        if (!CkCommaAfterGRx(n, 1, m))
            return ErrKazu;
        Write(*this, operand::kA1, n, {{u'm', m}});
        Count(MsgKind::Error);
        return ErrKazu;
    }
    if (!op1.empty())
        return ErrKazu;

    const std::u16string op = GetOpCodeStr(n);
    Write(*this, MissingAddressMsg(m), n, {{u'a', name}, {u'm', m}, {u'o', op}});
    Count(MsgKind::Error);
    return ErrKazu;
}

int CorrectScode::CkOpTypeOprndPop(int n, std::u16string_view m) {
    const std::u16string op1 = GetOprndStr(n, 1);
    if (op1.empty()) {
        Write(*this, operand::kP1, n, {{u'm', m}});
        Count(MsgKind::Error);
    }
    if (operand::IsRegisterHead(op1) && CkCommaAfterGRx(n, 1, m))
        return ErrKazu;
    Write(*this, operand::kP2, n, {{u't', op1}, {u'm', m}});
    AnalystReg(n, 1);
    Count(MsgKind::Error);
    return ErrKazu;
}

namespace {

/// The operand without one trailing comma, and whether a comma was removed.
struct WithoutComma {
    std::u16string text;
    bool hadComma = false;
};

WithoutComma DropOneComma(std::u16string_view t) {
    if (!t.empty() && t.back() == u',')
        return {std::u16string(t.substr(0, t.size() - 1)), true};
    return {std::u16string(t), false};
}

} // namespace

bool CorrectScode::CkCommaAfterGRx(int n, int k, std::u16string_view m) {
    const WithoutComma t = DropOneComma(GetOprndStr(n, k));
    if (!operand::IsRegisterName(t.text))
        return false;
    // An instruction whose only operand is a register ends its operand there: POP.
    const instr::Instruction *in = instr::FindMnemonic(m);
    const bool pop = in != nullptr && in->checked == instr::CheckedFields::R;
    if (t.hadComma && pop) {
        Write(*this, operand::kC3, n, {{u't', t.text}});
        Count(MsgKind::Warning);
    } else if (!t.hadComma && !pop) {
        Write(*this, operand::kC2, n, {{u't', t.text}});
        Count(MsgKind::Error);
    }
    return true;
}

bool CorrectScode::CkCommaAfterGRx2(int n, int k) {
    const WithoutComma t = DropOneComma(GetOprndStr(n, k));
    if (!operand::IsRegisterName(t.text))
        return false;
    if (t.hadComma)
        return true;
    Write(*this, operand::kC1, n, {{u't', t.text}});
    Count(MsgKind::Error);
    DetZenKakuMojiShurui(GetOprndStr(n, 0), n, 1, u"685C821D");
    return true;
}

bool CorrectScode::IsRegOprnd(int n, int k) const {
    return GetOprndStr(n, k).size() == 3;
}

int CorrectScode::r2(int n) {
    SetOprndStr(n, 4, u"");
    return 0;
}

int CorrectScode::AnalystReg(int n, int k) {
    const std::u16string t = GetOprndStr(n, k);
    int findings = 0;
    if (t.starts_with(u"GR8") || t.starts_with(u"GR9")) {
        Write(*this, operand::kG1, n, {});
        ++findings;
    }
    if (!t.empty() && IsAsciiDigit(t[0])) {
        Write(*this, operand::kG2, n, {{u't', t}});
        Count(MsgKind::Error);
        ++findings;
    }
    CkOhInGRO(t, n, u"108D17A9");
    if (operand::HasLowerCase(t)) {
        Write(*this, operand::kG3, n, {{u't', t}});
        Count(MsgKind::Error);
        ++findings;
    }
    return findings;
}

int CorrectScode::AnalystGR89(int n, std::vector<std::u16string> &list,
                              std::u16string_view traceText) {
    const std::u16string op2 = GetOprndStr(n, 2);
    if (op2 != u"GR8" && op2 != u"GR9")
        return 0;
    operand::WriteTo(list, GetLang(), operand::kW1, n, {{u't', op2}, {u'x', traceText}});
    Count(MsgKind::Warning);
    return 1;
}

void CorrectScode::DspErrorMsgShiftFormat(int n, std::u16string_view m) {
    Write(*this, operand::kS1, n, {{u'm', m}});
}

void CorrectScode::SetOprndCommaFlag(int n, int k) {
    const std::u16string &t = GetOprndStr(n, k);
    SetOprndCommaFlag(!t.empty() && t.back() == u',' ? 1 : 0);
}

bool CorrectScode::IsOprndExist(int n, int k) {
    const bool present = !GetOprndStr(n, k).empty();
    SetOprndNextFlag(present ? 1 : 0);
    return present;
}

bool CorrectScode::GetOprndCommaFlag(std::u16string_view /*traceText*/) const {
    return GetOprndCommaFlag() == 1;
}

void CorrectScode::CutSemiColonComment(std::u16string &text, int start) {
    std::size_t i = start < 0 ? 0 : static_cast<std::size_t>(start);
    while (i < text.size() && text[i] != u'\0') {
        if (text[i] == u'\'') {
            // Inside quotes two apostrophes stand for one; a single one closes the string.
            ++i;
            for (;; ++i) {
                if (i >= text.size() || text[i] == u'\0')
                    return; // left open: nothing is cut
                if (text[i] != u'\'')
                    continue;
                if (i + 1 < text.size() && text[i + 1] == u'\'') {
                    ++i;
                    continue;
                }
                break;
            }
        } else if (text[i] == u';') {
            text.resize(i);
            return;
        }
        ++i;
    }
}

} // namespace orvanta
