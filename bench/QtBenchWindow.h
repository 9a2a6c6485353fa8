#pragma once
// The real main window of the Qt benchmarks: built once from its models on Qt's offscreen
// platform, under the QApplication of the benchmarks' entry, and shared by every benchmark of the
// program. As in the program, the forms' windows stand over it and the effective-address window
// is made with it (its paint shows it).

#include "dialogs/TEffAdrCntForm.h"
#include "driver/AssembleDriver.h"
#include "platform/FormHost.h"
#include "platform/ServiceSlot.h"
#include "platform/qt/QtFormHost.h"
#include "seams/ReportView.h"
#include "seams/RunHost.h"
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
        forms.SetOwner(window.get());
        MakeEffAdrCntForm();
        form.OnFormShow();
        // After the showing, which fits the window to the offscreen platform's small screen.
        window->show();
        window->resize(1024, 700);
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
    }
    ~Window() {
        FreeEffAdrCntForm();
        window.reset();
        form.OnFormDestroy();
    }
    /// No run going on and no notice open.
    void Idle() {
        if (MainForm.ClockedRunUnderWay())
            form.KExitActionExecute();
        MsgForm.OkBitBtnClick();
        QApplication::processEvents();
    }

    TMForm form;
    ScopedService<RunHost> runHost{form.WindowRunHost()};
    ScopedService<ReportView> report{form.WindowReportView()};
    QtFormHost forms;
    ScopedService<FormHost> formsSlot{forms};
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
