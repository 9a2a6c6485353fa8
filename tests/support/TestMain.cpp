// Test entry: every test starts with the stand-ins that answer only what it scripted (see
// StrictMessageBox.h and StrictFormHost.h) and is checked at its end, here in one place: an
// internal-error box it did not take with Boxes().TakeInternalErrors(), and an answer or a form's
// script it did not use, fail it.

#include "support/StrictFormHost.h"
#include "support/TestSupport.h"

#include "platform/ServiceSlot.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class ScriptedOnlyListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo &) override {
        orvanta::test::Boxes().StartTest();
        // A program whose own listener installed a host for the test keeps it (the Qt tests').
        if (orvanta::ServiceSlot<orvanta::FormHost>() == nullptr) {
            forms_.emplace();
            formSlot_.emplace(*forms_);
        }
        orvanta::test::SetTestForms(dynamic_cast<orvanta::test::StrictFormHost *>(
            orvanta::ServiceSlot<orvanta::FormHost>()));
    }
    void OnTestEnd(const testing::TestInfo &) override {
        for (const auto &text : orvanta::test::Boxes().TakeInternalErrors()) {
            ADD_FAILURE() << "unexpected internal-error box: " << orvanta::U16ToUtf8(text);
        }
        orvanta::test::Boxes().FailAnswersNotUsed();
        // A form left shown is no fault here: the headless window's forms go with the test's
        // window (the Qt tests, whose windows stay on the screen, check it).
        if (forms_)
            forms_->FailScriptsNotUsed();
        orvanta::test::SetTestForms(nullptr);
        formSlot_.reset();
        forms_.reset();
    }

    std::optional<orvanta::test::StrictFormHost> forms_;
    std::optional<orvanta::ScopedService<orvanta::FormHost>> formSlot_;
};

} // namespace

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    orvanta::ScopedService<orvanta::MessageBox> boxes(orvanta::test::Boxes());
    testing::UnitTest::GetInstance()->listeners().Append(new ScriptedOnlyListener);
    return RUN_ALL_TESTS();
}
