// Going back one clock at a time: each press restores what the newest record kept, IN and OUT
// undo in their own steps, the clock label shows the count of the clock gone back to, an empty
// history says so, and any walk forwards and back again ends where it started.

#include "TimeMachineFixture.h"
#include "TimeMachineState.h"

namespace orvanta::test {
namespace {

/// Every kind of record: register forms, ST inside and beyond the program area, LAD, compares,
/// jumps, PUSH/POP, CALL/RET, RPUSH/RPOP, IN, OUT and an undefined SVC, three times round.
const std::vector<std::string> kEveryKind{"MAIN\tSTART",
                                          "\tLAD\tGR5,3",
                                          "LOOP\tIN\tBUF,LEN",
                                          "\tLD\tGR1,LEN",
                                          "\tADDA\tGR1,=1",
                                          "\tADDL\tGR1,GR5",
                                          "\tSUBA\tGR1,=2",
                                          "\tSLA\tGR1,2",
                                          "\tSRL\tGR1,1",
                                          "\tAND\tGR1,=#00FF",
                                          "\tOR\tGR1,GR5",
                                          "\tXOR\tGR1,=3",
                                          "\tST\tGR1,VAL",
                                          "\tST\tGR5,6000",
                                          "\tCPA\tGR1,GR5",
                                          "\tCPL\tGR1,=100",
                                          "\tJPL\tSKIP",
                                          "\tNOP",
                                          "SKIP\tPUSH\t5,GR5",
                                          "\tPOP\tGR2",
                                          "\tCALL\tSUB",
                                          "\tRPUSH",
                                          "\tRPOP",
                                          "\tSVC\t5",
                                          "\tOUT\tBUF,LEN",
                                          "\tSUBA\tGR5,=1",
                                          "\tJNZ\tLOOP",
                                          "\tRET",
                                          "SUB\tLAD\tGR6,1,GR6",
                                          "\tRET",
                                          "BUF\tDS\t256",
                                          "LEN\tDS\t1",
                                          "VAL\tDS\t1",
                                          "\tEND"};

bool TransferWaiting() {
    return (MainForm.OsFlag == os_flag::kInOnClock || MainForm.OsFlag == os_flag::kInByStep) &&
           MainForm.mm->InLenDone == 0;
}

TEST_F(TimeMachineTest, EveryInstructionUndoneRestoresTheWholeMachine) {
    Source(kEveryKind);
    for (int i = 0; i < 3; ++i)
        host.inAnswers.push_back(u"AB");
    StartPaused();
    MainForm.ShowTMCtrlBox();
    int pressed = 0;
    // Forwards and straight back again at every clock until the program's last RET.
    const auto atLastRet = [this] {
        return M().memory[static_cast<std::size_t>(M().PR)] == 0x8100 && M().OS == 0;
    };
    while (!atLastRet()) {
        const MachineState before = MachineState::Of(M());
        const std::size_t size = History().size();
        Forwards();
        ASSERT_NE(MainForm.mm, nullptr);
        const int presses = static_cast<int>(History().size() - size) + (TransferWaiting() ? 1 : 0);
        Backwards(presses);
        const MachineState after = MachineState::Of(M());
        ASSERT_EQ(FirstMemoryDiff(before, after), -1) << "clock " << pressed;
        ASSERT_EQ(after, before) << "clock " << pressed;
        // On to the next clock (and, inside an IN, through its whole transfer).
        Forwards();
        while (MainForm.OsFlag != os_flag::kUserProgram)
            Forwards();
        ++pressed;
        ASSERT_LT(pressed, 400);
    }
    EXPECT_GT(pressed, 60);
    EXPECT_EQ(M().GR[6], 3); // SUB ran once per round
}

TEST_F(TimeMachineTest, RoundTripsOfSeveralClocksEndWhereAnUninterruptedRunEnds) {
    constexpr int kTotal = 150;
    Source(kEveryKind);
    for (int i = 0; i < 3; ++i)
        host.inAnswers.push_back(u"XYZ");
    StartPaused();
    Step(kTotal);
    ASSERT_NE(MainForm.mm, nullptr);
    const MachineState straight = MachineState::Of(M());
    const auto outs = Of(Kind::OutForm);
    window.KExitActionExecute();
    host.Clear();

    for (int i = 0; i < 12; ++i)
        host.inAnswers.push_back(u"XYZ");
    StartPaused();
    MainForm.ShowTMCtrlBox();
    int made = 0;
    for (const int k : {3, 40, 77}) {
        while (made < k || MainForm.OsFlag != os_flag::kUserProgram) {
            Forwards();
            ++made;
        }
        for (const int n : {1, 7, 30}) {
            SCOPED_TRACE(testing::Message() << "pause " << made << ", " << n << " forwards");
            const MachineState before = MachineState::Of(M());
            const std::size_t size = History().size();
            Forwards(n);
            ASSERT_NE(MainForm.mm, nullptr);
            const int presses =
                static_cast<int>(History().size() - size) + (TransferWaiting() ? 1 : 0);
            Backwards(presses);
            const MachineState after = MachineState::Of(M());
            EXPECT_EQ(FirstMemoryDiff(before, after), -1);
            EXPECT_EQ(after, before);
        }
    }
    // Every clock forwards is counted and every clock undone taken off again.
    while (MainForm.StepClockKazu < straight.clocks)
        Forwards();
    EXPECT_EQ(MachineState::Of(M()), straight);
    EXPECT_EQ(FirstMemoryDiff(MachineState::Of(M()), straight), -1);
    const auto outsNow = Of(Kind::OutForm);
    ASSERT_FALSE(outsNow.empty());
    for (const auto &call : outsNow)
        EXPECT_EQ(call.text, outs.at(0).text);
}

TEST_F(TimeMachineTest, OutTakesTwoPressesAndInItsCharactersAndTheLength) {
    Source({"MAIN\tSTART", "\tIN\tBUF,LEN", "\tOUT\tBUF,LEN", "\tRET", "BUF\tDS\t256", "LEN\tDS\t1",
            "\tEND"});
    host.inAnswers.push_back(u"ABC");
    host.inAnswers.push_back(u"DE");
    StartPaused();
    MainForm.ShowTMCtrlBox();
    Forwards(6 + 5 + 2 + 4); // through IN, its transfer, the POPs, to the SVC of OUT
    ASSERT_EQ(M().PR, 21);
    Forwards();
    ASSERT_EQ(Of(Kind::OutForm).size(), 1u);
    const std::int64_t clocks = MainForm.StepClockKazu;

    Backwards(); // the OUT window again
    ASSERT_EQ(Of(Kind::OutForm).size(), 2u);
    EXPECT_EQ(Of(Kind::OutForm)[1].text, u"ABC");
    EXPECT_EQ(MainForm.StepClockKazu, clocks); // the window's record raised no clock
    Backwards();                               // PR only
    EXPECT_EQ(Of(Kind::OutForm).size(), 2u);
    EXPECT_EQ(M().PR, 21);
    EXPECT_EQ(MainForm.StepClockKazu, clocks - 1);

    Backwards(6); // LAD, LAD, PUSH, PUSH, POP, POP
    const int len = M().memory[282];
    Backwards(2); // the characters C and B
    EXPECT_EQ(M().memory[27], 0);
    EXPECT_EQ(M().memory[26], u'A');
    EXPECT_EQ(M().memory[282], len);
    Backwards(2); // A, then the length: the reminder
    const auto reminders = Of(Kind::InReminder);
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].text, u"ABC");
    EXPECT_EQ(reminders[0].text2, U("ここではクロックを戻すことだけが可能です。"));
    EXPECT_EQ(MainForm.AtWork, 13);
    EXPECT_EQ(MainForm.OsFlag, 1);
    EXPECT_EQ(M().PR, 9);
    EXPECT_EQ(M().memory[26], 0);

    Forwards(); // the SVC again: a new input window
    EXPECT_EQ(Of(Kind::InForm).size(), 2u);
    Forwards(4);
    EXPECT_EQ(M().memory[282], 2);
    EXPECT_EQ(M().memory[26], u'D');
}

TEST_F(TimeMachineTest, BackTwoCharactersIntoAnInThenForwardsFinishesTheSameTransfer) {
    Source({"MAIN\tSTART", "\tIN\tBUF,LEN", "\tOUT\tBUF,LEN", "\tRET", "BUF\tDS\t256", "LEN\tDS\t1",
            "\tEND"});
    host.inAnswers.push_back(u"ABC");
    host.inAnswers.push_back(u"WRONG");
    StartPaused();
    MainForm.ShowTMCtrlBox();
    Forwards(6 + 4); // the SVC, the length and the three characters
    Backwards(2);
    EXPECT_EQ(M().memory[27], 0);
    Forwards(3); // B, C, the closing clock
    EXPECT_EQ(MainForm.OsFlag, 1);
    Forwards(); // POP GR2
    EXPECT_EQ(Of(Kind::InForm).size(), 1u);
    EXPECT_EQ(M().memory[26], u'A');
    EXPECT_EQ(M().memory[27], u'B');
    EXPECT_EQ(M().memory[28], u'C');
    EXPECT_EQ(M().memory[282], 3);
    EXPECT_EQ(M().PR, 12); // POP GR1 is next: POP GR2 ran
}

TEST_F(TimeMachineTest, AfterTheTimeMachineStoppedItselfGoingBackOverAnInReturnsToThatIn) {
    Source({"MAIN\tSTART", "\tIN\tBUF,LEN", "\tIN\tBUF,LEN", "\tRET", "BUF\tDS\t256", "LEN\tDS\t1",
            "\tEND"});
    host.inAnswers.push_back(u"AB");
    host.inAnswers.push_back(u"XYZ");
    StartPaused();
    MainForm.ShowTMCtrlBox();
    Forwards(6 + 4 + 2); // the first IN, its transfer, the two POPs
    ASSERT_EQ(M().PR, 13);
    // From here on no instruction is recorded, as after an unknown code; the IN clocks still are.
    MainForm.SetTMStoppedFlag(1);
    Forwards(5 + 4); // to the second SVC, its length and its three characters
    ASSERT_EQ(M().memory[28], u'Z');
    Backwards(4);
    const auto reminders = Of(Kind::InReminder);
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].text, u"XYZ");
    EXPECT_EQ(M().PR, 21); // the second IN's SVC, not the first one's
    Forwards();            // that SVC again: a new input window
    EXPECT_EQ(Of(Kind::InForm).size(), 3u);
}

/// The clock label after a step display at one second into the run, in the learner's language.
std::u16string ClockLabelAt(int clocks, Language lang) {
    const std::u16string n = IntToU16(clocks);
    return n + u" clocks in " + Pick(lang, u"1.0 秒", u"1.0 second") + u"\n" + n +
           u".0 Hz : Clock Frequency";
}

TEST_F(TimeMachineTest, TheClockLabelShowsTheCountOfTheClockEachBackwardsPressReturnsTo) {
    const std::vector<std::string> inProgram{"MAIN\tSTART",  "\tIN\tBUF,LEN", "\tRET",
                                             "BUF\tDS\t256", "LEN\tDS\t1",    "\tEND"};
    struct Case {
        const char *name;
        std::vector<std::string> source;
        int forwards;             ///< presses of Forwards before going back
        std::vector<int> counts;  ///< the count the label shows after each Backwards press
        const char16_t *nextStep; ///< the label after one Forwards press then
    };
    const Case kCases[] = {
        // The NOP in front and seven LADs: eight clocks.
        {"OrdinaryClocks",
         {"MAIN\tSTART", "\tLAD\tGR1,1", "\tLAD\tGR2,2", "\tLAD\tGR3,3", "\tLAD\tGR4,4",
          "\tLAD\tGR5,5", "\tLAD\tGR6,6", "\tLAD\tGR7,7", "\tRET", "\tEND"},
         8,
         {7, 6, 5, 4},
         u"5 "},
        // The NOP, two PUSHes, two LADs and the SVC of IN, whose transfer waits for its length.
        {"InWaitingForItsLength", inProgram, 6, {5, 4, 3, 2}, u"3 "},
        // The same and the IN's length clock, which the count does not raise.
        {"InAfterItsLength", inProgram, 7, {5, 4, 3, 2}, u"3 "},
        // The NOP and one LAD; then the history is empty and the count stays at the clocks run.
        {"EmptyHistory",
         {"MAIN\tSTART", "\tLAD\tGR1,1", "\tLAD\tGR2,2", "\tRET", "\tEND"},
         2,
         {1, 0, 0, 0},
         u"1 "},
    };
    for (const int langFlag : {1, 0}) {
        const Language lang = LanguageOf(langFlag);
        for (const Case &c : kCases) {
            SCOPED_TRACE(testing::Message() << c.name << ", language " << langFlag);
            host.Clear();
            host.inAnswers.push_back(u"AB");
            form.lang = lang;
            Source(c.source);
            StartPaused();
            MainForm.ShowTMCtrlBox();
            Forwards(c.forwards);
            clock.steady += std::chrono::seconds(1);
            for (std::size_t press = 0; press < c.counts.size(); ++press) {
                SCOPED_TRACE(testing::Message() << "press " << press + 1);
                Backwards();
                const auto labels = Of(Kind::ClockLabel);
                ASSERT_FALSE(labels.empty());
                EXPECT_EQ(labels.back().text, ClockLabelAt(c.counts[press], lang));
                EXPECT_EQ(MainForm.StepClockKazu, c.counts[press]);
            }
            Forwards();
            EXPECT_EQ(Of(Kind::ClockLabel).back().text, c.nextStep);
            window.KExitActionExecute();
            TMCtrlBoxForm.Close();
        }
    }
}

TEST_F(TimeMachineTest, AnEmptyHistorySaysSoAndStillCountsThePress) {
    struct Row {
        int lang;
        const char *text;
    };
    const std::vector<Row> rows{
        {1, "You cannot go back to the past any more.\nBut you can make clock advance from "
            "the past\nto the present again.\n\nOneStepBackTMCtrlBox  5EA9EBF6838C"},
        {0, "もうこれ以上時間を過去に戻すことはできません。\n過去から現在に向けて時間を進めるこ"
            "とはできます。\n\nOneStepBackTMCtrlBox  B906FF8791D4"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.lang);
        host.Clear();
        form.lang = LanguageOf(row.lang);
        Source({"MAIN\tSTART", "\tLAD\tGR1,1", "\tRET", "\tEND"});
        StartPaused();
        MainForm.ShowTMCtrlBox();
        const std::int64_t clocks = MainForm.StepClockKazu;
        bool undid = true;
        EXPECT_EQ(MainForm.OneStepBack(undid), 0);
        EXPECT_FALSE(undid);
        Backwards();
        const auto dialogs = Of(Kind::PlainDialog);
        ASSERT_EQ(dialogs.size(), 2u);
        EXPECT_EQ(dialogs[1].text, U(row.text));
        EXPECT_EQ(TMCtrlBoxForm.BackwardStepLabel.Caption(), u"-1");
        EXPECT_EQ(MainForm.StepClockKazu, clocks);
        window.KExitActionExecute();
        TMCtrlBoxForm.Close(); // the next row shows it afresh, in its language
    }
}

} // namespace
} // namespace orvanta::test
