// RET in every program, and the semicolon glued to RET, START or END. An op code without operand
// must be followed by a blank; the strict semicolon setting makes the glued forms errors, else a
// glued RET is only a warning and START; and END; pass.

#include "TakePrgOut/TTakePrgOut.h"

#include "CorrectScode/OpCodeOfRow.h"
#include "TakePrgOut/TTakePrgOut_FramesTexts.h"
#include "foundation/AppInfo.h"
#include "foundation/AssemblerOpCodes.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/MachineInstructions.h"
#include "foundation/TBasicData.h"
#include "platform/Text.h"

#include <algorithm>

namespace orvanta {

namespace {

/// The mnemonic the frame checks look for, read from the machine's table.
constexpr std::u16string_view kRetName = instr::MnemonicOf(op_code::kRet);
static_assert(!kRetName.empty());

enum class RetRow { None, Ret, RetSemiColon };

/// What one row says about RET, read from its op-code field: RET alone (an operand or a comment
/// after a blank may follow), or RET with a semicolon glued to it. RET in an operand (CALL RETSUB)
/// or in a comment is no RET.
RetRow ClassifyRetRow(std::u16string_view row) {
    if (OpCodeOfRow(row) == kRetName)
        return RetRow::Ret;
    if (OpCodeGluedToSemiColon(row, kRetName))
        return RetRow::RetSemiColon;
    return RetRow::None;
}

/// The first row whose op code is the keyword with a semicolon glued to it; a comment that
/// quotes "END;" is not looked at.
int FirstRowWith(const TBasicData &bd, std::u16string_view keyword) {
    for (int r = 0; r < bd.GetLineKazu(); ++r) {
        if (OpCodeGluedToSemiColon(bd.GetPSc4(r), keyword))
            return r;
    }
    return -1;
}

} // namespace

int TTakePrgOut::CkNoRETAllPrg() {
    int result = 0;
    const int count = std::max(PrgKazu, 1);
    for (int i = 0; i < count; ++i)
        result = CkNoRET(i);
    return result;
}

int TTakePrgOut::CkNoRET(int i) {
    const Language lang = GetEngFlag();
    const int s = BD.GetStartLine(i);
    const int e = BD.GetEndLine(i);
    // The END row itself is not examined; the first row that says anything about RET settles.
    for (int r = s; r < e; ++r) {
        const RetRow kind = ClassifyRetRow(BD.GetPSc4(r));
        if (kind == RetRow::None)
            continue;
        if (kind == RetRow::Ret)
            return 0;
        const std::u16string n = IntToU16(r + 1);
        if (BDG.GetRetSemiColonErrorFlag() != 0) {
            explain::AddLines(MainMsgList, frames::kR2RetSemiError.Pick(lang), {{u'n', n}}, false);
            AddMsg_SpecOfCASL2(AppInfo.SpecMsgKazu, MainMsgList);
            Count(MsgKind::Error);
            return 1;
        }
        explain::AddLines(MainMsgList, frames::kR3RetSemiWarning.Pick(lang), {{u'n', n}}, false);
        Count(MsgKind::Warning);
        (void)CkZenKakuSpaceBeside(BD, kRetName);
        return 0;
    }
    explain::AddLines(MainMsgList, frames::kR1NoRet.Pick(lang),
                      {{u'n', IntToU16(e + 1)}, {u'k', IntToU16(i + 1)}}, false);
    Count(MsgKind::Warning);
    (void)CkZenKakuSpaceBeside(BD, kRetName);
    return 0;
}

int TTakePrgOut::CkStartEndSemiCol(const TBasicData &bd) {
    // With the setting off a glued START or END is accepted, so nothing is looked for.
    if (BDG.GetRetSemiColonErrorFlag() == 0)
        return 0;
    const Language lang = GetEngFlag();
    const int startRow = FirstRowWith(bd, asm_op::kStart);
    const int row = startRow >= 0 ? startRow : FirstRowWith(bd, asm_op::kEnd);
    if (row < 0)
        return 0;
    const auto &lines = startRow >= 0 ? frames::kS1StartSemi : frames::kS2EndSemi;
    explain::AddLines(MainMsgList, lines.Pick(lang), {{u'n', IntToU16(row + 1)}}, false);
    // The Japanese END report explains the rule itself, every time.
    if (startRow >= 0 || lang == Language::English)
        AddMsg_SpecOfCASL2(AppInfo.SpecMsgKazu, MainMsgList);
    Count(MsgKind::Error);
    return -1;
}

} // namespace orvanta
