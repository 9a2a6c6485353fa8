// The stops of a run: each stamps the run's end where it must, sets the caption, shows its box
// in the machine's language and leaves the machine as the fault found it.

#include "Comet2/MachineHost.h"
#include "Comet2/comet2.h"
#include "Comet2/comet2_StopsTexts.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "seams/RunHost.h"

namespace orvanta {

namespace {

void ShowBox(const stop_texts::Box &box, BoxIcon icon) {
    Host().ShowSystemBox(box.text, box.caption, icon);
}

// Shared by the memory, address and register stops; it is the same in both languages, unlike the
// box text.
const std::u16string kStopCaption = u"演算実行 -> 中止  ";

/// The word of a cell as stored; the hidden cell after the last one reads as it is held.
int CellAt(const comet2 &m, int address) {
    // An address outside memory gives 0 instead of an index past the array, so a box can still be
    // built when PR itself is the fault; PR = 0 makes DealMaxAdrEfMsg ask for cell -1.
    if (address < 0 || address >= comet2::kMemoryCells)
        return 0;
    return m.memory[static_cast<std::size_t>(address)];
}

} // namespace

// Kind 't' turns the timer off and shows no time; 'f' shows the run time. Another kind is first
// reported as an internal error and then handled like 'f'.
void comet2::DealMaxMemoryMsg(char kind, std::u16string_view tag) {
    const int t = RunOwner().StampRunEnd();
    RunOwner().SetRunTime(t);
    if (kind == 't') {
        RunOwner().SetMFormCaption(kStopCaption, u"");
        Host().SetTimerEnabled(HostTimer::uTimer, false);
    } else {
        if (kind != 'f') {
            ReportInternalError(u"Error of else!\nkind=" + std::u16string(1, char16_t(kind)) +
                                u"\nDealMaxMemoryMsg()");
        }
        RunOwner().SetMFormCaptionCOMET2(kStopCaption, RunOwner().GetRunTimeText(t));
    }
    ShowBox(stop_texts::MaxMemory(EngFlag, PR, tag), BoxIcon::Error);
}

// Expects PR on the second word of the instruction, where FetchOperandIn leaves it at the read
// limit, so PR - 1 and PR are its two words.
int comet2::DealMaxAdrEfMsg() {
    Host().SetTimerEnabled(HostTimer::uTimer, false);
    const int t = RunOwner().StampRunEnd();
    RunOwner().SetRunTime(t);
    // A time of 0 has no useful figure, so the caption says one millisecond or less instead.
    if (t >= 1) {
        RunOwner().SetMFormCaptionCOMET2(u"中止 <- 演算実行  ", RunOwner().GetRunTimeText(t));
    } else {
        RunOwner().SetMFormCaption(kStopCaption, u"１ミリ秒以下");
    }
    ShowBox(stop_texts::MaxAdrEf(EngFlag, PR, CellAt(*this, PR - 1), CellAt(*this, PR)),
            BoxIcon::Warning);
    return -99;
}

// Leaves the timer and GoStopCh as they are.
int comet2::DealPopSPOverMsg(std::u16string_view tag) {
    const int t = RunOwner().StampRunEnd();
    RunOwner().SetMFormCaptionCOMET2(stop_texts::PopSPOverCaption(EngFlag),
                                     RunOwner().GetRunTimeText(t));
    ShowBox(stop_texts::PopSPOver(EngFlag, SP, tag), BoxIcon::Warning);
    return 0;
}

// PR must still be on the offending word, because the box quotes the cell there.
void comet2::DealBadRegMsg(std::u16string_view tag) {
    const int t = RunOwner().StampRunEnd();
    RunOwner().SetRunTime(t);
    RunOwner().SetMFormCaption(kStopCaption, RunOwner().GetRunTimeText(t));
    Host().SetTimerEnabled(HostTimer::uTimer, false);
    GoStopCh = 's';
    ShowBox(stop_texts::BadReg(EngFlag, PR, CellAt(*this, PR), tag), BoxIcon::Error);
}

// Builds the text without showing it; stamping and captions are not done here.
std::u16string comet2::DealUnknownOpMsg() const {
    return stop_texts::UnknownOp(EngFlag, PR, CellAt(*this, PR));
}

void comet2::DealStNoAdrMsg(std::u16string_view tag) {
    ShowBox(stop_texts::StNoAdr(EngFlag, PR - 1, AdrEf, tag), BoxIcon::Error);
}

void comet2::DealStOutOfAreaMsg(std::u16string_view tag) {
    // PR is on the second word here, so the storing instruction starts one cell earlier.
    const int a = PR - 1;
    ShowBox(stop_texts::StOutOfArea(EngFlag, a, AdrEf, CellAt(*this, a), max_memory_inFile, tag),
            BoxIcon::Warning);
}

int comet2::MsgTimerDisabled(std::u16string_view tag) {
    RunOwner().SetMFormCaptionCOMET2(u"Termination of comet2", u"");
    Host().ShowPlainDialog(stop_texts::TimerDisabled(tag));
    return 99;
}

// The box reports AdrEf, not the argument. AtWork turns idle after the box call returns.
int comet2::st511(int /*address*/) {
    St511Kazu += 1;
    Host().SetTimerEnabled(HostTimer::uTimer, false);
    GoStopCh = 's';
    RunOwner().SetMFormCaption(u"中止", u"");
    DealStNoAdrMsg(u"st511(), mST512");
    RunOwner().AtWork = run_state::kIdle;
    return -999;
}

// Returns -999 for a store at or past MaxMemory, 99 after the warning and 0 for a quiet pass. The
// count is taken before it is raised: the first call sees n = 0 and warns, the second sees 1 and
// returns 0. Calls of st511 raise the same count.
int comet2::st511Jf(int address) {
    const std::int64_t n = St511Kazu;
    St511Kazu += 1;
    if (address >= MaxMemory) {
        RunOwner().SetMFormCaption(stop_texts::StoreStopCaption(EngFlag), u"");
        GoStopCh = 's';
        DealStNoAdrMsg(u"st511Jf(), mST512JF");
        return -999;
    }
    GoStopCh = 's';
    // Only the first store beyond the program's area of a machine warns; the rest pass quietly.
    if (n > 0)
        return 0;
    RunOwner().SetMFormCaption(stop_texts::StoreWarnCaption(EngFlag), u"");
    DealStOutOfAreaMsg(u"st511Jf(), mST512JF");
    RunOwner().SetMFormCaption(stop_texts::StoreRunCaption(EngFlag), u"");
    return 99;
}

} // namespace orvanta
