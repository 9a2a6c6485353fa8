#pragma once
// The assembly report of a test: the headless report's rows and counts, and every caption,
// selection clearing and write, so a test reads what the window would have shown.

#include "seams/HeadlessReportView.h"

#include <string>
#include <vector>

namespace orvanta {

/// Records every call.
class RecordingReportView : public HeadlessReportView {
public:
    struct Caption {
        std::u16string status;
        std::u16string second;
    };

    void WriteLines(ReportGrid grid, const std::vector<std::u16string> &lines) override {
        ++writes;
        HeadlessReportView::WriteLines(grid, lines);
    }
    void CopyLines(ReportGrid grid, int firstRow,
                   const std::vector<std::u16string> &lines) override {
        ++writes;
        HeadlessReportView::CopyLines(grid, firstRow, lines);
    }
    void ClearSelOfStrGrid(ReportGrid grid) override { clearedSelections.push_back(grid); }
    void SetMFormCaptionCASL2(const std::u16string &status, const std::u16string &second) override {
        captions.push_back({status, second});
    }
    void Clear() {
        HeadlessReportView::Clear();
        captions.clear();
        clearedSelections.clear();
        writes = 0;
    }

    std::vector<Caption> captions;
    std::vector<ReportGrid> clearedSelections;
    int writes = 0; ///< calls of WriteLines and CopyLines
};

} // namespace orvanta
