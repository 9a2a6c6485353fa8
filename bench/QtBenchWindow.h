#pragma once
// The real main window of the Qt benchmarks: built once from its models on Qt's offscreen
// platform, under the QApplication of the benchmarks' entry, and shared by every benchmark of the
// program.

#include "driver/AssembleDriver.h"
#include "platform/ReportView.h"
#include "platform/RunHost.h"
#include "platform/ServiceSlot.h"
#include "ui/MsgForm.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"
#include "ui/qt/QtMainWindow.h"

#include <QApplication>
#include <QCoreApplication>

#include <memory>

namespace orvanta::bench {

struct Window {
    Window() {
        InstallRunActions(MainForm);
        MainForm.InstallTimeMachine();
        form.OnFormCreate();
        window = std::make_unique<QtMainWindow>(form);
        form.OnFormShow();
        window->resize(1024, 700);
        window->show();
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
    }
    ~Window() {
        window.reset();
        form.OnFormDestroy();
    }
    /// No run going on and no notice open.
    void Idle() {
        if (MainForm.AtWork == 12 || MainForm.AtWork == 13 || MainForm.AtWork == 19)
            form.KExitActionExecute();
        MsgForm.OkBitBtnClick();
        QApplication::processEvents();
    }

    TMForm form;
    ScopedService<RunHost> runHost{form.WindowRunHost()};
    ScopedService<ReportView> report{form.WindowReportView()};
    std::unique_ptr<QtMainWindow> window;
};

/// Made at the first benchmark that asks for it, and gone with the application (before the
/// models it shows).
inline Window &TheWindow() {
    static std::unique_ptr<Window> window;
    if (!window) {
        window = std::make_unique<Window>();
        qAddPostRoutine([] { window.reset(); });
    }
    return *window;
}

} // namespace orvanta::bench
