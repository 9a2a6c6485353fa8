/*
 * Holds the source rows and per-program tables of an assembly pass in the single object BD. Reset
 * comes first: it empties counters, lists and tables, then takes the language and load offset from
 * the main window. Later steps fill the tables by row or program index, both counted from 0.
 * CopySrcLinesOfPrg and CkPrgNameDouble work on those stored values, so line ranges, names and
 * PrgTable records must be in place before they run.
 */
#include "foundation/TBasicData.h"

#include "foundation/AssemblerSettings.h"
#include "foundation/StoreTexts.h"
#include "foundation/TPrgTable.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/MainFormHost.h"

#include <algorithm>

namespace orvanta {

TBasicData BD;

TBasicData::TBasicData() {
    // The tables start empty; Lang, ZenLabelKazu and the offset start at 0 until the first pass.
    ClearLinesAndPrgs();
}

void TBasicData::ClearLinesAndPrgs() {
    SrcLine.Fill(u"", kClearedLines);
    SrcLineCopy.Fill(u"", kClearedLines);
    LabelStr.Fill(u"", kClearedLines);
    AbAdrAtLine.Reset(kClearedLines);
    LineKazu_ = 0;
    PrgName.FillAll(u"");
    for (auto *table :
         {&LinkKazu, &PrgNameLine, &StartLine, &DefLine, &EndLine, &PrgMrySize, &AbAdrAtStart}) {
        // AbAdrAtEnd and the two frame tables are not in this list; their entries change only
        // through their own setters.
        table->Reset(kPrgsUsed);
    }
}

void TBasicData::Reset() {
    Tool::Reset();
    FileInKazu = 1;
    PrgKazuInFile = 0;
    PrgNrAtPresent = 0;
    ClearLinesAndPrgs();
    ZenLabelKazu = -1;
    ErrKazu = WarnKazu = NoteKazu = MemoKazu = 0;
    MainMsgList.clear();
    SubMsgList.clear();
    MainFormHost &host = Current<MainFormHost>();
    SetLang(host.GetLang());
    host.setLanguage(Lang);
    // BinCodeOffsetPoint is not zeroed beforehand, so when the setter refuses the window's value,
    // the offset of the previous pass stays in force.
    SetBinCodeOffsetPoint(host.GetBinCodeOffset());
}

int TBasicData::GetPrgKazuInFile() {
    if (PrgKazuInFile < 1)
        AddMsg(std::u16string(store_texts::kPrgKazuBelowOne));
    return PrgKazuInFile;
}

int TBasicData::SetPrgKazuInFile(int k) {
    PrgKazuInFile = k;
    return 0;
}

int TBasicData::SetPrgNameLine(int i, int line) {
    PrgNameLine.Set(i, line);
    return 0;
}

int TBasicData::SetStartLine(int i, int line) {
    StartLine.Set(i, line);
    return 0;
}

int TBasicData::SetDefLine(int i, int line) {
    DefLine.Set(i, line);
    return 0;
}

int TBasicData::SetEndLine(int i, int line) {
    EndLine.Set(i, line);
    return 0;
}

// The size comes first and the program index second, the reverse of the neighbouring setters.
int TBasicData::SetPrgMrySize(int size, int i) {
    PrgMrySize.Set(i, size);
    return 0;
}

int TBasicData::SetZenLabelKazu(int n) {
    ZenLabelKazu = n;
    return 0;
}

const std::u16string &TBasicData::RowOutOfRange(int k) {
    static const std::u16string kNoRow;
    ReportInternalError(u"Prg Error: GetPSc4(" + IntToU16(k) + u")\n" +
                        (k < 0 ? u"k < 0" : u"MaxLine < k") + u"\nGetSetBD");
    return kNoRow;
}

void TBasicData::SetPSc4(int k, std::u16string_view text) {
    SrcLine.Set(k, text);
}

void TBasicData::SetLineKazu(int n) {
    if (n < 0 || n > MaxLine) {
        ReportInternalError(u"Prg Error: TBasicData::SetLineKazu(" + IntToU16(n) + u")");
        // After the report the count is still stored, pulled to the nearer limit: -3 becomes 0 and
        // 400 becomes 350.
        n = std::clamp(n, 0, MaxLine);
    }
    LineKazu_ = n;
}

void TBasicData::SetBinCodeOffsetPoint(int point) {
    // Both limits are themselves accepted: 0 and 6800 pass, 6801 is refused.
    if (point > kMaxMemory || point < 0) {
        // A load offset outside memory would place every program wrongly: keep the old one.
        ReportInternalError(
            std::u16string(u"Serious Error!\n\n") +
            (point < 0 ? u"BinCodeOffsetPoint < 0" : u"iMaxMemory < BinCodeOffsetPoint") +
            u"\n\nBinCodeOffsetPoint=" + IntToU16(point) +
            u"\n\nSetBinCodeOffsetPoint(); GetSetBD!");
        return;
    }
    BinCodeOffsetPoint = point;
}

void TBasicData::SetOffsetPointFromMainForm() {
    SetBinCodeOffsetPoint(Current<MainFormHost>().GetBinCodeOffset());
}

int TBasicData::CopySrcLinesOfPrg(int i) {
    if (BDG.GetRetSemiColonErrorFlag() == 0)
        return 0;
    // The range is half-open: START at row 3 and END at row 7 copy rows 3 to 6, leaving out the
    // END row. The two limits keep the loop inside the 355 table rows.
    const int first = std::max(StartLine.Get(i), 0);
    const int end = std::min(EndLine.Get(i), kLineRows);
    for (int row = first; row < end; ++row)
        SrcLineCopy.Set(row, SrcLine.Get(row));
    return 0;
}

int TBasicData::CkPrgNameDouble() {
    // SetPrgKazuInFile stores any count unchecked, so the search is limited to the slots that
    // exist.
    const int n = std::min(PrgKazuInFile, kPrgSlots);
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const std::u16string &name = PrgName.Get(i);
            if (name.empty() || name != PrgName.Get(j))
                continue;
            // One line is written for each program of the pair, but only one error is counted, and
            // the search stops there. With names A, B, A the pair is i = 0 and j = 2, reported as
            // programs 1 and 3; the + 1 turns indexes counted from 0 into numbers counted from 1.
            for (const int k : {i, j}) {
                const std::u16string line = IntToU16(PrgTable.GetRecord(k).Line + 1);
                const std::u16string nr = IntToU16(k + 1);
                if (Lang == Language::English) {
                    AddMsg(MsgErrEng + MsgLineEng + line + MsgColonEng +
                           std::u16string(store_texts::kProgramNrEng) + nr + u": " + name);
                } else {
                    AddMsg(MsgErrJpn + line + MsgLineJpn + nr +
                           std::u16string(store_texts::kProgramNameJpn) + name);
                }
            }
            AddIndented(store_texts::kDupPrgName.Pick(Lang));
            if (Lang == Language::English)
                AddIndented(store_texts::kUniqueInFileEng);
            Count(MsgKind::Error);
            return 1;
        }
    }
    return 0;
}

} // namespace orvanta
