// The fast run and the fastest run: how each way out of the loop looks to the learner and the Esc
// key. That both loops leave the machine their passes would: RunLoopsSameMachineTest.cpp.
#include "RunLoopsFixture.h"

#include "Comet2/comet2_Step.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orvanta::test {
namespace {

using RunEnd = comet2::RunEnd;
using namespace std::chrono_literals;

// Every row is a short program loaded at address 0 that the loop must leave by itself, run in the
// fast or the fastest loop and in one of the two languages. The row gives what is left behind: the
// return value, the counts, the recorded end, GoStopCh and exactly one box of the expected kind.
TEST_F(RunLoopsTest, EachWayOutShowsItsBoxAndTag) {
    struct Case {
        const char *name;
        bool fastest;
        int lang;
        // The table is brace-initialised, so the array behind each list lives as long as kCases. A
        // Case copied out to a longer life would keep a list that points at dead words.
        std::initializer_list<int> words;
        // What Run returns. It does not tell the ends apart: here only the undefined code gives 1,
        // while the other failing ends give 0, so the end itself is checked through GetLastRunEnd.
        int result;
        std::int64_t execKazu;
        std::int64_t countAt0;
        RunEnd end;
        // GoStopCh after the run: 's' for the address beyond memory, the bad register field and
        // the undefined code, 'g' for the refused POP and the operand limit.
        char goStop;
        Kind kind;
        std::u16string caption;
        // The part of the box text that tells this way out from the others. The same fault can
        // close with another tag in the fastest loop than in the fast one, so rows that differ
        // only in the loop are no duplicates.
        std::u16string tail;
    };
    // Two-word rows hold an instruction and its operand: 0x6400 with 6801 jumps to 6801, 0x1010
    // with 6796 loads GR1 from 6796. In the one-word rows the fault lies in the word itself, or
    // for 0x7110 in the SP that POP meets.
    const Case kCases[] = {
        {"JumpBeyondMemory",
         false,
         1,
         {0x6400, 6801},
         0,
         1,
         1,
         RunEnd::PrOut,
         's',
         Kind::SystemBox,
         u"Runtime Error",
         u"Address: #1A91 = 6801 (Decimal Nr)\n\n0F2ADCBA224C  Run, mRunJf, line 64 at the top."},
        {"JumpBeyondMemoryFastest",
         true,
         1,
         {0x6400, 6801},
         0,
         1,
         1,
         RunEnd::PrOut,
         's',
         Kind::SystemBox,
         u"Runtime Error",
         u"0F2ADCBA224C  C225228E"},
        {"JumpBeyondMemoryJapanese",
         false,
         0,
         {0x6400, 6801},
         0,
         1,
         1,
         RunEnd::PrOut,
         's',
         Kind::SystemBox,
         u"実行時エラー",
         U("#1A91 = 6801（十進数）番地　です。　この番地は存在しないからです。\n\n"
           "DealMaxMemoryMsg(), Run, mRunJf, line 64 at the top.")},
        {"RegisterNine",
         false,
         1,
         {0x1090},
         0,
         0,
         0,
         RunEnd::BadReg,
         's',
         Kind::SystemBox,
         u"Runtime Error!",
         u"Program Register(PR)=#0000= 0 (Decimal Nr.) Address Nr.\nmRunJf, comet2::Run();  "
         u"84BB6D4D"},
        {"RegisterNineFastestJapanese",
         true,
         0,
         {0x1090},
         0,
         0,
         0,
         RunEnd::BadReg,
         's',
         Kind::SystemBox,
         u"実行時エラー",
         U("（十進数）番地\n2069F674, comet2::Run(), Run.")},
        {"UndefinedCode",
         false,
         1,
         {0x0100},
         1,
         1,
         1,
         RunEnd::UnknownOp,
         's',
         Kind::PlainDialog,
         u"",
         u"=#0000=dec0.\n\nThe comet2 is goint to be out of control.\nThe small OS "
         u"implemented in orvantacmd has\nsafely made the comet2(::Run()) terminate. "
         u"\n926BD12A <----------- AE7E1FC74575\n8EAC5BF5"},
        {"UndefinedCodeJapanese",
         true,
         0,
         {0x0100},
         1,
         1,
         1,
         RunEnd::UnknownOp,
         's',
         Kind::PlainDialog,
         u"",
         u"(Dec)\n\n2322E620 <----------- B9895AC294CF\n8EAC5BF5"},
        {"PopAboveTheTop",
         false,
         1,
         {0x7110},
         0,
         1,
         1,
         RunEnd::PopSPOver,
         'g',
         Kind::SystemBox,
         u"OS: COMET2 Runtime Error",
         u"POP,  B3F694DB  67F616BE"},
        {"PopAboveTheTopFastest",
         true,
         1,
         {0x7110},
         0,
         1,
         1,
         RunEnd::PopSPOver,
         'g',
         Kind::SystemBox,
         u"OS: COMET2 Runtime Error",
         u"POP,  B3F694DB  85C986E1"},
        {"PopAboveTheTopJapanese",
         false,
         0,
         {0x7110},
         0,
         1,
         1,
         RunEnd::PopSPOver,
         'g',
         Kind::SystemBox,
         U("OS: COMET2 実行時エラー"),
         U("POP  642741AF  67F616BE")},
        {"OperandAtReadLimit",
         false,
         1,
         {0x1010, 6796},
         0,
         1,
         1,
         RunEnd::AdrEfOut,
         'g',
         Kind::SystemBox,
         u"OS: Termination of the comet2.",
         U("Address=0   memory[0]=#1010=4112 (Decimal)\nAddress=1   memory[1]=#1A8C=6796 "
           "(Decimal)\n\n特別の場合を除き、次のようにプログラムを作ることを推奨します。\n1. "
           "Your reserved memory should be limited to 6797 words.\n2. The comet2 should read "
           "and write a memory value in your reserved memory area.\n3. You should specify an "
           "address constant with a label, not with an absolute value.  The calculation of an "
           "absolute address should be left to an assembler of the orvanta.\nMsgComet21  "
           "04A9EFB1")},
        {"OperandAtReadLimitJapanese",
         true,
         0,
         {0x1010, 6796},
         0,
         1,
         1,
         RunEnd::AdrEfOut,
         'g',
         Kind::SystemBox,
         U("OS: COMET2の実行中止"),
         U("PR=0 番地の memory[0]=#1010=4112(十進数)\nPR=1 番地の memory[1]=#1A8C=6796(十進数) "
           "\nを実行した時に発生。")},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        form.lang = LanguageOf(c.lang);
        comet2 &m = Make();
        Load(m, 0, c.words);
        m.SP = 65536; // only POP reads it
        // Drops what making and loading the machine recorded, so the box count below is about the
        // run alone.
        host.Clear();

        EXPECT_EQ(Run(m, c.fastest), c.result);
        // The clocks are the instructions carried out: the JUMP to 6801 and not the pass at
        // 6801, no pass refused at its register field.
        EXPECT_EQ(m.ExecKazu, c.execKazu);
        // For the jump to 6801 this is 1, as the JUMP at address 0 was done. For 0x1090 it is 0,
        // because register field 9 is refused before the instruction counts.
        EXPECT_EQ(m.ExecKazuAtAdr[0], c.countAt0);
        EXPECT_EQ(m.GetLastRunEnd(), c.end);
        EXPECT_EQ(m.GoStopCh, c.goStop);
        const auto boxes = Of(c.kind);
        // ASSERT rather than EXPECT, since the lines below index boxes[0]. A failure here leaves
        // the whole test, so later rows are not tried.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text2, c.caption);
        EXPECT_TRUE(boxes[0].text.find(c.tail) != std::u16string::npos) << U16ToUtf8(boxes[0].text);
        // The operand-limit rows only have to contain their text; for the other ends it must also
        // be the very end of the box.
        if (c.end != RunEnd::AdrEfOut) {
            EXPECT_TRUE(EndsWith(boxes[0].text, c.tail)) << U16ToUtf8(boxes[0].text);
        }
    }
}

// The highest operand address that can be read is 6795 and the first one refused is 6796. The
// refusal is announced through a different caption setter and wording depending on whether the run
// took no measurable time or some milliseconds.
TEST_F(RunLoopsTest, OperandLimitCaptionTellsTheRunTime) {
    struct Case {
        const char *name;
        int address;
        std::chrono::milliseconds runTime;
        RunEnd end;
        // Which caption call must carry the result. Only the refusal with a run time of 0 ms goes
        // through Full; with 5 ms it goes through Comet2, like a normal end.
        CaptionSetter setter;
        std::u16string text;
        std::u16string second;
    };
    const Case kCases[] = {
        {"LastReadableRuns", 6795, 0ms, RunEnd::End, CaptionSetter::Comet2, u"End of Run  ",
         u"1 msec or less"},
        {"LimitUnderOneMsec", 6796, 0ms, RunEnd::AdrEfOut, CaptionSetter::Full,
         U("演算実行 -> 中止  "), U("１ミリ秒以下")},
        {"LimitAfterFiveMsec", 6796, 5ms, RunEnd::AdrEfOut, CaptionSetter::Comet2,
         U("中止 <- 演算実行  "), u"5 msec"},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        comet2 &m = Make();
        // LD GR1 from the tested address, then RET, which ends the run when the load was allowed.
        Load(m, 0, {0x1010, c.address, 0x8100});
        // A value other than 0, so a load that was carried out can be told from a GR1 that was
        // left alone.
        m.memory[6795] = -5;
        clock.steady = Clock::Duration{0};
        // Time passes only while the loop pumps, which makes the measured run time exact: one pump
        // of 5 ms between start and end gives "5 msec" and a GetRunTime of 5.
        host.onPump = [&](int) { clock.steady += c.runTime; };
        host.Clear();

        EXPECT_EQ(m.RunJf(), 0);
        EXPECT_EQ(m.GetLastRunEnd(), c.end);
        // After a normal end PR rests on the RET at address 2. After the refusal it rests on 1,
        // the operand word of the load, and not on the instruction's first word.
        EXPECT_EQ(m.PR, c.end == RunEnd::End ? 2 : 1);
        EXPECT_EQ(m.GR[1], c.end == RunEnd::End ? -5 : 0);
        const auto captions = Of(Kind::Caption);
        ASSERT_FALSE(captions.empty());
        // The last caption is the one that tells the result; those before it belong to the running
        // program.
        EXPECT_EQ(captions.back().a, static_cast<int>(c.setter));
        EXPECT_EQ(captions.back().text, c.text);
        EXPECT_EQ(captions.back().text2, c.second);
        EXPECT_EQ(MainForm.GetRunTime(), static_cast<int>(c.runTime.count()));
    }
}

// A RET with no open CALL is the program's normal end. The single RET is carried out and counted,
// and the run shows two captions, first that it is running and then that it has ended.
TEST_F(RunLoopsTest, RetAtDepthZeroEndsWithTheEndOfRunCaption) {
    struct Case {
        const char *name;
        bool fastest;
        int lang;
        std::u16string running;
        std::u16string end;
        std::u16string time;
        // The values handed to the stop button, in order. The fast run sends 1 at its start and 0
        // at its end; the fastest run must not touch the button at all, hence the empty list.
        std::vector<int> stopButton;
    };
    const Case kCases[] = {
        {"Fast", false, 1, u"COMET2 is running. ", u"End of Run  ", u"1 msec or less", {1, 0}},
        {"Fastest", true, 1, u"The comet2 is running. ", u"End of Run  ", u"1 msec or less", {}},
        {"FastJapanese", false, 0, U("演算実行中 "), U("実行終了  "), U("１ミリ秒以下"), {1, 0}},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        form.lang = LanguageOf(c.lang);
        // Set before the run because the running caption must hand this name on as its second
        // text.
        MainForm.FileNameMF = u"sum.cas"; // the name the last caption showed
        comet2 &m = Make();
        Load(m, 0, {0x8100});
        host.Clear();

        EXPECT_EQ(Run(m, c.fastest), 0);
        EXPECT_EQ(m.ExecKazu, 1);
        EXPECT_EQ(m.GetLastRunEnd(), RunEnd::End);
        EXPECT_EQ(m.GoStopCh, 'g');
        const auto captions = Of(Kind::Caption);
        ASSERT_EQ(captions.size(), 2u);
        EXPECT_EQ(captions[0].text, c.running);
        EXPECT_EQ(captions[0].text2, u"sum.cas");
        EXPECT_EQ(captions[1].a, static_cast<int>(CaptionSetter::Comet2));
        EXPECT_EQ(captions[1].text, c.end);
        EXPECT_EQ(captions[1].text2, c.time);
        std::vector<int> stopButton;
        for (const auto &call : Of(Kind::HaultToolButton))
            stopButton.push_back(call.a);
        // Comparing the whole list checks number and order together, so a button left at 1 or
        // switched twice fails.
        EXPECT_EQ(stopButton, c.stopButton);
    }
}

// Each fast run counts its own passes per address: counts of clocked steps or of an earlier
// run on the same machine are gone when it starts.
TEST_F(RunLoopsTest, AFastRunCountsOnlyItsOwnPasses) {
    for (const bool fastest : {false, true}) {
        SCOPED_TRACE(fastest);
        comet2 &m = Make();
        Load(m, 0, {0x0000, 0x0000, 0x8100}); // NOP, NOP, RET
        m.IncExecKazuAtAdr(0);                // clocked steps before the run
        // An address the program never reaches. A run that cleared only the counts of the
        // instructions it meets would leave this one at 1.
        m.IncExecKazuAtAdr(6800);
        EXPECT_EQ(Run(m, fastest), 0);
        // Address 0 must show 1 and not 2, as the step counted beforehand is gone. The extra
        // parentheses keep the macro from taking the commas inside the braces as its own.
        EXPECT_EQ((std::array{m.ExecKazuAtAdr[0], m.ExecKazuAtAdr[2], m.ExecKazuAtAdr[6800]}),
                  (std::array<std::int64_t, 3>{1, 1, 0}));
        // The first run ended on the RET at address 2. Starting at 1 skips the first NOP, so its
        // count of 1 from that run must fall back to 0 while addresses 1 and 2 show 1 each.
        m.PR = 1;
        EXPECT_EQ(Run(m, fastest), 0);
        EXPECT_EQ((std::array{m.ExecKazuAtAdr[0], m.ExecKazuAtAdr[1], m.ExecKazuAtAdr[2]}),
                  (std::array<std::int64_t, 3>{0, 1, 1}));
    }
}

/// The execution counts of every address added up: the instructions the run carried out.
std::int64_t CountsAddedUp(const comet2 &m) {
    std::int64_t sum = 0;
    // Goes through the whole array and not just the program's addresses, so a count booked at a
    // wrong address breaks the equality with ExecKazu too.
    for (const std::int64_t count : m.ExecKazuAtAdr)
        sum += count;
    return sum;
}

// The loops under this fixture pump before each pass. With Esc set in the fifth pump, four passes
// are complete and the fifth is given up before its instruction, so registers, memory and counts
// agree with one another.
TEST_F(RunLoopsTest, EscAtTheFifthPumpStopsAfterTheCurrentInstruction) {
    struct Case {
        const char *name;
        bool fastest;
        int lang;
        std::u16string caption;
        std::u16string text;
    };
    const Case kCases[] = {
        {"English", false, 1, u"Termination of the comet2",
         u"Esc key was pressed.\nIt has forced to terminate the comet2.\nAll the results are "
         u"valid in the memory area.\nAll the values of registers are also valid.\nFD78854B"},
        {"Japanese", false, 0, U("強制 終了"),
         U("「Esc」　キイが押されたので、\n「高速実行」を 安全 に強制終了します。\n"
           "強制終了までの演算結果は有効です。\nメモリとレジスタの内容をご覧ください。\n"
           "FD78854A")},
        {"FastestEnglish", true, 1, u"Termination of the comet2",
         u"Esc key was pressed.\nIt has forced to terminate the comet2.\nAll the results are "
         u"valid in the memory area.\nAll the values of registers are also valid.\nFD78854B"},
        // The box names the run it stops.
        {"FastestJapanese", true, 0, U("強制 終了"),
         U("「Esc」　キイが押されたので、\n「リスク付き最速実行」を 安全 に強制終了します。\n"
           "強制終了までの演算結果は有効です。\nメモリとレジスタの内容をご覧ください。\n"
           "FD78854A")},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        form.lang = LanguageOf(c.lang);
        comet2 &m = Make();
        // JUMP 0 at address 0 jumps to itself, so nothing but the Esc flag can end this run.
        Load(m, 0, {0x6400, 0});
        // The handler acts on the number of the pump, so the count has to start anew in each case;
        // otherwise the fifth pump would already be past in the second one.
        host.pumpCount = 0;
        host.onPump = [](int n) {
            if (n == 5)
                MainForm.EscStopFlag = 1;
        };
        // The case before left the flag at 1, and it must not be taken for a key press in this
        // one.
        MainForm.EscStopFlag = 0;
        host.Clear();

        EXPECT_EQ(Run(m, c.fastest), 0);
        // The clocks are the four jumps done, not the fifth pass the Esc key stopped.
        EXPECT_EQ(m.ExecKazu, 4);
        EXPECT_EQ(m.ExecKazuAtAdr[0], 4);
        EXPECT_EQ(m.ExecKazu, CountsAddedUp(m));
        EXPECT_EQ(m.GetLastRunEnd(), RunEnd::Esc);
        EXPECT_EQ(m.GoStopCh, 's');
        const auto boxes = Of(Kind::OwnedBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].text2, c.caption);
        EXPECT_EQ(boxes[0].a, static_cast<int>(BoxIcon::Information));
    }
}

// Flags the learner sets by hand while the gate pumps, SF and ZF both 1, are no pair the loop's
// locals hold: the passes after the pump go on the machine and read them, so JZE jumps.
TEST_F(RunLoopsTest, FlagsSetByHandAtThePumpSteerTheNextJump) {
    for (const bool fastest : {false, true}) {
        SCOPED_TRACE(fastest ? "fastest" : "fast");
        comet2 &m = Make();
        // 0 NOP; 1 JZE 5; 3 JUMP 0; 5 RET at depth 0, the program's end.
        Load(m, 0, {0x0000, 0x6300, 5, 0x6400, 0, 0x8100});
        // With ZF at 0 the first JZE falls through to the JUMP at 3. Were it 1, the program would
        // reach its RET after two instructions and never see the flags set by hand.
        m.ZF = 0;
        host.pumpCount = 0;
        host.onPump = [&m](int n) {
            // Three passes are done by now (NOP, JZE, JUMP), so the flags change just before the
            // second round.
            if (n == 4) {
                m.SF = 1;
                m.ZF = 1;
            }
            // Turns a failure into an Esc end, which the check of GetLastRunEnd reports, instead
            // of a test that hangs.
            if (n == 50) // an endless loop would come here
                MainForm.EscStopFlag = 1;
        };
        MainForm.EscStopFlag = 0;
        host.Clear();

        EXPECT_EQ(Run(m, fastest), 0);
        EXPECT_EQ(m.GetLastRunEnd(), RunEnd::End);
        // NOP, JZE, JUMP; the pump; NOP, JZE taken, RET.
        EXPECT_EQ(m.ExecKazu, 6);
        EXPECT_EQ(m.PR, 5);
        // The pair must still stand after the run: flags the loop kept for itself may not be
        // written over those set by hand.
        EXPECT_EQ((std::array{m.SF, m.ZF}), (std::array{1, 1}));
    }
}

/// A steady clock that moves one millisecond at every look, as time passes in an endless run.
class TickingClock : public Clock {
public:
    // Hands out the time before moving it on, so the first look gives 0 ms, the second 1 ms, and
    // the number of looks can be read as milliseconds.
    Duration SteadyNow() override {
        const Duration now = steady_;
        steady_ += 1ms;
        return now;
    }
    Duration WallNow() override { return Duration{0}; }
    Duration ProcessCpuNow() override { return Duration{0}; }

private:
    Duration steady_{0};
};

TEST_F(RunLoopsTest, EndlessFastestRunIsEndedThroughItsSlowGate) {
    TickingClock ticking;
    // Declared after the clock it refers to, so it is destroyed first and the slot is given back
    // while the clock still exists.
    ScopedService<Clock> clockSlot(ticking);
    // The other tests of the fastest loop have a pump at every pass; this one needs the real
    // spacing between pumps.
    host.fastestGate = kProductionFastestGate;
    comet2 &m = Make();
    Load(m, 0, {0x6400, 0});
    host.onPump = [](int) { MainForm.EscStopFlag = 1; };
    host.Clear();

    EXPECT_EQ(m.RunJfWithRisk(), 0);
    // The run start and the gate's arming each take a look; then one look per 1,024 passes,
    // and the first pump comes once 20 looks (20 ms) have gone by.
    EXPECT_EQ(host.pumpCount, 1);
    // 20 looks at 1,024 passes each make 20,480 passes begun. The last is stopped by the Esc flag
    // before its jump, which leaves 20,479 carried out, all of them at address 0.
    EXPECT_EQ(m.ExecKazu, 1024 * 20 - 1);
    EXPECT_EQ(m.ExecKazuAtAdr[0], 1024 * 20 - 1);
    EXPECT_EQ(m.GetLastRunEnd(), RunEnd::Esc);
    EXPECT_EQ(Of(Kind::OwnedBox).size(), 1u);
}

} // namespace
} // namespace orvanta::test
