#pragma once
// Runs the real entry with a platform that builds the Qt window from the window model and hands
// both to the test instead of running the message loop; the window is gone when the entry ends.

#include "QtTestApp.h"

#include "platform/qt/QtFormHost.h"
#include "ui/StartUp.h"
#include "ui/TMForm.h"
#include "ui/qt/QtMainWindow.h"

#include <QApplication>

#include <functional>
#include <string>
#include <vector>

namespace orvanta::test {

class InspectingPlatform : public AppPlatform {
public:
    std::function<void(TMForm &, QtMainWindow &)> inspect;
    int loops = 0;
    std::vector<std::u16string> exceptions;
    /// The forms' host, whose windows then stand over the main window; null for none.
    QtFormHost *forms = nullptr;

    void InitApplication(const std::u16string &, const std::u16string &) override {}
    void RunMessageLoop(TMForm &form) override {
        ++loops;
        if (!inspect)
            return;
        QtMainWindow window(form);
        if (forms != nullptr)
            forms->SetOwner(&window);
        form.OnFormShow();
        window.show();
        QApplication::processEvents();
        inspect(form, window);
        if (forms != nullptr)
            forms->SetOwner(nullptr);
    }
    void ShowException(const std::u16string &text) override { exceptions.push_back(text); }
};

/// Starts the program with a guard that lets it run and inspects its window; the forms' windows
/// of `forms` (when given) stand over it.
inline int WithWindow(const std::function<void(TMForm &, QtMainWindow &)> &inspect,
                      QtFormHost *forms = nullptr) {
    (void)QtApp();
    ScriptedInstanceGuard guard;
    InspectingPlatform platform;
    platform.inspect = inspect;
    platform.forms = forms;
    return wWinMain(guard, platform);
}

} // namespace orvanta::test
