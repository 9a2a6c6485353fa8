// One clock of the clocked run (auto step and one step): the checks, the time machine's record,
// the instruction with the clock run's own rules for stores, the stack and SVC, the views it
// changed, and the step display with the breakpoint pause.

#include "Comet2/MachineHost.h"
#include "Comet2/comet2.h"
#include "Comet2/comet2_Step.h"
#include "foundation/AsmState.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/RunHost.h"

#include <array>

namespace orvanta {

namespace {

/// Whether the step display selects GR r for the instruction about to run: as the table says
/// for an instruction (instr::ShowsRegister); for a code no instruction has, by the chart's rows
/// it stands in, as a learner's data word may be decoded there: every code from the loads to
/// the logic, and of the shifts.
constexpr std::array<bool, op_code::kCodes> kShowsRegOfCode = [] {
    using instr::RowOf;
    std::array<bool, op_code::kCodes> shows{};
    for (int code = 0; code < op_code::kCodes; ++code) {
        const int place = instr::kPlaceOfCode[static_cast<std::size_t>(code)];
        shows[static_cast<std::size_t>(code)] =
            place >= 0
                ? instr::ShowsRegister(instr::kTable[static_cast<std::size_t>(place)].writes)
                : RowOf(code) <= RowOf(op_code::kAndAdr) || RowOf(code) == RowOf(op_code::kSla);
    }
    return shows;
}();

/// Whether the source line of an address stands among the lines the editor shows.
bool ScodeLineInView(int address) {
    const int line = AsmState.GetScodeLineOfAdr(
        address >= 0 && address < comet2::MaxMemory ? address : comet2::MaxMemory);
    int first = 0;
    int count = 0;
    Host().GetEditorLinesInView(first, count);
    return line >= first && line < first + count;
}

void HideTMCtrlBox() {
    if (RunOwner().HideTMCtrlBox)
        RunOwner().HideTMCtrlBox();
}

} // namespace

int comet2::RunTimer() {
    if (PR < 0 || PR > MaxMemory) {
        DealMaxMemoryMsg('t', u"(MaxMemory < PR)\n1D9A7C8B\n\n");
        return -99;
    }
    // Decode the word at PR now: fields kept from the last display go stale when memory or PR
    // was rewritten while the run was paused, and a field of 8 or more would index GR.
    const int a = PR;
    DecodeAtPR(a);
    if ((RReg >= kRegKazu || XReg >= kRegKazu) && !CkRegFieldOfOp(RReg, XReg)) {
        DealBadRegMsg(u"( (7 < R1) || (7 < R2) )\nDF9C8890\n\n");
        return -99;
    }
    if (RunOwner().GetRBonFlag() != 0 && RunOwner().GetTMStoppedFlag() == 0 &&
        RunOwner().RecordRbAtPR && !RunOwner().RecordRbAtPR()) {
        RunOwner().SetTMStoppedFlag(1);
        Host().SetTimerEnabled(HostTimer::uTimer, false);
        Host().ShowPlainDialog(
            Pick(EngFlag,
                 u"Error!"
                 u"\n定義にない機械語命令を検出したので\nクロック（時計）を過去に戻す機能を停止"
                 u"します。\ncomet2 の実行は継続します。  E3E28B8D",
                 u"Error!\nTime Machine has stopped. Because\nan undefined machine code has been "
                 u"detected.\nThe comet2 continues to run. E3E28B8D"));
        Host().SetTimerEnabled(HostTimer::uTimer, true);
    }
    // Counted with the address's count, once the checks have let the instruction run: a clock
    // refused at PR or at a register field carries out nothing.
    RunOwner().IncStepClockKazu();
    IncExecKazuAtAdr(a);
    Host().SetMryCell(8, a, ExecKazuText(GetExecKazuAtAdr(a)));
    const int rc = ClockExecute(a, Unsigned16(memory[static_cast<std::size_t>(a)]));
    if (rc != 0)
        return rc;
    if (PR > MaxMemory) {
        GoStopCh = 's';
        DealMaxMemoryMsg('t', u"309469DE");
        return -99;
    }
    return DspOneStep(PR) < 0 ? -99 : 0;
}

int comet2::ClockExecute(int a, int word) {
    const int op = instr::CodeOf(word);
    const int r = (word >> 4) & 0xF;
    const int x = word & 0xF;
    const auto ri = static_cast<std::size_t>(r);
    const instr::Instruction *in = instr::Find(op);
    if (in == nullptr)
        return ClockUnknownOp();
    StepResult result = StepResult::Go;
    // By what the instruction writes: the instructions that write alike share the clock's work
    // after them.
    using instr::Writes;
    switch (in->writes) {
    case Writes::Pr:
        result = ExecWord(*this, op, a, ri, x);
        return result == StepResult::Go ? 0 : ClockUnknownOp();
    case Writes::Flags:
        result = ExecWord(*this, op, a, ri, x);
        return result == StepResult::Go         ? 0
               : result == StepResult::AdrEfOut ? DealMaxAdrEfMsg()
                                                : ClockUnknownOp();
    case Writes::RegAndFlags:
    case Writes::Reg:
        result = ExecWord(*this, op, a, ri, x);
        break;
    case Writes::Memory:
        return ClockStore(a, r, x);
    case Writes::Push:
    case Writes::Call:
    case Writes::Return:
    case Writes::Pop:
    case Writes::End:
        return ClockStackGroup(op, a, r, x);
    case Writes::Svc:
        Host().SetTimerEnabled(HostTimer::uTimer, false);
        PeekAdrEf(x);
        svc5f0Timer(AdrEf);
        if ((RunOwner().AtWork == run_state::kClockRun ||
             RunOwner().AtWork == run_state::kClockRunResumed) &&
            RunOwner().OsFlag == os_flag::kUserProgram)
            Host().SetTimerEnabled(HostTimer::uTimer, true);
        PR = a + 2;
        return 0;
    }
    if (result == StepResult::AdrEfOut)
        return DealMaxAdrEfMsg();
    if (result != StepResult::Go)
        return ClockUnknownOp();
    Host().DspRegGR(r, GR[ri]);
    return 0;
}

int comet2::ClockStore(int a, int r, int x) {
    // The clocked run stores silently below 6800, beyond the program's area too.
    FetchAdrEf(x);
    if (AdrEf >= MaxMemory) {
        st511(AdrEf);
        Host().SetTimerEnabled(HostTimer::uTimer, false);
        MsgTimerDisabled(u"(MaxMemory <= AdrEf)");
        return -99;
    }
    const int word = GR[static_cast<std::size_t>(r)];
    memory[static_cast<std::size_t>(AdrEf)] = word;
    Host().DspWordAtMryRow(word, AdrEf);
    PR = a + 2;
    return 0;
}

int comet2::ClockStackGroup(int op, int a, int r, int x) {
    const int panelFlag = Host().GetStackStrGridTag();
    switch (op) {
    case op_code::kPush:
    case op_code::kCall:
        if (RunOwner().SetMinStackPointerAndPanel(SP, panelFlag) != 0)
            return -99;
        FetchAdrEf(x);
        if ((op == op_code::kPush ? SetStackArea() : SetStackAreaAtCall()) != 0)
            return -99;
        if (op == op_code::kPush) {
            PR = a + 2;
        } else {
            OS += 1; // only after the push, so a refused CALL changes nothing
            PR = AdrEf;
        }
        Host().DspRegSP(SP);
        return RunOwner().SetMinStackPointerAndPanel(SP, Host().GetStackStrGridTag()) != 0 ? -99
                                                                                           : 0;
    case op_code::kPop:
        if (SP > kStackTop) {
            Host().SetTimerEnabled(HostTimer::uTimer, false);
            DealPopSPOverMsg(u"A8C253B6");
            return -99;
        }
        if (PopStackAreaToGR(r) != 0)
            return -99;
        PR = a + 1;
        Host().DspRegGR(r, GR[static_cast<std::size_t>(r)]);
        Host().DspRegSP(SP);
        return 0;
    case op_code::kRet:
        if (OS == 0)
            return ClockEndAtRet();
        OS -= 1;
        if (ret581() != 0) {
            RunOwner().StampRunEnd();
            return -99;
        }
        Host().DspRegSP(SP);
        return 0;
    case op_code::kExit:
        return ClockEndAtExit();
    default:
        return ClockUnknownOp();
    }
}

int comet2::ClockUnknownOp() {
    const int t = RunOwner().StampRunEnd();
    Host().SetTimerEnabled(HostTimer::uTimer, false);
    GoStopCh = 's';
    Host().ShowPlainDialog(DealUnknownOpMsg() + u"\nC4122C0B");
    RunOwner().SetMFormCaption(Pick(EngFlag, u"演算実行 -->  中止", u"The comet2 is terminated."),
                               RunOwner().GetRunTimeText(t));
    return -99;
}

int comet2::ClockEndAtRet() {
    Host().SetTimerEnabled(HostTimer::uTimer, false);
    const int t = RunOwner().StampRunEnd();
    RunOwner().SetRunTime(t);
    const Language lang = EngFlag;
    RunOwner().SetMFormCaptionCOMET2(Pick(lang, u"実行 終了 ", u"End of the programme."),
                                     RunOwner().GetRunTimeText(t));
    RunOwner().TurnNoRedAtRet(u'r', u"ClockEndAtRet");
    const std::u16string span = RunOwner().GetRunTimeText(t);
    std::u16string text;
    if (lang == Language::English)
        text = u"The program has come to an end\nin " + span + u".";
    else
        text = (GoStopCh == 's' ? u"実行終了しました。\n" : u"プログラムは終了しました。\n") +
               span + u".";
    HideTMCtrlBox();
    RunOwner().ShowAutoCloseMsg(text, Pick(lang, u"実行 終了", u"End of the program"), 5000);
    Host().ReadWriteRecentFileAtIniFile();
    RunOwner().MFormRunMode = form_run_mode::kIdle;
    return -1;
}

int comet2::ClockEndAtExit() {
    Host().SetTimerEnabled(HostTimer::uTimer, false);
    const int t = RunOwner().StampRunEnd();
    RunOwner().SetMFormCaptionCOMET2(u"EXIT による 実行終了 ", RunOwner().GetRunTimeText(t));
    RunOwner().TurnNoRedAtRet(u'e', u"ClockEndAtExit");
    HideTMCtrlBox();
    Host().ShowSystemBox(
        Pick(EngFlag,
             u"プログラムは終端に達しました。\nただし、EXIT "
             u"は過去のCASLの命令です。\n現在のCASL2では、RET　命令を使います。\nmT357788Z",
             u"The end of the programme.\nEXIT is a depricated opcode of CASL.\nThe "
             u"present CASL2 uses RET in place of EXIT.\nmT357788Z"),
        Pick(EngFlag, u"実行 終了", u"The end of the programme"), BoxIcon::Information);
    return -1;
}

int comet2::DspOneStep(int address) {
    if (DecodeAtPR(address) < 0)
        return -1;
    const int t = RunOwner().StampRunSoFar();
    DspAdrEfOfInstr(PR, XReg);
    RunOwner().DspClockFrequencyHz(t);
    const bool regOp = kShowsRegOfCode[static_cast<std::size_t>(instr::CodeOf(OpCode))];
    Host().SelectRegRow(regOp && RReg < kRegKazu ? RReg : -1);
    Host().DspAsmView(AsmView::SelectMryRowsOfInstr, PR);
    Host().DspRegFlags(OF, SF, ZF, EngFlag);
    Host().DspRegPR(PR);
    RunHost &host = Host();
    if (host.IsMryCheckBoxChecked())
        host.DspAsmView(AsmView::ScrollMryStrGridToRow, PR);
    if (host.IsStackCheckBoxChecked())
        host.DspAsmView(AsmView::ScrollStackStrGridToAdr, SP);
    host.DspAsmView(AsmView::SelectStackStrGridRowOfAdr, SP);
    if (host.IsScodeCheckBoxChecked() || ScodeLineInView(PR))
        host.DspAsmView(AsmView::SelectScodeLineOfAdr, PR);
    if (PR == RunOwner().BreakPointRow && RunOwner().AtWork != run_state::kStepPaused) {
        RunOwner().AtWork = run_state::kStepPaused;
        RunOwner().RunMode = run_mode::kStepping;
        // The window's One Step: its first press only pauses the run.
        RunOwner().StepAtBreakPoint();
        RunOwner().SetMFormCaptionCOMET2(u"ブレイクポイント", u"");
    }
    return 0;
}

} // namespace orvanta
