// The clocked supervisor call: the IN transfer clock by clock and the undefined-number notices of
// both run kinds, each shown at most twice in the life of the process.

#include "RunLoopsFixture.h"

namespace orvanta::test {
namespace {

// The notice counters are static and outlive a machine, so they are cleared both before and after
// each test. Otherwise a test that used up its two notices would silence the next one.
class SvcTimerTest : public RunLoopsTest {
protected:
    SvcTimerTest() { comet2::ResetSvcNoteKazu(); }
    ~SvcTimerTest() override { comet2::ResetSvcNoteKazu(); }

    /// SVC n at 0, then NOP; GR1 the buffer at 100, GR2 the length word at 90.
    comet2 &Machine(int number) {
        comet2 &m = Make();
        Load(m, 0, {0xF000, number, 0x0000});
        m.GR[1] = 100;
        m.GR[2] = 90;
        return m;
    }
};

// Three calls with the same undefined number must give exactly two boxes, which differ only in the
// count printed at the start of a line.
TEST_F(SvcTimerTest, UndefinedNumbersNoteTwicePerRunKindThenNever) {
    struct Case {
        bool fast;
        int lang;
        std::string first;
        std::string caption;
    };
    const std::vector<Case> cases{
        {true, 1,
         "svc 5 is not defined in instructions.\nIt works as NOP does.\n1 456\nsvc5f0(); mSVC5f0  "
         "7E2052EE",
         "Note!"},
        {true, 0,
         "svc 5 は仕様に記述がないので、\nOrvanta では NOP 命令と同じ動作をします。\n1 "
         "456\nsvc5f0(); mSVC5f0  7E205263",
         "注意！"},
        {false, 1,
         "svc #0005 is not defined by the CASL2 Specifications.\nSo it does the same operation "
         "that "
         "NOP does on comet2.\n1 26C72EE9",
         "Note!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.first);
        // Two of the cases use the fast run, so without this reset the second of them would find
        // its notices already used up and show no box.
        comet2::ResetSvcNoteKazu();
        form.lang = LanguageOf(c.lang);
        host.Clear();
        comet2 &m = Machine(5);
        const auto before = m.memory;
        for (int i = 0; i < 3; ++i)
            c.fast ? m.svc5f0(5) : m.svc5f0Timer(5);
        const auto boxes = Of(Kind::SystemBox);
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].text, U(c.first));
        EXPECT_EQ(boxes[0].text2, U(c.caption));
        EXPECT_EQ(boxes[0].a, static_cast<int>(BoxIcon::Information));
        std::u16string second = U(c.first);
        // The newline in the search pattern pins the match to the count at the start of a line, so
        // "\n1 456" becomes "\n2 456" and other digits in the text stay as they are.
        second.replace(second.find(u"\n1 "), 3, u"\n2 ");
        EXPECT_EQ(boxes[1].text, second);
        EXPECT_EQ(m.memory, before); // it works as NOP
    }
    // Each run kind keeps its own count.
    comet2::ResetSvcNoteKazu();
    host.Clear();
    comet2 &m = Machine(5);
    m.svc5f0(5);
    m.svc5f0(5);
    m.svc5f0Timer(5);
    // The two fast notices do not use up the timer's allowance. With one shared count the third
    // call would be silent and only two boxes would appear.
    EXPECT_EQ(Of(Kind::SystemBox).size(), 3u);
    EXPECT_EQ(comet2::SvcNoteKazuFast, 2);
    EXPECT_EQ(comet2::SvcNoteKazuTimer, 1);
}

// An answer of 300 characters is cut to 256, which fill cells 100 to 355. Without an answer the
// length word changes from 77 to 0, while the buffer keeps its 55.
TEST_F(SvcTimerTest, ClockedInStoresAtMost256CharactersOrOnlyTheLength) {
    struct Case {
        std::u16string answer; ///< empty: closed without OK
        int length;
    };
    for (const Case &c : {Case{std::u16string(300, u'Q'), 256}, Case{u"", 0}}) {
        SCOPED_TRACE(c.length);
        comet2 &m = Machine(0xBB01);
        m.memory[90] = 77;
        m.memory[100] = 55;
        MainForm.AtWork = run_state::kStepPaused;
        if (!c.answer.empty())
            host.inAnswers.push_back(c.answer);
        ASSERT_EQ(m.svc5f0Timer(0xBB01), 0);
        EXPECT_EQ(MainForm.OsFlag, 16);
        // One clock is allowed per character plus two more, so 258 for the long answer and 2 for
        // none. By then OsFlag must be back from 16 to 1.
        for (int i = 0; i < c.length + 2; ++i)
            m.SvcInOneClock();
        EXPECT_EQ(MainForm.OsFlag, 1);
        EXPECT_EQ(m.memory[90], c.length);
        EXPECT_EQ(m.memory[100], c.length > 0 ? u'Q' : 55);
        EXPECT_EQ(m.memory[355], c.length > 0 ? u'Q' : 0);
        EXPECT_EQ(m.memory[356], 0);
    }
}

// The answer is queued although it must not be used: the state check comes before the dialog, so
// no dialog appears and OsFlag stays at 1.
TEST_F(SvcTimerTest, AnInOutsideTheRunStatesIsRefused) {
    comet2 &m = Machine(0xBB01);
    MainForm.AtWork = run_state::kIdle;
    host.inAnswers.push_back(u"AB");
    EXPECT_EQ(m.svc5f0Timer(0xBB01), -1);
    EXPECT_EQ(Boxes().TakeInternalErrors(),
              std::vector<std::u16string>{
                  u"Error of else!\nThe adrEf=#BB01\nAtWork=1\nThe value of 'AtWork' is not "
                  u"suitable.\n\nmSVC5f0..   4BE3DDE91BEF"});
    EXPECT_TRUE(Of(Kind::PlainDialog).empty());
    EXPECT_EQ(MainForm.OsFlag, 1);
}

// X goes to 6799 and Y to 6800. Z has no cell of its own and replaces Y in 6800, so 6801 stays
// untouched.
TEST_F(SvcTimerTest, InCharactersPastTheLastCellPileIntoIt) {
    comet2 &m = Machine(0xBB01);
    m.GR[1] = 6799;
    MainForm.AtWork = run_state::kStepPaused;
    host.inAnswers.push_back(u"XYZ");
    ASSERT_EQ(m.svc5f0Timer(0xBB01), 0);
    for (int i = 0; i < 5; ++i)
        m.SvcInOneClock();
    EXPECT_EQ(m.memory[6799], u'X');
    EXPECT_EQ(m.memory[6800], u'Z');
    EXPECT_EQ(m.memory[6801], 0);
}

} // namespace
} // namespace orvanta::test
