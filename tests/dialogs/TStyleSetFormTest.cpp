// The memory display style dialog as a learner uses it: the style stored and applied to the three
// grids, Apply assembling again while the dialog stays open, the texts of both languages, the
// display-style flag handed to the controller.

#include "SettingsDialogFixture.h"

#include "dialogs/TStyleSetForm.h"

namespace orvanta::test {
namespace {

using Form = TStyleSetForm;

// One index serves all three grids, so a column inserted before it in just one of them would make
// the widths compare different things.
constexpr int kStyleColumn = 5;

/// The widths of the binary column of the memory, register and stack grids.
std::array<int, 3> StyleWidths(const TMForm &f) {
    return {f.MryStrGrid.ColWidth(kStyleColumn), f.RegAStrGrid.ColWidth(kStyleColumn),
            f.StackStrGrid.ColWidth(kStyleColumn)};
}

// Each case picks a style, presses a button or key, and then looks at the dialog before closing it
// if it is still open. This separates what Apply does at once from what happens at closing: Apply
// assembles one time and stays, while OK and Enter store and apply the style without assembling.
TEST_F(SettingsDialogTest, AStyleIsStoredAndAppliedApplyAssemblesAndStaysAfterCancel) {
    struct Case {
        const char *name;
        int style;
        ScriptedFormHost::Step press;
        // Null when `press` already closes the dialog; the loop also uses this to decide whether
        // the dialog should still be open.
        ScriptedFormHost::Step close;
        // Style 0 needs a width of 155 and styles 1 and 2 need 275, the same in all three grids.
        int width, assemblies;
    };
    const Case kCases[] = {
        {"style 1, Apply, Cancel", 1, Press<Form>(&Form::AppliedBitBtn),
         Press<Form>(&Form::CancelBitBtn), 275, 1},
        {"style 2, Apply, Esc", 2, Press<Form>(&Form::AppliedBitBtn),
         [](TForm &f) { (void)f.PressKey(vkEscape); }, 275, 1},
        {"style 0, OK", 0, Press<Form>(&Form::OkBitBtn), nullptr, 155, 0},
        {"style 1, Enter", 1, [](TForm &f) { (void)f.PressKey(vkReturn); }, nullptr, 275, 0},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        TemporarySettingsFile ini;
        TMForm &f = OpenIn(1);
        (void)Assemble();
        // The starting style always differs from the one to be chosen: 2 before style 0, and 0
        // before styles 1 and 2. A dialog that did nothing would then fail the style check.
        MainForm.SetMryDspStyle(c.style == 0 ? 2 : 0);
        // Counting begins after the first assembly, so the expected numbers cover just what the
        // dialog causes.
        CountAssemblies();
        bool openAfterPress = false;
        int assembliesWhileOpen = 0;
        std::vector<ScriptedFormHost::Step> steps = {
            On<Form>([&c](Form &d) { d.MryDspStyleRadioGroup.ClickItem(c.style); }), c.press,
            On<Form>([&](Form &d) {
                // The modal result tells whether the press ended the dialog: it stays mrNone after
                // Apply and changes after OK or Enter.
                openAfterPress = d.ModalResult() == TModalResult::mrNone;
                assembliesWhileOpen = assemblies;
            })};
        if (c.close)
            steps.push_back(c.close);
        forms.ScriptModal(u"TStyleSetForm", steps);
        f.StyleMenuItem.Click();
        EXPECT_EQ(forms.PendingScripts(), 0u);

        // For the Apply cases this is read after Cancel or Escape, so it also shows that closing
        // that way does not undo an applied style.
        EXPECT_EQ(StyleWidths(f), (std::array<int, 3>{c.width, c.width, c.width}));
        EXPECT_EQ(MainForm.GetMryDspStyle(), static_cast<unsigned>(c.style));
        EXPECT_TRUE(FileHasLine(ini, "ItemIndex=" + std::to_string(c.style))) << ini.Bytes();
        EXPECT_EQ(assemblies, c.assemblies);
        EXPECT_EQ(openAfterPress, c.close != nullptr);
        // The count taken while the dialog was open equals the final one, so closing adds no
        // further assembly.
        EXPECT_EQ(assembliesWhileOpen, c.assemblies);
        if (c.assemblies > 0) {
            EXPECT_EQ(f.MsgErrorPanel.Align(), TAlign::Right); // the memory view
        }
    }
}

TEST_F(SettingsDialogTest, ApplyWithErrorsShowsTheErrorView) {
    TemporarySettingsFile ini;
    TMForm &f = OpenIn(1);
    // The registers of COMET II are GR0 to GR7, so GR9 makes the line an error, and the assembly
    // that Apply starts has something to report.
    Type({"MAIN\tSTART", "\tLAD\tGR9,1", "\tRET", "\tEND"});
    forms.ScriptModal(u"TStyleSetForm",
                      {Press<Form>(&Form::AppliedBitBtn), Press<Form>(&Form::CancelBitBtn)});
    (void)ShowStyleSetForm();
    EXPECT_GT(MainForm.AsmErrKazu, 0);
    // The error panel fills the client area here, whereas after an Apply without errors it is
    // aligned to the right.
    EXPECT_EQ(f.MsgErrorPanel.Align(), TAlign::Client);
    EXPECT_EQ(MainForm.BusyFlag, 1);
}

TEST_F(SettingsDialogTest, TheShowReadsTheItemAndTheFlagAndOnlyThreeTextsFollowTheLanguage) {
    struct Case {
        const char *name;
        int lang;
        std::string file;
        int item, flag;
        std::u16string group, applied, cancel;
    };
    // An item outside 0 to 2 falls back to 0, as 7 and -1 show, while a valid 2 is kept. A file
    // without StyleFlag gives the flag 3.
    const Case kCases[] = {
        {"English, ItemIndex=7", 1, "[MryDspStyleRadioGroup]\nItemIndex=7\n", 0, 3,
         u"Display Style in Memory Area.", u"&Apply", u"&Cancel"},
        {"Japanese, ItemIndex=2", 0,
         "[MryDspStyleRadioGroup]\nItemIndex=2\n[DspStyle]\nStyleFlag=1\n", 2, 1,
         U("メモリ領域の表示スタイル"), U("適用する(&A)"), U("キャンセル(&C)")},
        {"English, ItemIndex=-1", 1, "[MryDspStyleRadioGroup]\nItemIndex=-1\n", 0, 3,
         u"Display Style in Memory Area.", u"&Apply", u"&Cancel"},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        TemporarySettingsFile ini(c.file);
        OpenIn(c.lang);
        // -9 matches no expected flag, so the value seen while the dialog is open must have been
        // set by the showing.
        MainForm.SetDspStyleFlag(-9);
        int item = -1, flagWhileOpen = 0;
        std::u16string caption, group, applied, cancel, ok, helpCaption;
        std::vector<std::u16string> items, hints;
        forms.ScriptModal(u"TStyleSetForm",
                          {On<Form>([&](Form &d) {
                               item = d.MryDspStyleRadioGroup.ItemIndex();
                               flagWhileOpen = MainForm.DspStyleFlag;
                               caption = d.Caption();
                               group = d.MryDspStyleRadioGroup.Caption();
                               items = d.MryDspStyleRadioGroup.Items();
                               for (int i = 0; i < 3; ++i)
                                   hints.push_back(d.MryDspStyleRadioGroup.ItemHint(i));
                               applied = d.AppliedBitBtn.Caption();
                               cancel = d.CancelBitBtn.Caption();
                               ok = d.OkBitBtn.Caption();
                               helpCaption = d.HelpBitBtn.Caption();
                           }),
                           Press<Form>(&Form::CancelBitBtn)});
        (void)ShowStyleSetForm();
        EXPECT_EQ(item, c.item);
        EXPECT_EQ(flagWhileOpen, c.flag);
        // From here on, an expectation without `c.` holds for both languages; only the group,
        // Apply and Cancel texts come from the case.
        EXPECT_EQ(caption, U("表示スタイルの設定"));
        EXPECT_EQ(group, c.group);
        EXPECT_EQ(items, (std::vector<std::u16string>{U("　0101 0110 （推奨）"), U("　○●○● ○●●○"),
                                                      U("　□■□■ □■■□")}));
        EXPECT_EQ(hints, (std::vector<std::u16string>{
                             U("通常はこちらの設定を推奨します。"),
                             U("図形の回転の問題を考えるときにこちらを選ぶと効果的です。 "
                               "ヘルプを開くとどのように効果的であるかがわかります。"),
                             u""}));
        EXPECT_EQ(applied, c.applied);
        EXPECT_EQ(cancel, c.cancel);
        EXPECT_EQ(ok, u"O&K");
        EXPECT_EQ(helpCaption, u"&Help");
    }
}

// The flag is checked after the dialog has closed, with OK and with Cancel. A stored 1 is kept and
// a stored -4 becomes 3.
TEST_F(SettingsDialogTest, AfterOkTheControllerKeepsTheFlagANegativeOneReadsAsThree) {
    struct Case {
        const char *name;
        std::string file;
        ScriptedFormHost::Step close;
        int flag;
    };
    const Case kCases[] = {
        {"OK", "[DspStyle]\nStyleFlag=1\n", Press<Form>(&Form::OkBitBtn), 1},
        {"OK, negative", "[DspStyle]\nStyleFlag=-4\n", Press<Form>(&Form::OkBitBtn), 3},
        {"Cancel, negative", "[DspStyle]\nStyleFlag=-4\n", Press<Form>(&Form::CancelBitBtn), 3},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        TemporarySettingsFile ini(c.file);
        OpenIn(1);
        forms.ScriptModal(u"TStyleSetForm", {c.close});
        EXPECT_EQ(ShowStyleSetForm(), 0);
        EXPECT_EQ(MainForm.DspStyleFlag, c.flag);
        // A negative number in the file is replaced without a message box, unlike the flag that
        // was never read, checked further down.
        EXPECT_TRUE(Boxes().TakeCalls().empty());
        // The global pointer must be null again after each showing, so code that runs later cannot
        // rely on the dialog through it.
        EXPECT_EQ(StyleSetForm, nullptr);
    }
    // A flag never read is reported and stands in as 3.
    TStyleSetForm unread;
    // The answer has to be scripted first, because the getter below opens the message box.
    Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
    EXPECT_EQ(unread.GetStyleFlag(), 3);
    const auto boxes = Boxes().TakeCalls();
    // The size is asserted, not just expected, since the next line reads the first element.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Error: TSytleSetForm::iStyleFlag has not been set "
                             u"yet!\nThe default 3 is used.");
}

TEST_F(SettingsDialogTest, TheStyleDialogsHelpHintsAndRefusalDuringARun) {
    TemporarySettingsFile ini;
    TMForm &f = OpenIn(0);
    help.calls.clear();
    forms.ScriptModal(u"TStyleSetForm",
                      {[](TForm &d) { d.OnShowHint(u"long"); }, Press<Form>(&Form::HelpBitBtn),
                       Press<Form>(&Form::CancelBitBtn)});
    // The dialog is opened from the menu here, so that the same click can be tried again in the
    // stepping mode.
    f.StyleMenuItem.Click();
    // The hint was raised on the dialog, yet its text appears in the status bar of the main form.
    EXPECT_EQ(f.StatusBar2.SimpleText(), u"long");
    EXPECT_EQ(help.calls, (std::vector<RecordingHelpService::Call>{
                              {RecordingHelpService::Kind::Keyword, U("図形表示"), 0}}));

    f.SetFormRunMode(form_run_mode::kStepping);
    // Taking the events discards those of the first showing, so the list checked after the second
    // click holds nothing but what that click caused.
    forms.TakeEvents();
    f.StyleMenuItem.Click();
    EXPECT_TRUE(forms.TakeEvents().empty());
}

} // namespace
} // namespace orvanta::test
