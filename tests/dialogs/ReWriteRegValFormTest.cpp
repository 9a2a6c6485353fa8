// The rewrite-registers dialog on a paused run of the real machine: each of the fourteen items
// written with what the learner types, the cut of a value beyond a word, the flags rebuilt,
// the sentence and texts of both languages, and Restore All back to the opening state even
// after the dialog was activated again by a box of its own.
#include "PausedRunFixture.h"

#include "Comet2/comet2.h"
#include "dialogs/ReWriteRegValForm/TReWriteRegValForm.h"

#include <array>
#include <functional>

namespace orvanta::test {
namespace {

using R = TReWriteRegValForm;
/// GR0 to GR7, PR, SP, FR, OF, SF, ZF as the machine holds them.
using Regs = std::array<int, R::kRegItemKazu>;

// Reads the state afresh on each call, so that a test can take it before and after a write and
// compare all fourteen values at once. The GR numbers serve directly as indices 0 to 7; the others
// go by the form's item constants, the same ones that choose a radio item. MainForm.mm is
// dereferenced, so a machine must exist.
Regs Now() {
    const comet2 &m = *MainForm.mm;
    Regs r{};
    for (int n = 0; n < 8; ++n)
        r[static_cast<std::size_t>(n)] = m.GetRegVal(n);
    r[R::kPR] = m.GetPR();
    r[R::kSP] = m.GetSP();
    r[R::kFlags] = m.GetFR();
    r[R::kOVF] = m.GetOVFlag();
    r[R::kSF] = m.GetSFlag();
    r[R::kZF] = m.GetZFlag();
    return r;
}

// GoogleTest builds a new fixture object for each test, so the pause is made anew every time,
// while the cases looped over inside one test all work on the same run.
class ReWriteRegTest : public PausedRunTest {
protected:
    ReWriteRegTest() { PauseAt(kLdAdr); }

    /// Chooses the item, types the value and applies.
    static void Write(R &d, int item, const std::u16string &typed) {
        // A box opened by the click is answered from the script, so a caller whose value brings
        // one up must script the answer before calling this.
        d.RegRadioGroup.ClickItem(item);
        d.RegValEdit.SetText(typed);
        d.SetBitBtn.Click();
    }
};

// The cases run in order on one machine and nothing is restored between them, so the flag cases
// build on each other: FR goes 5, 6, 4, 5, 1. Moving or removing one of them changes what the
// later ones must expect.
TEST_F(ReWriteRegTest, EachItemTakesWhatIsTypedIntoItsRegister) {
    struct Case {
        const char *name;
        int item;
        std::u16string typed;
        // Turns the state read before the write into the expected one. Whatever it leaves alone
        // must come out of the write unchanged.
        std::function<void(Regs &)> change;
        std::u16string label1;
        std::u16string edit;
    };
    const Case kCases[] = {
        {"GR3Hash", 3, u"#8000", [](Regs &r) { r[3] = 32768; }, U("GR3 の値を"), u"#8000"},
        {"PR", R::kPR, u"#0010", [](Regs &r) { r[R::kPR] = 16; }, U("PR の値を"), u"#0010"},
        {"SPAnyValue", R::kSP, u"5", [](Regs &r) { r[R::kSP] = 5; }, U("SP の値を"), u"5"},
        {"Flags5", R::kFlags, u"5",
         [](Regs &r) {
             // FR packs the flags as OF 4, SF 2 and ZF 1, so 5 = 4 + 1 sets OF and ZF and clears
             // SF.
             r[R::kFlags] = 5;
             r[R::kOVF] = 1;
             r[R::kSF] = 0;
             r[R::kZF] = 1;
         },
         U("Flags の値を"), u"5"},
        {"FlagsKeepLowBits", R::kFlags, u"14",
         [](Regs &r) {
             // 14 is binary 1110; only the low three bits, 110, are kept, which gives 6: OF and SF
             // set, ZF clear.
             r[R::kFlags] = 6;
             r[R::kOVF] = 1;
             r[R::kSF] = 1;
             r[R::kZF] = 0;
         },
         U("Flags の値を"), u"14"},
        {"SFWith2RebuildsFR", R::kSF, u"2",
         [](Regs &r) {
             // For a single flag only the lowest bit counts, so 2 clears SF. The case before left
             // FR at 6, and without SF's 2 it becomes 4.
             r[R::kSF] = 0;
             r[R::kFlags] = 4; // OF 1, SF 0, ZF 0
         },
         U("SF の値を"), u"2"},
        {"ZFWith3", R::kZF, u"3",
         [](Regs &r) {
             // 3 has its lowest bit set, so ZF becomes 1 and FR goes from 4 to 5.
             r[R::kZF] = 1;
             r[R::kFlags] = 5;
         },
         U("ZF の値を"), u"3"},
        {"OVFWith0", R::kOVF, u"0",
         [](Regs &r) {
             // Without OF's 4, the 5 left by the ZF case becomes 1.
             r[R::kOVF] = 0;
             r[R::kFlags] = 1;
         },
         U("OVF の値を"), u"0"},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        R d;
        d.Create();
        d.Show(); // activated: the snapshot, the sentence
        // Comparing the whole array with this copy also proves that a write to one item leaves the
        // unrelated registers alone.
        Regs expected = Now();
        c.change(expected);
        Write(d, c.item, c.typed);
        EXPECT_EQ(Now(), expected);
        EXPECT_EQ(d.Label1.Caption(), c.label1);
        EXPECT_EQ(d.RegValEdit.Text(), c.edit);
        EXPECT_TRUE(d.RestoreAllRegsBitBtn.Enabled());
        EXPECT_TRUE(Boxes().TakeCalls().empty()); // flags keep their low bits silently
        d.Hide();
    }
    // The machine's end, with the fixture's, finds the SP of 5 below the stack area and says so.
    Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
}

TEST_F(ReWriteRegTest, AWriteShowsItsRow) {
    R d;
    d.Create();
    d.Show();
    Write(d, 3, u"#8000");
    // The row shows the word in hex, unsigned and signed: 32768 has the top bit set, so its signed
    // reading is 32768 - 65536 = -32768. The second index picks the register's row, 4 for GR3 and
    // 0 for PR.
    EXPECT_EQ(form->RegAStrGrid.Cell(4, 4), u"    : #8000: 32768: -32768: ");
    Write(d, R::kPR, u"#0010");
    EXPECT_EQ(form->RegAStrGrid.Cell(4, 0), u"    : #0010:    16:    +16: ");
}

TEST_F(ReWriteRegTest, AValueBeyondAWordIsCutExplainedAndWritten) {
    struct Case {
        const char *name;
        bool japanese;
        std::u16string caption;
        std::u16string tag;
    };
    const Case kCases[] = {
        {"English", false, u"Warning!", u"line=229, 73953"},
        {"Japanese", true, U("警告"), u"line=219, 872905"},
    };
    // The switch to Japanese is not taken back, so the English case has to come first.
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        if (c.japanese)
            form->OnMenuItemJPNClick();
        R d;
        d.Create();
        d.Show();
        Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
        Write(d, 0, u"70000");
        // The value is clamped to the largest word, not wrapped: 70000 modulo 65536 would have
        // given 4464.
        EXPECT_EQ(MainForm.mm->GetRegVal(0), 65535);
        EXPECT_EQ(d.RegValEdit.Text(), u"65535");
        const auto boxes = Boxes().TakeCalls();
        // An ASSERT leaves the test at once, which keeps boxes[0] from being read when no box came
        // up.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, c.caption);
        EXPECT_EQ(boxes[0].kind, MsgBoxKind::Info);
        // The explanation is the same Japanese text for both languages; just the caption and the
        // closing tag differ.
        EXPECT_TRUE(boxes[0].text.starts_with(U("COMET2 は１６ビットのコンピュータなので")));
        EXPECT_TRUE(boxes[0].text.ends_with(U("65535\nに修正した。 元に戻すこともできる。\n"
                                              "ReWriteRegValForm\\ReWriteRegFrm, ") +
                                            c.tag));
        d.Hide();
    }
}

TEST_F(ReWriteRegTest, AnEmptyValueWritesNothing) {
    R d;
    d.Create();
    d.Show();
    const Regs opening = Now();
    Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
    // Blanks alone count as no input: a box says so, the register keeps its value and Restore All
    // stays disabled, since nothing was written.
    Write(d, 1, u"  ");
    EXPECT_EQ(Now(), opening);
    EXPECT_EQ(d.RegValEdit.Text(), u"#0000");
    EXPECT_FALSE(d.RestoreAllRegsBitBtn.Enabled());
    const auto boxes = Boxes().TakeCalls();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(
        boxes[0].text,
        U("入力がありません。 空白です。\n再試行願います。\nReEditValStr(), ReWriteRegValStr!"));
    // A corrected text stops Apply; the next Apply takes it.
    Write(d, 1, u"-7");
    EXPECT_EQ(Now(), opening);
    EXPECT_EQ(d.RegValEdit.Text(), u"7");
    // The first click only turned -7 into 7 in the edit field. This second click finds a text that
    // needs no correction and writes it.
    d.SetBitBtn.Click();
    EXPECT_EQ(MainForm.mm->GetRegVal(1), 7);
}

// Guards the snapshot that Restore All relies on. If a second activation took a new one, the
// registers already changed would pass for the opening state, and GR0 would come back as 65535.
TEST_F(ReWriteRegTest, RestoreAllReturnsToTheOpeningStateAfterTheBoxReactivatedTheDialog) {
    const Regs opening = Now();
    Boxes().ScriptAnswer(MsgBoxAnswer::Ok); // the cut's box
    // The steps are only queued here; they run one after another once the menu click below opens
    // the dialog modally. Only 70000 uses up the scripted box answer, since 65000 still fits into
    // a word.
    forms.ScriptModal(u"ReWriteRegValForm",
                      {[](TForm &f) { Write(static_cast<R &>(f), 1, u"#00FF"); },
                       [](TForm &f) { Write(static_cast<R &>(f), R::kSP, u"65000"); },
                       [](TForm &f) { Write(static_cast<R &>(f), R::kZF, u"0"); },
                       [](TForm &f) {
                           R &d = static_cast<R &>(f);
                           Write(d, 0, u"70000");
                           // The cut's box took the keyboard; the dialog is activated again when it
                           // closes.
                           d.Deactivate();
                           d.Activate();
                           d.RestoreAllRegsBitBtn.Click();
                           EXPECT_EQ(d.ResultMsgLabel.Caption(), U("すべての値を元に戻しました。"));
                           EXPECT_EQ(d.ResultMsgLabel.Font().Color, kClBlue);
                           EXPECT_EQ(d.ReadyLabel.Caption(), U("復元完了"));
                           EXPECT_EQ(d.ReadyLabel.Font().Color, kClGreen);
                           // With everything back at its opening value there is nothing left to
                           // restore, so the button is disabled again.
                           EXPECT_FALSE(d.RestoreAllRegsBitBtn.Enabled());
                       },
                       [](TForm &f) { f.PressKey(vkEscape); }});
    form->ReWriteRegValMenuItem.Click();
    // Zero shows that the dialog really opened and its script was taken; otherwise the registers
    // would equal the opening state simply because nothing was written.
    EXPECT_EQ(forms.PendingScripts(), 0u);
    EXPECT_EQ(Now(), opening);
    (void)Boxes().TakeCalls();
}

// Index 0 is Japanese and 1 is English. The opening texts follow the language, while the hint and
// the texts set by a write are Japanese in both.
TEST_F(ReWriteRegTest, ResultTextsAndHintsAreTheSameInBothLanguages) {
    for (const int lang : {0, 1}) {
        SCOPED_TRACE(lang);
        MainForm.setLanguage(LanguageOf(lang));
        R d;
        d.Create();
        d.Show();
        EXPECT_EQ(d.Memo1.LineCount(), lang == 0 ? 17 : 15);
        EXPECT_EQ(d.ReadyLabel.Caption(),
                  lang == 0 ? U("準備完了") : u"The assembler is ready to go!");
        EXPECT_EQ(d.Caption(), lang == 0 ? U("レジスタの値を書き直す")
                                         : u"To ReWrite a value of General Register.");
        EXPECT_EQ(d.CloseBitBtn.Caption(), lang == 0 ? U(" 閉じる(&X)") : u"&Close");
        EXPECT_EQ(d.RegRadioGroup.ItemHint(R::kSP),
                  U("Stack Pointer|SP(Stack Pointer) スタックポインタ"));
        EXPECT_EQ(d.RegRadioGroup.Columns(), 7);
        EXPECT_EQ(d.RegRadioGroup.ItemCount(), 14);
        // The write comes after the checks of the opening texts because it replaces the caption of
        // ReadyLabel.
        Write(d, 2, u"1");
        EXPECT_EQ(d.ResultMsgLabel.Caption(), U("レジスタの値を書き直しました。  "));
        EXPECT_EQ(d.ReadyLabel.Caption(), U("書き換え完了"));
        EXPECT_EQ(d.Label2.Caption(), U("に強制的に書き直す。"));
        d.Hide();
    }
}

} // namespace
} // namespace orvanta::test
