// The supervisor call of the clocked runs: OUT at once, IN handed to a transfer of one word per
// clock (driven by uIN_Timer or by One Step presses), and the notice for SVC numbers that are
// not defined, shown at most twice per run kind in the life of the process.

#include "Comet2/MachineHost.h"
#include "Comet2/comet2.h"
#include "foundation/CToolVcl.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/RunHost.h"

namespace orvanta {

namespace {

constexpr int kClockLabelRed = 255;

} // namespace

int comet2::svc5f0Timer(int adrEf) {
    const int number = adrEf & 0xFFFF;
    if (number == kSvcOut) {
        const std::u16string text = GetOutText();
        Host().ShowOutForm(text);
        if (RunOwner().GetRBonFlag() != 0 && RunOwner().RbOutRecord)
            RunOwner().RbOutRecord(text);
        return 0;
    }
    if (number != kSvcIn) {
        SvcUndefinedNote(number, false);
        return 0;
    }
    Host().SetTimerEnabled(HostTimer::uTimer, false);
    // The IN's own address, for the records of its clocks: the recorder sets it too, but not
    // once the time machine has stopped itself, and going back must return to this IN.
    InPR = PR;
    SvcInAskText();
    InMoziIndex = 0;
    InLenDone = 0;
    InNextAdr = GR[1] & 0xFFFF;
    switch (RunOwner().AtWork) {
    case run_state::kClockRun:
    case run_state::kClockRunResumed:
        RunOwner().OsFlag = os_flag::kInOnClock;
        Host().SetTimerEnabled(HostTimer::uTimer, false);
        Host().SetTimerEnabled(HostTimer::uIN_Timer, true);
        return 0;
    case run_state::kStepPaused:
        RunOwner().OsFlag = os_flag::kInByStep;
        Host().SetTimerEnabled(HostTimer::uTimer, false);
        Host().SetTimerEnabled(HostTimer::uIN_Timer, false);
        return 0;
    default:
        ReportInternalError(
            u"Error of else!\nThe adrEf=#BB01\nAtWork=" + IntToU16(RunOwner().AtWork) +
            u"\nThe value of 'AtWork' is not suitable.\n\nmSVC5f0..   4BE3DDE91BEF");
        return -1;
    }
}

void comet2::SvcInOneClock() {
    RunOwner().OsFlag = os_flag::kInOnClock;
    if (Host().IsMryCheckBoxChecked() && InNextAdr - 2 >= 0)
        Host().DspAsmView(AsmView::ScrollMryStrGridToRow, InNextAdr - 2);
    if (InLenDone == 0) {
        if (RunOwner().RbInLen)
            RunOwner().RbInLen();
        SvcWriteWord(InMoziKazu, GR[2]);
        InLenDone = 1;
        return;
    }
    if (InMoziIndex >= InMoziKazu) {
        RunOwner().OsFlag = os_flag::kUserProgram;
        InLenDone = 0;
        Host().SetTimerEnabled(HostTimer::uIN_Timer, false);
        if (RunOwner().AtWork != run_state::kStepPaused)
            Host().SetTimerEnabled(HostTimer::uTimer, true);
        return;
    }
    if (RunOwner().RbInMozi)
        RunOwner().RbInMozi();
    SvcWriteWord(InText[static_cast<std::size_t>(InMoziIndex)], InNextAdr);
    InNextAdr += 1;
    InMoziIndex += 1;
    Host().SetClockLabel(IntToU16(InMoziIndex) + u" ", kClockLabelRed);
}

void comet2::SvcUndefinedNote(int number, bool fastRun) {
    std::int64_t &kazu = fastRun ? SvcNoteKazuFast : SvcNoteKazuTimer;
    if (kazu <= 1) {
        const std::u16string n = IntToU16(kazu + 1);
        const bool eng = EngFlag == Language::English;
        std::u16string text;
        if (fastRun && eng) {
            text = u"svc " + IntToU16(number) +
                   u" is not defined in instructions.\nIt works as NOP "
                   u"does.\n" +
                   n + u" 456\nsvc5f0(); mSVC5f0  7E2052EE";
        } else if (fastRun) {
            text = u"svc " + IntToU16(number) +
                   u" は仕様に記述がないので、\nOrvanta では NOP "
                   u"命令と同じ動作をします。\n" +
                   n + u" 456\nsvc5f0(); mSVC5f0  7E205263";
        } else if (eng) {
            text = u"svc #" + HexToU16(static_cast<std::uint32_t>(number), 4) +
                   u" is not defined by the CASL2 "
                   u"Specifications.\nSo it does the same operation that NOP does on comet2.\n" +
                   n + u" 26C72EE9";
        } else {
            text = u"svc #" + HexToU16(static_cast<std::uint32_t>(number), 4) +
                   u" は仕様に記述がないので、\nOrvanta では NOP "
                   u"命令と同じ動作をします。\n" +
                   n + u" 26C72ED9";
        }
        Host().ShowSystemBox(text, Pick(EngFlag, u"注意！", u"Note!"), BoxIcon::Information);
    }
    kazu += 1;
}

} // namespace orvanta
