#pragma once
// The whole main window headless (its models on the real assembler and machine) with a scripted
// form host, so that a test plays the learner in the dialogs the window opens; a dialog shown
// modally other than the one placed way fails the test.

#include "ui/WindowFixture.h"

#include "support/PlacedModalsHost.h"

#include "platform/FormHost.h"
#include "platform/ServiceSlot.h"
#include "platform/components/TForm.h"

#include <functional>
#include <string>
#include <vector>

namespace orvanta::test {

class DialogTest : public WindowTest {
protected:
    /// One action of the learner on a shown form of type F.
    template <class F> static ScriptedFormHost::Step On(std::function<void(F &)> action) {
        return [action = std::move(action)](TForm &form) { action(static_cast<F &>(form)); };
    }

    /// `count` editor lines "L1" ... with a blank before every second one.
    static std::vector<std::u16string> NumberedLines(int count) {
        std::vector<std::u16string> lines;
        for (int i = 1; i <= count; ++i)
            lines.push_back((i % 2 == 0 ? u"  L" : u"L") + IntToU16(i));
        return lines;
    }

    PlacedModalsHost forms;

private:
    ScopedService<FormHost> formSlot_{forms};
};

} // namespace orvanta::test
