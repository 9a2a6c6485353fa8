#pragma once
// Runs the real entry with a platform that builds the Qt window from the window model and hands
// both to the test instead of running the message loop; the window is gone when the entry ends.
// The entry catches every exception and shows it as the program's end: a test whose window never
// opened, or whose body threw, would otherwise pass having asserted nothing, so WithWindow fails
// it on any exception the entry caught and unless its body ran exactly once. What the body left
// (a window shown, an answer or a form scripted and not used) fails it before the window goes.

#include "QtTestApp.h"

#include "platform/Text.h"
#include "platform/qt/QtFormHost.h"
#include "ui/StartUp.h"
#include "ui/TMForm.h"
#include "ui/qt/QtMainWindow.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orvanta::test {

class InspectingPlatform : public AppPlatform {
public:
    std::function<void(TMForm &, QtMainWindow &)> inspect;
    int loops = 0;
    /// How many times `inspect` was called (it may have thrown before its end).
    int inspections = 0;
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
        ++inspections;
        inspect(form, window);
        // The windows the main window owns go with it: what the body left is looked for first.
        FailWhatTheTestLeft(&window);
        if (forms != nullptr)
            forms->SetOwner(nullptr);
    }
    void ShowException(const std::u16string &text) override { exceptions.push_back(text); }
};

/// Starts the program with a guard that lets it run and inspects its window; the forms' windows
/// of `forms` (when given) stand over it. Fails the test when the entry caught an exception (the
/// window's making or the test's body threw) or when the body did not run exactly once.
inline int WithWindow(const std::function<void(TMForm &, QtMainWindow &)> &inspect,
                      QtFormHost *forms = nullptr) {
    (void)QtApp();
    ScriptedInstanceGuard guard;
    InspectingPlatform platform;
    platform.inspect = inspect;
    platform.forms = forms;
    const int result = wWinMain(guard, platform);
    for (const std::u16string &text : platform.exceptions)
        ADD_FAILURE() << "the program ended on an exception: \"" << U16ToUtf8(text) << '"';
    EXPECT_EQ(platform.inspections, 1)
        << "the test's body ran " << platform.inspections << " times, the window's loop "
        << platform.loops << " times";
    return result;
}

} // namespace orvanta::test
