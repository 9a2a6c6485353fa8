#pragma once
// The entry's platform for headless tests: it records the application's set-up and runs the
// message loop as a test scripts it.

#include "platform/InstanceGuard.h"
#include "ui/StartUp.h"
#include "ui/TMForm.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orvanta::test {

/// The platform: records the set-up and runs the loop as the test scripts it (by default the
/// window is shown, painted and closed).
class ScriptedPlatform : public AppPlatform {
public:
    void InitApplication(const std::u16string &t, const std::u16string &help) override {
        title = t;
        helpFile = help;
        ++inits;
    }
    void RunMessageLoop(TMForm &mainForm) override {
        mainForm.OnFormShow();
        mainForm.OnFormPaint();
        if (loop)
            loop(mainForm);
        (void)mainForm.Close();
    }
    void ShowException(const std::u16string &text) override { exceptions.push_back(text); }

    int inits = 0;
    std::u16string title;
    std::u16string helpFile;
    std::function<void(TMForm &)> loop;
    std::vector<std::u16string> exceptions;
};

/// One run of the program through its entry: the window made, shown and painted, `whileOpen`
/// acting on it, the close, which ends with the settings' last moment.
inline void StartAndCloseProgram(const std::function<void(TMForm &)> &whileOpen) {
    ScriptedInstanceGuard guard;
    ScriptedPlatform platform;
    platform.loop = whileOpen;
    ASSERT_EQ(wWinMain(guard, platform), 0);
    ASSERT_EQ(SettingsMoments().back(), u"D2");
}

} // namespace orvanta::test
