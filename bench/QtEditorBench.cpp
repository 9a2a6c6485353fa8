// The window's language switch and the editor's Replace All on Qt (offscreen): a switch to
// English and back, each with every caption, hint and tool-bar label written and the window's
// events handled, with a program of 330 lines and with the 1 MiB source in the editor (the
// switch must not depend on the text); and Replace All of 1,000 hits in 330 lines applied to the
// editor's widget as one step the learner can undo, then taken back between rounds; and a move of
// the caret in the focused editor while the system clipboard holds 4 MiB of text, or nothing
// (the window's commands follow every move, Paste among them).
#include "ui/TFindReplaceForm.h"
#include "ui/TMForm.h"

#include "LargeSource.h"
#include "QtBenchWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QString>

#include <string>
#include <vector>

namespace {

using namespace orvanta;

/// 330 lines of a learner's program, or the 25,000 lines of the large source.
std::vector<std::u16string> EditorText(bool large) {
    if (large) {
        std::vector<std::u16string> lines =
            SplitMemoText(QString::fromStdString(bench::MakeText()).toStdU16String());
        lines.pop_back(); // the file's last line break
        return lines;
    }
    std::vector<std::u16string> lines{u"MAIN\tSTART"};
    for (int i = 0; i < 327; ++i)
        lines.push_back(u"\tADDA\tGR1,GR2\t; \u5408\u8A08");
    lines.insert(lines.end(), {u"\tRET", u"\tEND"});
    return lines;
}

void BM_LanguageSwitch(benchmark::State &state) {
    bench::Window &w = bench::TheWindow();
    w.Idle();
    w.form.Memo.SetLines(EditorText(state.range(0) == 1));
    QApplication::processEvents();
    int lang = 0;
    for (auto _ : state) {
        lang = 1 - lang;
        lang == 1 ? w.form.OnMenuItemENUClick() : w.form.OnMenuItemJPNClick();
        QApplication::processEvents();
    }
    w.form.OnMenuItemJPNClick();
    QApplication::processEvents();
}
BENCHMARK(BM_LanguageSwitch)
    ->ArgName("large_source")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_ReplaceAllOfAThousandHits(benchmark::State &state) {
    bench::Window &w = bench::TheWindow();
    w.Idle();
    // 330 lines, 1,000 hits of GR1 (three on most lines).
    std::vector<std::u16string> lines;
    int hits = 0;
    for (int i = 0; i < 330; ++i) {
        const int here = i < 10 ? 4 : 3;
        std::u16string line = u"L" + std::u16string(1, static_cast<char16_t>(u'A' + i % 26));
        line += u"\tADDA\tGR1,GR1\t;GR1";
        if (here == 4)
            line += u" GR1";
        hits += here;
        lines.push_back(line);
    }
    w.form.Memo.SetLines(lines);
    TFindReplaceForm &dialog = w.form.FindReplaceDialog();
    dialog.FindEdit.SetText(u"GR1");
    dialog.ReplaceEdit.SetText(u"GR2");
    QApplication::processEvents();
    for (auto _ : state) {
        w.form.ReplaceAllInEditor();
        QApplication::processEvents();
        state.PauseTiming();
        w.form.Memo.Undo();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["hits"] = hits;
}
BENCHMARK(BM_ReplaceAllOfAThousandHits)->Unit(benchmark::kMillisecond);

void BM_CaretMoveWithALargeClipboard(benchmark::State &state) {
    bench::Window &w = bench::TheWindow();
    w.Idle();
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (state.range(0) == 1)
        clipboard->setText(QString(4 * 1024 * 1024, QLatin1Char('A')));
    else
        clipboard->clear();
    w.form.Memo.SetLines(EditorText(false));
    auto *editor = w.window->findChild<QPlainTextEdit *>(QStringLiteral("Memo"));
    w.window->activateWindow();
    editor->setFocus();
    w.form.Memo.SetSelection(20, 0);
    QApplication::processEvents();
    if (!w.form.Memo.Focused())
        state.SkipWithError("the editor did not take the focus");
    bool right = true;
    for (auto _ : state) {
        const int key = right ? Qt::Key_Right : Qt::Key_Left;
        right = !right;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(editor, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(editor, &release);
    }
    if (!w.form.EditPaste1.Enabled())
        state.SkipWithError("Paste is closed in the focused editor");
    clipboard->clear();
    QApplication::processEvents();
}
BENCHMARK(BM_CaretMoveWithALargeClipboard)
    ->ArgName("clipboard_4MiB")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

} // namespace
