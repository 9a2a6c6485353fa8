#pragma once
// The assembly report of a program that has no window (orvanta-batch, the fuzz targets, the
// benchmarks, the default when nothing is installed): it keeps column 1 of the two grids and the
// counts, which such a program prints or checks; the caption and the selection go nowhere.

#include "seams/ReportView.h"

#include <array>
#include <string>
#include <vector>

namespace orvanta {

class HeadlessReportView : public ReportView {
public:
    void WriteLines(ReportGrid grid, const std::vector<std::u16string> &lines) override;
    void CopyLines(ReportGrid grid, int firstRow,
                   const std::vector<std::u16string> &lines) override;
    void ClearSelOfStrGrid(ReportGrid /*grid*/) override {}
    void SetMFormCaptionCASL2(const std::u16string & /*status*/,
                              const std::u16string & /*second*/) override {}
    void SetAsmCounts(int errors, int warnings, int notes, int memos) override {
        asmCounts = {errors, warnings, notes, memos};
    }

    /// The lines a grid shows now.
    [[nodiscard]] const std::vector<std::u16string> &Rows(ReportGrid grid) const;
    void Clear();

    std::vector<std::u16string> errorGridRows; ///< MsgErrorStrGrid, column 1
    std::vector<std::u16string> msgGridRows;   ///< MsgStrGrid, column 1
    std::array<int, 4> asmCounts{};            ///< errors, warnings, notes, memos

private:
    std::vector<std::u16string> &RowsOf(ReportGrid grid);
};

} // namespace orvanta
