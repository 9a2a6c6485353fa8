// The effective-address window and the rewrite-memory dialog on the real window (offscreen): the
// window's share of one auto-step clock (the machine's call, the fields, the repaint of what
// changed), and Restore All of 6,800 memory words and 500 stack words with the grids' repaint,
// which must come as one gathered announcement per grid at the most (a few cells are announced
// one by one).
#include "QtBenchWindow.h"

#include "Comet2/comet2.h"
#include "dialogs/ReWriteMryValForm/TReWriteMryForm.h"
#include "platform/qt/QtStringGridModel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace orvanta;

// LD GR1,DATA,GR2 at 3 with DATA at 16: an indexed operand with a label; LAD GR2,5 at 1 without.
const std::vector<std::u16string> kIndexedLoad{
    u"MAIN\tSTART", u"\tLAD\tGR2,5", u"\tLD\tGR1,DATA,GR2", u"\tRET",
    u"PAD\tDS\t10", u"DATA\tDS\t5",  u"\tDC\t#0041",        u"\tEND"};

/// A step run of the indexed load paused with the load next (GR2 already 5); false when it did
/// not get there.
bool Pause(bench::Window &w) {
    constexpr int kLdAdr = 3;
    w.Idle();
    w.form.SpeedTrackBar.SetPosition(0); // the window's own clock stays out of the way
    w.form.Memo.SetLines(kIndexedLoad);
    // The first One Step only pauses the auto step; the next ones execute.
    bool paused = w.form.RunAutoStepAction.Execute() && w.form.RunOneStepAction.Execute();
    for (int i = 0; paused && i < 5 && MainForm.mm && MainForm.mm->GetPR() != kLdAdr; ++i)
        paused = w.form.RunOneStepAction.Execute();
    QApplication::processEvents();
    return paused && MainForm.mm && MainForm.mm->GetPR() == kLdAdr &&
           MainForm.AtWork == run_state::kStepPaused;
}

/// How many times a grid of the window has announced its written cells.
int Announcements(const bench::Window &w, const char *grid) {
    const auto *view = w.window->findChild<QTableView *>(QString::fromLatin1(grid));
    const auto *model =
        view != nullptr ? dynamic_cast<QtStringGridModel *>(view->model()) : nullptr;
    return model != nullptr ? model->FlushKazu() : -1;
}

/// What a clock gives the effective-address window, alternating between an instruction with a
/// label and an index register and one without, so every field changes every time, and the
/// repaint of the window.
void BM_EffAdrWindowShareOfAClock(benchmark::State &state) {
    bench::Window &w = bench::TheWindow();
    if (!Pause(w) || EffAdrCntForm == nullptr || !EffAdrCntForm->Visible()) {
        state.SkipWithError("no paused run with the effective-address window shown");
        return;
    }
    comet2 &m = *MainForm.mm;
    const bool paint = state.range(0) != 0;
    bool indexed = false;
    for (auto _ : state) {
        indexed = !indexed;
        m.PR = indexed ? 3 : 1;
        (void)m.DecodeAtPR(m.PR);
        benchmark::DoNotOptimize(m.DspAdrEfOfInstr(m.PR, m.GetXReg()));
        if (paint)
            QApplication::processEvents(); // the paint of the labels that changed
    }
    // paint:0 is the machine's call, the fields and their widgets' texts; paint:1 adds the
    // toolkit's drawing of the labels that changed, which the run's other views share.
    if (EffAdrCntForm->ByLabelAdrLabel.Caption() != u"" &&
        EffAdrCntForm->ByLabelAdrLabel.Caption() != u"Adr(DATA) + 5")
        state.SkipWithError("the window shows something else");
    w.Idle();
}
BENCHMARK(BM_EffAdrWindowShareOfAClock)
    ->ArgName("paint")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

/// Restore All after three writes: 6,800 memory words and 500 stack words written back, each
/// row rewritten, and the grids repainted once.
void BM_RestoreAllInTheWindow(benchmark::State &state) {
    bench::Window &w = bench::TheWindow();
    if (!Pause(w)) {
        state.SkipWithError("the step run did not pause");
        return;
    }
    TReWriteMryForm dialog;
    dialog.Create();
    dialog.Show(); // its window too repaints its lines
    int announcements = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto &[adr, val] : {std::pair{u"21", u"#1234"}, std::pair{u"6799", u"7"},
                                       std::pair{u"65500", u"#00FF"}}) {
            dialog.AdrValEdit.SetText(adr);
            dialog.MryValEdit.SetText(val);
            dialog.ApplyBitBtn.Click();
        }
        QApplication::processEvents();
        const int before = Announcements(w, "MryStrGrid") + Announcements(w, "StackStrGrid");
        state.ResumeTiming();
        dialog.RestoreBitBtn.Click();
        QApplication::processEvents(); // the grids' announcements and paints
        state.PauseTiming();
        announcements = Announcements(w, "MryStrGrid") + Announcements(w, "StackStrGrid") - before;
        state.ResumeTiming();
    }
    state.counters["grid_announcements"] = announcements;
    if (announcements > 2 || MainForm.mm->GetMryValAtAdr(21) != 0x41)
        state.SkipWithError("Restore All did not come back as one repaint of each grid");
    dialog.Hide();
    w.Idle();
}
BENCHMARK(BM_RestoreAllInTheWindow)->Unit(benchmark::kMillisecond);

} // namespace
