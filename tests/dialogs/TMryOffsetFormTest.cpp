// The load-offset and initial-SP dialog as a learner uses it: the choices stored by OK and used by
// the next assembly, kept as they were by any other close, its texts in both languages, its help.

#include "SettingsDialogFixture.h"

#include "dialogs/TMryOffsetForm.h"

namespace orvanta::test {
namespace {

using Form = TMryOffsetForm;

// Builds the expected items as one vector, so a comparison with a radio group's Items() checks
// their number and order along with the texts.
std::vector<std::u16string> ItemsOf(std::initializer_list<const char *> items) {
    std::vector<std::u16string> out;
    for (const char *item : items)
        out.push_back(U(item));
    return out;
}

// Each row picks an item in both groups, closes the dialog in an accepting way and follows the
// choice through the settings file, the controller and the assembled machine. The rows differ in
// how they accept, by a click on OK or by the Enter key.
TEST_F(SettingsDialogTest, OkStoresTheChoicesShownAndTheyPlaceTheNextAssembly) {
    struct Case {
        const char *name;
        // Item indexes as clicked, which are also the numbers the settings file keeps.
        int offsetItem, stackItem;
        ScriptedFormHost::Step close;
        // The addresses those items stand for: offset item 1 is #0005, so 5, and stack item 2 is
        // #FFF0, so 65520.
        int offset, sp;
    };
    const Case kCases[] = {
        {"#0005 and #FFF0, OK", 1, 2, Press<Form>(&Form::OkBitBtn), 5, 65520},
        {"Enter presses OK", 2, 2, [](TForm &f) { (void)f.PressKey(vkReturn); }, 10, 65520},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        TemporarySettingsFile ini;
        TMForm &f = OpenIn(1);
        // The steps are queued before the menu click because the dialog is modal: they have to be
        // waiting when it opens.
        forms.ScriptModal(u"TMryOffsetForm",
                          {On<Form>([&c](Form &d) {
                               d.BinCodeOffsetRadioGroup.ClickItem(c.offsetItem);
                               d.StackAreaOffsetRadioGroup.ClickItem(c.stackItem);
                           }),
                           c.close});
        f.BinaryCodeOffsetMenuItem.Click();
        EXPECT_EQ(forms.PendingScripts(), 0u);

        // The file holds the item's index and not its address, so the first row leaves 1 here and
        // not 5.
        EXPECT_TRUE(
            FileHasLine(ini, "BinCodeOffsetRadioGroupItemIndex=" + std::to_string(c.offsetItem)))
            << ini.Bytes();
        EXPECT_TRUE(
            FileHasLine(ini, "StackAreaOffsetRadioGroupItemIndex=" + std::to_string(c.stackItem)));
        // The controller turns the stored index into an address, which is what the assembly uses.
        EXPECT_EQ(MainForm.GetBinCodeOffset(), c.offset);
        EXPECT_EQ(MainForm.GetStackTopSP(), c.sp);
        // Assembling comes after the dialog has closed, so the machine is laid out by the choices
        // just accepted.
        const comet2 &m = Assemble();
        // START's word at the offset, LAD GR1,3 after it.
        EXPECT_EQ(m.GetMryValAtAdr(c.offset + 1), 0x1210);
        // LAD takes two words: 0x1210 is the operation with GR1, and the word after it is the
        // operand 3. With offset 5 they lie at 6 and 7.
        EXPECT_EQ(m.GetMryValAtAdr(c.offset + 2), 3);
        EXPECT_EQ(m.GetPR(), c.offset);
        EXPECT_EQ(m.GetSP(), c.sp);
    }
}

// Starts from choices that are neither the defaults nor the ones clicked in the dialog, so a reset
// to the first items would fail here just as a stored click would.
TEST_F(SettingsDialogTest, CancelEscAndTheCloseBoxKeepTheSettingsFileAndTheNextAssembly) {
    for (const DeclineWay &c : DeclineWays<Form>(&Form::CancelBitBtn)) {
        SCOPED_TRACE(c.name);
        // #0005 and #FFFA chosen before; #000A and #FFF0 chosen now, then declined.
        TemporarySettingsFile ini("[OffsetPoint]\nBinCodeOffsetRadioGroupItemIndex=1\n"
                                  "StackAreaOffsetRadioGroupItemIndex=1\n");
        TMForm &f = OpenIn(1);
        // Read once the main window is open, so that only a change made by the dialog can make the
        // later comparison fail.
        const std::string before = ini.Bytes();
        forms.ScriptModal(u"TMryOffsetForm", {On<Form>([](Form &d) {
                                                  d.BinCodeOffsetRadioGroup.ClickItem(2);
                                                  d.StackAreaOffsetRadioGroup.ClickItem(2);
                                              }),
                                              c.close});
        f.BinaryCodeOffsetMenuItem.Click();
        // Needed for the checks below to mean something: a dialog that never opened would also
        // leave the file and the addresses as they were.
        EXPECT_EQ(forms.PendingScripts(), 0u);

        // The whole file is compared, so an added key or section is noticed as well as a changed
        // index.
        EXPECT_EQ(ini.Bytes(), before);
        // Item 1 of each group is still in effect: #0005 is 5 and #FFFA is 65530. The declined
        // clicks would have given 10 and 65520.
        EXPECT_EQ(MainForm.GetBinCodeOffset(), 5);
        EXPECT_EQ(MainForm.GetStackTopSP(), 65530);
        const comet2 &m = Assemble();
        EXPECT_EQ(m.GetMryValAtAdr(6), 0x1210); // LAD GR1,3 after START's word at 5
        EXPECT_EQ(m.GetPR(), 5);
        EXPECT_EQ(m.GetSP(), 65530);
    }
}

// An index of -1 means that no item is selected. OK must not pass it on: it selects item 0 in both
// groups and stores that.
TEST_F(SettingsDialogTest, OkWithoutASelectionStoresTheFirstItems) {
    TemporarySettingsFile ini;
    TMForm &f = OpenIn(0);
    // The controller is moved off item 0 first, so the zeros expected at the end can only come
    // from this OK.
    MainForm.SetBinCodeOffsetItemIndex(2);
    MainForm.SetStackAreaOffsetItemIndex(1);
    forms.ScriptModal(u"TMryOffsetForm", {On<Form>([](Form &d) {
                          d.BinCodeOffsetRadioGroup.SetItemIndex(-1);
                          d.StackAreaOffsetRadioGroup.SetItemIndex(-1);
                          d.OkBitBtn.Click();
                          // Read right after the click, in the same step, to show that OK corrects
                          // the groups on screen too and not just the stored values.
                          EXPECT_EQ(d.BinCodeOffsetRadioGroup.ItemIndex(), 0);
                          EXPECT_EQ(d.StackAreaOffsetRadioGroup.ItemIndex(), 0);
                      })});
    EXPECT_EQ(f.ShowMryOffsetForm(), 0);
    EXPECT_TRUE(FileHasLine(ini, "BinCodeOffsetRadioGroupItemIndex=0"));
    EXPECT_TRUE(FileHasLine(ini, "StackAreaOffsetRadioGroupItemIndex=0"));
    // Item 0 of each group: the program at #0000 and the stack pointer at #FFFF, which is 65535.
    EXPECT_EQ(MainForm.GetBinCodeOffset(), 0);
    EXPECT_EQ(MainForm.GetStackTopSP(), 65535);
}

// Shows the dialog twice in each language. The texts must be the same both times, while the
// selected items follow what the controller holds at each showing.
TEST_F(SettingsDialogTest, EveryShowingRebuildsTheTextsOfItsLanguageOverTheControllersChoices) {
    // A copy of what one showing displays. The expected rows use the same type, but their two
    // indexes are not compared, since the right index depends on which showing it is.
    struct Seen {
        std::u16string caption, binCaption, stackCaption, ok, label, binHint, stackItemHint;
        std::vector<std::u16string> binItems, stackItems;
        int binIndex = -1, stackIndex = -1, helpContext = 0;
        TPosition position = TPosition::poDesigned;
    };
    struct Case {
        const char *name;
        int lang;
        Seen seen;
    };
    const Case kCases[] = {
        {"English",
         1,
         {u"Offset Settings", u"Program's entry point in memory.", u"Initial SP(Stack Pointer)",
          u"O&K",
          u"1. Set a program's entry point to start the execution.\n\n2. Set an initial address "
          u"of the stack pointer (SP) just after assembly.\n   The stack area is reserved 500 "
          u"words in memory.",
          u"| The assembler sets an entry point of the program after assembly (compilation).",
          u"| Set the initial stack pointer (SP) to address #FFF0 (=65520). ",
          ItemsOf({"#0000 =  0 (Recommended)", "#0005 =  5 (Dec.)", "#000A = 10 (Dec.)"}),
          ItemsOf({"#FFFF = 65535 (Recommende)", "#FFFA = 65530 (Dec.)", "#FFF0 = 65520 (Dec.)"}),
          0, 0, 50, TPosition::poMainFormCenter}},
        {"Japanese",
         0,
         {U("バイナリコード配置のオフセットの設定"), U("プログラムの先頭番地の設定"),
          U("SP（スタックポインタ）の初期値設定"), U("設定する(&K)"),
          U("１．プログラムが実行を開始する先頭アドレスの設定\n\n２．実行開始時のスタックポインタ("
            "SP)"
            "の初期値を指定します。\n　　SP "
            "はそこからアドレス番号の小さい方向に５００個を確保しています。"),
          U("アセンブルが成功するとバイナリコードをメモリに配置しますが、その先頭番地を設定します"
            "。"),
          U("スタックポインタ(SP) を＃FFF0 (=65520)番地に設定します。＃FFFF から ＃FFF1 "
            "までのメモリは特別の場合を除くとなんの目的にも使いません。"),
          ItemsOf({"#0000 = 0 番地 （推奨）", "#0005 = 5 番地", "#000A = 10 番地"}),
          ItemsOf({"#FFFF = 65535 番地 （推奨）", "#FFFA = 65530 番地", "#FFF0 = 65520 番地"}), 0,
          0, 50, TPosition::poMainFormCenter}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        TemporarySettingsFile ini;
        TMForm &f = OpenIn(c.lang);
        // Opened twice: the first showing moves the choices, the second shows them again.
        std::vector<Seen> seen;
        // Copies the values out while the dialog is open, because the comparisons run after both
        // showings have ended.
        const auto look = [&seen](Form &d) {
            seen.push_back(
                {d.Caption(), d.BinCodeOffsetRadioGroup.Caption(),
                 d.StackAreaOffsetRadioGroup.Caption(), d.OkBitBtn.Caption(), d.Label1.Caption(),
                 d.BinCodeOffsetRadioGroup.Hint(), d.StackAreaOffsetRadioGroup.ItemHint(2),
                 d.BinCodeOffsetRadioGroup.Items(), d.StackAreaOffsetRadioGroup.Items(),
                 d.BinCodeOffsetRadioGroup.ItemIndex(), d.StackAreaOffsetRadioGroup.ItemIndex(),
                 d.HelpContext(), d.Position()});
        };
        // One script serves one showing. The first looks, then selects items 2 and 1 and accepts
        // them; the second only looks and cancels.
        forms.ScriptModal(u"TMryOffsetForm", {On<Form>(look), On<Form>([](Form &d) {
                                                  d.BinCodeOffsetRadioGroup.ClickItem(2);
                                                  d.StackAreaOffsetRadioGroup.ClickItem(1);
                                                  d.OkBitBtn.Click();
                                              })});
        forms.ScriptModal(u"TMryOffsetForm", {On<Form>(look), Press<Form>(&Form::CancelBitBtn)});
        (void)f.ShowMryOffsetForm();
        (void)f.ShowMryOffsetForm();

        // Stops the test here if a showing was missed, since the loop below indexes both entries.
        ASSERT_EQ(seen.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const Seen &s = seen[i];
            EXPECT_EQ(s.caption, c.seen.caption);
            EXPECT_EQ(s.binCaption, c.seen.binCaption);
            EXPECT_EQ(s.stackCaption, c.seen.stackCaption);
            EXPECT_EQ(s.ok, c.seen.ok);
            EXPECT_EQ(s.label, c.seen.label);
            EXPECT_EQ(s.binHint, c.seen.binHint);
            EXPECT_EQ(s.stackItemHint, c.seen.stackItemHint);
            EXPECT_EQ(s.binItems, c.seen.binItems);
            EXPECT_EQ(s.stackItems, c.seen.stackItems);
            EXPECT_EQ(s.helpContext, c.seen.helpContext);
            EXPECT_EQ(s.position, c.seen.position);
        }
        // With an empty settings file the first showing starts at item 0 in both groups. The
        // second shows 2 and 1, the choices the first OK handed over.
        EXPECT_EQ(seen[0].binIndex, 0);
        EXPECT_EQ(seen[0].stackIndex, 0);
        EXPECT_EQ(seen[1].binIndex, 2);
        EXPECT_EQ(seen[1].stackIndex, 1);
    }
}

// The Help button's call depends on the language, a context number in English and a keyword in
// Japanese, whereas F1 asks for context 50 in both.
TEST_F(SettingsDialogTest, HelpGoesByNumberInEnglishByKeywordInJapaneseAndF1ByNumber) {
    using Kind = RecordingHelpService::Kind;
    struct Case {
        const char *name;
        int lang;
        RecordingHelpService::Call button;
    };
    const Case kCases[] = {
        {"English", 1, {Kind::Context, u"", 50}},
        {"Japanese", 0, {Kind::Keyword, U("オフセット メモリ配置"), 0}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        TemporarySettingsFile ini;
        TMForm &f = OpenIn(c.lang);
        // Drops any calls recorded while the window opened, because the whole list is compared
        // below.
        help.calls.clear();
        forms.ScriptModal(u"TMryOffsetForm",
                          {Press<Form>(&Form::HelpBitBtn), [](TForm &d) { (void)d.PressKey(vkF1); },
                           Press<Form>(&Form::CancelBitBtn)});
        (void)f.ShowMryOffsetForm();
        // Comparing the full list checks the order too, the button first and F1 second, and that
        // neither asks twice.
        EXPECT_EQ(help.calls,
                  (std::vector<RecordingHelpService::Call>{c.button, {Kind::Context, u"", 50}}));
    }
}

// Calls the hint handler directly, so no pointer movement is needed to see where the text goes.
TEST_F(SettingsDialogTest, TheOffsetDialogsHintsGoToItsStatusBar) {
    TemporarySettingsFile ini;
    TMForm &f = OpenIn(1);
    std::u16string shown;
    forms.ScriptModal(u"TMryOffsetForm", {[&shown](TForm &d) {
                          d.OnShowHint(u"a long hint");
                          // The step receives a plain TForm. The cast holds because this script is
                          // queued for TMryOffsetForm, and the text is copied before the dialog
                          // closes.
                          shown = static_cast<Form &>(d).StatusBar1.SimpleText();
                      }});
    (void)f.ShowMryOffsetForm();
    EXPECT_EQ(shown, u"a long hint");
}

} // namespace
} // namespace orvanta::test
