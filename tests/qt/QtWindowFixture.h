#pragma once
// Runs the real entry with a platform that builds the Qt window from the window model and hands
// both to the test instead of running the message loop; the window is gone when the entry ends.

#include "QtTestApp.h"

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

    void InitApplication(const std::u16string &, const std::u16string &) override {}
    void RunMessageLoop(TMForm &form) override {
        ++loops;
        if (!inspect)
            return;
        QtMainWindow window(form);
        form.OnFormShow();
        window.show();
        QApplication::processEvents();
        inspect(form, window);
    }
    void ShowException(const std::u16string &text) override { exceptions.push_back(text); }
};

/// Starts the program with a guard that lets it run and inspects its window.
inline int WithWindow(const std::function<void(TMForm &, QtMainWindow &)> &inspect) {
    (void)QtApp();
    ScriptedInstanceGuard guard;
    InspectingPlatform platform;
    platform.inspect = inspect;
    return wWinMain(guard, platform);
}

} // namespace orvanta::test
