// The assembler settings dialog as a learner uses it: what a showing puts in the boxes and in
// the assembler's settings, what OK, Cancel and Default write, the texts of both languages, and
// the option that makes "RET;" an error acting on the next assembly.

#include "SettingsDialogFixture.h"

#include "dialogs/TSettingAssemblerDialog20.h"
#include "foundation/AssemblerSettings.h"

#include <array>

namespace orvanta::test {
namespace {

using Dialog = TSettingAssemblerDialog20;

/// The six boxes' ticks in option order.
std::array<bool, 6> Ticks(Dialog &d) {
    // Index 0 is option 1 and index 5 is option 6, the same positions kDefaults and the expected
    // arrays use. Swapping two boxes here would change the meaning of those literals without a
    // compile error.
    return {d.CheckBoxGR1SpaceCommaError.Checked(), d.CheckBoxNoFreeLineDCDS.Checked(),
            d.CheckBoxCommentSemiColon.Checked(),   d.CheckBoxMaxNoRefLabelWarnKazuAtDsp.Checked(),
            d.CheckBoxCompactAssemble.Checked(),    d.CheckBoxRetSemiColError.Checked()};
}

// Options 2, 3 and 4 are ticked; 1, 5 and 6 are clear. The tests expect this both from a showing
// with nothing stored and from a press of Default.
constexpr std::array<bool, 6> kDefaults{false, true, true, true, false, false};

/// The dialog of the application's second slot, made as start-up makes it.
class AssemblerDialogTest : public SettingsDialogTest {
protected:
    // The result is the main form, not the dialog, because tests assemble through it. The dialog
    // itself is reached from the scripted steps.
    TMForm &OpenWithDialog(int lang) {
        TMForm &f = OpenIn(lang);
        CreateSettingAssemblerDialog20();
        return f;
    }
    // A derived destructor runs before its base's, so the dialog is destroyed while the fixture's
    // own members still exist.
    ~AssemblerDialogTest() override { DestroySettingAssemblerDialog20(); }

    /// Shows the dialog with the steps; what the boxes showed at its first step.
    std::array<bool, 6> ShowWith(std::vector<ScriptedFormHost::Step> steps) {
        std::array<bool, 6> seen{};
        // The recorder goes in front of the caller's steps, so it reads the ticks before a step
        // can change them. Capturing the local by reference works because the steps run inside the
        // modal call below, before this method returns.
        steps.insert(steps.begin(), On<Dialog>([&seen](Dialog &d) { seen = Ticks(d); }));
        forms.ScriptModal(u"TSettingAssemblerDialog20", std::move(steps));
        // The result is 0 whether the steps end in OK or in Cancel, so callers judge the outcome
        // by the settings and the file.
        EXPECT_EQ(form->ShowSettingAssemblerDialog(), 0);
        // A script left over would mean that the dialog did not open, and `seen` would then hold
        // six initial false values instead of a reading.
        EXPECT_EQ(forms.PendingScripts(), 0u);
        return seen;
    }
};

TEST_F(AssemblerDialogTest, AFreshFileShowsTheDefaultsAndTheLimitThree) {
    struct Case {
        const char *name;
        int lang;
        std::u16string caption, box4;
    };
    const Case kCases[] = {
        {"English", 1, u"Assembler Settings",
         u"4. \"Warining: Unreferenced label\"　This message is limited to three in display.\n"
         u"         (Recommended: Check the box.)"},
        {"Japanese", 0, U("アセンブラの設定"),
         U("4. 「警告：参照されないラベル」　の表示を３個までに制限をする。\n"
           "       （推奨：チェックマークを付ける）")},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        TemporarySettingsFile ini;
        OpenWithDialog(c.lang);
        // A limit of 50 is neither the ticked value 3 nor the unticked value 99, so the 3 expected
        // below must have been set by the showing itself.
        BDG.SetMaxNoRefLabelWarnKazuAtDsp(50);
        // The label text starts as "x" so that the empty string expected later proves the step ran
        // and read an empty label.
        std::u16string caption, box4, msg = u"x";
        int limit = 0;
        const auto seen = ShowWith({On<Dialog>([&](Dialog &d) {
                                        caption = d.Caption();
                                        box4 = d.CheckBoxMaxNoRefLabelWarnKazuAtDsp.Caption();
                                        msg = d.MsgLabel.Caption();
                                        // The limit is read while the dialog is still open, which
                                        // shows that opening it sets the limit, before a button is
                                        // pressed.
                                        limit = BDG.GetMaxNoRefLabelWarnKazuAtDsp();
                                    }),
                                    Press<Dialog>(&Dialog::CancelBitBtn)});
        EXPECT_EQ(seen, kDefaults);
        EXPECT_EQ(limit, 3);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(box4, c.box4);
        EXPECT_EQ(msg, u"");
        // These getters repeat the default ticks as numbers: a clear box reads 0 and a ticked one
        // 1. They are read after Cancel, so closing that way leaves the values the showing put
        // there.
        EXPECT_EQ(BDG.GetGR1SpaceCommaErrorFlag(), 0);
        EXPECT_EQ(BDG.GetNoFreeLineDCDS_Flag(), 1);
        EXPECT_EQ(BDG.GetCommentSemiColonFlag(), 1);
        EXPECT_EQ(BDG.GetCompactAssembleFlag(), 0);
        EXPECT_EQ(BDG.GetRetSemiColonErrorFlag(), 0);
        EXPECT_EQ(ini.Bytes().find("[Assembler]"), std::string::npos); // Cancel wrote nothing
    }
}

// Each case shows the dialog twice on one file: the first showing changes one box and presses OK,
// the second is cancelled. Reading the same getter after both tells a setting that is loaded again
// (option 5) from one that returns to its default although the file still holds the change
// (options 1 and 3).
TEST_F(AssemblerDialogTest, OkWritesTheBoxesAndTheNextShowingResetsTheGrammarOptions) {
    struct Case {
        const char *name;
        std::function<void(Dialog &)> change;
        std::string line;
        // Option 4 is stored as a tick but acts as a number: ticked gives a limit of 3, unticked
        // gives 99.
        int limitAfterOk;
        std::array<bool, 6> nextShow;
        // The getter to check differs from case to case, so it is kept as a member pointer and
        // called on BDG in the loop.
        int (TAssemblerSettings::*setting)() const;
        int afterOk, afterNextShow;
    };
    using S = TAssemblerSettings;
    // In the "uncheck 4" case OK writes Checked=0 and the limit becomes 99. The next showing still
    // has box 4 clear, yet it sets the limit to 3, and Cancel leaves it there. So the box follows
    // the file while the limit follows the last showing or OK.
    const Case kCases[] = {
        {"uncheck 4",
         [](Dialog &d) { d.CheckBoxMaxNoRefLabelWarnKazuAtDsp.SetChecked(false); },
         "CheckBoxMaxNoRefLabelWarnKazuAtDsp->Checked=0",
         99,
         {false, true, true, false, false, false},
         &S::GetMaxNoRefLabelWarnKazuAtDsp,
         99,
         3},
        {"check 1", [](Dialog &d) { d.CheckBoxGR1SpaceCommaError.SetChecked(true); },
         "bGR1SpaceCommaErrorFlag=1", 3, kDefaults, &S::GetGR1SpaceCommaErrorFlag, 1, 0},
        {"uncheck 3, under its own key",
         [](Dialog &d) { d.CheckBoxCommentSemiColon.SetChecked(false); },
         "bCommentSemiColonNeededFlag=0", 3, kDefaults, &S::GetCommentSemiColonFlag, 0, 1},
        {"check 5",
         [](Dialog &d) { d.CheckBoxCompactAssemble.SetChecked(true); },
         "bCompactAssembleFlag=1",
         3,
         {false, true, true, true, true, false},
         &S::GetCompactAssembleFlag,
         1,
         1},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        TemporarySettingsFile ini;
        OpenWithDialog(1);
        (void)ShowWith({On<Dialog>(c.change), Press<Dialog>(&Dialog::OkBitBtn)});
        // The file is checked before the second showing, so the line found here can come from the
        // OK alone.
        EXPECT_TRUE(FileHasLine(ini, c.line)) << ini.Bytes();
        EXPECT_EQ(BDG.GetMaxNoRefLabelWarnKazuAtDsp(), c.limitAfterOk);
        EXPECT_EQ((BDG.*c.setting)(), c.afterOk);

        // Ending with Cancel keeps the displayed ticks from being written over the stored line,
        // which the last check of the loop still expects to find.
        const auto seen = ShowWith({Press<Dialog>(&Dialog::CancelBitBtn)});
        EXPECT_EQ(seen, c.nextShow);
        EXPECT_EQ(BDG.GetMaxNoRefLabelWarnKazuAtDsp(), 3);
        EXPECT_EQ((BDG.*c.setting)(), c.afterNextShow);
        EXPECT_TRUE(FileHasLine(ini, c.line)); // the key waits for the next OK
    }
}

TEST_F(AssemblerDialogTest, CancelAfterChangesLeavesTheFileAsItWas) {
    TemporarySettingsFile ini("[Assembler]\nbRetSemiColonErrorFlag=1\n");
    OpenWithDialog(1);
    // The snapshot is taken after the forms are made, so a write during start-up would not be
    // mistaken for one made by the dialog.
    const std::string before = ini.Bytes();
    const auto seen =
        ShowWith({On<Dialog>([](Dialog &d) {
                      // Inverting gives each of these boxes a value other than the one shown:
                      // options 1 and 5 go from clear to ticked, option 6 from ticked to clear. A
                      // write on Escape would therefore alter the file.
                      for (TCheckBox *b : {&d.CheckBoxGR1SpaceCommaError,
                                           &d.CheckBoxCompactAssemble, &d.CheckBoxRetSemiColError})
                          b->SetChecked(!b->Checked());
                  }),
                  [](TForm &d) { (void)d.PressKey(vkEscape); }});
    // These are the ticks from before the inversion. Option 6 is ticked because the file holds 1;
    // the other five have their defaults.
    EXPECT_EQ(seen, (std::array<bool, 6>{false, true, true, true, false, true}));
    EXPECT_EQ(ini.Bytes(), before);
    EXPECT_EQ(BDG.GetRetSemiColonErrorFlag(), 1); // as the showing read it
}

TEST_F(AssemblerDialogTest, OptionSixMakesRetSemicolonAnErrorUntilDefaultWritesTheDefaults) {
    TemporarySettingsFile ini;
    TMForm &f = OpenWithDialog(1);
    // The program is typed once and assembled three times, so a change in the error count comes
    // from the option and not from the text.
    Type({"MAIN\tSTART", "\tRET;", "\tEND"});
    ASSERT_TRUE(f.AssembleAction.Execute());
    EXPECT_EQ(MainForm.AsmErrKazu, 0);

    (void)ShowWith({On<Dialog>([](Dialog &d) { d.CheckBoxRetSemiColError.SetChecked(true); }),
                    [](TForm &d) { (void)d.PressKey(vkReturn); }});
    // The Enter key has to act as OK for this line to be in the file.
    EXPECT_TRUE(FileHasLine(ini, "bRetSemiColonErrorFlag=1"));
    ASSERT_TRUE(f.AssembleAction.Execute());
    EXPECT_GT(MainForm.AsmErrKazu, 0);

    bool openAfterDefault = false;
    std::array<bool, 6> afterDefault{};
    (void)ShowWith({On<Dialog>([](Dialog &d) {
                        // Option 6 is already ticked from the file. With options 4 and 5 moved off
                        // their defaults too, Default has three boxes to put back.
                        d.CheckBoxMaxNoRefLabelWarnKazuAtDsp.SetChecked(false);
                        d.CheckBoxCompactAssemble.SetChecked(true);
                    }),
                    Press<Dialog>(&Dialog::DefaultBitBtn), On<Dialog>([&](Dialog &d) {
                        // Default must leave the dialog open, so a modal result that is still
                        // mrNone is checked along with the visibility.
                        openAfterDefault = d.Visible() && d.ModalResult() == TModalResult::mrNone;
                        afterDefault = Ticks(d);
                    }),
                    Press<Dialog>(&Dialog::CancelBitBtn)});
    EXPECT_TRUE(openAfterDefault);
    EXPECT_EQ(afterDefault, kDefaults);
    // All six keys are expected although the dialog was closed with Cancel: Default writes at
    // once, and Cancel does not take that back.
    for (const char *line :
         {"bGR1SpaceCommaErrorFlag=0", "bNoFreeLineDCDS_Flag=1", "bCommentSemiColonNeededFlag=1",
          "CheckBoxMaxNoRefLabelWarnKazuAtDsp->Checked=1", "bCompactAssembleFlag=0",
          "bRetSemiColonErrorFlag=0"})
        EXPECT_TRUE(FileHasLine(ini, line)) << line;
    // No OK followed Default, so a count of 0 here shows that Default or the later Cancel left the
    // rule switched off in the settings too.
    ASSERT_TRUE(f.AssembleAction.Execute());
    EXPECT_EQ(MainForm.AsmErrKazu, 0);
}

TEST_F(AssemblerDialogTest, HintsAndHelpInBothLanguages) {
    struct Case {
        const char *name;
        int lang;
        std::u16string box6Hint, box6Caption, defaultHint;
    };
    const Case kCases[] = {
        {"English", 1,
         u"RET; Error,   RET ; Good!| The RET, NOP, RPUSH, and RPOP instructions take no operands. "
         u"They must be followed by by one or more whitespaces. CASL2 Spec. 2 2.1 (4)  Example 1: "
         u"RET; is treated as an error.  Example 2: RET ; is good, treated as non-error.  "
         u"Recommended: Uncheck the box. ",
         u"6. The RET, NOP, RPUSH, RPOP, and START instructions take no operands.\n     They must "
         u"be followed by one or more spaces. (Spec. of CASL2: 2.1 (4))\n      Error: RET;  RPOP;  "
         u"NOP;     Good!: RET ;  RPOP ;  NOP  ;Comments  \n     (Recommended: Uncheck this box.)",
         u"| If you are a novice to CASL2 learning, we recommend pressing this default button to "
         u"use the default settings."},
        {"Japanese", 0,
         U("|オペランドを取らない命令語の直後には必ず一個以上の空白を置く。\nオペランドを取らない命"
           "令"
           "語： RET, NOP, RPUSH, RPOP, START　例えば、\nRET; をエラーとする。   "
           "（推奨：チェックマー"
           "クを付けず、エラーにしないを選択する）\nCASL2の仕様 ２　の　2.1　の　(4)  "),
         U("6.  "
           "オペランドを取らない命令語の直後には必ず一個以上の空白を置く。\nオペランドを取らない"
           "命令語： RET, NOP, RPUSH, RPOP, START　例えば、\nRET; をエラーとする。    CASL2の仕様 "
           "２　の　2.1　の　(4)  \n（推奨：チェックマークを付けず、エラーにしないを選択する）"),
         U("|学習の初心者はこのデフォルトのボタンを押してデフォルトでの設定で学習をおすすめします"
           "。")},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        TemporarySettingsFile ini;
        OpenWithDialog(c.lang);
        // Calls recorded earlier are dropped, because the check below compares the whole list and
        // expects exactly one entry.
        help.calls.clear();
        // The pointer is used after the showing has ended. That works because closing does not
        // destroy this dialog; the fixture's destructor does.
        Dialog *seen = nullptr;
        (void)ShowWith({On<Dialog>([&seen](Dialog &d) { seen = &d; }),
                        Press<Dialog>(&Dialog::HelpBitBtn), Press<Dialog>(&Dialog::CancelBitBtn)});
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(seen->CheckBoxRetSemiColError.Hint(), c.box6Hint);
        EXPECT_EQ(seen->CheckBoxRetSemiColError.Caption(), c.box6Caption);
        EXPECT_EQ(seen->DefaultBitBtn.Hint(), c.defaultHint);
        EXPECT_EQ(seen->CheckBoxMaxNoRefLabelWarnKazuAtDsp.Hint(), u"");
        // This hint and the help keyword below are expected in Japanese for both languages, so
        // they are not columns of the case table.
        EXPECT_EQ(seen->HelpBitBtn.Hint(), U("|このダイアログの詳しい内容を読むことができます。"));
        EXPECT_EQ(help.calls,
                  (std::vector<RecordingHelpService::Call>{
                      {RecordingHelpService::Kind::Keyword, U("アセンブラの設定"), 0}}));
    }
}

/// The number a text begins with ("6.  ..." gives 6); -1 when it begins with no digit.
int LeadingNumber(std::u16string_view text) {
    // -1 marks "no digit yet", which keeps a text without a number apart from one that begins with
    // 0.
    int n = -1;
    for (const char16_t c : text) {
        // Only ASCII digits count; a full-width digit ends the number just as a letter does.
        if (c < u'0' || c > u'9')
            break;
        // The first digit replaces the -1 instead of being added to it: "12" goes from -1 to 1 and
        // then to 12.
        n = (n < 0 ? 0 : n * 10) + (c - u'0');
    }
    return n;
}

/// The numbers that follow `before` at the start of a row of both report grids (column 1).
std::vector<int> NumbersAfter(const TMForm &f, std::u16string_view before) {
    std::vector<int> numbers;
    for (const TStringGrid *grid : {&f.MsgStrGrid, &f.MsgErrorStrGrid}) {
        for (int row = 0; row < grid->RowCount(); ++row) {
            const std::u16string cell = grid->Cell(1, row);
            // The text must open the cell, so a row that merely mentions it further on is passed
            // over. A row that matches but has no number after it adds -1, which makes the
            // caller's comparison fail.
            if (cell.starts_with(before))
                numbers.push_back(LeadingNumber(std::u16string_view(cell).substr(before.size())));
        }
    }
    return numbers;
}

// The reports of a glued semicolon tell the learner which box of this dialog turns the rule off:
// the number is read from the caption of the box that holds the rule, the box that, ticked,
// makes "NOP;" an error.
TEST_F(AssemblerDialogTest, TheGluedSemicolonReportsNameTheBoxOfTheRule) {
    struct Case {
        const char *name;
        int lang;
        std::vector<std::string> program;
        std::u16string before; ///< the start of the report line, up to the box's number
    };
    const Case kCases[] = {
        {"MemoEnglish",
         1,
         {"MAIN\tSTART", "\tNOP;x", "\tRET", "\tEND"},
         u"Then, Uncheck the checkbox number "},
        {"MemoJapanese", 0, {"MAIN\tSTART", "\tNOP;x", "\tRET", "\tEND"}, u"--> "},
        // The Japanese END; report explains the rule itself.
        {"EndJapanese", 0, {"MAIN\tSTART", "\tRET", "\tEND;x"}, u"--> "},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        TemporarySettingsFile ini;
        TMForm &f = OpenWithDialog(c.lang);
        int box = -1;
        (void)ShowWith({On<Dialog>([&box](Dialog &d) {
                            for (TCheckBox *b :
                                 {&d.CheckBoxGR1SpaceCommaError, &d.CheckBoxNoFreeLineDCDS,
                                  &d.CheckBoxCommentSemiColon,
                                  &d.CheckBoxMaxNoRefLabelWarnKazuAtDsp, &d.CheckBoxCompactAssemble,
                                  &d.CheckBoxRetSemiColError}) {
                                // The box is found by its caption, not by its member name, so
                                // renumbering the captions changes the expected number along with
                                // them.
                                if (b->Caption().find(u"RET;") == std::u16string::npos)
                                    continue;
                                // `box` is still -1 at the first match. A second matching caption
                                // would find it already set and be reported here.
                                EXPECT_EQ(box, -1) << "two boxes hold the rule";
                                box = LeadingNumber(b->Caption());
                                b->SetChecked(true);
                            }
                        }),
                        Press<Dialog>(&Dialog::OkBitBtn)});
        // A value of -1 means that no caption held the text or that the one found had no leading
        // number. The case stops here, since there would be nothing to compare with.
        ASSERT_GT(box, 0);
        Type(c.program);
        ASSERT_TRUE(f.AssembleAction.Execute());
        // The glued semicolon is the single error of each program, so the reports collected next
        // belong to it.
        EXPECT_EQ(MainForm.AsmErrKazu, 1);
        const std::vector<int> named = NumbersAfter(f, c.before);
        // Without this check an empty list would let the loop below pass without comparing a
        // number.
        ASSERT_FALSE(named.empty());
        for (const int n : named)
            EXPECT_EQ(n, box);
    }
}

} // namespace
} // namespace orvanta::test
