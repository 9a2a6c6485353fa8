// The supervisor call of the fast runs: what the output window shows for the words at GR1 and
// the length at GR2, and what an IN stores for the text the input window accepts.
#include "Comet2/comet2_Step.h"

#include "MachineFixture.h"
#include "foundation/CToolVcl.h"
#include "support/ScriptedRunHost.h"

#include <string>
#include <vector>

namespace orvanta::test {
namespace {

using Kind = ScriptedRunHost::Kind;

// Makes the supervisor call on a machine set up by hand and checks what reaches the scripted
// window and what is left in memory. Each case makes a new machine, points GR1 at the text and GR2
// at the length word, calls svc5f0 and compares; the last test goes through StepFast instead. The
// host outlives the machines, so the table loops clear its records first, or windows of an earlier
// case would be counted again.
class Comet2Svc : public MachineTest {
protected:
    /// The texts of the output windows shown so far.
    std::vector<std::u16string> OutTexts() const {
        std::vector<std::u16string> texts;
        for (const auto &c : host.CallsOf(Kind::OutForm))
            texts.push_back(c.text);
        return texts;
    }
    /// The memory-grid rows refreshed so far, in order.
    std::vector<int> RowsShown() const {
        std::vector<int> rows;
        for (const auto &c : host.CallsOf(Kind::MryRow))
            rows.push_back(c.b);
        return rows;
    }
};

struct OutCase {
    const char *name;
    int gr1;
    int gr2;
    std::vector<int> words; // from GR1
    int length;             // the word at GR2
    std::u16string shown;
};

TEST_F(Comet2Svc, OutShowsTheTextAtGR1UpToItsLength) {
    const std::u16string a300(300, u'a');
    std::vector<int> words300(300, 'a');
    // A character is the low 16 bits of its word: 0x10042 gives 0x42, 'B', and -191 gives 0xFF41.
    // A zero word, the length, 256 characters or the last cell, 6800, ends the text, whichever
    // comes first.
    const OutCase cases[] = {
        {"Plain", 100, 50, {'H', 'e', 'l', 'l', 'o'}, 5, u"Hello"},
        {"ShorterLength", 100, 50, {'H', 'e', 'l', 'l', 'o'}, 2, u"He"},
        {"ZeroWordEndsIt", 100, 50, {0x41, 0x0000, 0x42}, 3, u"A"},
        {"LowSixteenBitsOnly", 100, 50, {0x41, 0x1041, 0x10042}, 3, u"A\u1041B"},
        {"NegativeWordIsItsLowBits", 100, 50, {-191}, 1, u"\uFF41"},
        {"LengthZero", 100, 50, {'A'}, 0, u""},
        {"LengthNegative", 100, 50, {'A'}, -1, u""},
        {"CutAt256", 100, 50, words300, 300, a300.substr(0, 256)},
        {"StopsAtTheLastCell", 6799, 50, {'X', 'Y'}, 5, u"XY"},
        {"GR1ReadModulo65536", 65536 + 100, 50, {'Q'}, 1, u"Q"},
        {"LengthWordBeyondMemoryIsCell6800", 100, 7000, {'A', 'B', 'C'}, 2, u"AB"},
    };
    for (const OutCase &c : cases) {
        SCOPED_TRACE(c.name);
        host.Clear();
        comet2 &m = Make();
        m.GR[1] = c.gr1;
        m.GR[2] = c.gr2;
        // The text address wraps at 16 bits: 65636 & 0xFFFF is 100, so the words must be laid out
        // there for the call to find them.
        const int first = c.gr1 & 0xFFFF;
        for (std::size_t i = 0; i < c.words.size() && first + static_cast<int>(i) <= 6800; ++i)
            m.memory[static_cast<std::size_t>(first) + i] = c.words[i];
        // A length address past memory is read from cell 6800, so for GR2 = 7000 the 2 goes there
        // and only "AB" of the three letters shows.
        m.memory[static_cast<std::size_t>(c.gr2 > 6800 ? 6800 : c.gr2)] = c.length;
        const auto before = m.memory;

        EXPECT_EQ(m.svc5f0(comet2::kSvcOut), 0);

        // Exactly one window is expected even for length 0 or -1, where its text is empty.
        EXPECT_EQ(OutTexts(), std::vector<std::u16string>{c.shown});
        EXPECT_EQ(m.memory, before); // OUT changes nothing
        EXPECT_TRUE(host.CallsOf(Kind::InForm).empty());
    }
}

struct InCase {
    const char *name;
    int gr1;
    int gr2;
    // An empty list and a list holding one empty text are different answers, yet both must store
    // length 0 and no character.
    std::vector<std::u16string> answers; // none: the window was closed without OK
    int length;                          // stored at the length word's cell
    int lengthCell;
    std::vector<std::pair<int, int>> cells; // address, word
    // Left empty, the rows are not compared, as for the 256-character case.
    std::vector<int> rows;                  // memory-grid rows refreshed
};

TEST_F(Comet2Svc, InStoresLengthThenCharacters) {
    const std::u16string b300(300, u'b');
    // From 6799, "ABCD" puts A there, then B, C and D in turn into 6800, so D remains, that row is
    // refreshed three times and the length is still 4. The zeros expected after a text rely on the
    // new machine starting with cleared memory, since IN writes no terminator.
    const InCase cases[] = {
        {"ABC",
         200,
         150,
         {u"ABC"},
         3,
         150,
         {{200, 65}, {201, 66}, {202, 67}, {203, 0}},
         {150, 200, 201, 202}},
        {"ClosedWithoutOk", 200, 150, {}, 0, 150, {{200, 0}}, {150}},
        {"EmptyText", 200, 150, {u""}, 0, 150, {{200, 0}}, {150}},
        {"CutAt256", 200, 150, {b300}, 256, 150, {{200, 'b'}, {455, 'b'}, {456, 0}}, {}},
        {"PastTheLastCellPilesIntoIt",
         6799,
         150,
         {u"ABCD"},
         4,
         150,
         {{6799, 'A'}, {6800, 'D'}},
         {150, 6799, 6800, 6800, 6800}},
        {"LengthWordBeyondMemoryGoesToCell6800",
         200,
         9000,
         {u"Z"},
         1,
         6800,
         {{200, 'Z'}},
         {6800, 200}},
        {"UnicodeKept",
         200,
         150,
         {u"漢字"},
         2,
         150,
         {{200, 0x6F22}, {201, 0x5B57}},
         {150, 200, 201}},
    };
    for (const InCase &c : cases) {
        SCOPED_TRACE(c.name);
        host.Clear();
        host.inAnswers.assign(c.answers.begin(), c.answers.end());
        comet2 &m = Make();
        m.GR[1] = c.gr1;
        m.GR[2] = c.gr2;

        EXPECT_EQ(m.svc5f0(comet2::kSvcIn), 0);

        EXPECT_EQ(host.CallsOf(Kind::InForm).size(), 1u);
        EXPECT_EQ(m.memory[static_cast<std::size_t>(c.lengthCell)], c.length);
        for (const auto &[address, word] : c.cells)
            EXPECT_EQ(m.memory[static_cast<std::size_t>(address)], word) << "address " << address;
        if (!c.rows.empty()) {
            // The order counts too: the length word's row comes first, then one row per character.
            EXPECT_EQ(RowsShown(), c.rows);
        }
        EXPECT_EQ(m.InMoziKazu, c.length);
        EXPECT_TRUE(OutTexts().empty());
    }
}

TEST_F(Comet2Svc, InProposesTheLastTextInTheInterfaceLanguage) {
    ToolVcl.SetLang(Language::Japanese);
    comet2 &m = Make();
    m.GR[1] = 300;
    m.GR[2] = 299;
    host.inAnswers = {u"ABC", u"x"};
    (void)m.svc5f0(comet2::kSvcIn);
    (void)m.svc5f0(comet2::kSvcIn);
    // Set back before the assertions, because a failing ASSERT_EQ leaves the test at once and
    // later tests would run in Japanese.
    ToolVcl.SetLang(Language::English);

    const auto windows = host.CallsOf(Kind::InForm);
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[1].text, u"ABC"); // the next window proposes what was typed
    EXPECT_EQ(windows[1].a, 0);         // Japanese, as the interface speaks
    EXPECT_EQ(m.memory[299], 1);
    EXPECT_EQ(m.memory[300], 'x');
    EXPECT_EQ(m.memory[301], 'B'); // the shorter second text leaves the rest as it was
}

TEST_F(Comet2Svc, OtherNumbersChangeNothingAndTheStepMovesPastTheSvc) {
    comet2 &m = Make();
    m.memory[0] = 0xF000; // SVC 5
    m.memory[1] = 5;
    // Eight different values, so that a register overwritten or swapped with another shows up.
    m.GR = {1, 2, 3, 4, 5, 6, 7, 8};
    const auto memoryBefore = m.memory;
    const auto grBefore = m.GR;
    const int frBefore = m.FR;
    m.PR = 0;

    EXPECT_EQ(m.StepFast(FastRunTexts{u"PUSH, t", u"CALL, t"}), StepResult::Go);

    // The SVC takes two words, so PR goes from 0 to 2 although the call number does nothing.
    EXPECT_EQ(m.PR, 2);
    EXPECT_EQ(m.memory, memoryBefore);
    EXPECT_EQ(m.GR, grBefore);
    EXPECT_EQ(m.FR, frBefore);
    EXPECT_TRUE(host.CallsOf(Kind::InForm).empty());
    EXPECT_TRUE(OutTexts().empty());
}

} // namespace
} // namespace orvanta::test
