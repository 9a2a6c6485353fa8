// Explanations of typing slips around the op code (a semicolon or comma glued to it) and of the
// letter O typed for the digit zero. The op-code field check and the number checks call them on
// their error paths; only the strict semicolon check and the comma check count an error.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_ExplainersTexts.h"
#include "CorrectScode/OpCodeOfRow.h"
#include "foundation/AppInfo.h"
#include "foundation/AssemblerOpCodes.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/TBasicData.h"
#include "platform/Text.h"

#include <algorithm>

namespace orvanta {

namespace {

/// The letter-O window shared by decimal and hexadecimal numbers: 11 characters from `first`.
/// The end of the text inside the window ends the check silently; a window full of other
/// characters gets the long-text line, which reads as a warning but counts a note.
void CkOhInWindow(CorrectScode &cs, std::u16string_view text, int n, std::size_t first,
                  const JaEnLines &lines, const JaEn &longText) {
    constexpr std::size_t kWindow = 11;
    const std::u16string_view t = explain::UpToNul(text);
    const Language lang = cs.GetLang();
    for (std::size_t pos = first; pos < first + kWindow; ++pos) {
        if (pos >= t.size())
            return;
        if (t[pos] != u'O')
            continue;
        cs.AddMsg(Tool::HeadBefore(lang, MsgKind::Note, n) + std::u16string(t));
        explain::AddLines(cs.MainMsgList, lines.Pick(lang), {});
        cs.Count(MsgKind::Note);
        return;
    }
    cs.AddMsg(Pick(lang, Tool::MsgWarnJpn, Tool::MsgWarnEng) + std::u16string(longText.Pick(lang)));
    cs.Count(MsgKind::Note);
}

} // namespace

int CorrectScode::CkNopSemiColonError(int i) {
    // The setting is read at every call, so a change in the settings counts from the next pass.
    if (BDG.GetRetSemiColonErrorFlag() == 0)
        return 0;

    // The code lines only: the DC/DS block and the END line are not searched.
    const int first = std::max(GetStartLine(i), 0);
    const int stop = std::min(GetDefLine(i), TBasicData::kLineRows);
    const Language lang = GetLang();
    for (int ln = first; ln < stop; ++ln) {
        // The copy still holds the comment, where the glued semicolon stands; only the op-code
        // field is read, so a comment that merely quotes "NOP;" is no slip.
        const std::u16string_view row = explain::UpToNul(BD.GetSrcLineCopy(ln));
        const auto op = std::find_if(
            explain::kNoOperandOps.begin(), explain::kNoOperandOps.end(),
            [row](const explain::NoOperandOp &o) { return OpCodeGluedToSemiColon(row, o.op); });
        if (op == explain::kNoOperandOps.end())
            continue;

        AddMsg(Head(lang, MsgKind::Error, ln) + Pick(lang, MsgColonJpn, MsgColonEng) +
               std::u16string(row));
        explain::AddLines(MainMsgList, explain::kNopSemiLines.Pick(lang),
                          {{u'o', op->op}, {u'p', op->pattern}, {u'g', op->good}});
        AddMsg_SpecOfCASL2(AppInfo.SpecMsgKazu, MainMsgList);
        Count(MsgKind::Error);
        return -1;
    }
    return 0;
}

int CorrectScode::AnalystOP2(int n) {
    const std::u16string_view field = explain::UpToNul(GetOpCodeStr(n));
    // The whole field is an op code that stands alone on a line, with the semicolon glued to it.
    if (!field.ends_with(u';') || !IsBareOpCode(field.substr(0, field.size() - 1)))
        return 0;
    explain::AddLines(MainMsgList, explain::kOp2Lines.Pick(GetLang()), {{u'f', field}}, false);
    return 1;
}

int CorrectScode::AnalystCommaAfterOp(int n) {
    const std::u16string_view field = explain::UpToNul(GetOpCodeStr(n));
    if (field.empty() || field.back() != u',')
        return 0;

    const Language lang = GetLang();
    AddMsg(Head(lang, MsgKind::Error, n) + QuoteStr(field));
    explain::AddLines(MainMsgList, explain::kCommaAfterOpLines.Pick(lang), {});
    Count(MsgKind::Error);
    return 1;
}

void CorrectScode::CkOhInDec(std::u16string_view text, int n, std::u16string_view /*traceText*/) {
    CkOhInWindow(*this, text, n, 0, explain::kOhInDecLines, explain::kOhInDecLong);
}

void CorrectScode::CkOhInHex(std::u16string_view text, int n, std::u16string_view /*traceText*/) {
    // The first character is the '#', never an O typed for zero.
    CkOhInWindow(*this, text, n, 1, explain::kOhInHexLines, explain::kOhInHexLong);
}

void CorrectScode::CkOhInGRO(std::u16string_view text, int n, std::u16string_view /*traceText*/) {
    const std::u16string_view t = explain::UpToNul(text);
    if (!t.starts_with(u"GRO"))
        return;

    const Language lang = GetLang();
    AddMsg(HeadBefore(lang, MsgKind::Note, n) + std::u16string(t));
    explain::AddLines(MainMsgList, explain::kOhInGroLines.Pick(lang), {});
    Count(MsgKind::Note);
}

} // namespace orvanta
