// The operands of the IN and OUT macros and of START: labels of the program, turned into the
// twelve words of the macro or into the START line's jump to its entry label.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_AdrConstTexts.h"
#include "foundation/AssemblerOpCodes.h"
#include "foundation/MachineInstructions.h"
#include "foundation/SvcWords.h"
#include "foundation/TBasicData.h"
#include "platform/Text.h"

#include <array>

namespace orvanta {

namespace {

using instr::Word;

/// START's jump to its entry label.
constexpr int kJumpWord = Word(op_code::kJump);
/// PUSH 0,GR1; PUSH 0,GR2; LAD GR1,buf (its address word follows).
constexpr std::array<int, 5> kInOutHead = {Word(op_code::kPush, 0, 1), 0,
                                           Word(op_code::kPush, 0, 2), 0, Word(op_code::kLad, 1)};
// Kept apart from kInOutHead because the address word of the first label must come between the two
// LAD instructions.
constexpr int kLadGr2 = Word(op_code::kLad, 2);

/// "G", "R", a digit and then the end, a blank or a comma: GR8 and GR9 included.
bool IsRegisterForm(const std::u16string &x) {
    // The length is tested first so that the three characters read after it exist.
    if (x.size() < 3 || x[0] != u'G' || x[1] != u'R' || !IsAsciiDigit(x[2]))
        return false;
    // "GR1", "GR8," and "GR1 X" are accepted; "GR12" is not, because a fourth character other than
    // a blank or a comma makes it an ordinary label.
    return x.size() == 3 || x[3] == u' ' || x[3] == u',';
}

/// A number or a literal where a label is expected.
bool IsNumberOrLiteral(const std::u16string &x) {
    // Reading past the end gives a null character, which matches none of the tests below, so short
    // texts such as "=" or "-" need no length checks.
    const auto at = [&x](std::size_t i) { return i < x.size() ? x[i] : u'\0'; };
    const char16_t c = at(0);
    // Accepts "#00FF", "12" and "-5"; a sign without a digit after it, as in "-A", is not a
    // number.
    if (c == u'#' || IsAsciiDigit(c) || (IsSign(c) && IsAsciiDigit(at(1))))
        return true;
    if (c != u'=')
        return false;
    const char16_t c2 = at(1);
    // After "=" the same number forms are accepted, and also a quote: "=5", "=#1A", "=-3" and
    // "='A" match, "=A" does not.
    return c2 == u'#' || c2 == u'\'' || IsAsciiDigit(c2) || (IsSign(c2) && IsAsciiDigit(at(2)));
}

} // namespace

// Adds the word counts of the lines before the given one to the start address of the present
// program. With a start address of 16 and lines of 2, 1 and 12 words before it, the result is 31.
// The counts of those lines must therefore be set already, even for lines with errors, or later
// labels get shifted addresses.
int CorrectScode::AddressOfLine(int line) const {
    const int p = GetPrgNrAtPresent();
    int adr = BD.GetAbAdrAtStart(p);
    for (int j = GetStartLine(p); j < line; ++j)
        adr += GetWordKazu(j);
    return adr;
}

// Returns the line of the first label that equals the text exactly, or -1. The end line is
// exclusive, and with duplicate labels the earliest wins.
int CorrectScode::FindLabelInPrg(int prg, std::u16string_view text) const {
    // An empty operand must not match a line whose label is empty.
    if (text.empty())
        return -1;
    const int end = GetEndLine(prg);
    for (int j = GetStartLine(prg); j < end; ++j) {
        if (GetLabelStr(j) == text)
            return j;
    }
    return -1;
}

// Checks only the form of operand k; whether the label exists is decided in InOut1. It returns 1
// where the operand is refused. A wrong character is counted but does not end the check, so 0
// alone does not mean that nothing was reported.
int CorrectScode::AdrCkINandOUT(int n, int k) {
    const std::u16string x = GetOprndStr(n, k);
    if (x.empty()) {
        // A missing operand is often the echo of an earlier error: said only on a clean pass.
        if (ErrKazu > 0)
            return 1;
        operand::Write(*this, adrconst::kI4, n, {{u'o', GetOpCodeStr(n)}});
        Count(MsgKind::Error);
        return 1;
    }
    if (IsAsciiUpper(x[0])) {
        if (CkUpperAlnum(x) != 0) {
            operand::Write(*this, adrconst::kI1, n, {{u't', x}});
            Count(MsgKind::Error);
            DetZenKakuMojiShurui(x, n);
        }
        // Reached after a character error too, so one operand can receive both reports.
        if (static_cast<int>(x.size()) > GetMaxAdrConstLen()) {
            operand::Write(*this, adrconst::kI2, n, {{u'l', IntToU16(static_cast<int>(x.size()))}});
            Count(MsgKind::Error);
            return 1;
        }
        // Register names begin with a capital letter and pass the tests above, so they have to be
        // refused here.
        if (IsRegisterForm(x)) {
            operand::Write(*this, adrconst::kI3, n, {{u't', x}});
            Count(MsgKind::Error);
            return 1;
        }
        return 0;
    }
    if (IsNumberOrLiteral(x)) {
        DspINandOUTLabelMsg(n, k);
        Count(MsgKind::Error);
        return 1;
    }
    return 0; // InOut1 reports it when no label matches
}

// Only writes the message; the caller does the counting.
void CorrectScode::DspINandOUTLabelMsg(int n, int k) {
    operand::Write(*this, adrconst::kI5, n, {{u't', GetOprndStr(n, k)}});
}

// Puts the words strictly in memory order: five head words, the first address, LAD GR2, the second
// address, the two SVC words and two POPs, which makes 12. It returns 1 at the first failure:
// after five words if the first label is missing, after seven if the second is.
int CorrectScode::InOut1(int n, TBasicData & /*bd*/) {
    if (!BeginMacroWordsOfLine(n))
        return 1;
    for (const int w : kInOutHead)
        PutMacroWordOfLine(n, w);
    const int p = GetPrgNrAtPresent();
    // Only the present program is searched, so a label of another program counts as not found.
    const int f = FindLabelInPrg(p, GetOprndStr(n, 1));
    if (f < 0)
        return InOutNotFound(n, 1);
    // Each operand adds its own reference, so a label used for both buffers is counted twice.
    AddRefKazuAtLine(f, 1);
    PutMacroWordOfLine(n, AddressOfLine(f));
    PutMacroWordOfLine(n, kLadGr2);
    const int g = FindLabelInPrg(p, GetOprndStr(n, 2));
    if (g < 0)
        return InOutNotFound(n, 2);
    AddRefKazuAtLine(g, 1);
    PutMacroWordOfLine(n, AddressOfLine(g));
    PutMacroWordOfLine(n, svc_word::kSvcOp);
    const std::u16string &op = GetOpCodeStr(n);
    if (op != asm_op::kIn && op != asm_op::kOut) {
        AddMsg(HeadJpn(MsgKind::Error, n));
        explain::AddLines(MainMsgList, adrconst::kInOutElse.Pick(GetLang()), {});
        Count(MsgKind::Error);
        return 1;
    }
    PutMacroWordOfLine(n, op == asm_op::kIn ? svc_word::kIn : svc_word::kOut);
    // The registers are popped in the reverse order of the pushes at the head; swapping these two
    // lines would exchange the caller's GR1 and GR2.
    PutMacroWordOfLine(n, svc_word::kPopGr2);
    PutMacroWordOfLine(n, svc_word::kPopGr1);
    return 0;
}

// Chooses the report by the form of the operand and returns 1 in every case, so InOut1 can pass
// the result straight on. The register test must come before the capital-letter test, which "GR1"
// would also satisfy.
int CorrectScode::InOutNotFound(int n, int k) {
    const std::u16string x = GetOprndStr(n, k);
    const std::u16string &op = GetOpCodeStr(n);
    const bool first = k == 1;
    // Both marks are supplied for every message, whichever of them its text uses.
    const auto report = [&](const operand::Msg &msg, bool explainZenKaku) {
        operand::Write(*this, msg, n, {{u't', x}, {u'o', op}});
        Count(MsgKind::Error);
        if (explainZenKaku)
            DetZenKakuMojiShurui(x, n);
    };
    if (IsRegisterForm(x)) {
        report(first ? adrconst::kO1Reg : adrconst::kO2Reg, false);
    } else if (!x.empty() && IsAsciiUpper(x[0])) {
        report(first ? adrconst::kO1Label : adrconst::kO2Label, first);
    } else if (!x.empty()) {
        report(first ? adrconst::kO1Other : adrconst::kO2Other, true);
    } else if (!first) {
        report(adrconst::kO2Empty, false); // said whatever was counted before
    } else if (ErrKazu == 0) {
        // With errors already counted, an empty first operand gets no message, but the result is
        // still 1.
        report(adrconst::kO1Empty, false);
    }
    return 1;
}

// An accepted operand turns the START line into a jump of two words; a refused one returns 1
// before those words are set.
int CorrectScode::AdrCkSTART(int n, int k, TBasicData &bd) {
    const std::u16string x = GetOprndStr(n, k);
    const std::u16string &op = GetOpCodeStr(n);
    const Language lang = GetLang();
    // The entry label is optional: without one the first word is cleared and no error is counted.
    if (x.empty()) {
        SetFirstWord(n, 0);
        return 0;
    }
    if (!IsAsciiUpper(x[0])) {
        Count(MsgKind::Error);
        operand::Write(*this, adrconst::kS1, n, {{u't', x}});
        DetZenKakuMojiShurui(x, n);
        if (IsAsciiDigit(x[0]))
            explain::AddLines(MainMsgList, adrconst::kS2.Pick(lang), {});
        explain::AddLines(MainMsgList, adrconst::kS3.Pick(lang), {{u'o', op}}, false);
        return 1;
    }
    // Counted without leaving, so the length, program name and label tests still run on the same
    // text.
    if (CkUpperAlnum(x) != 0) {
        operand::Write(*this, adrconst::kS4, n, {{u't', x}});
        Count(MsgKind::Error);
        DetZenKakuMojiShurui(x, n);
    }
    if (static_cast<int>(x.size()) > GetMaxAdrConstLen()) {
        operand::Write(*this, adrconst::kS5, n,
                       {{u't', x}, {u'l', IntToU16(static_cast<int>(x.size()))}});
        Count(MsgKind::Error);
        return 1;
    }
    // This comes before the label search, so a text equal to a listed program name is refused even
    // if the present program has a line with that label. The first match ends the loop, giving one
    // report.
    if (bd.GetFileInKazu() >= 1) {
        const int names = bd.PeekPrgKazuInFile();
        for (int q = 0; q < names; ++q) {
            if (bd.GetPrgName(q) != x)
                continue;
            operand::Write(*this, adrconst::kS6, n, {{u't', x}, {u'o', op}});
            Count(MsgKind::Error);
            return 1;
        }
    }
    const int j = FindLabelInPrg(GetPrgNrAtPresent(), x);
    if (j >= 0) {
        // The address sits in the second word, so it relies on the word counts of the lines
        // between the program start and the label.
        SetFirstWord(n, kJumpWord);
        SetSecondWord(n, AddressOfLine(j));
        AddRefKazuAtLine(j, 1);
        return 0;
    }
    operand::Write(*this, adrconst::kS7, n, {{u't', x}});
    Count(MsgKind::Error);
    DetZenKakuMojiShurui(x, n);
    return 1;
}

} // namespace orvanta
