#include "TakePrgOut/TTakePrgOut.h"

#include "foundation/AssemblerSettings.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"

#include <algorithm>

namespace orvanta {

TTakePrgOut TakePrgOut;

void TTakePrgOut::Reset() {
    Tool::Reset();
    engFlag_ = BDG.GetLang();
    LineTab.Fill(u"", kClearedRows);
    LineTabKazu_ = 0;
    StartLineInCk = EndLineInCk = FirstStartLine = LastEndLine = PrgKazu = 0;
}

void TTakePrgOut::ResetLang() {
    engFlag_ = BDG.GetLang();
    MainMsgList.clear();
}

const std::u16string &TTakePrgOut::GetSrcLine(int k) const {
    static const std::u16string kNoRow;
    // The display copy asks for as many rows as the editor has lines; past the table that is an
    // empty line, not a fault.
    if (k < 0 || k > kMaxRow)
        return kNoRow;
    return LineTab.Get(k);
}

void TTakePrgOut::SetLineTabKazu(int n) {
    if (n < 0 || n > kMaxRow) {
        ReportInternalError(u"Prg Error: TakePrgOut::SetLineTabKazu(" + IntToU16(n) + u")");
        n = std::clamp(n, 0, kMaxRow);
    }
    LineTabKazu_ = n;
}

} // namespace orvanta
