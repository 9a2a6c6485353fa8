/*
 * Makes a test fail for forms it did not plan for: a modal form without a script, a script that
 * was not used, and a form still shown at the end. Two lists carry this, scripted names and shown
 * forms, and each override updates them before passing the call to the scripted base host. The two
 * Fail methods report what is left and empty their list.
 */
#include "support/StrictFormHost.h"

#include "platform/Text.h"
#include "platform/components/TForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace orvanta::test {

namespace {

std::string Named(const TForm &form) {
    return U16ToUtf8(form.Name()) + " \"" + U16ToUtf8(form.Caption()) + '"';
}

} // namespace

void StrictFormHost::ScriptModal(const std::u16string &form, std::vector<Step> steps) {
    // A form scripted twice is listed twice, since each modal showing uses up one entry.
    scripted_.push_back(form);
    ScriptedFormHost::ScriptModal(form, std::move(steps));
}

void StrictFormHost::FailFormsLeftShown() {
    // The list is taken out first because HideForm erases from shown_, which would upset a loop
    // running over it.
    for (TForm *form : std::exchange(shown_, {})) {
        ADD_FAILURE() << "a form left shown at the test's end: " << Named(*form)
                      << "; hide it (or close it as a learner would) before the test ends";
        form->Hide();
    }
}

void StrictFormHost::FailScriptsNotUsed() {
    for (const std::u16string &form : std::exchange(scripted_, {})) {
        ADD_FAILURE() << "a script for the form " << U16ToUtf8(form)
                      << " that no modal showing used: the action meant to show it showed none";
    }
}

void StrictFormHost::ShowForm(TForm &form) {
    if (std::find(shown_.begin(), shown_.end(), &form) == shown_.end())
        shown_.push_back(&form);
    ScriptedFormHost::ShowForm(form);
}

void StrictFormHost::HideForm(TForm &form) {
    std::erase(shown_, &form);
    ScriptedFormHost::HideForm(form);
}

void StrictFormHost::ReleaseForm(TForm &form) {
    // Drops the pointer so that FailFormsLeftShown can't touch a released form.
    std::erase(shown_, &form);
    ScriptedFormHost::ReleaseForm(form);
}

void StrictFormHost::RunModal(TForm &form) {
    if (const auto found = std::find(scripted_.begin(), scripted_.end(), form.Name());
        found != scripted_.end()) {
        scripted_.erase(found);
    } else if (!closeEvery_) {
        ADD_FAILURE() << "a form no test scripted was shown modally: " << Named(form)
                      << "; script it with test::Forms().ScriptModal(u\"" << U16ToUtf8(form.Name())
                      << "\", {steps}) before the action that shows it (no steps: its close box)";
        // Ended at once, as the Qt tests' guard ends a dialog no test answers.
        form.SetModalResult(TModalResult::mrAbort);
    }
    ScriptedFormHost::RunModal(form);
}

} // namespace orvanta::test
