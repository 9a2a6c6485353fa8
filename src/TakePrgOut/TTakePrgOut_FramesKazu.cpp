// The strict frame check: every START and END written with a blank before it is recorded, and
// the counts, the order of every pair, the program name at the last START, the label at the
// last END, the limit of programs and the lines outside the programs are checked. One pass can
// so report several problems of the frames together.

#include "TakePrgOut/TTakePrgOut.h"

#include "TakePrgOut/TTakePrgOut_FramesTexts.h"
#include "foundation/AssemblerOpCodes.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/TBasicData.h"
#include "platform/Text.h"

#include <string>
#include <vector>

namespace orvanta {

namespace {

constexpr int kStartListEnd = 65535;
constexpr int kEndListEnd = -1;
constexpr char16_t kZenSpace = u'\u3000';

void AddReport(std::vector<std::u16string> &list, const JaEnLines &lines, Language lang,
               std::initializer_list<explain::Mark> marks = {}) {
    explain::AddLines(list, lines.Pick(lang), marks, false);
}

/// Records every row with a framed keyword into bd's START or END frame list, followed by the
/// end entry; `last` ends at the last such row. Returns how many rows were recorded. The lists
/// hold an entry for every row of the file, so no count of rows can write past them.
int RecordFramedRows(TBasicData &bd, std::u16string_view keyword, bool startList, int &last) {
    int count = 0;
    for (int r = 0; r < bd.GetLineKazu(); ++r) {
        if (!frames::HasFramedKeyword(bd.GetPSc4(r), keyword))
            continue;
        if (startList)
            bd.SetFrameStartLine(count, r);
        else
            bd.SetFrameEndLine(count, r);
        last = r;
        ++count;
    }
    if (startList)
        bd.SetFrameStartLine(count, kStartListEnd);
    else
        bd.SetFrameEndLine(count, kEndListEnd);
    return count;
}

/// The keyword with a semicolon glued to it: when no row has the keyword framed by blanks, a
/// row with this form says why.
std::u16string GluedToSemicolon(std::u16string_view keyword) {
    return std::u16string(keyword) + u';';
}

/// The first row from `from` up to (not including) `to` that is neither empty nor a single
/// blank; -1 when there is none.
int FirstCodeRow(const TBasicData &bd, int from, int to) {
    for (int r = from; r < to; ++r) {
        if (!frames::IsFreeRow(bd.GetPSc4(r)))
            return r;
    }
    return -1;
}

} // namespace

int TTakePrgOut::CkStartEndKazu(TBasicData &bd) {
    StartLineInCk = 0;
    EndLineInCk = kMaxRow;
    const Language lang = GetEngFlag();
    // What the list holds now is file reading's (its notes on long lines).
    const bool readNotes = !MainMsgList.empty();

    const int s = RecordFramedRows(bd, asm_op::kStart, true, StartLineInCk);
    if (s == 0) {
        AddReport(MainMsgList, frames::kK1NoStart, lang);
        Count(MsgKind::Error);
        (void)CkBlankAroundKeyword(bd, GluedToSemicolon(asm_op::kStart));
        (void)CkZenKakuSpaceBeside(bd, asm_op::kStart);
        return 1;
    }
    // Only the last program is asked for its name here; the per-program checks ask the others.
    if (bd.GetPSc4(StartLineInCk).starts_with(u' ')) {
        AddReport(MainMsgList, frames::kK2NoPrgName, lang, {{u'n', IntToU16(StartLineInCk + 1)}});
        Count(MsgKind::Error);
    }

    const int e = RecordFramedRows(bd, asm_op::kEnd, false, EndLineInCk);
    if (e == 0) {
        AddReport(MainMsgList, frames::kK3NoEnd, lang);
        Count(MsgKind::Error);
        (void)CkBlankAroundKeyword(bd, GluedToSemicolon(asm_op::kEnd));
        (void)CkZenKakuSpaceBeside(bd, asm_op::kEnd);
        return 3;
    }
    CkLastEndRow(bd);
    CkPrgLimit(s, e);
    if (s != e) {
        const std::u16string sText = IntToU16(s);
        const std::u16string eText = IntToU16(e);
        AddReport(MainMsgList, frames::kK8Head, lang);
        AddReport(MainMsgList, s == 1 ? frames::kK8StartOne : frames::kK8StartMany, lang,
                  {{u's', sText}});
        AddReport(MainMsgList, e == 1 ? frames::kK8EndOne : frames::kK8EndMany, lang,
                  {{u'e', eText}});
        Count(MsgKind::Error);
        (void)CkZenKakuSpaceBeside(bd, s < e ? asm_op::kStart : asm_op::kEnd);
        return 2;
    }
    CkFrameOrder(bd, s);
    if (s <= TBasicData::kPrgsUsed)
        AcceptFrames(bd, s, readNotes);
    return CkRowsOutsidePrgs(bd);
}

void TTakePrgOut::CkLastEndRow(const TBasicData &bd) {
    const std::u16string &row = bd.GetPSc4(EndLineInCk);
    if (!row.empty() && IsTabOrSpace(row.front()))
        return;
    const Language lang = GetEngFlag();
    const std::u16string n = IntToU16(EndLineInCk + 1);
    AddReport(MainMsgList, frames::kK4LabelAtEnd, lang, {{u'n', n}, {u'r', row}});
    Count(MsgKind::Error);
    if (!row.empty() && row.front() == kZenSpace) {
        AddReport(MainMsgList, frames::kK5ZenSpaceAtEnd, lang, {{u'n', n}, {u'r', row}});
        Count(MsgKind::Error);
    }
}

void TTakePrgOut::CkPrgLimit(int s, int e) {
    const Language lang = GetEngFlag();
    const std::u16string limit = IntToU16(TBasicData::kPrgsUsed);
    if (s > TBasicData::kPrgsUsed) {
        AddReport(MainMsgList, frames::kK6TooManyStart, lang, {{u's', IntToU16(s)}, {u'l', limit}});
        Count(MsgKind::Error);
    }
    if (e > TBasicData::kPrgsUsed) {
        AddReport(MainMsgList, frames::kK7TooManyEnd, lang, {{u'e', IntToU16(e)}, {u'l', limit}});
        Count(MsgKind::Error);
    }
}

void TTakePrgOut::CkFrameOrder(const TBasicData &bd, int s) {
    const Language lang = GetEngFlag();
    const auto outOfOrder = [&](int endRow) {
        AddReport(MainMsgList, frames::kK9Order, lang, {{u'n', IntToU16(endRow + 1)}});
        Count(MsgKind::Error);
    };
    for (int i = 0; i < s; ++i) {
        if (bd.GetFrameStartLine(i) >= bd.GetFrameEndLine(i))
            outOfOrder(bd.GetFrameEndLine(i));
    }
    // A program's END must also stand above the next program's START, so one program can be
    // reported twice.
    for (int i = 0; i + 1 < s; ++i) {
        if (bd.GetFrameEndLine(i) >= bd.GetFrameStartLine(i + 1))
            outOfOrder(bd.GetFrameEndLine(i));
    }
}

void TTakePrgOut::AcceptFrames(TBasicData &bd, int s, bool aboveReadNotes) {
    PrgKazu = s;
    BDG.SetPrgKazuInFile(s);
    bd.SetPrgKazuInFile(s);
    FirstStartLine = bd.GetFrameStartLine(0);
    LastEndLine = bd.GetFrameEndLine(s - 1);
    std::vector<std::u16string> summary;
    AddReport(summary, s == 1 ? frames::kK10One : frames::kK10Many, GetEngFlag(),
              {{u's', IntToU16(s)}});
    // A successful pass writes its success line over the report's first row, where this object's
    // lines begin: that row must be the summary's, not the head of a note of file reading, which
    // names the line the note is about.
    MainMsgList.insert(aboveReadNotes ? MainMsgList.begin() : MainMsgList.end(), summary.begin(),
                       summary.end());
}

int TTakePrgOut::CkRowsOutsidePrgs(const TBasicData &bd) {
    const Language lang = GetEngFlag();
    const int before = FirstCodeRow(bd, 0, bd.GetFrameStartLine(0));
    if (before >= 0) {
        AddReport(MainMsgList, frames::kK11BeforeStart, lang, {{u'n', IntToU16(before + 1)}});
        Count(MsgKind::Error);
        return 0;
    }
    // The file's line count: file reading stores the same count in this object and in BD.
    if (EndLineInCk >= bd.GetLineKazu())
        return 0;
    const int after = FirstCodeRow(bd, EndLineInCk + 1, bd.GetLineKazu());
    if (after >= 0) {
        AddReport(MainMsgList, frames::kK12AfterEnd, lang, {{u'n', IntToU16(after + 1)}});
        Count(MsgKind::Error);
    }
    return 0;
}

} // namespace orvanta
