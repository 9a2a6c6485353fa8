// The run entries on the real assembler: the source is assembled in-process by the driver's
// actions, then run by ticks, presses and the fast run.

#include "RunControlFixture.h"

#include "driver/AssembleDriver.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/PrepareSrcLines.h"
#include "platform/RandomSource.h"
#include "support/RecordingReportView.h"

#include <filesystem>
#include <fstream>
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
        form.memoLines = lines;
        form.mslNtab = PrepareSrcLines(lines);
        return true;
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
    EXPECT_EQ(MsgForm.MsgLabel1.Caption(), u"The program has come to an end\nin 160.0 msec.");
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

} // namespace
} // namespace orvanta::test
