#pragma once
// The headless form host of every test that installs none of its own (the test main and the Qt
// tests' listener make one for each test): a form shown modally runs the steps its test scripted
// for it, and a modal showing no script was queued for fails the test, naming the form and its
// caption, where the scripted host would press its close box unseen. A form shown beside the main
// window and still shown at the test's end fails the test too (`FailFormsLeftShown`), and so does
// a script no showing used (`FailScriptsNotUsed`).

#include "platform/FormHost.h"

#include <string>
#include <vector>

namespace orvanta::test {

class StrictFormHost : public ScriptedFormHost {
public:
    /// Queues the user's actions for the next modal showing of the form named `form` (no steps:
    /// the window's close box is pressed).
    void ScriptModal(const std::u16string &form, std::vector<Step> steps = {});
    /// For the rest of the test every unscripted modal showing ends by its close box, as it comes:
    /// for a test that walks every command and looks only at whether each did something.
    void CloseEveryUnscriptedForm(bool every = true) { closeEvery_ = every; }
    /// Fails the test for each form still shown beside the main window and hides it.
    void FailFormsLeftShown();
    /// Fails the test for each script no modal showing used yet, naming its form, and forgets it.
    void FailScriptsNotUsed();

    void ShowForm(TForm &form) override;
    void HideForm(TForm &form) override;
    void RunModal(TForm &form) override;

protected:
    void ReleaseForm(TForm &form) override;

private:
    std::vector<std::u16string> scripted_;
    std::vector<TForm *> shown_;
    bool closeEvery_ = false;
};

} // namespace orvanta::test
