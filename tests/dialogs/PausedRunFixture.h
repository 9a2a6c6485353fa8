#pragma once
// The whole window headless with the real assembler and machine, in English, the
// effective-address window made as the start makes it, and a stepped run of a small program
// paused with a chosen instruction next. The program's START word is its address 0:
//   0 START   1 LAD GR2,5   3 LD GR1,DATA,GR2   5 RET   6 PAD DS 10   16 DATA DS 5
//   21 DC #0041

#include "Comet2/comet2.h"
#include "dialogs/TEffAdrCntForm.h"
#include "platform/FormHost.h"
#include "ui/WindowFixture.h"

namespace orvanta::test {

class PausedRunTest : public WindowTest {
protected:
    static constexpr int kLdAdr = 3;
    static constexpr int kRetAdr = 5;
    static constexpr int kDataAdr = 16;

    PausedRunTest() {
        Open().OnMenuItemENUClick();
        MakeEffAdrCntForm();
        form->OnFormPaint(); // the window's paint shows the effective-address window
    }
    ~PausedRunTest() override {
        if (MainForm.AtWork == run_state::kStepPaused)
            form->KExitActionExecute();
        FreeEffAdrCntForm();
    }

    static std::vector<std::string> IndexedLoad() {
        return {"MAIN\tSTART", "\tLAD\tGR2,5", "\tLD\tGR1,DATA,GR2", "\tRET",
                "PAD\tDS\t10", "DATA\tDS\t5",  "\tDC\t#0041",        "\tEND"};
    }

    /// Auto Step, then One Step until the instruction at `pr` is next.
    void PauseAt(int pr, const std::vector<std::string> &program = IndexedLoad()) {
        Type(program);
        ASSERT_TRUE(form->RunAutoStepAction.Execute());
        ASSERT_TRUE(form->RunOneStepAction.Execute()); // the first press only pauses
        for (int i = 0; i < 20 && MainForm.mm && MainForm.mm->GetPR() != pr; ++i)
            ASSERT_TRUE(form->RunOneStepAction.Execute());
        ASSERT_TRUE(MainForm.mm);
        ASSERT_EQ(MainForm.mm->GetPR(), pr);
        ASSERT_EQ(MainForm.AtWork, 13);
    }

    TEffAdrCntForm &Eff() { return *EffAdrCntForm; }

    ScriptedFormHost forms;

private:
    ScopedService<FormHost> formsSlot_{forms};
};

} // namespace orvanta::test
