/*
 * Keeps the report's rows in memory, one list per grid. Writers pick their list through RowsOf and
 * readers through Rows, so both must map a grid the same way.
 */
#include "seams/HeadlessReportView.h"

#include "platform/ServiceSlot.h"

#include <cstddef>

namespace orvanta {

template <> ReportView &DefaultService<ReportView>() {
    static HeadlessReportView view;
    return view;
}

std::vector<std::u16string> &HeadlessReportView::RowsOf(ReportGrid grid) {
    return grid == ReportGrid::MsgErrorStrGrid ? errorGridRows : msgGridRows;
}

const std::vector<std::u16string> &HeadlessReportView::Rows(ReportGrid grid) const {
    return grid == ReportGrid::MsgErrorStrGrid ? errorGridRows : msgGridRows;
}

void HeadlessReportView::WriteLines(ReportGrid grid, const std::vector<std::u16string> &lines) {
    RowsOf(grid) = lines;
}

void HeadlessReportView::CopyLines(ReportGrid grid, int firstRow,
                                   const std::vector<std::u16string> &lines) {
    // A negative start counts as row 0, and no line is dropped for it.
    if (firstRow < 0)
        firstRow = 0;
    auto &rows = RowsOf(grid);
    const std::size_t first = static_cast<std::size_t>(firstRow);
    // Grows only when the lines reach past the end: 2 lines at row 4 of a 3-row list make it 6
    // long, with row 3 left empty.
    if (rows.size() < first + lines.size())
        rows.resize(first + lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        rows[first + i] = lines[i];
}

void HeadlessReportView::Clear() {
    errorGridRows.clear();
    msgGridRows.clear();
    asmCounts = {};
}

} // namespace orvanta
