// The stack area: 501 cells for the addresses 65535 down to 65035. Every access is checked, so
// an SP rewritten by hand can stop a run but never reach outside the area.

#include "Comet2/MachineHost.h"
#include "Comet2/comet2.h"
#include "Comet2/comet2_StopsTexts.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/RunHost.h"

namespace orvanta {

namespace {

/// The cell of an address, or -1 outside the stack area.
int CellOf(int sp) {
    const int cell = comet2::kStackTop - sp;
    return cell >= 0 && cell <= comet2::MaxStackArea ? cell : -1;
}

/// The stop of a RET, POP or push that would leave the stack area: the clock off, the run's
/// end stamped and the RET box naming SP as it stands. 99.
int StackRangeStop(const comet2 &m) {
    Current<RunHost>().SetTimerEnabled(HostTimer::uTimer, false);
    RunOwner().SetRunEnd();
    const auto box = stop_texts::StackRange(m.EngFlag, m.SP);
    Current<RunHost>().ShowSystemBox(box.text, box.caption, BoxIcon::Error);
    return 99;
}

void ShowStackRow(int sp, int value) {
    if (sp >= comet2::kStackGridFirstAdr)
        Current<RunHost>().DspWordAtStackRow(value, sp - comet2::kStackGridFirstAdr);
}

} // namespace

int comet2::SetStackArea() {
    const int cell = CellOf(SP - 1);
    if (cell < 0)
        return StackRangeStop(*this);
    SP -= 1;
    StackArea[static_cast<std::size_t>(cell)] = AdrEf & 0xFFFF;
    ShowStackRow(SP, AdrEf & 0xFFFF);
    return 0;
}

int comet2::SetStackAreaAtCall() {
    const int cell = CellOf(SP - 1);
    if (cell < 0)
        return StackRangeStop(*this);
    PR += 1;
    SP -= 1;
    StackArea[static_cast<std::size_t>(cell)] = PR & 0xFFFF;
    ShowStackRow(SP, PR & 0xFFFF);
    return 0;
}

void comet2::PopPRAtRet() {
    const int cell = CellOf(SP);
    if (cell < 0) {
        ReportInternalError(u"Error of else!\nSP=" + IntToU16(SP) + u"\nPopPRAtRet()");
        return;
    }
    PR = StackArea[static_cast<std::size_t>(cell)] & 0xFFFF;
    SP += 1;
}

int comet2::ret581() {
    if (CellOf(SP) < 0)
        return StackRangeStop(*this);
    PopPRAtRet();
    return 0;
}

int comet2::PopStackAreaToGR(int r) {
    const int cell = CellOf(SP);
    if (cell < 0)
        return StackRangeStop(*this);
    if (r < 0 || r >= kRegKazu) {
        ReportInternalError(u"Error of else!\nr=" + IntToU16(r) + u"\nPopStackAreaToGR()");
        return 99;
    }
    GR[static_cast<std::size_t>(r)] = StackArea[static_cast<std::size_t>(cell)];
    SP += 1;
    return 0;
}

void PendingStackRows::FlushRows() {
    RunHost &host = Current<RunHost>();
    for (std::size_t i = 0; i < static_cast<std::size_t>(kazu); ++i)
        host.DspWordAtStackRow(word[i], row[i]);
    kazu = 0;
}

int comet2::GetStackAreaVal(int index) const {
    if (index > MaxStackArea) {
        Current<RunHost>().ShowPlainDialog(
            u"Serious Error:\nMaxStackArea < index.\nGetStackAreaVal(index);\nStackArea.");
        return 0;
    }
    if (index < 0) {
        ReportInternalError(u"Error of else!\nindex=" + IntToU16(index) + u"\nGetStackAreaVal()");
        return 0;
    }
    return StackArea[static_cast<std::size_t>(index)];
}

int comet2::SetStackAreaValAtAdrByForce(int value, int index) {
    if (index < 0) {
        Current<RunHost>().ShowPlainDialog(
            u"Error!\n\nk=" + IntToU16(index) +
            u", k < 0.\n\nSetStackAreaValAtAdrByForce();\nStackArea");
        return -11;
    }
    if (index > MaxStackArea) {
        Current<RunHost>().ShowPlainDialog(
            u"Error!\n\nk=" + IntToU16(index) +
            u",  MaxStackArea < k\n\nSetStackAreaAtAdrByForce();\nStackArea");
        return -22;
    }
    StackArea[static_cast<std::size_t>(index)] = value;
    return 0;
}

} // namespace orvanta
