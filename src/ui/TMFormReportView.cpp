/*
 * Puts an assembly's report into the form's two message grids and its counts into the form and the
 * controller. For each grid a row count is kept of what may hold report text; both writing methods
 * update it, and the next full report uses it to blank leftovers.
 */
#include "ui/TMFormReportView.h"

#include "ui/TMForm.h"
#include "ui/TMainForm.h"

#include <algorithm>

namespace orvanta {

TStringGrid &TMFormReportView::GridOf(ReportGrid grid) const {
    return grid == ReportGrid::MsgErrorStrGrid ? form_.MsgErrorStrGrid : form_.MsgStrGrid;
}

void TMFormReportView::WriteLines(ReportGrid grid, const std::vector<std::u16string> &lines) {
    TStringGrid &g = GridOf(grid);
    const int n = static_cast<int>(lines.size());
    // A long report keeps its last lines in view: the grid holds every line.
    form_.FitReportRows(g, n, true);
    for (int r = 0; r < n; ++r)
        g.SetCell(kReportColumn, r, lines[static_cast<std::size_t>(r)]);
    // The older report's lines below the new one are gone.
    int &rows = RowsOf(grid);
    // After a report of 5 lines, one of 3 fills rows 0 to 2 and blanks rows 3 and 4 here; the
    // count then becomes 3.
    for (int r = n; r < rows; ++r)
        g.SetCell(kReportColumn, r, u"");
    rows = std::min(n, g.RowCount());
}

void TMFormReportView::CopyLines(ReportGrid grid, int firstRow,
                                 const std::vector<std::u16string> &lines) {
    TStringGrid &g = GridOf(grid);
    firstRow = std::max(firstRow, 0);
    const int n = static_cast<int>(lines.size());
    form_.FitReportRows(g, firstRow + n, false);
    for (int i = 0; i < n; ++i)
        g.SetCell(kReportColumn, firstRow + i, lines[static_cast<std::size_t>(i)]);
    int &rows = RowsOf(grid);
    // The count only grows here, since rows outside the copied block keep their text: 2 lines
    // copied to row 3 raise a count of 4 to 5.
    rows = std::max(rows, std::min(firstRow + n, g.RowCount()));
}

void TMFormReportView::ClearSelOfStrGrid(ReportGrid grid) {
    form_.ClearSelOfStrGrid(GridOf(grid));
}

void TMFormReportView::SetMFormCaptionCASL2(const std::u16string &status,
                                            const std::u16string &second) {
    MainForm.SetMFormCaptionCASL2(status, second);
}

void TMFormReportView::SetAsmCounts(int errors, int warnings, int notes, int memos) {
    form_.ErrorKazu = errors;
    MainForm.AsmErrKazu = errors;
    MainForm.WarningKazu = warnings;
    MainForm.NoteKazu = notes;
    MainForm.MemoKazu = memos;
}

} // namespace orvanta
