// The effective-address window and the rewrite-memory dialog on the real window (offscreen): the
// window's share of one auto-step clock (the machine's call, the fields, the repaint of what
// changed), and Restore All of 6,800 memory words and 500 stack words with the grids' repaint,
// which must come as one announcement per grid.
#include "Comet2/comet2.h"
#include "dialogs/ReWriteMryValForm/TReWriteMryForm.h"
#include "dialogs/TEffAdrCntForm.h"
#include "driver/AssembleDriver.h"
#include "platform/FormHost.h"
#include "platform/ReportView.h"
#include "platform/RunHost.h"
#include "platform/ServiceSlot.h"
#include "platform/qt/QtFormHost.h"
#include "platform/qt/QtStringGridModel.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"
#include "ui/qt/QtMainWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orvanta;

// LD GR1,DATA,GR2 at 3 with DATA at 16: an indexed operand with a label; LAD GR2,5 at 1 without.
const std::vector<std::u16string> kIndexedLoad{
    u"MAIN\tSTART", u"\tLAD\tGR2,5", u"\tLD\tGR1,DATA,GR2", u"\tRET",
    u"PAD\tDS\t10", u"DATA\tDS\t5",  u"\tDC\t#0041",        u"\tEND"};

/// The real window with its forms' windows over it, made once, on Qt's offscreen platform.
struct Window {
    Window() {
        InstallRunActions(MainForm);
        MainForm.InstallTimeMachine();
        form.OnFormCreate();
        window = std::make_unique<QtMainWindow>(form);
        forms.SetOwner(window.get());
        MakeEffAdrCntForm();
        form.OnFormShow();
        window->resize(1024, 700);
        window->show();
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
    }
    ~Window() {
        FreeEffAdrCntForm();
        window.reset();
        form.OnFormDestroy();
    }
    /// A paused step run of the indexed load; false when it did not start.
    bool Pause() {
        if (MainForm.AtWork == 12 || MainForm.AtWork == 13 || MainForm.AtWork == 19)
            form.KExitActionExecute();
        form.SpeedTrackBar.SetPosition(0);
        form.Memo.SetLines(kIndexedLoad);
        const bool paused = form.RunAutoStepAction.Execute() && form.RunOneStepAction.Execute();
        QApplication::processEvents();
        return paused && MainForm.mm && MainForm.AtWork == 13;
    }
    [[nodiscard]] int Flushes(const char *grid) const {
        const auto *view = window->findChild<QTableView *>(QString::fromLatin1(grid));
        const auto *model =
            view != nullptr ? dynamic_cast<QtStringGridModel *>(view->model()) : nullptr;
        return model != nullptr ? model->FlushKazu() : -1;
    }

    TMForm form;
    ScopedService<RunHost> runHost{form.WindowRunHost()};
    ScopedService<ReportView> report{form.WindowReportView()};
    QtFormHost forms;
    ScopedService<FormHost> formsSlot{forms};
    std::unique_ptr<QtMainWindow> window;
};

/// Made at the first benchmark, under the benchmarks' QApplication, and gone with it.
Window &TheWindow() {
    static std::unique_ptr<Window> window;
    if (!window) {
        window = std::make_unique<Window>();
        qAddPostRoutine([] { window.reset(); });
    }
    return *window;
}

/// What a clock gives the effective-address window, alternating between an instruction with a
/// label and an index register and one without, so every field changes every time, and the
/// repaint of the window.
void BM_EffAdrWindowShareOfAClock(benchmark::State &state) {
    Window &w = TheWindow();
    if (!w.Pause() || EffAdrCntForm == nullptr || !EffAdrCntForm->Visible()) {
        state.SkipWithError("no paused run with the effective-address window shown");
        return;
    }
    comet2 &m = *MainForm.mm;
    bool indexed = false;
    for (auto _ : state) {
        indexed = !indexed;
        m.PR = indexed ? 3 : 1;
        (void)m.DecodeAtPR(m.PR);
        benchmark::DoNotOptimize(m.DspAdrEfOfInstr(m.PR, m.GetXReg()));
        QApplication::processEvents(); // the paint of the labels that changed
    }
    if (EffAdrCntForm->ByLabelAdrLabel.Caption() != u"" &&
        EffAdrCntForm->ByLabelAdrLabel.Caption() != u"Adr(DATA) + 5")
        state.SkipWithError("the window shows something else");
    w.form.KExitActionExecute();
}
BENCHMARK(BM_EffAdrWindowShareOfAClock)->Unit(benchmark::kMicrosecond);

/// Restore All after three writes: 6,800 memory words and 500 stack words written back, each
/// row rewritten, and the grids repainted once.
void BM_RestoreAllInTheWindow(benchmark::State &state) {
    Window &w = TheWindow();
    if (!w.Pause()) {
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
        const int before = w.Flushes("MryStrGrid") + w.Flushes("StackStrGrid");
        state.ResumeTiming();
        dialog.RestoreBitBtn.Click();
        QApplication::processEvents(); // the grids' announcements and paints
        state.PauseTiming();
        announcements = w.Flushes("MryStrGrid") + w.Flushes("StackStrGrid") - before;
        state.ResumeTiming();
    }
    state.counters["grid_announcements"] = announcements;
    if (announcements != 2 || MainForm.mm->GetMryValAtAdr(21) != 0x41)
        state.SkipWithError("Restore All did not come back as one repaint of each grid");
    dialog.Hide();
    w.form.KExitActionExecute();
}
BENCHMARK(BM_RestoreAllInTheWindow)->Unit(benchmark::kMillisecond);

} // namespace
