#pragma once
// The assembly report as the main window shows it: the lines in column 1 of the error grid and
// of the message grid, the caption through the assembler's caption setter, and the counts in the
// window's and the controller's error, warning, note and memo fields.

#include "seams/ReportView.h"

#include <array>

namespace orvanta {

class TMForm;
class TStringGrid;

class TMFormReportView : public ReportView {
public:
    explicit TMFormReportView(TMForm &form) : form_(form) {}

    void WriteLines(ReportGrid grid, const std::vector<std::u16string> &lines) override;
    void CopyLines(ReportGrid grid, int firstRow,
                   const std::vector<std::u16string> &lines) override;
    void ClearSelOfStrGrid(ReportGrid grid) override;
    void SetMFormCaptionCASL2(const std::u16string &status, const std::u16string &second) override;
    void SetAsmCounts(int errors, int warnings, int notes, int memos) override;

    /// The column the report writes.
    static constexpr int kReportColumn = 1;

private:
    TStringGrid &GridOf(ReportGrid grid) const;
    int &RowsOf(ReportGrid grid) { return rows_[grid == ReportGrid::MsgErrorStrGrid ? 0 : 1]; }

    TMForm &form_;
    std::array<int, 2> rows_{}; ///< rows of column 1 that may hold report text, per grid
};

} // namespace orvanta
