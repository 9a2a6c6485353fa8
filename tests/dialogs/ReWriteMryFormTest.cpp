// The rewrite-memory dialog on a paused run of the real machine: where each address and value
// typed goes (main memory, the stack area, a box), the corrected input that a second Apply
// takes, the grid rows a write shows, and Restore All back to the opening state.
#include "PausedRunFixture.h"

#include "Comet2/comet2.h"
#include "dialogs/ReWriteMryValForm/TReWriteMryForm.h"

#include <algorithm>
#include <array>
#include <optional>

namespace orvanta::test {
namespace {

// Tests the dialog on a machine paused before the LD at address 3, so there is a live memory and
// stack area to rewrite.
class ReWriteMryTest : public PausedRunTest {
protected:
    ReWriteMryTest() { PauseAt(kLdAdr); }

    /// Every word of main memory and the stack area as 16 bits, to see what a press changed
    /// (Restore All writes #FFFF back as -1, the same word).
    struct Words {
        std::array<int, comet2::kMemoryCells> mry;
        // Index 0 is address 65535 and the index grows as the address falls, so address 65035 is
        // index 500.
        std::array<int, comet2::MaxStackArea + 1> stack;
        bool operator==(const Words &) const = default;
    };
    // Copies both arrays whole, then brings each word to its unsigned form, so two snapshots
    // differ only where the 16 bits differ.
    static Words Now() {
        Words w{comet2::memory, comet2::StackArea};
        for (int &word : w.mry)
            word = Unsigned16(word);
        for (int &word : w.stack)
            word = Unsigned16(word);
        return w;
    }

    /// The dialog shown through the menu item, running `steps` while it is shown.
    void Run(std::vector<std::function<void(TReWriteMryForm &)>> steps) {
        // Each step is wrapped to take the base TForm that the host passes. The downcast is valid
        // because the script is registered for ReWriteMryForm only.
        std::vector<ScriptedFormHost::Step> script;
        for (auto &step : steps)
            script.emplace_back([step](TForm &f) { step(static_cast<TReWriteMryForm &>(f)); });
        forms.ScriptModal(u"ReWriteMryForm", std::move(script));
        // The script must be in place before the click, because the dialog is shown and the steps
        // run inside it. No script left pending proves that the dialog really was shown.
        form->ReWriteMryValMenuItem.Click();
        EXPECT_EQ(forms.PendingScripts(), 0u);
    }

    // Returns a step that runs later, inside the dialog, so it holds copies of both texts and not
    // references to the parameters.
    static std::function<void(TReWriteMryForm &)> Write(std::u16string adr, std::u16string val) {
        return [adr, val](TReWriteMryForm &d) {
            d.AdrValEdit.SetText(adr);
            d.MryValEdit.SetText(val);
            d.ApplyBitBtn.Click();
        };
    }
};

// Presses are counted from 1, so 0 matches none of them.
constexpr int kNever = 0;

// One address and value, with Apply pressed twice. The stack, index and word fields are read only
// at the press that writes; a kNever case leaves them at zero.
struct WriteCase {
    const char *name;
    std::u16string adr;
    std::u16string val;
    int writtenAtPress; ///< the press that writes (the others write nothing); kNever for none
    bool stack;         ///< the word is a stack cell (index = 65535 - address)
    int index;
    int word;
    std::u16string adrEdit;
    std::u16string valEdit;
    std::optional<std::u16string> boxCaption; ///< none: no box; "": a plain box
    std::u16string boxStart;
};

// An input taken as typed writes at the first press, and the second must then leave the words as
// they are. A corrected input writes nothing at the first press, which only puts the corrected
// text in the edits, and is written at the second. Input that stays wrong is refused both times.
TEST_F(ReWriteMryTest, EachAddressAndValueGoesWhereItBelongs) {
    const std::u16string noAdr = U("警告： 実在しないアドレスです。");
    const std::u16string noStack = U("警告： スタックエリアの範囲外");
    const std::u16string fourDigits = U("注意：４桁で記述すること");
    // The addresses sit on the limits: 6800 is the last word of main memory and 6801 is refused,
    // 65035 is the lowest stack address and 65535 the highest, and 65536 no longer fits the
    // machine. A value of 70000 is first cut to 65535 in the edit and written at the second press.
    const WriteCase kCases[] = {
        {"WordZero", u"#0000", u"#FFFF", 1, false, 0, 65535, u"0x0000", u"0xFFFF", std::nullopt,
         u""},
        {"TopOfMemory", u"6800", u"1", 1, false, 6800, 1, u"6800", u"1", std::nullopt, u""},
        {"BeyondMemory", u"6801", u"1", kNever, false, 0, 0, u"6801", u"1", noAdr,
         u"Seriout Error!\nadr=6801, iMaxMemory < adr\n"},
        {"BelowStackArea", u"64000", u"1", kNever, false, 0, 0, u"64000", u"1", noStack,
         U("スタックエリアとして 65035 番地から65535 番地までの\n500 語を想定しています。(Orvanta)"
           "\n")},
        {"StackTop", u"65535", u"#FFFF", 1, true, 0, 65535, u"65535", u"0xFFFF", std::nullopt, u""},
        {"StackBottom", u"65035", u"7", 1, true, 500, 7, u"65035", u"7", std::nullopt, u""},
        {"BeyondAddresses", u"65536", u"1", kNever, false, 0, 0, u"65536", u"1",
         u"Warning!: There does not exist your specified address.",
         U("COMET2 は１６ビットのマシンなのでメモリは、\n0 番地から 65535 番地までの 65536 "
           "個（あるいは語）です。\n")},
        {"MinusDropped", u"5", u"-5", 2, false, 5, 5, u"5", u"5", std::nullopt, u""},
        {"ShortHash", u"5", u"#12", kNever, false, 0, 0, u"5", u"#12", fourDigits, U("１．")},
        {"ZeroXUpper", u"5", u"0X1f", 1, false, 5, 31, u"5", u"0X1F", std::nullopt, u""},
        {"LeadingZero", u"5", u"017", 1, false, 5, 17, u"5", u"017", std::nullopt, u""},
        {"AboveAWord", u"5", u"70000", 2, false, 5, 65535, u"5", u"65535", std::nullopt, u""},
        {"LetterInAddress", u"1a", u"1", 2, false, 1, 1, u"1", u"1", std::nullopt, u""},
        // The empty address becomes 0x0000, which the next Apply takes.
        {"EmptyAddress", u"", u"1", 2, false, 0, 1, u"0x0000", u"1", u"",
         U("入力がありません。 空白です。\n再試行願います。\nReEditValStr(), ReWriteMryValFrm!")},
    };
    for (const WriteCase &c : kCases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each case starts with Restore disabled, but the machine is shared, so
        // words written by earlier cases remain.
        TReWriteMryForm d;
        d.Create();
        d.AdrValEdit.SetText(c.adr);
        d.MryValEdit.SetText(c.val);
        for (int press = 1; press <= 2; ++press) {
            // Taken anew before each press, since earlier presses and cases may have changed
            // memory.
            const Words before = Now();
            // A case with a box has it at each press that writes nothing.
            if (c.boxCaption && press != c.writtenAtPress)
                Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
            d.ApplyBitBtn.Click();
            const Words after = Now();
            if (press != c.writtenAtPress) {
                EXPECT_EQ(after, before) << "press " << press;
                continue;
            }
            const int got = c.stack ? MainForm.mm->GetStackAreaVal(c.index)
                                    : MainForm.mm->GetMryValAtAdr(c.index);
            EXPECT_EQ(got, c.word);
        }
        EXPECT_EQ(d.AdrValEdit.Text(), c.adrEdit);
        EXPECT_EQ(d.MryValEdit.Text(), c.valEdit);
        // Restore becomes available exactly when one of the two presses has written something.
        EXPECT_EQ(d.RestoreBitBtn.Enabled(), c.writtenAtPress != kNever);
        const auto boxes = Boxes().TakeCalls();
        if (!c.boxCaption) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        // A case that never writes shows a box at both presses; only the first is compared.
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes[0].caption, *c.boxCaption);
        EXPECT_TRUE(boxes[0].text.starts_with(c.boxStart)) << U16ToUtf8(boxes[0].text);
    }
}

TEST_F(ReWriteMryTest, AnAddressBeyondTheMachineIsExplainedInTheDialogsLanguage) {
    struct Case {
        const char *name;
        bool japanese;
        std::u16string caption;
        std::u16string end;
    };
    const Case kCases[] = {
        {"English", false, u"Warning!: There does not exist your specified address.",
         u"Please try it again.\nReWriteMryValForm\\ReWriteMryFrm, line=229, 397721"},
        {"Japanese", true, U("警告： 指定アドレスは存在しない"),
         U("再試行願います。\nReWriteMryValForm\\ReWriteMryFrm, line=216, 04038278")},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // The switch to Japanese is not undone, so the English case has to come first. It is made
        // before the dialog is created.
        if (c.japanese)
            form->OnMenuItemJPNClick();
        TReWriteMryForm d;
        d.Create();
        d.AdrValEdit.SetText(u"65536");
        d.MryValEdit.SetText(u"1");
        Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
        d.ApplyBitBtn.Click();
        const auto boxes = Boxes().TakeCalls();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, c.caption);
        EXPECT_EQ(boxes[0].kind, MsgBoxKind::Warning);
        // The box must repeat the address as the user typed it.
        EXPECT_TRUE(boxes[0].text.find(u"= 65536") != std::u16string::npos);
        EXPECT_TRUE(boxes[0].text.ends_with(c.end)) << U16ToUtf8(boxes[0].text);
        EXPECT_FALSE(d.RestoreBitBtn.Enabled()); // nothing written
    }
}

TEST_F(ReWriteMryTest, AWriteShowsItsRowAndTheResultLines) {
    TReWriteMryForm d;
    d.Create();
    EXPECT_EQ(d.ReadyLabel.Caption(), u"Ready to go!");
    EXPECT_EQ(d.ResultMsgLabel.Caption(),
              U("入力値は、１６ ビットの値の範囲収まるように打ち切ります。"));
    EXPECT_EQ(d.Caption(), U("メモリの手動書き換え")); // Japanese in English mode too
    EXPECT_EQ(d.ApplyBitBtn.Caption(), u"&Apply");
    EXPECT_EQ(d.Memo1.LineCount(), 16);
    EXPECT_FALSE(d.RestoreBitBtn.Enabled());

    // The row shows the word in three forms: #FFFF is 65535 unsigned and -1 signed.
    d.AdrValEdit.SetText(u"#0000");
    d.MryValEdit.SetText(u"#FFFF");
    d.ApplyBitBtn.Click();
    EXPECT_EQ(form->MryStrGrid.Cell(4, 0), u"    : #FFFF: 65535:     -1: ");
    EXPECT_EQ(d.ResultMsgLabel.Caption(), u"The value of the memory has been rewrited.");
    EXPECT_EQ(d.ResultMsgLabel.Font().Color, kClRed);
    EXPECT_EQ(d.SafeMsgLabel.Caption(), U("目視で確認すると安心です。"));
    EXPECT_EQ(d.ReadyLabel.Caption(), u"Rewriting is finished.");
    EXPECT_TRUE(d.RestoreBitBtn.Enabled());

    // Only the address changes; the value edit still holds the word from the first write. Address
    // 65535 is the last stack row, 499, since row r stands for 65036 + r.
    d.AdrValEdit.SetText(u"65535");
    d.ApplyBitBtn.Click();
    EXPECT_EQ(form->StackStrGrid.Cell(4, 499), u"    : #FFFF: 65535:     -1: ");
}

// Writes to both memory areas, restores, then writes and restores once more, and finally compares
// every word and two grid rows with their opening state.
TEST_F(ReWriteMryTest, RestoreAllPutsBackEveryWordAsItWasWhenTheDialogOpened) {
    const Words opening = Now();
    const std::u16string row21 = form->MryStrGrid.Cell(4, 21);
    const std::u16string stackRow498 = form->StackStrGrid.Cell(4, 498);
    TReWriteMryForm *shown = nullptr;
    Run({Write(u"21", u"#1234"), Write(u"6800", u"9"), Write(u"65035", u"8"),
         Write(u"65534", u"#0007"),
         [&shown](TReWriteMryForm &d) {
             shown = &d;
             // Address 21 holds #0041 from the program's DC line. Checking that it has changed
             // keeps the restore from passing when nothing was written.
             EXPECT_NE(Now().mry[21], 0x41);
             d.RestoreBitBtn.Click();
             EXPECT_EQ(d.ResultMsgLabel.Caption(), u"All the values have been restored.");
             EXPECT_EQ(d.ResultMsgLabel.Font().Color, kClBlue);
             EXPECT_EQ(d.ReadyLabel.Caption(), u"Restration is finished.");
             EXPECT_EQ(d.ReadyLabel.Font().Color, kClTeal);
             EXPECT_FALSE(d.RestoreBitBtn.Enabled());
             EXPECT_TRUE(d.ApplyBitBtn.Enabled());
             EXPECT_TRUE(d.CloseBitBtn.Enabled());
         },
         // The snapshot stays: write and restore again.
         Write(u"21", u"1"), [](TReWriteMryForm &d) { d.RestoreBitBtn.Click(); },
         [](TReWriteMryForm &d) { d.CloseBitBtn.Click(); }});
    // Only shows that the step ran; the pointer is not followed, as the showing has ended by now.
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(Now() == opening);
    EXPECT_EQ(form->MryStrGrid.Cell(4, 21), row21);
    EXPECT_EQ(form->StackStrGrid.Cell(4, 498), stackRow498);
    EXPECT_EQ(MainForm.AtWork, 13); // still paused
}

// The first step applies with Enter instead of a click on the button, and the second leaves with
// Esc, which must not undo the write: #00C8 is 12 * 16 + 8 = 200.
TEST_F(ReWriteMryTest, EnterAppliesEscClosesAndTheWritesStay) {
    Run({[](TReWriteMryForm &d) {
             d.AdrValEdit.SetText(u"30");
             d.MryValEdit.SetText(u"#00C8");
             EXPECT_TRUE(d.PressKey(vkReturn));
         },
         [](TReWriteMryForm &d) { EXPECT_TRUE(d.PressKey(vkEscape)); }});
    EXPECT_EQ(MainForm.mm->GetMryValAtAdr(30), 200);
    // Esc ended the showing, not the window's close box after the script.
    const auto events = forms.TakeEvents();
    // Had Esc been ignored, the host would have closed the window by its close box, so none of
    // those events and exactly one modal end are expected.
    EXPECT_EQ(
        std::count(events.begin(), events.end(),
                   ScriptedFormHost::Event{ScriptedFormHost::Kind::CloseBox, u"ReWriteMryForm"}),
        0);
    EXPECT_EQ(
        std::count(events.begin(), events.end(),
                   ScriptedFormHost::Event{ScriptedFormHost::Kind::ModalEnd, u"ReWriteMryForm"}),
        1);
}

TEST_F(ReWriteMryTest, ItsHintsGoToBothStatusBars) {
    TReWriteMryForm d;
    d.Create();
    EXPECT_EQ(d.RestoreBitBtn.Hint(),
              U("|メモリのすべての値を元に戻します。 このウインドウを開く直前の元の状態にメモリの値"
                "を復元します。"));
    // Calls the handler directly with the dialog not shown. The same text must reach the dialog's
    // own bar and the main window's StatusBar2.
    d.OnShowHint(u"long");
    EXPECT_EQ(d.StatusBar1.SimpleText(), u"long");
    EXPECT_EQ(form->StatusBar2.SimpleText(), u"long");
}

} // namespace
} // namespace orvanta::test
