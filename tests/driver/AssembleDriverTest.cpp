/*
 * Runs whole assemblies through AssembleDriver and checks what they leave behind: the return code,
 * the pass count, the report grids, the machine in MainForm.mm and the calls logged by the
 * scripted run host. A test puts its source in the host with SetSource, constructs a driver, calls
 * one action and then reads the global stores and the recorded views. Source, language and load
 * offset have to be set before the action. Loops that inspect a log clear it for each case,
 * because calls left from an earlier case could otherwise satisfy a later one.
 */
#include "support/TestSupport.h"

#include "driver/DriverFixture.h"

#include "CorrectScode/CorrectScode.h"
#include "TakePrgOut/TTakePrgOut.h"
#include "foundation/AsmState.h"
#include "foundation/TBasicData.h"
#include "foundation/TLabelStore.h"
#include "foundation/TPrgTable.h"
#include "support/ScriptedRunHost.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace orvanta {
namespace {

using test::DriverTest;
using test::kSingle;

// Compares whole rows, so an expected line must match to the last space.
bool Contains(const std::vector<std::u16string> &rows, std::u16string_view text) {
    return std::find(rows.begin(), rows.end(), text) != rows.end();
}

// Looks at the first row only. The empty check has to come first, since front() on an empty vector
// is undefined.
bool StartsWith(const std::vector<std::u16string> &rows, std::u16string_view head) {
    return !rows.empty() && rows.front().starts_with(head);
}

// Builds a source of exactly n lines, for n of at least 3: START, n - 3 NOPs, RET and END.
// ManyLines(331) holds 1 + 328 + 2 lines, one more than the maximum of 330.
std::u16string ManyLines(int n) {
    std::u16string text = u"MAIN\tSTART\n";
    for (int k = 0; k < n - 3; ++k)
        text += u"\tNOP\n";
    return text + u"\tRET\n\tEND";
}

TEST_F(DriverTest, OnePassOnSuccessTwoOnErrors) {
    struct Case {
        const char *name;
        std::u16string source;
        int result;
        int passes;
        std::u16string_view errorLine; ///< in MsgErrorStrGrid; empty on success
    };
    // Line numbers in messages count from 1: the LD that uses the undefined X stands on the second
    // source line, hence "line=2".
    const Case kCases[] = {
        {"clean", std::u16string(kSingle), 0, 1, u""},
        {"undefined label", u"MAIN\tSTART\n\tLD\tGR1,X\n\tRET\n\tEND", 9999, 2,
         u"Error: line=2: X    Undefined address constant:"},
        {"331 lines", ManyLines(331), 9999, 2, u"It exceeds the maximum line of 330."},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        view.Clear();
        runHost.Clear();
        MainForm.BusyFlag = busy_flag::kBusy;
        SetSource(c.source);
        AssembleDriver driver;
        EXPECT_EQ(driver.Assemble(), c.result);
        EXPECT_EQ(driver.GetPassKazu(), c.passes);
        ASSERT_NE(MainForm.mm, nullptr); // the new machine stays, also after errors
        const bool ok = c.result == 0;
        // Comparing with ok tests both directions: the success line and the memory grid must
        // appear after a clean run and must be absent after errors.
        EXPECT_EQ(StartsWith(view.msgGridRows, u"Successfully Assembled!  ("), ok);
        EXPECT_EQ(HasView(AsmView::DspMryStrGrid), ok);
        EXPECT_EQ(MainForm.BusyFlag, ok ? 1 : 29);
        if (ok) {
            // The success line covers row 0 of the report; a clean source leaves the rest blank.
            ASSERT_FALSE(view.msgGridRows.empty());
            EXPECT_TRUE(view.msgGridRows[0].ends_with(
                u")=(Read File,  Assemble,  Link and Display) Time,  "));
            EXPECT_TRUE(std::all_of(view.msgGridRows.begin() + 1, view.msgGridRows.end(),
                                    [](const std::u16string &row) { return row.empty(); }));
            EXPECT_TRUE(std::any_of(view.captions.begin(), view.captions.end(),
                                    [](const auto &cap) { return cap.status == u"Assembled!"; }));
            const auto views = runHost.AsmViews();
            const auto panel = std::find_if(views.begin(), views.end(), [](const auto &v) {
                return v.first == AsmView::MsgWarnPanelHeight;
            });
            ASSERT_NE(panel, views.end());
            const int reportLines = static_cast<int>(view.msgGridRows.size());
            // The panel gets room for one row more than the report has, so a report of 7 rows asks
            // for 8 row heights.
            EXPECT_EQ(panel->second, runHost.msgStrGridRowHeight * (reportLines + 1));
            EXPECT_EQ(MainForm.AsmErrKazu, 0);
        } else {
            EXPECT_TRUE(Contains(view.errorGridRows, c.errorLine)) << c.name;
            EXPECT_GT(MainForm.AsmErrKazu, 0);
        }
    }
}

TEST_F(DriverTest, ProgramSizeCountsMacroExpansionsAndTheBlockStartsAtTheFirstDcOrDs) {
    struct Case {
        const char *name;
        std::u16string source;
        int size;
        int dcdsLine;
    };
    // Sizes are in words. The second case adds START 1, JUMP 2 and RET 1 to get 4.
    const Case kCases[] = {
        // START 1, IN 12, OUT 12, RPUSH 14, RPOP 7, RET 1, DS 2 + DS 1.
        {"macros",
         u"MAIN\tSTART\n\tIN\tBUF,LEN\n\tOUT\tBUF,LEN\n\tRPUSH\n\tRPOP\n\tRET\n"
         u"BUF\tDS\t2\nLEN\tDS\t1\n\tEND",
         50, 6},
        // A jump to a label that begins with DS is no block; without DC/DS the END line is.
        {"no block", u"MAIN\tSTART\n\tJUMP\tDSUB\nDSUB\tRET\n\tEND", 4, 3},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        SetSource(c.source);
        AssembleDriver driver;
        ASSERT_EQ(driver.Assemble(), 0);
        EXPECT_EQ(PrgTable.GetRecord(0).mry_size, c.size);
        // GetDefLine counts from 0, unlike the messages: BUF on the seventh line gives 6, and END
        // on the fourth line gives 3.
        EXPECT_EQ(CS.GetDefLine(0), c.dcdsLine);
        EXPECT_EQ(MainForm.mm->GetMaxMemoryInFile(), c.size);
    }
}

TEST_F(DriverTest, ErrorTotalCountsErrorsOfTheFiveObjectsOnly) {
    // The values differ so that a wrong addend shows: 1 + 2 + 3 is 6, while adding the warnings or
    // the notes would give 10 or 11.
    CS.ErrKazu = 1;
    LS.ErrKazu = 2;
    PrgTable.ErrKazu = 3;
    BD.WarnKazu = 4;
    TakePrgOut.NoteKazu = 5;
    EXPECT_EQ(AssembleDriver::GetErrorKazuTotal(), 6);
    // These counters are globals that the DriverTest destructor does not put back, so the test
    // zeroes them itself.
    CS.ErrKazu = LS.ErrKazu = PrgTable.ErrKazu = BD.WarnKazu = TakePrgOut.NoteKazu = 0;
}

TEST_F(DriverTest, ASecondAssembleDeletesTheFirstMachineBeforeBuildingItsOwn) {
    SetSource(kSingle);
    {
        // This driver ends with the block, but its machine is held by MainForm.mm and lives on
        // until the next Assemble.
        AssembleDriver driver;
        ASSERT_EQ(driver.Assemble(), 0);
    }
    // The value 77 tells the old machine from the new one, whose PR is expected to be 0.
    MainForm.mm->SetPR(77); // the old machine shows this PR as it goes
    // Drops the calls of the first assembly, so that the first RegPR found below cannot come from
    // building the old machine.
    runHost.Clear();
    AssembleDriver driver;
    ASSERT_EQ(driver.Assemble(), 0);
    // The first machine's farewell (all its rows at once) comes before the new machine's first
    // register panel.
    const auto &calls = runHost.Calls();
    const auto farewell = std::find_if(calls.begin(), calls.end(), [](const auto &call) {
        return call.kind == ScriptedRunHost::Kind::RegAll;
    });
    const auto firstPR = std::find_if(calls.begin(), calls.end(), [](const auto &call) {
        return call.kind == ScriptedRunHost::Kind::RegPR;
    });
    ASSERT_NE(farewell, calls.end());
    ASSERT_NE(firstPR, calls.end());
    // The iterators point into one log kept in call order, so the smaller one is the earlier call.
    // The two asserts above rule out end(), which would make the comparison meaningless.
    EXPECT_LT(farewell, firstPR);
    EXPECT_EQ(farewell->a, 77);
    EXPECT_EQ(firstPR->a, 0);
    EXPECT_EQ(MainForm.mm->GetPR(), 0);
}

TEST_F(DriverTest, AutoStepStartArmsTheClockAtTheLoadOffset) {
    struct Case {
        int offset;
        bool follow; ///< MryCheckBox
        int lang;
        std::u16string_view caption;
    };
    for (const Case &c :
         {Case{0, false, 1, u"COMET2 is running. "}, Case{10, true, 0, u"演算実行中 "}}) {
        SCOPED_TRACE(c.offset);
        runHost.Clear();
        // The window host and the settings each hold a language; both are set so that they agree.
        host.lang = LanguageOf(c.lang);
        BDG.SetLang(LanguageOf(c.lang));
        runHost.mryCheckBoxChecked = c.follow;
        SetOffset(c.offset);
        SetSource(kSingle);
        // A leftover clock count that the start has to bring back to 0.
        MainForm.StepClockKazu = 99;
        MainForm.BusyFlag = busy_flag::kBusy;
        AssembleDriver driver;
        ASSERT_EQ(driver.AssembleAndStartAutoStep(), 0);
        const comet2 &m = *MainForm.mm;
        EXPECT_EQ(m.GetPR(), c.offset);
        EXPECT_EQ(m.GetAdrEf(), m.GetMryVal(c.offset + 1) & 0xFFFF);
        const int word = m.GetMryVal(c.offset) & 0xFFFF;
        // The first word holds the r field in bits 4 to 7 and the x field in bits 0 to 3. For a
        // word 0x1234 the two expressions give 3 and 4.
        EXPECT_EQ(m.GetRReg(), (word >> 4) & 0xF);
        EXPECT_EQ(m.GetXReg(), word & 0xF);
        EXPECT_EQ(MainForm.StepClockKazu, 0);
        EXPECT_EQ(MainForm.BusyFlag, 29); // only Assemble marks busy
        EXPECT_TRUE(runHost.IsTimerEnabled(HostTimer::uTimer));
        EXPECT_EQ(HasView(AsmView::ScrollMryStrGridToRow), c.follow);
        const auto captions = runHost.CallsOf(ScriptedRunHost::Kind::Caption);
        ASSERT_FALSE(captions.empty());
        EXPECT_EQ(captions.back().text, c.caption);
    }
}

TEST_F(DriverTest, EachActionPaintsTheGridsOnceBeforeItsOwnWork) {
    // The memory and stack grids show the loaded program before the action's own work reads them:
    // the auto-step start selects the first instruction's rows, a fast run shows its notice over
    // the grid and lets the window paint while it runs; a fast run paints them once more at its
    // end.
    struct Case {
        const char *name;
        int (AssembleDriver::*action)();
        std::optional<AsmView> ownWork; ///< the first view of the action's own work
        // The count applies to the memory grid and the stack grid separately.
        int paints;                     ///< of each grid
    };
    const Case kCases[] = {
        {"assemble", &AssembleDriver::Assemble, std::nullopt, 1},
        {"auto step", &AssembleDriver::AssembleAndStartAutoStep, AsmView::SelectMryRowsOfInstr, 1},
        {"fast", &AssembleDriver::AssembleAndRunFast, AsmView::RunFastHintWindow, 2},
        {"fastest", &AssembleDriver::AssembleAndRunFastWithRisk, AsmView::RunFastHintWindow, 2},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        runHost.Clear();
        SetSource(kSingle);
        AssembleDriver driver;
        ASSERT_EQ((driver.*c.action)(), 0);
        std::vector<AsmView> shown;
        // Keeps only the kinds of the views, in call order, so that a position in the vector
        // stands for a moment in the run.
        for (const auto &[asmView, value] : runHost.AsmViews())
            shown.push_back(asmView);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), AsmView::DspMryStrGrid), c.paints);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), AsmView::DspStackStrGrid), c.paints);
        if (!c.ownWork)
            continue;
        const auto own = std::find(shown.begin(), shown.end(), *c.ownWork);
        ASSERT_NE(own, shown.end());
        // find returns the first paint, so the closing paint of a fast run does not disturb the
        // comparison. Without a paint it returns end(), which is never before own, and the check
        // fails.
        EXPECT_LT(std::find(shown.begin(), shown.end(), AsmView::DspMryStrGrid), own);
        EXPECT_LT(std::find(shown.begin(), shown.end(), AsmView::DspStackStrGrid), own);
    }
}

TEST_F(DriverTest, FastRunsRunToTheEndAndCountTheClocks) {
    struct Case {
        const char *name;
        bool withRisk;
    };
    for (const Case c : {Case{"fast", false}, Case{"fastest", true}}) {
        SCOPED_TRACE(c.name);
        runHost.Clear();
        SetSource(kSingle);
        AssembleDriver driver;
        ASSERT_EQ(c.withRisk ? driver.AssembleAndRunFastWithRisk() : driver.AssembleAndRunFast(),
                  0);
        const comet2 &m = *MainForm.mm;
        // A + B is 5 + 7 = 12. START takes word 0, LD, ADDA and ST two words each from 1, 3 and 5,
        // RET word 7, then A is at 8, B at 9 and C at 10, where ST puts the sum.
        EXPECT_EQ(m.GetRegVal(1), 12);
        EXPECT_EQ(m.GetMryVal(10), 12);
        // Five steps are the word of START at address 0, then LD, ADDA, ST and RET.
        EXPECT_EQ(m.GetExecKazu(), 5);
        EXPECT_EQ(MainForm.StepClockKazu, 5);
        const auto views = runHost.AsmViews();
        // The value passed with the notice tells the two runs apart: 1 for the fast run, 2 for the
        // one with risk.
        EXPECT_NE(std::find(views.begin(), views.end(),
                            std::pair{AsmView::RunFastHintWindow, c.withRisk ? 2 : 1}),
                  views.end());
        EXPECT_TRUE(HasView(AsmView::RunFastHintWindowClosed));
    }
}

} // namespace
} // namespace orvanta
