#pragma once
// The whole window headless (real assembler and machine) with a scripted form host, so that a
// test shows a settings dialog modally and plays the learner's clicks on it, step by step.

#include "ui/WindowFixture.h"

#include "Comet2/comet2.h"
#include "platform/FormHost.h"
#include "support/TemporarySettingsFile.h"

#include <functional>
#include <string>
#include <vector>

namespace orvanta::test {

/// One action of the learner on a dialog of kind D.
template <class D> ScriptedFormHost::Step On(std::function<void(D &)> act) {
    return [act = std::move(act)](TForm &form) { act(static_cast<D &>(form)); };
}

/// A press of the named button of a dialog of kind D.
template <class D> ScriptedFormHost::Step Press(TButton D::*button) {
    return [button](TForm &form) { (static_cast<D &>(form).*button).Click(); };
}

/// One way of leaving a dialog without its OK, by name.
struct DeclineWay {
    const char *name;
    ScriptedFormHost::Step close;
};

/// The three ways a learner declines a dialog of kind D: its Cancel button, Esc, the close box.
template <class D> std::vector<DeclineWay> DeclineWays(TButton D::*cancel) {
    return {
        {"Cancel", Press<D>(cancel)},
        {"Esc", [](TForm &f) { (void)f.PressKey(vkEscape); }},
        {"the close box", [](TForm &f) { (void)f.Close(); }},
    };
}

/// Whether the settings file holds the line "key=value" (as the program writes it).
inline bool FileHasLine(const TemporarySettingsFile &ini, const std::string &line) {
    const std::string bytes = "\n" + ini.Bytes();
    return bytes.find("\n" + line + "\n") != std::string::npos;
}

class SettingsDialogTest : public WindowTest {
protected:
    /// The window opened in a language (0 Japanese, 1 English) with a short program typed.
    TMForm &OpenIn(int lang) {
        TMForm &f = Open();
        lang == 1 ? f.OnMenuItemENUClick() : f.OnMenuItemJPNClick();
        Type(Program());
        return f;
    }

    /// Assembles the editor's program as the Assemble command does; the machine it made.
    comet2 &Assemble() {
        EXPECT_TRUE(form->AssembleAction.Execute());
        EXPECT_EQ(MainForm.AsmErrKazu, 0);
        return *MainForm.mm;
    }

    /// Counts the assemblies from now on (the real assembler still runs them).
    void CountAssemblies() {
        assemblies = 0;
        auto real = MainForm.RunActions.assemble;
        MainForm.RunActions.assemble = [this, real] {
            ++assemblies;
            real();
        };
    }

    /// START's word, then LAD GR1,3 (#1210 #0003) and RET.
    static std::vector<std::string> Program() {
        return {"MAIN\tSTART", "\tLAD\tGR1,3", "\tRET", "\tEND"};
    }

    ScriptedFormHost forms;
    int assemblies = 0;

private:
    ScopedService<FormHost> formSlot_{forms};
};

} // namespace orvanta::test
