// Entry of the benchmarks of the Qt layer: the widgets need a QApplication before the first
// benchmark runs. Without a platform chosen by the caller they run offscreen, so the figures
// need no display. The clipboard is the system's, as in the program.
#include "platform/ServiceSlot.h"
#include "platform/qt/QtDesktopServices.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication app(argc, argv);
    orvanta::QtClipboard clipboard;
    const orvanta::ScopedService<orvanta::Clipboard> clipboardSlot(clipboard);
    // The window saves its text in the current folder (the sample's SRC/ there): the benchmarks
    // work in a folder of their own, so figures taken in the checkout never rewrite its samples.
    const QTemporaryDir folder;
    if (folder.isValid())
        QDir::setCurrent(folder.path());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
