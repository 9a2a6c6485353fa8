// The settings dialogs' choices across a restart: the program is started on a settings file in a
// temporary folder, a dialog is used, the program closes, and a second start on the same file
// assembles with what the dialog stored.

#include "SettingsDialogFixture.h"

#include "dialogs/TRegMryIniSetForm.h"
#include "dialogs/TSettingAssemblerDialog20.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/PrepareSrcLines.h"
#include "ui/ScriptedPlatform.h"

namespace orvanta::test {
namespace {

class SettingsRestartTest : public TMFormTest {
protected:
    SettingsRestartTest() { SetLocale(u"en_US.UTF-8"); }

    /// One run of the program: the window made, shown and painted, `whileOpen`, the close.
    void StartAndClose(const std::function<void(TMForm &)> &whileOpen) {
        StartAndCloseProgram(whileOpen);
    }

    /// The editor holds `lines` and the Assemble command runs on them.
    static void Assemble(TMForm &f, const std::vector<std::u16string> &lines) {
        f.Memo.SetLines(lines);
        f.NoteTextWritten(); // as read from its file: the close asks nothing about it
        ASSERT_TRUE(f.AssembleAction.Execute());
        ASSERT_EQ(MainForm.AsmErrKazu, 0);
        ASSERT_NE(MainForm.mm, nullptr);
    }

    ScriptedFormHost forms;

private:
    ScopedService<FormHost> formSlot_{forms};
};

TEST_F(SettingsRestartTest, CompactAssemblyCheckedAndConfirmedHoldsAfterARestart) {
    TemporarySettingsFile ini;
    StartAndClose([this](TMForm &f) {
        forms.ScriptModal(u"TSettingAssemblerDialog20",
                          {On<TSettingAssemblerDialog20>([](TSettingAssemblerDialog20 &d) {
                              d.CheckBoxCompactAssemble.SetChecked(true);
                              d.OkBitBtn.Click();
                          })});
        ASSERT_TRUE(f.SettingOfAssemblerAction.Execute());
        EXPECT_EQ(forms.PendingScripts(), 0u);
    });
    EXPECT_TRUE(FileHasLine(ini, "bCompactAssembleFlag=1"));

    BDG.SetCompactAssembleFlag(0);
    StartAndClose([](TMForm &f) {
        EXPECT_EQ(BDG.GetCompactAssembleFlag(), 1);
        // MAIN calls P2 and nothing calls X: the first assembly places P2 right after MAIN.
        Assemble(f, {u"MAIN\tSTART", u"\tCALL\tP2", u"\tRET", u"\tEND", u"X\tSTART",
                     u"\tLAD\tGR1,1", u"\tRET", u"\tEND", u"P2\tSTART", u"\tRET", u"\tEND"});
        EXPECT_EQ(MainForm.mm->GetMryValAtAdr(2), 4); // the operand of CALL P2
        for (int a = 0; a < 8; ++a)
            EXPECT_NE(MainForm.mm->GetMryValAtAdr(a), 0x1210) << a; // no LAD of X
    });
    // The close (C1) wrote the option as it stood: still on.
    EXPECT_TRUE(FileHasLine(ini, "bCompactAssembleFlag=1"));
}

TEST_F(SettingsRestartTest, ATypedRegisterValueConfirmedWithOkFillsAfterARestart) {
    TemporarySettingsFile ini;
    StartAndClose([this](TMForm &f) {
        forms.ScriptModal(u"TRegMryIniSetForm", {On<TRegMryIniSetForm>([](TRegMryIniSetForm &d) {
                              d.RegSetRadioGroup.ClickItem(3);
                              d.RegValEdit.ReportText(u"5875");
                              d.OkBitBtn.Click();
                          })});
        f.RegMryIniSetMenuItem.Click();
        EXPECT_EQ(forms.PendingScripts(), 0u);
    });
    for (const char *line : {"RegSetRadioGroup=3", "iVal_RegValEdit=5875"})
        EXPECT_TRUE(FileHasLine(ini, line)) << line << "\n" << ini.Bytes();

    // Nothing of the first run is left in the controller: the second start reads the file.
    MainForm.SetRegShokikaIndex(0);
    MainForm.RegShokikaEditData = TMainForm::ShokikaEditData(0);
    StartAndClose([](TMForm &f) {
        EXPECT_EQ(MainForm.GetRegShokikaIndex(), 3);
        Assemble(f, {u"MAIN\tSTART", u"\tRET", u"\tEND"});
        for (int r = 0; r < 8; ++r)
            EXPECT_EQ(MainForm.mm->GetRegVal(r), 5875) << "GR" << r;
    });
}

} // namespace
} // namespace orvanta::test
