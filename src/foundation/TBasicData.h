#pragma once
// The assembler's store of the source as a whole: the source lines, the programs of the file with
// their names, line ranges and start addresses, the label and absolute address of every line and
// the load offset of the first program. One object, BD, emptied at the start of every pass.

#include "foundation/CheckedTable.h"
#include "foundation/MainMemory.h"
#include "foundation/Tool.h"

#include <string>
#include <string_view>

namespace orvanta {

class TBasicData : public Tool {
public:
    static constexpr int kLineRows = 355;     ///< rows of the line tables
    static constexpr int kClearedLines = 350; ///< lines 0 to 349 are the ones the resets clear
    static constexpr int MaxLine = 350;       ///< the highest row GetPSc4 hands out
    static constexpr int kRowChars = 100;     ///< characters of a source row
    static constexpr int kLabelChars = 20;
    static constexpr int kPrgSlots = 11;
    static constexpr int kPrgsUsed = 6; ///< a file holds at most six programs
    static constexpr int kNameChars = 14;
    static constexpr int kMaxMemory = main_memory::kLastAddress; ///< words programs may fill

    TBasicData();

    /// Empties the object before an assembly pass (counters, lists, lines, programs) and takes
    /// the language and the load offset from the main window.
    void Reset();

    void SetLang(Language language) { Lang = language; }
    [[nodiscard]] Language GetLang() const { return Lang; }

    /// The program count; below 1 it also notes a "Prg Error" line in the main list (uncounted).
    int GetPrgKazuInFile();
    int SetPrgKazuInFile(int k);
    /// The program count as stored, without the note GetPrgKazuInFile adds below 1.
    [[nodiscard]] int PeekPrgKazuInFile() const { return PrgKazuInFile; }
    [[nodiscard]] int GetPrgNrAtPresent() const { return PrgNrAtPresent; }
    void SetPrgNrAtPresent(int i) { PrgNrAtPresent = i; }
    [[nodiscard]] int GetFileInKazu() const { return FileInKazu; }
    void IncFileInKazu() { ++FileInKazu; }

    [[nodiscard]] int GetLinkKazu(int i) const { return LinkKazu.Get(i); }
    void AddLinkKazu(int i, int n) { LinkKazu.Add(i, n); }
    [[nodiscard]] int GetPrgNameLine(int i) const { return PrgNameLine.Get(i); }
    int SetPrgNameLine(int i, int line);
    [[nodiscard]] int GetStartLine(int i) const { return StartLine.Get(i); }
    int SetStartLine(int i, int line);
    [[nodiscard]] int GetDefLine(int i) const { return DefLine.Get(i); }
    int SetDefLine(int i, int line);
    [[nodiscard]] int GetEndLine(int i) const { return EndLine.Get(i); }
    int SetEndLine(int i, int line);
    int SetPrgMrySize(int size, int i);
    [[nodiscard]] int GetPrgMrySize(int i) const { return PrgMrySize.Get(i); }
    [[nodiscard]] int GetAbAdrAtStart(int i) const { return AbAdrAtStart.Get(i); }
    /// Start address of program i := adr (the placement step of the linker computes them).
    void SetAbAdrAtStartOfPrg(int i, int adr) { AbAdrAtStart.Set(i, adr); }
    /// End address of program i (the address after its last word), set by the placement.
    [[nodiscard]] int GetAbAdrAtEnd(int i) const { return AbAdrAtEnd.Get(i); }
    void SetAbAdrAtEnd(int i, int adr) { AbAdrAtEnd.Set(i, adr); }
    [[nodiscard]] const std::u16string &GetPrgName(int i) const { return PrgName.Get(i); }
    void SetPrgName(int i, std::u16string_view name) { PrgName.Set(i, name); }

    [[nodiscard]] int GetAbAdrAtLine(int line) const { return AbAdrAtLine.Get(line); }
    void SetAbAdrAtLine(int line, int adr) { AbAdrAtLine.Set(line, adr); }
    [[nodiscard]] const std::u16string &GetLabelStr(int line) const { return LabelStr.Get(line); }
    void SetLabelStr(int line, std::u16string_view label) { LabelStr.Set(line, label); }
    [[nodiscard]] int GetZenLabelKazu() const { return ZenLabelKazu; }
    int SetZenLabelKazu(int n);

    /// Source row k for k from 0 to MaxLine; above it (or below 0) an internal error and an
    /// empty row.
    [[nodiscard]] const std::u16string &GetPSc4(int k) const {
        // Inline: the line edits read every row several times per program and pass.
        return k >= 0 && k <= MaxLine ? SrcLine.Get(k) : RowOutOfRange(k);
    }
    /// Row k := text cut to 100 characters (file reading and the line edits).
    void SetPSc4(int k, std::u16string_view text);
    /// The number of source lines held; the rows from it on are not part of the file.
    [[nodiscard]] int GetLineKazu() const { return LineKazu_; }
    /// Sets the line count, kept within 0 to MaxLine.
    void SetLineKazu(int n);
    /// Row k of the copy taken before comments were cut.
    [[nodiscard]] const std::u16string &GetSrcLineCopy(int k) const { return SrcLineCopy.Get(k); }

    /// Stores the load offset of the first program; above 6800 an internal error keeps the old.
    void SetBinCodeOffsetPoint(int point);
    [[nodiscard]] int GetBinCodeOffsetPoint() const { return BinCodeOffsetPoint; }
    /// The load offset the main window holds.
    void SetOffsetPointFromMainForm();
    void FreeWork() {}

    /// Copies the rows of program i into the copy store when the semicolon option is on.
    int CopySrcLinesOfPrg(int i);
    /// Reports the first pair of equal non-empty program names; 1 after a report, else 0.
    int CkPrgNameDouble();

    // Copies between the stores.
    void CopyAllLabelsFromCS();
    int CopyPrgLabelsFromCS(int i);
    void SetPrgNameFromLabel(int i);
    void SetAllPrgNames();
    void SyncPrgNames();

private:
    [[nodiscard]] static const std::u16string &RowOutOfRange(int k);
    void ClearLinesAndPrgs();

    Language Lang = Language::Japanese;
    TextRows SrcLine{u"SrcLine", kLineRows, kRowChars};
    TextRows SrcLineCopy{u"SrcLineCopy", kLineRows, kRowChars};
    int LineKazu_ = 0;
    int FileInKazu = 0;
    int PrgKazuInFile = 0;
    int PrgNrAtPresent = 0;
    TextRows PrgName{u"PrgName", kPrgSlots, kNameChars};
    CheckedTable<int> LinkKazu{u"LinkKazu", kPrgSlots};
    CheckedTable<int> PrgNameLine{u"PrgNameLine", kPrgSlots};
    CheckedTable<int> StartLine{u"StartLine", kPrgSlots};
    CheckedTable<int> DefLine{u"DefLine", kPrgSlots};
    CheckedTable<int> EndLine{u"EndLine", kPrgSlots};
    CheckedTable<int> PrgMrySize{u"PrgMrySize", kPrgSlots};
    CheckedTable<int> AbAdrAtStart{u"AbAdrAtStart", kPrgSlots};
    CheckedTable<int> AbAdrAtEnd{u"AbAdrAtEnd", kPrgSlots};
    TextRows LabelStr{u"LabelStr", kLineRows, kLabelChars};
    int ZenLabelKazu = 0;
    CheckedTable<int> AbAdrAtLine{u"AbAdrAtLine", kLineRows};
    int BinCodeOffsetPoint = 0;

    // Frame checks (TTakePrgOut_Frames*.cpp)
    // The frame check records every START and END row of the file, however many there are,
    // so that the counts and the order check see them all; the program slots above only have
    // room for the programs a file may hold.
public:
    static constexpr int kFrameEntries = kLineRows + 1; ///< every row and the end entry

    /// Entry k of the frame list of START rows := line; also into the START line of
    /// program k while k has a program slot.
    void SetFrameStartLine(int k, int line) {
        FrameStartLine.Set(k, line);
        if (k >= 0 && k < kPrgSlots)
            SetStartLine(k, line);
    }
    /// Entry k of the frame list of END rows := line; also into the program's END line.
    void SetFrameEndLine(int k, int line) {
        FrameEndLine.Set(k, line);
        if (k >= 0 && k < kPrgSlots)
            SetEndLine(k, line);
    }
    [[nodiscard]] int GetFrameStartLine(int k) const { return FrameStartLine.Get(k); }
    [[nodiscard]] int GetFrameEndLine(int k) const { return FrameEndLine.Get(k); }
    /// Program 0 counts as called; every other program that nothing calls gets a warning in
    /// the secondary list. Returns 0.
    int DspUnrefPrgName();

private:
    CheckedTable<int> FrameStartLine{u"FrameStartLine", kFrameEntries};
    CheckedTable<int> FrameEndLine{u"FrameEndLine", kFrameEntries};

    // Placement of the programs (src/driver/AssembleDriver_LinkPlacement.cpp)
public:
    /// Every program in use gets its start and end address, one after the other from the load
    /// offset in file order (others 0); the file-input counter becomes 1. 0 placed; 1 more than
    /// 6,800 words (error lines, one error counted); -1 a negative total (a message box only).
    int SetAbAdrAtStart();
    void SetFileInKazu(int n) { FileInKazu = n; }
};

/// The single source store.
extern TBasicData BD;

} // namespace orvanta
