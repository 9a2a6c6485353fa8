// Opening a large source in the real window (offscreen): from the open request to the editor
// showing the text, for the Open command (the file as it is) and for a recent file (its lines
// right-trimmed). A 1 MiB text of 25,000 lines that takes well under 300 ms keeps the window
// responsive.
#include "LargeSource.h"
#include "QtBenchWindow.h"

#include "dialogs/RecentFiles.h"
#include "foundation/CToolVcl.h"
#include "platform/FileDialogs.h"
#include "platform/Text.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <functional>
#include <string>

namespace {

using namespace orvanta;
using bench::kLines;

/// Each iteration: an editor with one short line, then `open` and the paints it asks for, until
/// the editor has drawn the file's lines.
void OpenUntilShown(benchmark::State &state, const std::function<void(TMForm &)> &open) {
    bench::Window &w = bench::TheWindow();
    w.Idle();
    auto *editor = w.window->findChild<QPlainTextEdit *>(QStringLiteral("Memo"));
    for (auto _ : state) {
        state.PauseTiming();
        w.form.SetMemoLinesUnmodified({u"; before"});
        QApplication::processEvents();
        state.ResumeTiming();
        open(w.form);
        QApplication::processEvents();
        editor->repaint();
        if (static_cast<std::size_t>(editor->document()->blockCount()) != kLines) {
            state.SkipWithError("the editor does not show the file's lines");
            break;
        }
    }
}

void BM_OpenLargeSourceUntilShown(benchmark::State &state) {
    const bench::TextFile file("orvanta-bench-open", bench::MakeText());
    ScriptedFileDialogs dialogs;
    ScopedService<FileDialogs> dialogsSlot(dialogs);
    OpenUntilShown(state, [&](TMForm &form) {
        dialogs.ScriptAnswer(Utf8ToU16(file.Path()));
        form.OnFileOpenMenuItemClick();
    });
}
BENCHMARK(BM_OpenLargeSourceUntilShown)->Unit(benchmark::kMillisecond);

void BM_OpenLargeRecentSourceUntilShown(benchmark::State &state) {
    const bench::TextFile file("orvanta-bench-recent", bench::MakeText());
    ReadWriteRecentFileAtIniFile(MainForm, Utf8ToU16(file.Path()));
    OpenUntilShown(state, [](TMForm &form) { form.DropDownMenuItem[0]->Click(); });
}
BENCHMARK(BM_OpenLargeRecentSourceUntilShown)->Unit(benchmark::kMillisecond);

} // namespace
