// The program's entry: the guard, the application, the seven forms, the loop and the end.
#include "ui/StartUp.h"

#include "dialogs/TEffAdrCntForm.h"
#include "dialogs/TMoveToAdrForm.h"
#include "dialogs/TMoveToMryValForm.h"
#include "dialogs/TSettingAssemblerDialog20.h"
#include "driver/AssembleDriver.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/ReportView.h"
#include "seams/RunHost.h"
#include "ui/MsgForm.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"
#include "ui/TTMCtrlBoxForm.h"

#include <exception>
#include <memory>

namespace orvanta {

namespace {

/// The main window, made by its slot and freed by it.
std::unique_ptr<TMForm> &MainWindow() {
    static std::unique_ptr<TMForm> form;
    return form;
}

/// The window's run host, installed while the window lives.
std::unique_ptr<ScopedService<RunHost>> &WindowRunHostSlot() {
    static std::unique_ptr<ScopedService<RunHost>> slot;
    return slot;
}

/// The window's report view, installed while the window lives.
std::unique_ptr<ScopedService<ReportView>> &WindowReportViewSlot() {
    static std::unique_ptr<ScopedService<ReportView>> slot;
    return slot;
}

std::vector<AutoForm> MakeAutoForms() {
    std::vector<AutoForm> forms;
    forms.push_back({u"TMForm",
                     [] {
                         MainWindow() = std::make_unique<TMForm>();
                         WindowRunHostSlot() = std::make_unique<ScopedService<RunHost>>(
                             MainWindow()->WindowRunHost());
                         WindowReportViewSlot() = std::make_unique<ScopedService<ReportView>>(
                             MainWindow()->WindowReportView());
                         // The window's actions run the real assembler, and its clocked
                         // runs record the time machine's history.
                         InstallRunActions(MainForm);
                         MainForm.InstallTimeMachine();
                         MainWindow()->OnFormCreate();
                     },
                     [] {
                         if (MainWindow() == nullptr)
                             return;
                         MainWindow()->OnFormDestroy();
                         WindowReportViewSlot().reset();
                         WindowRunHostSlot().reset();
                         MainWindow().reset();
                     }});
    forms.push_back({u"TSettingAssemblerDialog20", CreateSettingAssemblerDialog20,
                     DestroySettingAssemblerDialog20});
    forms.push_back({u"TEffAdrCntForm", MakeEffAdrCntForm, FreeEffAdrCntForm});
    forms.push_back(
        {u"TTMCtrlBoxForm", [] { TMCtrlBoxForm.FormCreate(); }, [] { TMCtrlBoxForm.Hide(); }});
    forms.push_back({u"TMsgForm", [] { MsgForm.FormCreate(); }, [] { MsgForm.Hide(); }});
    forms.push_back({u"TMoveToMryValForm", CreateMoveToMryValForm, DestroyMoveToMryValForm});
    forms.push_back({u"TMoveToAdrForm", CreateMoveToAdrForm, DestroyMoveToAdrForm});
    return forms;
}

void DestroyForms(std::size_t made) {
    std::vector<AutoForm> &forms = AutoForms();
    // The last made goes first; the main window last of all.
    for (std::size_t i = made; i-- > 0;) {
        if (forms[i].destroy)
            forms[i].destroy();
    }
}

} // namespace

std::vector<AutoForm> &AutoForms() {
    static std::vector<AutoForm> forms = MakeAutoForms();
    return forms;
}

int wWinMain(InstanceGuard &guard, AppPlatform &platform) {
    if (guard.TryAcquire() == GuardResult::HeldByLiveProcess) {
        // No window exists yet: the box has no owner.
        (void)Current<MessageBox>().Show(std::u16string(kAlreadyRunningText),
                                         std::u16string(kAppTitle), MsgBoxKind::Info,
                                         MsgBoxButtons::Ok);
        return 1;
    }
    std::size_t made = 0;
    try {
        platform.InitApplication(std::u16string(kAppTitle), std::u16string(kHelpFile));
        for (AutoForm &form : AutoForms()) {
            ++made;
            if (form.create)
                form.create();
        }
        platform.RunMessageLoop(*MainWindow());
    } catch (const std::exception &e) {
        platform.ShowException(Utf8ToU16(e.what()));
    } catch (...) {
        platform.ShowException(u"");
    }
    DestroyForms(made);
    return 0;
}

} // namespace orvanta
