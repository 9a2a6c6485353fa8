// How a fast or fastest run ends, on the real window model, assembler and machine: the IN and OUT
// windows end it as the Esc key does, the grids show the machine as the run left it (already
// while the stop's box is up), and the run's time leaves out what the learner spent answering.

#include "WindowFixture.h"

#include "Comet2/comet2.h"
#include "platform/FormHost.h"
#include "platform/components/TKeys.h"
#include "ui/TInForm.h"
#include "ui/TOutForm1.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace orvanta::test {
namespace {

using namespace std::chrono_literals;

/// The Esc stop's box as an English window shows it.
const std::u16string kEscBoxText = u"Esc key was pressed.\nIt has forced to terminate the "
                                   u"comet2.\nAll the results are valid in the memory area.\nAll "
                                   u"the values of registers are also valid.\nFD78854B";

/// The box of a learner's stop in each language of the window; the Japanese one names the run.
struct StopBox {
    std::u16string en, jaFast, jaFastest;
    [[nodiscard]] const std::u16string &In(Language lang, bool fastest) const {
        if (lang == Language::English)
            return en;
        return fastest ? jaFastest : jaFast;
    }
};

const StopBox kEscBox{
    kEscBoxText,
    U("「Esc」　キイが押されたので、\n「高速実行」を 安全 に強制終了します。\n強制終了までの演算"
      "結果は有効です。\nメモリとレジスタの内容をご覧ください。\nFD78854A"),
    U("「Esc」　キイが押されたので、\n「リスク付き最速実行」を 安全 に強制終了します。\n強制終了"
      "までの演算結果は有効です。\nメモリとレジスタの内容をご覧ください。\nFD78854A"),
};
const StopBox kInWindowBox{
    u"The run was stopped from the input window of the IN macro.\nMemory and the registers keep "
    u"the values the program left.",
    U("入力ウィンドウ（IN マクロ命令）で実行が止められたので、\n「高速実行」を強制終了しました。"
      "\n強制終了までの演算結果は有効です。\nメモリとレジスタの内容をご覧ください。"),
    U("入力ウィンドウ（IN マクロ命令）で実行が止められたので、\n「リスク付き最速実行」を強制終了"
      "しました。\n強制終了までの演算結果は有効です。\nメモリとレジスタの内容をご覧ください。"),
};
const StopBox kOutWindowBox{
    u"The run was stopped from the output window of the OUT macro.\nMemory and the registers keep "
    u"the values the program left.",
    U("出力ウィンドウ（OUT マクロ命令）で実行が止められたので、\n「高速実行」を強制終了しました。"
      "\n強制終了までの演算結果は有効です。\nメモリとレジスタの内容をご覧ください。"),
    U("出力ウィンドウ（OUT マクロ命令）で実行が止められたので、\n「リスク付き最速実行」を強制終"
      "了しました。\n強制終了までの演算結果は有効です。\nメモリとレジスタの内容をご覧ください。"),
};

/// "#" and the word in four hexadecimal digits, as every value cell of the grids shows it.
std::u16string Hex(int value) {
    char text[8];
    (void)std::snprintf(text, sizeof text, "#%04X", static_cast<unsigned>(value) & 0xFFFFu);
    return Utf8ToU16(text);
}

bool Contains(const std::u16string &text, const std::u16string &part) {
    return text.find(part) != std::u16string::npos;
}

/// A message box that lets the test look at the window while the box stands open.
class WatchingBoxes : public RecordingMessageBox {
public:
    MsgBoxAnswer Show(const std::u16string &text, const std::u16string &caption, MsgBoxKind kind,
                      MsgBoxButtons buttons) override {
        if (whileOpen)
            whileOpen(text);
        return RecordingMessageBox::Show(text, caption, kind, buttons);
    }
    std::function<void(const std::u16string &)> whileOpen;
};

/// The scripted forms, with a guard: a run that no window ends would show windows for ever, so
/// after many showings the guard fails the test and stops the run as the Esc key would.
class GuardedForms : public ScriptedFormHost {
public:
    void RunModal(TForm &form) override {
        if (++showings_ == kShowingsBeforeGivingUp) {
            ADD_FAILURE() << "the run went on after its window asked it to stop";
            MainForm.EscStopFlag = 1;
            MainForm.ShortenEscCountdown(1);
        }
        ScriptedFormHost::RunModal(form);
    }
    void Restart() { showings_ = 0; }

private:
    static constexpr int kShowingsBeforeGivingUp = 20;
    int showings_ = 0;
};

class FastRunEndsTest : public WindowTest {
protected:
    FastRunEndsTest() : formsSlot_(forms), boxesSlot_(boxes) {}

    /// An endless loop of OUT, and one of IN.
    static std::vector<std::string> OutLoop() {
        return {"MAIN\tSTART", "L\tOUT\tS,N", "\tJUMP\tL", "\tRET",
                "S\tDC\t'HI'", "N\tDC\t2",    "\tEND"};
    }
    static std::vector<std::string> InLoop() {
        return {"MAIN\tSTART", "L\tIN\tB,N", "\tJUMP\tL", "\tRET", "B\tDS\t8", "N\tDS\t1", "\tEND"};
    }

    /// Starts the fast run (or the fastest) as the learner does.
    void Run(TMForm &f, bool fastest) {
        if (fastest)
            f.RunRiskyFastMenuItemClick();
        else
            ASSERT_TRUE(f.RunFastAction.Execute());
    }

    /// The modal showings of the window named `name` recorded since the last look.
    int Showings(const std::u16string &name) {
        int n = 0;
        for (const auto &e : forms.TakeEvents())
            n += e.kind == ScriptedFormHost::Kind::ModalBegin && e.form == name ? 1 : 0;
        return n;
    }

    /// The register grid's value cells of PR, GR1 and SP, and its flag row's bits.
    static std::vector<std::u16string> Registers(const TMForm &f) {
        const auto &idx = f.RegIdx;
        return {f.RegAStrGrid.Cell(idx.ValCol, idx.PRRow),
                f.RegAStrGrid.Cell(idx.ValCol, idx.GR0Row + 1),
                f.RegAStrGrid.Cell(idx.ValCol, idx.SPRow),
                f.RegAStrGrid.Cell(idx.BinCol, idx.FlagsRow)};
    }
    /// Whether every row of the memory grid's program area and of the stack grid shows the
    /// machine's word.
    static void ExpectMemoryAndStackOfMachine(const TMForm &f) {
        ASSERT_NE(MainForm.mm, nullptr);
        const comet2 &m = *MainForm.mm;
        constexpr int kValueCol = 4;
        for (int a = 0; a < 40; ++a) {
            const std::u16string cell = f.MryStrGrid.Cell(kValueCol, a);
            EXPECT_TRUE(Contains(cell, Hex(m.GetMryVal(a)))) << a << U16ToUtf8(cell);
        }
        // Row r of the stack grid is the word at 65036 + r, the cell 65535 - that address.
        for (int r = 0; r < f.StackStrGrid.RowCount(); ++r) {
            const std::u16string cell = f.StackStrGrid.Cell(kValueCol, r);
            EXPECT_TRUE(Contains(cell, Hex(m.GetStackAreaWord(499 - r)))) << r << U16ToUtf8(cell);
        }
    }
    /// Whether the register grid shows the machine's PR, GR1, SP and zero flag.
    static void ExpectRegistersOfMachine(const std::vector<std::u16string> &cells) {
        ASSERT_NE(MainForm.mm, nullptr);
        const comet2 &m = *MainForm.mm;
        EXPECT_TRUE(Contains(cells[0], Hex(m.PR))) << U16ToUtf8(cells[0]);
        EXPECT_TRUE(Contains(cells[1], Hex(m.GR[1]))) << U16ToUtf8(cells[1]);
        EXPECT_TRUE(Contains(cells[2], Hex(m.SP))) << U16ToUtf8(cells[2]);
        EXPECT_TRUE(Contains(cells[3], m.ZF != 0 ? u"ZF 1" : u"ZF 0")) << U16ToUtf8(cells[3]);
    }

    GuardedForms forms;
    WatchingBoxes boxes;

private:
    ScopedService<FormHost> formsSlot_;
    ScopedService<MessageBox> boxesSlot_;
};

TEST_F(FastRunEndsTest, EscF9OrTheCloseBoxInTheRunsWindowEndsItOkAndEnterGoOn) {
    struct Way {
        const char *name;
        std::function<void(TForm &)> press;
        bool byEsc; ///< the stop's box is the Esc key's, else the window's own
    };
    const Way ways[] = {
        {"Esc", [](TForm &w) { (void)w.PressKey(vkEscape); }, true},
        {"F9", [](TForm &w) { (void)w.PressKey(vkF9); }, false},
        {"close box", [](TForm &w) { (void)w.Close(); }, false},
    };
    struct Window {
        const char *name;
        std::u16string form;
        std::vector<std::string> program;
        std::function<void(TForm &)> ok;
        const StopBox &box;
    };
    const Window windows[] = {
        {"OUT", u"OutForm1", OutLoop(),
         [](TForm &w) { static_cast<TOutForm1 &>(w).OkButton1.Click(); }, kOutWindowBox},
        {"IN", u"InForm", InLoop(), [](TForm &w) { static_cast<TInForm &>(w).OkButton.Click(); },
         kInWindowBox},
    };
    TMForm &f = Open();
    f.OnMenuItemENUClick();
    for (const bool fastest : {false, true}) {
        for (const Window &window : windows) {
            for (const Way &way : ways) {
                SCOPED_TRACE(std::string(fastest ? "fastest " : "fast ") + window.name + " " +
                             way.name);
                Type(window.program);
                MainForm.SetInMacroText(u"AB");
                forms.ScriptModal(window.form, {window.ok});
                forms.ScriptModal(window.form, {[](TForm &w) { (void)w.PressKey(vkReturn); }});
                forms.ScriptModal(window.form, {way.press});
                (void)forms.TakeEvents();
                forms.Restart();
                Run(f, fastest);

                // The third window ended the run: no fourth came.
                EXPECT_EQ(Showings(window.form), 3);
                EXPECT_EQ(forms.PendingScripts(), 0u);
                ASSERT_NE(MainForm.mm, nullptr);
                EXPECT_EQ(MainForm.mm->GetLastRunEnd(), comet2::RunEnd::Esc);
                const auto calls = boxes.TakeCalls();
                ASSERT_EQ(calls.size(), 1u);
                EXPECT_EQ(calls[0].text, way.byEsc ? kEscBoxText : window.box.en);
                EXPECT_EQ(calls[0].caption, u"Termination of the comet2");
                EXPECT_EQ(MainForm.AtWork, 1);
                EXPECT_EQ(f.GetFormRunMode(), 0);
                EXPECT_FALSE(f.KeyPreview);
                EXPECT_FALSE(f.Memo.ReadOnly());
                EXPECT_TRUE(f.RunFastAction.Enabled());
                // The window closed without OK sent nothing: the IN's length word is 0.
                if (window.form == u"InForm") {
                    EXPECT_EQ(MainForm.mm->GetMryVal(MainForm.mm->GR[2]), 0);
                }
                MsgForm.MsgTimerTimer();
            }
        }
    }
}

TEST_F(FastRunEndsTest, AStopAskedInTheRunsWindowTakesEffectOnceTheMacroHasFinished) {
    // GR1 and GR2 hold 7 and 9 before the macro; the macro takes them for its addresses and gives
    // them back with its POPs. Words from the load offset 1: LAD 1-2, LAD 3-4, the macro 5-16 (its
    // POPs at 15 and 16), the LAD after it 17-18, RET 19, MSG or BUF 20-24, LEN 25.
    const auto program = [](const std::string &macro, const std::string &data) {
        return std::vector<std::string>{"MAIN\tSTART", "\tLAD\tGR1,7", "\tLAD\tGR2,9",
                                        macro,         "\tLAD\tGR1,5", "\tRET",
                                        data,          "LEN\tDC\t5",   "\tEND"};
    };
    // An SVC written by hand: LAD 1-2, LAD 3-4, SVC 5-6, the LAD after it 7-8, RET 9, MSG 10-14,
    // LEN 15.
    const std::vector<std::string> bySvc{"MAIN\tSTART",      "\tLAD\tGR1,MSG", "\tLAD\tGR2,LEN",
                                         "\tSVC\t2",         "\tLAD\tGR1,5",   "\tRET",
                                         "MSG\tDC\t'HELLO'", "LEN\tDC\t5",     "\tEND"};
    const std::vector<std::string> out = program("\tOUT\tMSG,LEN", "MSG\tDC\t'HELLO'");
    const std::vector<std::string> in = program("\tIN\tBUF,LEN", "BUF\tDS\t5");
    using Press = std::function<void(TForm &)>;
    const Press esc = [](TForm &w) { (void)w.PressKey(vkEscape); };
    const Press f9 = [](TForm &w) { (void)w.PressKey(vkF9); };
    const Press closeBox = [](TForm &w) { (void)w.Close(); };
    struct Case {
        const char *name;
        const std::vector<std::string> &program;
        std::u16string form;
        bool fastest;
        const Press &press;
        int pr, gr1, gr2;
        int lenAt, length; ///< LEN's address and its word after the stop
        const std::u16string &box;
    };
    // clang-format off
    const Case cases[] = {
        {"OUT, Esc, fast run",          out,   u"OutForm1", false, esc,      17, 7,  9,  25, 5, kEscBoxText},
        {"OUT, close box, fastest run", out,   u"OutForm1", true,  closeBox, 17, 7,  9,  25, 5, kOutWindowBox.en},
        // The window closed without OK sends the empty text: the length word becomes 0.
        {"IN, Esc, fast run",           in,    u"InForm",   false, esc,      17, 7,  9,  25, 0, kEscBoxText},
        {"IN, F9, fastest run",         in,    u"InForm",   true,  f9,       17, 7,  9,  25, 0, kInWindowBox.en},
        // No POPs to wait for: the run stops right after the SVC, the registers as the program set
        // them.
        {"SVC by hand, Esc, fast run",  bySvc, u"OutForm1", false, esc,      7,  10, 15, 15, 5, kEscBoxText},
    };
    // clang-format on
    TMForm &f = Open();
    f.OnMenuItemENUClick();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Type(c.program);
        MainForm.SetInMacroText(u"AB");
        forms.ScriptModal(c.form, {c.press});
        forms.Restart();
        Run(f, c.fastest);

        EXPECT_EQ(forms.PendingScripts(), 0u);
        ASSERT_NE(MainForm.mm, nullptr);
        const comet2 &m = *MainForm.mm;
        EXPECT_EQ(m.GetLastRunEnd(), comet2::RunEnd::Esc);
        EXPECT_EQ(m.PR, c.pr);
        EXPECT_EQ(m.GR[1], c.gr1);
        EXPECT_EQ(m.GR[2], c.gr2);
        EXPECT_EQ(m.SP, comet2::kStackTop);
        EXPECT_EQ(m.GetMryVal(c.lenAt), c.length);
        // The box that says the registers are valid, and the grids that show them.
        const auto calls = boxes.TakeCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text, c.box);
        ExpectRegistersOfMachine(Registers(f));
        MsgForm.MsgTimerTimer();
    }
}

TEST_F(FastRunEndsTest, TheStopsBoxSaysWhichGestureInWhichWindowStoppedTheRun) {
    using Press = std::function<void(TForm &)>;
    struct Gesture {
        const char *name;
        Press press;
        bool byEsc; ///< Esc is the Esc key wherever it is pressed
    };
    const Gesture gestures[] = {
        {"F9", [](TForm &w) { (void)w.PressKey(vkF9); }, false},
        {"close box", [](TForm &w) { (void)w.Close(); }, false},
        {"Esc", [](TForm &w) { (void)w.PressKey(vkEscape); }, true},
    };
    struct Window {
        const char *name;
        std::u16string form;
        std::vector<std::string> program;
        const StopBox &box;
    };
    const Window windows[] = {
        {"IN", u"InForm", InLoop(), kInWindowBox},
        {"OUT", u"OutForm1", OutLoop(), kOutWindowBox},
    };
    TMForm &f = Open();
    for (const Language lang : {Language::Japanese, Language::English}) {
        lang == Language::English ? f.OnMenuItemENUClick() : f.OnMenuItemJPNClick();
        for (const bool fastest : {false, true}) {
            for (const Window &window : windows) {
                for (const Gesture &gesture : gestures) {
                    SCOPED_TRACE(std::string(lang == Language::English ? "English " : "Japanese ") +
                                 (fastest ? "fastest " : "fast ") + window.name + " " +
                                 gesture.name);
                    Type(window.program);
                    forms.ScriptModal(window.form, {gesture.press});
                    forms.Restart();
                    Run(f, fastest);

                    EXPECT_EQ(forms.PendingScripts(), 0u);
                    const auto calls = boxes.TakeCalls();
                    ASSERT_EQ(calls.size(), 1u);
                    const StopBox &box = gesture.byEsc ? kEscBox : window.box;
                    EXPECT_EQ(calls[0].text, box.In(lang, fastest));
                    EXPECT_EQ(calls[0].caption,
                              Pick(lang, U("強制 終了"), u"Termination of the comet2"));
                    MsgForm.MsgTimerTimer();
                }
            }
        }
    }
}

TEST_F(FastRunEndsTest, EscAndTheHaltButtonInTheMainWindowKeepTheEscKeysBox) {
    struct Case {
        const char *name;
        Language lang;
        bool fastest;
        bool haltButton; ///< else the Esc key
    };
    // The fastest run keeps its halt button closed: only the Esc key reaches it.
    // clang-format off
    const Case cases[] = {
        {"Esc, fast, Japanese",         Language::Japanese, false, false},
        {"Esc, fastest, Japanese",      Language::Japanese, true,  false},
        {"halt button, fast, Japanese", Language::Japanese, false, true},
        {"Esc, fast, English",          Language::English,  false, false},
        {"Esc, fastest, English",       Language::English,  true,  false},
        {"halt button, fast, English",  Language::English,  false, true},
    };
    // clang-format on
    TMForm &f = Open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.lang == Language::English ? f.OnMenuItemENUClick() : f.OnMenuItemJPNClick();
        Type({"MAIN\tSTART", "L\tLAD\tGR1,1,GR1", "\tJUMP\tL", "\tRET", "\tEND"});
        int pumps = 0;
        f.WindowRunHost().pump = [&] {
            if (++pumps != 3)
                return;
            if (c.haltButton)
                f.HaultToolButton.Click();
            else
                f.OnFormKeyDown(vkEscape, 0);
        };
        Run(f, c.fastest);
        f.WindowRunHost().pump = nullptr;

        ASSERT_NE(MainForm.mm, nullptr);
        EXPECT_EQ(MainForm.mm->GetLastRunEnd(), comet2::RunEnd::Esc);
        const auto calls = boxes.TakeCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text, kEscBox.In(c.lang, c.fastest));
        MsgForm.MsgTimerTimer();
    }
}

TEST_F(FastRunEndsTest, InAutoStepTheRunsWindowsCloseWithoutEndingTheRun) {
    TMForm &f = Open();
    Type(OutLoop());
    bool f9Kept = false;
    forms.ScriptModal(u"OutForm1", {[&f9Kept](TForm &w) {
                                        (void)w.PressKey(vkF9);
                                        f9Kept = w.ModalResult() == TModalResult::mrNone;
                                    },
                                    [](TForm &w) { (void)w.PressKey(vkEscape); }});
    forms.ScriptModal(u"OutForm1", {[](TForm &w) { (void)w.Close(); }});
    ASSERT_TRUE(f.RunAutoStepAction.Execute());
    for (int i = 0; i < 40 && forms.PendingScripts() > 0; ++i)
        ASSERT_TRUE(Tick(f.uTimer));
    EXPECT_EQ(forms.PendingScripts(), 0u);
    EXPECT_TRUE(f9Kept);
    ASSERT_NE(MainForm.mm, nullptr);
    EXPECT_TRUE(f.uTimer.Enabled());
    EXPECT_EQ(MainForm.EscStopFlag, 0);
    f.KExitActionExecute();
}

TEST_F(FastRunEndsTest, TheGridsShowTheMachineAsTheRunLeftItAndTheTimeOnlyCountsRunning) {
    struct Case {
        const char *name;
        std::vector<std::string> program;
        int escAtPump; ///< the pump at which Esc is pressed in the main window; 0 never
        comet2::RunEnd end;
        bool box; ///< the end shows a box
        bool out; ///< the run shows an OUT window
    };
    const std::vector<Case> cases{
        // 10 + 9 + ... + 1 = 55 in GR1, stored and shown by OUT before RET.
        {"the end after an OUT",
         {"MAIN\tSTART", "\tLAD\tGR1,0", "\tLAD\tGR2,10", "L\tADDA\tGR1,GR2", "\tLAD\tGR2,-1,GR2",
          "\tJNZ\tL", "\tST\tGR1,SUM", "\tOUT\tT,N", "\tRET", "SUM\tDS\t1", "T\tDC\t'SUM'",
          "N\tDC\t3", "\tEND"},
         0,
         comet2::RunEnd::End,
         false,
         true},
        {"Esc in the main window",
         {"MAIN\tSTART", "L\tLAD\tGR1,1,GR1", "\tJUMP\tL", "\tRET", "\tEND"},
         3,
         comet2::RunEnd::Esc,
         true,
         false},
        {"the stack's end",
         {"MAIN\tSTART", "\tLAD\tGR1,7", "L\tPUSH\t0", "\tJUMP\tL", "\tRET", "\tEND"},
         0,
         comet2::RunEnd::StackFull,
         true,
         false},
        {"PR beyond the memory",
         {"MAIN\tSTART", "\tLAD\tGR1,9", "\tJUMP\t6801", "\tRET", "\tEND"},
         0,
         comet2::RunEnd::PrOut,
         true,
         false},
    };
    TMForm &f = Open();
    f.OnMenuItemENUClick();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The same run twice: its boxes and windows answered at once, then after five seconds.
        struct Seen {
            std::vector<std::u16string> registersAtBox;
            int msec = 0;
            std::u16string caption, clockLabel, notice;
        };
        std::vector<Seen> runs;
        for (const auto open : {0s, 5s}) {
            Seen seen;
            Type(c.program);
            boxes.whileOpen = [&](const std::u16string &text) {
                // The boxes of this run: the machine that stopped is there.
                if (!MainForm.mm)
                    return;
                SCOPED_TRACE(U16ToUtf8(text));
                seen.registersAtBox = Registers(f);
                ExpectRegistersOfMachine(seen.registersAtBox);
                clock.steady += open;
            };
            if (c.out) {
                forms.ScriptModal(u"OutForm1", {[this, open](TForm &w) {
                                      clock.steady += open;
                                      static_cast<TOutForm1 &>(w).OkButton1.Click();
                                  }});
            }
            int pumps = 0;
            f.WindowRunHost().pump = [&] {
                if (++pumps == c.escAtPump)
                    f.OnFormKeyDown(vkEscape, 0);
            };
            ASSERT_TRUE(f.RunFastAction.Execute());
            f.WindowRunHost().pump = nullptr;
            boxes.whileOpen = nullptr;
            (void)forms.TakeEvents();
            boxes.Clear();

            ASSERT_NE(MainForm.mm, nullptr);
            EXPECT_EQ(MainForm.mm->GetLastRunEnd(), c.end);
            EXPECT_EQ(forms.PendingScripts(), 0u);
            EXPECT_EQ(seen.registersAtBox.empty(), !c.box);
            const auto after = Registers(f);
            ExpectRegistersOfMachine(after);
            ExpectMemoryAndStackOfMachine(f);
            if (c.box) {
                EXPECT_EQ(after, seen.registersAtBox);
            }
            seen.msec = MainForm.GetRunTime();
            seen.caption = f.Caption;
            seen.clockLabel = f.jKazuLabel.Caption();
            seen.notice = MsgForm.MsgLabel1.Caption();
            runs.push_back(seen);
            MsgForm.MsgTimerTimer();
        }
        EXPECT_LT(runs[1].msec, 5000);
        EXPECT_EQ(runs[1].msec, runs[0].msec);
        EXPECT_EQ(runs[1].caption, runs[0].caption);
        EXPECT_EQ(runs[1].clockLabel, runs[0].clockLabel);
        EXPECT_EQ(runs[1].notice, runs[0].notice);
    }
}

} // namespace
} // namespace orvanta::test
