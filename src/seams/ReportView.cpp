/*
 * Records what the report writes so that it can be read back, and counts the writing calls.
 * WriteLines and CopyLines each add one to `writes` per call, however many lines they bring, even
 * none.
 */
#include "seams/ReportView.h"

#include "platform/ServiceSlot.h"

#include <cstddef>

namespace orvanta {

template <> ReportView &DefaultService<ReportView>() {
    // One instance serves the whole process, so its records last until Clear.
    static RecordingReportView view;
    return view;
}

std::vector<std::u16string> &RecordingReportView::RowsOf(ReportGrid grid) {
    return grid == ReportGrid::MsgErrorStrGrid ? errorGridRows : msgGridRows;
}

const std::vector<std::u16string> &RecordingReportView::Rows(ReportGrid grid) const {
    return grid == ReportGrid::MsgErrorStrGrid ? errorGridRows : msgGridRows;
}

void RecordingReportView::WriteLines(ReportGrid grid, const std::vector<std::u16string> &lines) {
    ++writes;
    RowsOf(grid) = lines;
}

void RecordingReportView::CopyLines(ReportGrid grid, int firstRow,
                                    const std::vector<std::u16string> &lines) {
    ++writes;
    if (firstRow < 0)
        firstRow = 0;
    auto &rows = RowsOf(grid);
    const std::size_t first = static_cast<std::size_t>(firstRow);
    // Never shrinks the list: 2 lines at row 1 of 5 rows replace rows 1 and 2, and the other three
    // keep their text.
    if (rows.size() < first + lines.size())
        rows.resize(first + lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        rows[first + i] = lines[i];
}

void RecordingReportView::Clear() {
    errorGridRows.clear();
    msgGridRows.clear();
    captions.clear();
    clearedSelections.clear();
    asmCounts = {};
    writes = 0;
}

} // namespace orvanta
