// The frame checker's shared part: the keyword rules, the publishing of the accepted frames to
// the other stores, the check for a keyword glued to its neighbour, and the first, loose check
// that START and END exist at all.

#include "TakePrgOut/TTakePrgOut.h"

#include "CorrectScode/CorrectScode.h"
#include "TakePrgOut/TTakePrgOut_FramesTexts.h"
#include "foundation/AssemblerOpCodes.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/TBasicData.h"
#include "foundation/TPrgTable.h"
#include "platform/Text.h"

namespace orvanta {

namespace frames {

namespace {

/// The end of the row, a blank or ';' ends a keyword; a tab does not.
bool IsEndMozi(std::u16string_view row, std::size_t k) {
    return k >= row.size() || row[k] == u' ' || row[k] == u';';
}

/// The first place from which `before` + keyword + a character accepted by `after` stands in the
/// row decides it; a row counts once however often the keyword appears.
template <class After>
bool FindKeyword(std::u16string_view row, std::u16string_view before, std::u16string_view keyword,
                 After after) {
    const std::u16string_view text = explain::UpToNul(row);
    const std::u16string pattern = std::u16string(before) + std::u16string(keyword);
    for (std::size_t k = text.find(pattern); k != std::u16string_view::npos;
         k = text.find(pattern, k + 1)) {
        if (after(text, k + pattern.size()))
            return true;
    }
    return false;
}

} // namespace

bool HasKeyword(std::u16string_view row, std::u16string_view keyword) {
    return FindKeyword(row, u"", keyword, IsEndMozi);
}

bool HasFramedKeyword(std::u16string_view row, std::u16string_view keyword) {
    return FindKeyword(row, u" ", keyword, IsEndMozi);
}

bool IsFreeRow(std::u16string_view row) {
    const std::u16string_view text = explain::UpToNul(row);
    return text.empty() || text == u" ";
}

} // namespace frames

void TTakePrgOut::SetPrgKazuToAll() {
    BDG.SetPrgKazuInFile(PrgKazu);
    PrgTable.SetPrgKazuInFile(PrgKazu);
    BD.SetPrgKazuInFile(PrgKazu);
    CS.SetPrgKazuInFile(PrgKazu);
}

int TTakePrgOut::SetStartEndToAll() {
    for (int i = 0; i < PrgKazu; ++i) {
        const int s = BD.GetStartLine(i);
        const int e = BD.GetEndLine(i);
        PrgTable.SetRecordLine(i, s);
        PrgTable.SetRecordEndLine(i, e);
        CS.SetStartLine(s, i);
        CS.SetEndLine(e, i);
    }
    return PrgKazu;
}

int TTakePrgOut::CkBlankAroundKeyword(const TBasicData &bd, std::u16string_view text) {
    for (int r = 0; r < bd.GetLineKazu(); ++r) {
        const std::u16string_view row = explain::UpToNul(bd.GetPSc4(r));
        if (row.find(text) == std::u16string_view::npos)
            continue;
        const std::u16string t(text);
        explain::AddLines(
            MainMsgList, frames::kBlankAround.Pick(GetEngFlag()),
            {{u'n', IntToU16(r + 1)}, {u'r', QuoteStr(row)}, {u't', t}, {u'q', QuoteStr(t)}},
            false);
        Count(MsgKind::Error);
        return 1;
    }
    return 0;
}

int TTakePrgOut::CkStartEndAriNasi(const TBasicData &bd) {
    StartLineInCk = 0;
    EndLineInCk = kMaxRow;
    const Language lang = GetEngFlag();

    // Only the last START and the last END matter here; the strict check counts them later.
    bool startFound = false;
    bool endFound = false;
    for (int r = 0; r < bd.GetLineKazu(); ++r) {
        if (frames::HasKeyword(bd.GetPSc4(r), asm_op::kStart)) {
            StartLineInCk = r;
            startFound = true;
        }
    }
    if (!startFound) {
        explain::AddLines(MainMsgList, frames::kA1NoStart.Pick(lang), {}, false);
        Count(MsgKind::Error);
        return 1;
    }
    for (int r = 0; r < bd.GetLineKazu(); ++r) {
        if (frames::HasKeyword(bd.GetPSc4(r), asm_op::kEnd)) {
            EndLineInCk = r;
            endFound = true;
        }
    }
    if (!endFound) {
        explain::AddLines(MainMsgList, frames::kA2NoEnd.Pick(lang), {}, false);
        Count(MsgKind::Error);
        return 3;
    }
    // A START and an END on one row pass here; the strict check reports their order.
    if (EndLineInCk >= StartLineInCk)
        return 0;
    explain::AddLines(MainMsgList, frames::kA3EndBeforeStart.Pick(lang),
                      {{u'n', IntToU16(StartLineInCk + 1)}}, false);
    Count(MsgKind::Error);
    return 4;
}

} // namespace orvanta
