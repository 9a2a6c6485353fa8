#pragma once
// Where the assembly report is shown: column 1 of the two message grids of the main window, its
// caption and the counts of the last gathering. The window implements it; a program without a
// window installs HeadlessReportView and reads the grids' rows there.

#include <string>
#include <vector>

namespace orvanta {

/// The two grids the report writes.
enum class ReportGrid { MsgErrorStrGrid, MsgStrGrid };

class ReportView {
public:
    virtual ~ReportView() = default;
    /// The grid shows exactly these lines from row 0 (older lines are gone).
    virtual void WriteLines(ReportGrid grid, const std::vector<std::u16string> &lines) = 0;
    /// Overwrites rows from `firstRow` on with the lines; rows below them keep their text.
    virtual void CopyLines(ReportGrid grid, int firstRow,
                           const std::vector<std::u16string> &lines) = 0;
    /// Moves the selection to one cell of the last column, so that no line shows as selected.
    virtual void ClearSelOfStrGrid(ReportGrid grid) = 0;
    /// The main window's caption from the assembler's title, a status and a second text.
    virtual void SetMFormCaptionCASL2(const std::u16string &status,
                                      const std::u16string &second) = 0;
    /// The counts of the last gathering: errors, warnings, notes, memos.
    virtual void SetAsmCounts(int errors, int warnings, int notes, int memos) = 0;
};

} // namespace orvanta
