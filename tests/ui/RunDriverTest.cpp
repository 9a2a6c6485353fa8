// The run entries on the real assembler: the source is assembled in-process by the driver's
// actions, then run by ticks, presses and the fast run.

#include "HelpTables.h"
#include "RunControlFixture.h"

#include "driver/AssembleDriver.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/PrepareSrcLines.h"
#include "platform/RandomSource.h"
#include "support/Pattern.h"
#include "support/RecordingReportView.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace orvanta::test {
namespace {

class RunDriverTest : public RunControlTest {
protected:
    RunDriverTest() : savedSettings_(BDG), viewScope_(view), randomScope_(random) {
        BDG.SetLang(Language::English);
        InstallRunActions(MainForm);
    }
    ~RunDriverTest() override { BDG = savedSettings_; }

    /// The editor holds the fixture file's lines.
    [[nodiscard]] bool Open(const char *name) {
        const auto dir = std::filesystem::path(ORVANTA_TEST_DATA_DIR).parent_path().parent_path();
        std::ifstream in(dir / "data" / name);
        if (!in)
            return false;
        std::vector<std::u16string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(Utf8ToU16(line));
        Hold(lines);
        return true;
    }

    /// The editor holds `lines`, prepared as the Assemble command prepares them.
    void Hold(const std::vector<std::u16string> &lines) {
        form.memoLines = lines;
        form.mslNtab = PrepareSrcLines(lines);
    }

    RecordingReportView view;
    ScriptedRandom random;

private:
    TAssemblerSettings savedSettings_;
    ScopedService<ReportView> viewScope_;
    ScopedService<RandomSource> randomScope_;
};

TEST_F(RunDriverTest, InOutAssembledAndRunByTicks) {
    ASSERT_TRUE(Open("inout.casl"));
    host.inAnswers.push_back(u"ABC");
    window.RunAutoStepActionExecute();
    ASSERT_EQ(MainForm.AsmErrKazu, 0);
    ASSERT_NE(MainForm.mm, nullptr);
    EXPECT_EQ(Mry(9), 0xF000); // the SVC of IN
    Tick(6);
    EXPECT_TRUE(TimerOn(HostTimer::uIN_Timer));
    for (int i = 0; i < 5; ++i)
        InTick();
    EXPECT_EQ(Mry(282), 3);
    EXPECT_EQ(Mry(26), u'A');
    EXPECT_EQ(Mry(28), u'C');
    Tick(10);
    ASSERT_EQ(Of(Kind::OutForm).size(), 1u);
    EXPECT_EQ(Of(Kind::OutForm)[0].text, u"ABC");
    EXPECT_EQ(LastCaption(), u"End of the programme!");
    EXPECT_EQ(MsgForm.MsgLabel1.Caption(), u"The program has come to an end\nin 160 msec.");
    EXPECT_EQ(MainForm.mm, nullptr);
    EXPECT_EQ(MainForm.StepClockKazu, 16);
    EXPECT_EQ(host.recentFileWrites, 1);
}

TEST_F(RunDriverTest, InOutFastRunKeepsTheResultsInTheMachine) {
    ASSERT_TRUE(Open("inout.casl"));
    host.inAnswers.push_back(u"XY");
    window.RunFastActionExecute();
    ASSERT_NE(MainForm.mm, nullptr);
    EXPECT_EQ(Mry(282), 2);
    EXPECT_EQ(Mry(26), u'X');
    EXPECT_EQ(Mry(27), u'Y');
    EXPECT_EQ(Of(Kind::OutForm).back().text, u"XY");
    EXPECT_TRUE(MsgForm.Visible());
    EXPECT_EQ(MainForm.AtWork, 1);
    EXPECT_EQ(MainForm.RunMode, 0);
}

// OUT leaves no register, flag or word of main memory changed, but its macro saves GR1 and GR2
// on the stack: after the first program of the help, which ends with GR1 = 7, the word just
// below SP holds 7 and the one below it GR2. The OUT page of each language says where they stay.
TEST_F(RunDriverTest, OutLeavesGr1AndGr2InTheTwoStackWordsBelowSpAsItsPageSays) {
    static const Pattern kPre(R"re(<pre>([\s\S]*?)</pre>)re");
    const std::string page = HelpPage("en", "getting-started.html");
    const std::optional<Found> example = kPre.First(page);
    ASSERT_TRUE(example.has_value());
    std::vector<std::u16string> lines;
    std::istringstream in((*example)[1]);
    for (std::string line; std::getline(in, line);)
        lines.push_back(Utf8ToU16(line));
    Hold(lines);
    window.RunFastActionExecute();
    ASSERT_EQ(MainForm.AsmErrKazu, 0);
    ASSERT_NE(MainForm.mm, nullptr);
    const comet2 &m = *MainForm.mm;
    EXPECT_EQ(Of(Kind::OutForm).back().text, u"HELLO");
    ASSERT_EQ(m.GR[1], 7);
    EXPECT_EQ(m.GetHeldWordAtAdr(m.GetSP() - 1), m.GR[1]);
    EXPECT_EQ(m.GetHeldWordAtAdr(m.GetSP() - 2), m.GR[2]);

    struct Words {
        const char *language;
        const char *stack;
        const char *belowSp;
    };
    for (const Words &w :
         {Words{"en", "stack", "below SP"}, Words{"ja", "スタック", "SP のすぐ下"}}) {
        SCOPED_TRACE(w.language);
        const std::string after =
            Shown(PartWithId(HelpPage(w.language, "output-window.html"), "after", "</p>"));
        ASSERT_FALSE(after.empty());
        EXPECT_NE(after.find(w.stack), std::string::npos) << after;
        EXPECT_NE(after.find(w.belowSp), std::string::npos) << after;
    }
}

// A push lowers SP before it writes: from the initial SP #FFF0 the first word goes to #FFEF, and
// #FFF0 itself is never written. The initial SP's row of the load-offset page, in each language,
// names #FFF0 as the first of the words left unused.
TEST_F(RunDriverTest, ThePushFromTheLowestInitialSpWritesBelowItAsTheOffsetPageSays) {
    constexpr int kInitialSp = 0xFFF0;
    MainForm.SetStackAreaOffsetItemIndex(2);
    Hold({u"MAIN\tSTART", u"\tPUSH\t#1234", u"\tPOP\tGR1", u"\tRET", u"\tEND"});
    window.RunFastActionExecute();
    ASSERT_EQ(MainForm.AsmErrKazu, 0);
    ASSERT_NE(MainForm.mm, nullptr);
    const comet2 &m = *MainForm.mm;
    EXPECT_EQ(m.GR[1], 0x1234);
    EXPECT_EQ(m.GetHeldWordAtAdr(kInitialSp - 1), 0x1234);
    EXPECT_EQ(m.GetHeldWordAtAdr(kInitialSp), 0);

    const Pattern unused(R"((#[0-9A-F]{4})\s*(?:to|〜)\s*#FFFF)");
    for (const char *language : {"en", "ja"}) {
        SCOPED_TRACE(language);
        std::string row;
        for (const auto &cells :
             TableRows(PartWithId(HelpPage(language, "load-offset.html"), "sp", "</table>"))) {
            if (cells.size() == 2 && cells[0].starts_with("#FFF0"))
                row = cells[1];
        }
        const std::optional<Found> range = unused.First(row);
        ASSERT_TRUE(range.has_value()) << row;
        EXPECT_EQ((*range)[1], "#FFF0") << row;
    }
}

// The house rules of the getting-started page hold whatever the assembler settings say: a source
// that breaks one is refused with every box of settings 1 to 3 ticked or not, and the page of
// each language says that the rules are fixed.
TEST_F(RunDriverTest, TheHouseRulesHoldUnderEverySettingAsTheFirstPageSays) {
    struct Rule {
        const char *name;
        std::u16string line;
    };
    const Rule kRules[] = {
        {"CapitalLetters", u"\tld\tGR1,A"},
        {"SemicolonBeforeAComment", u"\tLD\tGR1,A comment"},
        {"DcAndDsBeforeEnd", u"B\tDC\t1"},
        {"NoExit", u"\tEXIT"},
    };
    for (const Rule &rule : kRules) {
        for (int boxes = 0; boxes < 8; ++boxes) {
            SCOPED_TRACE(std::string(rule.name) + " boxes " + std::to_string(boxes));
            BDG.SetGR1SpaceCommaErrorFlag(boxes & 1);
            BDG.SetNoFreeLineDCDS_Flag((boxes >> 1) & 1);
            BDG.SetCommentSemiColonFlag((boxes >> 2) & 1);
            Hold({u"MAIN\tSTART", rule.line, u"\tRET", u"A\tDC\t5", u"\tEND"});
            window.RunFastActionExecute();
            EXPECT_GT(MainForm.AsmErrKazu, 0);
        }
    }
    struct Words {
        const char *language;
        const char *fixed;
    };
    for (const Words &w :
         {Words{"en", "These rules are fixed"}, Words{"ja", "これらの決まりは変えられません"}}) {
        SCOPED_TRACE(w.language);
        EXPECT_NE(Shown(HelpPage(w.language, "getting-started.html")).find(w.fixed),
                  std::string::npos);
    }
}

} // namespace
} // namespace orvanta::test
