#pragma once
// The scripted form host of the window's tests with one check more: every dialog shown modally
// came the one placed way (ShowModalOverMainForm, or ShowModalCentredOnMainForm for a design that
// centres it). A new dialog shown any other way opens where its design left it, and fails the
// test that shows it.

#include "dialogs/DialogSupport.h"
#include "platform/FormHost.h"
#include "platform/Text.h"
#include "platform/components/TForm.h"

#include <gtest/gtest.h>

namespace orvanta::test {

class PlacedModalsHost : public ScriptedFormHost {
public:
    void RunModal(TForm &form) override {
        EXPECT_TRUE(ShownModallyInItsPlace(form))
            << U16ToUtf8(form.Name()) << " is shown modally where its design left it";
        ScriptedFormHost::RunModal(form);
    }
};

} // namespace orvanta::test
