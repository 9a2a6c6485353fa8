// The IN transfer's clock, the clocked run's frequency label, and the breakpoint with the memory
// grid's clicks.

#include "Comet2/comet2.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/RunHost.h"
#include "ui/FloatText.h"
#include "ui/TMainForm.h"

namespace orvanta {

namespace {

constexpr int kClockLabelRed = 255;
const std::u16string kBreakPointMark = u"BkP";

} // namespace

void TMainForm::uIN_TimerTimer() {
    if (mm)
        mm->SvcInOneClock();
}

int TMainForm::DspClockFrequencyHz(int msec) {
    if (msec == 0)
        return -1;
    const double hz = static_cast<double>(StepClockKazu) * 1000.0 / msec;
    Host().SetClockLabel(IntToU16(StepClockKazu) + u" clocks in " + GetRunTimeText(msec) + u"\n" +
                             FixedFloatText(hz, 3, 1) + u" Hz : Clock Frequency",
                         kClockLabelRed);
    return 0;
}

void TMainForm::DspClocksOfEndedRun(int msec) {
    // The step display writes the label after each clock but the one that ended the run.
    if (DspClockFrequencyHz(msec) < 0)
        Host().SetClockLabel(IntToU16(StepClockKazu) + u" ", 0);
}

int TMainForm::ClickMryStrGridMF(int x, int y) {
    if (!CkMryStrGridClickable())
        return -1;
    // The grid's mouse-up handler passes the cell under the mouse, -1 off the cells.
    const int col = x;
    const int row = y;
    if (col < 0 || row < 0)
        return -5;
    if (col != 0) {
        const int line = GetScodeLineOfAdr(row);
        if (line < 0) {
            Host().ClearEditorSelection();
            return -2;
        }
        Host().SelectScodeLine(line);
        return 0;
    }
    Host().ClearEditorSelection();
    if (!Host().GetMryCell(0, row).empty()) {
        Host().SetMryCell(0, row, u"");
        ClearBreakPoint(row);
    } else {
        Host().SetMryCell(0, row, kBreakPointMark);
        SetBreakPointRow(row);
    }
    return 0;
}

void TMainForm::SetBreakPointRow(int row) {
    if (AtWork == run_state::kFastRun)
        return;
    if (BreakPointRow >= 0 && BreakPointRow != row)
        Host().SetMryCell(0, BreakPointRow, u"");
    BreakPointRow = row;
}

void TMainForm::ClearBreakPoint(int row) {
    // Any row of the grid may hold the mark (a click on row 6900 sets one), so any row is
    // blanked; a row outside the grid writes nothing.
    if (row >= 0)
        Host().SetMryCell(0, row, u"");
    BreakPointRow = -1;
}

} // namespace orvanta
