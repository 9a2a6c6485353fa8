#pragma once
// The program's entry as plain steps: the single-instance guard, the application's set-up, the
// seven forms that live as long as the application (created in order, destroyed in reverse),
// the message loop, and the end.

#include "platform/InstanceGuard.h"

#include <functional>
#include <string>
#include <vector>

namespace orvanta {

class TMForm;

/// What the entry needs from the platform besides the guard.
class AppPlatform {
public:
    virtual ~AppPlatform() = default;
    /// The application object: main form on the task bar, help file, title.
    virtual void InitApplication(const std::u16string &title, const std::u16string &helpFile) = 0;
    /// Shows the main window and runs the message loop until its close is accepted.
    virtual void RunMessageLoop(TMForm &mainForm) = 0;
    /// The platform's display of an exception that escaped the set-up or the loop.
    virtual void ShowException(const std::u16string &text) = 0;
};

/// One of the forms the application makes at start and frees at its end.
struct AutoForm {
    std::u16string name;
    std::function<void()> create;  ///< null: nothing to make yet
    std::function<void()> destroy; ///< null: nothing to free
};

/// The seven forms in their order of creation; a form not built yet has empty steps.
std::vector<AutoForm> &AutoForms();

/// The box of a second start.
inline constexpr std::u16string_view kAlreadyRunningText =
    u"既に起動しています。\nWe have been already working on your PC.\n";
inline constexpr std::u16string_view kAppTitle = u"Orvanta";
inline constexpr std::u16string_view kHelpFile = u"Orvanta_JPN_Help.chm";

/// The entry: 1 when another instance runs, else 0.
int wWinMain(InstanceGuard &guard, AppPlatform &platform);

} // namespace orvanta
