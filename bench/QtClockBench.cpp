// The window's clock on Qt (offscreen): one auto-step clock with its views and one repaint of the
// window (of a loop whose values come back, and of a counting loop whose values are new at every
// clock), the time from the Esc key to the end of an endless fast and fastest run, and how many
// clocks the fastest clock position gives in one second.
#include "Comet2/comet2.h"
#include "driver/AssembleDriver.h"
#include "platform/ServiceSlot.h"
#include "seams/ReportView.h"
#include "seams/RunHost.h"
#include "ui/MsgForm.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"
#include "ui/WordFormats.h"
#include "ui/qt/QtMainWindow.h"

#include "QtBenchWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orvanta;
using orvanta::bench::TheWindow;
using orvanta::bench::Window;
using SteadyClock = std::chrono::steady_clock;

// A loop that moves the executing line, the registers and the stack at every clock.
const std::vector<std::u16string> kLoop{u"MAIN\tSTART",   u"L\tLAD\tGR1,1", u"\tADDA\tGR1,GR1",
                                        u"\tPUSH\t0,GR1", u"\tPOP\tGR2",    u"\tJUMP\tL",
                                        u"\tRET",         u"\tEND"};
// The same with a counting loop: the registers, the stack word and the counts show values never
// shown before at every clock, so none of their cells is drawn from a kept picture.
const std::vector<std::u16string> kCounting{
    u"MAIN\tSTART", u"L\tLAD\tGR1,1,GR1", u"\tADDA\tGR2,GR1", u"\tPUSH\t0,GR1",
    u"\tPOP\tGR3",  u"\tJUMP\tL",         u"\tRET",           u"\tEND"};
const std::vector<std::u16string> kEndless{u"MAIN\tSTART", u"L\tJUMP\tL", u"\tRET", u"\tEND"};

#ifdef ORVANTA_BENCH_SMALL
constexpr int kEscRuns = 1;
constexpr int kClockSpanMs = 200;
#else
constexpr int kEscRuns = 10;
constexpr int kClockSpanMs = 1000;
#endif

bool Shows(const std::u16string &cell, int word) {
    return cell.find(u"#" + GetHexStr4(word)) != std::u16string::npos;
}

bool ClockViewsShown(const TMForm &form, const comet2 &m) {
    bool counted = false;
    for (int row = 0; row < 10; ++row) {
        const std::u16string count = form.MryStrGrid.Cell(8, row);
        const std::size_t digits = count.find_first_not_of(u' ');
        counted = counted || (digits != std::u16string::npos && count.substr(digits) != u"0");
    }
    return counted && form.MryStrGrid.Selection().Top == m.GetPR() &&
           Shows(form.RegAStrGrid.Cell(4, 2), m.GetRegVal(1)) &&
           Shows(form.RegAStrGrid.Cell(4, 0), m.GetPR()) &&
           Shows(form.StackStrGrid.Cell(4, 498), m.GetStackAreaWord(1));
}

/// Clocks of a running auto step of `program`, each with the repaint of what it changed
/// (`wholeWindow`: of the whole window, for comparison).
void ClockAndRepaint(benchmark::State &state, bool wholeWindow,
                     const std::vector<std::u16string> &program = kLoop) {
    Window &w = TheWindow();
    w.Idle();
    w.form.SpeedTrackBar.SetPosition(0); // the window's own clock stays out of the way
    w.form.Memo.SetLines(program);
    if (!w.form.RunAutoStepAction.Execute() || !MainForm.mm) {
        state.SkipWithError("the auto step did not start");
        return;
    }
    for (auto _ : state) {
        (void)w.form.uTimer.Fire();
        if (wholeWindow)
            w.window->repaint();
        QApplication::processEvents(); // the paints the clock asked for
    }
    // Every grid view of a clock took part: the register rows, the memory grid's rows of the
    // next instruction and its execution counts (a count above 0 is a clock's), the stack row
    // of the push.
    if (MainForm.mm && !ClockViewsShown(w.form, *MainForm.mm))
        state.SkipWithError("a grid view of the clock is missing");
    w.Idle();
}

void BM_AutoStepClockWithItsViewsAndOneRepaint(benchmark::State &state) {
    ClockAndRepaint(state, false);
}
BENCHMARK(BM_AutoStepClockWithItsViewsAndOneRepaint)->Unit(benchmark::kMicrosecond);

void BM_AutoStepClockOfACountingLoop(benchmark::State &state) {
    ClockAndRepaint(state, false, kCounting);
}
BENCHMARK(BM_AutoStepClockOfACountingLoop)->Unit(benchmark::kMicrosecond);

void BM_AutoStepClockWithAWholeWindowRepaint(benchmark::State &state) {
    ClockAndRepaint(state, true);
}
BENCHMARK(BM_AutoStepClockWithAWholeWindowRepaint)->Unit(benchmark::kMicrosecond);

/// Esc pressed 100 ms into an endless run; the time from the press to the run's end, and the
/// instructions per second of the run in the window, its pumps included.
void EscToRunEnd(benchmark::State &state, bool fastest) {
    Window &w = TheWindow();
    double instructions = 0;
    double seconds = 0;
    for (auto _ : state) {
        w.Idle();
        w.form.Memo.SetLines(kEndless);
        w.form.Memo.SetFocus();
        SteadyClock::time_point pressed{};
        const auto due = SteadyClock::now() + std::chrono::milliseconds(100);
        QTimer::singleShot(100, w.window.get(), [&w, &pressed, due] {
            // The key counts from the moment the learner pressed it, not from when the run let
            // the window see it.
            pressed = due;
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(QApplication::focusWidget(), &esc);
        });
        const auto started = SteadyClock::now();
        if (fastest)
            w.form.RunRiskyFastMenuItem.Click();
        else
            (void)w.form.RunFastAction.Execute();
        const auto end = SteadyClock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - pressed).count());
        if (!MainForm.mm || MainForm.mm->GetLastRunEnd() != comet2::RunEnd::Esc) {
            state.SkipWithError("the run did not end by the Esc key");
            break;
        }
        instructions += static_cast<double>(MainForm.mm->GetExecKazu());
        seconds += std::chrono::duration<double>(end - started).count();
    }
    if (seconds > 0)
        state.counters["instructions_per_second"] = instructions / seconds;
    w.Idle();
}

void BM_EscToFastRunEnd(benchmark::State &state) {
    EscToRunEnd(state, false);
}
BENCHMARK(BM_EscToFastRunEnd)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kEscRuns);

void BM_EscToFastestRunEnd(benchmark::State &state) {
    EscToRunEnd(state, true);
}
BENCHMARK(BM_EscToFastestRunEnd)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations((kEscRuns + 1) / 2);

/// The clock at position 10 (1 ms) for one second of the window's own event loop, in clocks per
/// second.
void BM_ClocksPerSecondAtPosition10(benchmark::State &state) {
    Window &w = TheWindow();
    for (auto _ : state) {
        w.Idle();
        w.form.Memo.SetLines(kLoop);
        w.form.SpeedTrackBar.SetPosition(10);
        if (!w.form.RunAutoStepAction.Execute()) {
            state.SkipWithError("the auto step did not start");
            return;
        }
        const auto before = MainForm.GetStepClockKazu();
        QEventLoop loop;
        QTimer::singleShot(kClockSpanMs, &loop, &QEventLoop::quit);
        loop.exec();
        state.counters["clocks_per_second"] =
            static_cast<double>(MainForm.GetStepClockKazu() - before) * 1000.0 / kClockSpanMs;
        w.Idle();
        w.form.SpeedTrackBar.SetPosition(0);
    }
}
BENCHMARK(BM_ClocksPerSecondAtPosition10)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
