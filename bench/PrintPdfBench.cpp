// The whole memory of a 6,800-word program printed to a PDF file on Qt's printer job: the time
// of the printout, the file's size and page count, and the longest gap between two looks at the
// window's messages (the Esc key acts at the next look); besides, the time from the start to the
// first look (the job begins, the font loads) and from the last look to the end (the file is
// written out). Set ORVANTA_PRINT_BENCH_PDF to a path to keep the file of the last run there.

#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "platform/qt/QtPrinterJob.h"
#include "seams/HeadlessRunHost.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace orvanta;
using SteadyClock = std::chrono::steady_clock;

std::u16string Fmt(const char *format, int a, int b = 0, int c = 0, int d = 0) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format, a, b, c, d);
    return Utf8ToU16(buffer);
}

std::u16string Bin(int v) {
    std::u16string text;
    for (int bit = 15; bit >= 0; --bit) {
        if (bit % 4 == 3)
            text += u' ';
        text += (v >> bit) & 1 ? u'1' : u'0';
    }
    return text + u": ";
}

std::u16string Word(int v) {
    const int s = v >= 0x8000 ? v - 0x10000 : v;
    const std::u16string mozi =
        v >= 32 && v <= 126 ? u"'" + std::u16string(1, static_cast<char16_t>(v)) + u"'" : u"   ";
    return u" " + mozi + Fmt(": #%04X: %5d: %+6d: ", v, v, s);
}

/// The grids as a run of a 6,800-word program leaves them: labels, words, source lines.
void FillGrids(TMForm &form) {
    for (int r = 0; r <= 10; ++r) {
        const int v = (r * 4111) & 0xFFFF;
        form.RegAStrGrid.SetCell(2, r,
                                 r == 0    ? u"     PR"
                                 : r == 9  ? u"  Flags"
                                 : r == 10 ? u"      SP"
                                           : Fmt("     GR%d", r - 1));
        form.RegAStrGrid.SetCell(4, r, Word(v));
        form.RegAStrGrid.SetCell(5, r, Bin(v));
        form.RegAStrGrid.SetCell(7, r,
                                 r == 0    ? u"PR or PC Program Counter"
                                 : r == 9  ? u"OverFlow, Sign, Zero Flags"
                                 : r == 10 ? u"SP Stack Pointer"
                                           : Fmt("GR%d  General Register", r - 1));
    }
    for (int a = 0; a < form.MryStrGrid.RowCount(); ++a) {
        const int v = (a * 40503) & 0xFFFF;
        form.MryStrGrid.SetCell(1, a, Fmt("#%04X", a));
        form.MryStrGrid.SetCell(
            2, a, a % 50 == 0 ? Fmt("       LBL%02d:", a / 50 % 100) : Fmt("%5d:       ", a));
        form.MryStrGrid.SetCell(4, a, Word(v));
        form.MryStrGrid.SetCell(5, a, Bin(v));
        if (a % 2 == 0)
            form.MryStrGrid.SetCell(7, a,
                                    a % 50 == 0 ? Utf8ToU16("LBL   LD    GR1,DATA,GR2 ; ラベルの行")
                                                : u"      ADDA  GR1,GR2");
    }
    for (int r = 0; r < 500; ++r) {
        const int a = 65036 + r;
        form.StackStrGrid.SetCell(1, r, Fmt("#%04X", a));
        form.StackStrGrid.SetCell(2, r, Fmt("%d: ", a));
        form.StackStrGrid.SetCell(4, r, Word(r * 3));
        form.StackStrGrid.SetCell(5, r, Bin(r * 3));
    }
}

int PdfPages(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray data = file.readAll();
    return static_cast<int>(data.count("/Type /Page\n") + data.count("/Type /Page>>") +
                            data.count("/Type /Page "));
}

void BM_WholeMemoryOf6800WordsToPdf(benchmark::State &state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("memory.pdf"));
    QtPrinterJob job;
    job.defaultPrinter = [] { return QString(); };
    job.choosePdfPath = [&path](const QString &) { return path; };
    ScopedService<PrinterJob> jobSlot(job);
    RecordingMessageBox boxes; // the question before many pages is answered Yes
    ScopedService<MessageBox> boxSlot(boxes);
    HeadlessRunHost host;
    SteadyClock::time_point start;
    SteadyClock::time_point last;
    SteadyClock::duration first{};
    SteadyClock::duration longest{};
    host.onPump = [&](int pump) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const auto now = SteadyClock::now();
        if (pump == 1)
            first = now - start;
        else
            longest = std::max(longest, now - last);
        last = now;
    };
    ScopedService<RunHost> hostSlot(host);

    TMForm form;
    TMForm::CurrentDirSource = [] { return std::u16string(u"/w"); };
    form.SetFileNameAtPresent(u"/w/SRC/big.txt");
    FillGrids(form);
    MainForm.SetMaxDefinedMemory(6800);
    MainForm.ResetMinStackPointer(0xFFC0);

    SteadyClock::duration end{};
    SteadyClock::duration longestFirst{};
    SteadyClock::duration longestEnd{};
    SteadyClock::duration longestGap{};
    for (auto _ : state) {
        longest = {};
        host.pumpCount = 0;
        start = SteadyClock::now();
        form.PrintMryAllCells();
        end = SteadyClock::now() - last;
        benchmark::DoNotOptimize(job.Aborted());
        longestFirst = std::max(longestFirst, first);
        longestEnd = std::max(longestEnd, end);
        longestGap = std::max(longestGap, longest);
    }
    const auto ms = [](SteadyClock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    };
    state.counters["pages"] = PdfPages(path);
    state.counters["file_KiB"] = static_cast<double>(QFileInfo(path).size()) / 1024.0;
    state.counters["longest_pump_gap_ms"] = ms(longestGap);
    state.counters["to_first_pump_ms"] = ms(longestFirst);
    state.counters["after_last_pump_ms"] = ms(longestEnd);
    if (const char *keep = std::getenv("ORVANTA_PRINT_BENCH_PDF")) {
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(path, QString::fromLocal8Bit(keep));
    }
    TMForm::CurrentDirSource = nullptr;
    MainForm.Reset();
}
BENCHMARK(BM_WholeMemoryOf6800WordsToPdf)->Unit(benchmark::kMillisecond);

} // namespace
