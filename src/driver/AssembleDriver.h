#pragma once
// One assemble or run action: resets the assembler objects, runs the passes and publishes the
// assembly report. This part holds the report: gathering the findings of the five assembler
// objects into the driver's own list and showing it with its summary lines.

#include "foundation/Tool.h"
#include "platform/ReportView.h"

#include <string>
#include <vector>

namespace orvanta {

class AssembleDriver : public Tool {
public:
    /// The Tool reset; the driver's language is the settings' at this moment.
    AssembleDriver();

    [[nodiscard]] int GetEngFlag() const { return engFlag_; }

    /// Appends the first n lines of `lines` (all when n exceeds them, none when n <= 0).
    void AddMsgLines(const std::vector<std::u16string> &lines, int n);
    void AddAllMsgLines(const std::vector<std::u16string> &lines);
    /// The grid shows exactly the driver's main list.
    void WriteMsgsToStrGrid(ReportGrid grid) const;
    /// Moves the counters and lines of TakePrgOut, CS, BD, LS and PrgTable into the driver;
    /// returns 0.
    int GatherMsgs();

    /// The error report; the text is not used.
    void DspAsmErrReportEng(const std::u16string &unused = u"to be corrected. ");
    /// The Japanese error report; `countText` follows the error count.
    void DspAsmErrReportJpn(const std::u16string &countText = kErrCountJpn);
    /// The success report; the text is not used.
    void DspAsmOkReportEng(const std::u16string &unused = u"Successfully Assembled!");
    void DspAsmOkReportJpn(const std::u16string &unused = u"アセンブル完了");
    /// The error report in the settings' language, as the pass runs it.
    void DspAsmErrReport();
    /// The success report in the driver's language, as the pass runs it.
    void DspAsmOkReport();

    /// The status suffix of the caption from which of warnings, notes, memos were gathered.
    [[nodiscard]] std::u16string StatusSuffix(bool english) const;

    static inline const std::u16string kErrCountJpn = u" 個の エラー があるので修正が必要です。 ";

    // How many reports of each kind this process has made; they decide when the clicking hint
    // shows. Process-wide, never reset.
    static inline int ErrReportKazuEng = 0;
    static inline int ErrReportKazuJpn = 0;
    static inline int OkReportKazuEng = 0;
    static inline int OkReportKazuJpn = 0;

private:
    void AddCountLines(bool english);
    /// Seeds and draws; true (after one more draw) when r mod 2 equals k mod `cycle`.
    [[nodiscard]] static bool HintDue(int k, int cycle);

    int engFlag_ = 0;
};

} // namespace orvanta
