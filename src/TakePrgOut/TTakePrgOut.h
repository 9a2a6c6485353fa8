#pragma once
// The whole-file checker of program frames. It also holds the source lines of the pass as file
// reading took them from the editor (LineTab), which the line copy into BD reads.

#include "foundation/CheckedTable.h"
#include "foundation/Tool.h"
#include "platform/Text.h"

#include <string>
#include <string_view>

namespace orvanta {

class TTakePrgOut : public Tool {
public:
    static constexpr int kRows = 355;
    static constexpr int kClearedRows = 350;
    static constexpr int kMaxRow = 350; ///< the highest row GetSrcLine hands out
    static constexpr int kRowChars = 104;

    TTakePrgOut() = default;

    /// Tool reset, language from the settings, the line table and the frame fields emptied.
    void Reset();
    /// Language from the settings and the main list emptied.
    void ResetLang();
    void FreeWork() {}

    /// The language the frame checks write.
    [[nodiscard]] Language GetEngFlag() const { return engFlag_; }
    void SetEngFlag(Language language) { engFlag_ = language; }
    /// The flag as a number: English for a positive a, else Japanese.
    void SetEngFlag(int a) { engFlag_ = a > 0 ? Language::English : Language::Japanese; }

    /// Row k of the line table for k up to 350; an empty row above (callers take it as an
    /// empty line).
    [[nodiscard]] const std::u16string &GetSrcLine(int k) const;
    [[nodiscard]] const std::u16string &GetLineTab(int k) const { return LineTab.Get(k); }
    /// Row k := text, cut to the row's size.
    void SetLineTab(int k, std::u16string_view text) { LineTab.Set(k, text); }
    /// The number of rows file reading stored; the rows from it on are not part of the file.
    [[nodiscard]] int GetLineTabKazu() const { return LineTabKazu_; }
    /// Sets the row count, kept within 0 to 350.
    void SetLineTabKazu(int n);

    [[nodiscard]] int GetPrgKazu() const { return PrgKazu; }
    [[nodiscard]] int GetFirstStartLine() const { return FirstStartLine; }
    [[nodiscard]] int GetLastEndLine() const { return LastEndLine; }

    // Character explainers (TTakePrgOut_ZenKaku.cpp)
    /// Notes every source row of bd that holds a full-width space right before the keyword
    /// (START, END or RET), then every row that holds one right after it, and the shared rule
    /// lines once after the last finding. Always 0; traceText takes no part.
    int CkZenKakuSpaceBeside(const class TBasicData &bd, std::u16string_view keyword,
                             std::u16string_view traceText = {});
    /// Appends the three lines on full-width characters in CASL2 to list; counts nothing.
    void AddMsg_ZenKakuRule(std::vector<std::u16string> &list) const;

    // Frame checks (TTakePrgOut_Frames*.cpp)
    /// START and END exist anywhere at all and the last END is not above the last START:
    /// 0, else one counted error and 1 (no START), 3 (no END) or 4 (END before START).
    int CkStartEndAriNasi(const class TBasicData &bd);
    /// The strict frame check: records every framed START and END row in bd's frame lists,
    /// reports every problem with the counts, order, names and the lines outside the
    /// programs. 1 no START, 3 no END, 2 counts differ, else 0 (reports may come with 0).
    /// Sets the program count when at most six programs were found.
    int CkStartEndKazu(class TBasicData &bd);
    /// CkNoRET for every program (program 0 at least); the last program's result.
    int CkNoRETAllPrg();
    /// Program i's first deciding row: a RET passes, "RET;" is a warning (an error with the
    /// strict semicolon setting, result 1), no RET at all is a warning at the END line.
    int CkNoRET(int i);
    /// With the strict semicolon setting: the first "START;", else the first "END;", as one
    /// counted error and -1; otherwise 0.
    int CkStartEndSemiCol(const class TBasicData &bd);
    /// Hands the program count to the settings, the program table, BD and CS.
    void SetPrgKazuToAll();
    /// Hands every program's START and END line from BD to the program table and CS; returns
    /// the program count.
    int SetStartEndToAll();
    /// Reports the first row of bd that holds text (a keyword glued to its neighbour) as one
    /// counted error and returns 1; 0 when no row holds it.
    int CkBlankAroundKeyword(const class TBasicData &bd, std::u16string_view text);

    // Source road (TTakePrgOut_Source.cpp)
    /// The line table into bd's source rows: the first two runs of blanks and tabs of a row
    /// become one blank each, the rest from the third run is copied as it is; then comment rows
    /// are emptied. 0, or 1 with one error when no row holds anything but blanks and tabs.
    int CopyLinesToBD(class TBasicData &bd);

protected:
    TextRows LineTab{u"LineTab", kRows, kRowChars};
    int LineTabKazu_ = 0;
    int StartLineInCk = 0;
    int EndLineInCk = 0;
    int FirstStartLine = 0;
    int LastEndLine = 0;
    int PrgKazu = 0;

private:
    Language engFlag_ = Language::Japanese;

    // Frame checks (TTakePrgOut_Frames*.cpp)
    // The steps of CkStartEndKazu after both keywords were found.
    void CkLastEndRow(const class TBasicData &bd);
    void CkPrgLimit(int s, int e);
    void CkFrameOrder(const class TBasicData &bd, int s);
    // The program count taken; the summary lines above file reading's notes when it left any.
    void AcceptFrames(class TBasicData &bd, int s, bool aboveReadNotes);
    int CkRowsOutsidePrgs(const class TBasicData &bd);
};

/// The single frame checker.
extern TTakePrgOut TakePrgOut;

} // namespace orvanta
