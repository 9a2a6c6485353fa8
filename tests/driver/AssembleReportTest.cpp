/*
 * Checks how AssembleDriver turns the findings of the global stores into a report. A test leaves
 * messages and counters on stores such as CS or LS, constructs a driver and lets it gather or
 * display them; gathering drains the stores into the driver, and the display writes grids, counts
 * and captions that the recording view keeps. The language has to be set before the driver is
 * constructed, because the driver keeps the one it finds then. Report counters and random draws
 * decide whether a clicking hint follows the report, so tests that compare hints fix both.
 */
#include "support/TestSupport.h"

#include "driver/AssembleDriver.h"
#include "foundation/StoreFixture.h"
#include "foundation/TimeVcl.h"
#include "support/RecordingReportView.h"

#include <chrono>

namespace orvanta {
namespace {

using test::StoreTest;
using test::U;
using Lines = std::vector<std::u16string>;

/// The stopwatch on the process clock: reading the file took 0 ms, assembling 57 ms.
class AssembleReportTest : public StoreTest {
protected:
    // savedTime_ is copied before the body changes TimeVcl, so the destructor can restore the
    // state found at the start. With both stamps at 1000 and the clock at 1057, reading takes 1000
    // - 1000 = 0 ms and assembling 1057 - 1000 = 57 ms, the figures in kTiming. The report
    // counters are static and would otherwise carry over from earlier tests, which would shift the
    // number that the hint draw is compared with.
    AssembleReportTest() : savedTime_(TimeVcl) {
        TimeVcl.SetTimeFunction(2);
        TimeVcl.StampClock[TTimeVcl::ReadFileStart] = 1000;
        TimeVcl.StampClock[TTimeVcl::AssembleStart] = 1000;
        clock.cpu = std::chrono::milliseconds(1057);
        AssembleDriver::ErrReportKazuEng = AssembleDriver::ErrReportKazuJpn = 0;
        AssembleDriver::OkReportKazuEng = AssembleDriver::OkReportKazuJpn = 0;
    }
    ~AssembleReportTest() override { TimeVcl = savedTime_; }

    /// Findings as the checks leave them: one error line per error on CS.
    static void RaiseOnCS(int errors, int warnings = 0, int notes = 0, int memos = 0) {
        // Lines are numbered from 3 on: two errors give "line=3" and "line=4". The messages are
        // appended, while the counters below are overwritten.
        for (int i = 0; i < errors; ++i)
            CS.AddMsg(u"Error: line=" + IntToU16(i + 3) + u": X");
        CS.ErrKazu = errors;
        CS.WarnKazu = warnings;
        CS.NoteKazu = notes;
        CS.MemoKazu = memos;
    }

    // Goes with the stamps and the clock value set in the constructor; a change there needs a
    // change here.
    static constexpr const char16_t *kTiming = u"(0 msec , 57 msec )=(ReadFileTime, AssembleTime)";

private:
    TTimeVcl savedTime_;
};

TEST_F(AssembleReportTest, EnglishErrorReportCountsErrorsInBothGrids) {
    struct Case {
        const char *name;
        int errors;
        const char16_t *countLine;
    };
    // Only a count of exactly 1 takes the singular; 0 uses the plural like 2.
    const Case kCases[] = {{"One", 1, u"1 error is detected."},
                           {"None", 0, u"0 errors are detected."},
                           {"Two", 2, u"2 errors are detected."}};
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        view.Clear();
        // CS needs no reset between cases: the report moves its lines out, so each case finds only
        // its own errors.
        RaiseOnCS(c.errors);
        random.Push(0); // never equal to k mod 15 for k = 1, 2, 3
        AssembleDriver driver;
        driver.DspAsmErrReportEng();
        Lines expected;
        for (int i = 0; i < c.errors; ++i)
            expected.push_back(u"Error: line=" + IntToU16(i + 3) + u": X");
        // After the error lines come a blank, the count, another blank, the request to correct the
        // code and the timing. Kinds with a count of 0 get no line.
        expected.insert(expected.end(),
                        {u"", c.countLine, u"", u"Correct the code and assemble again.", kTiming});
        EXPECT_EQ(view.errorGridRows, expected);
        EXPECT_EQ(view.msgGridRows, expected);
        // Both grids receive the same rows, but only the message grid has its selection cleared,
        // and only once per report.
        EXPECT_EQ(view.clearedSelections, std::vector<ReportGrid>{ReportGrid::MsgStrGrid});
        EXPECT_EQ(view.asmCounts[0], c.errors);
    }
}

TEST_F(AssembleReportTest, JapaneseErrorReportHasNoSingularForm) {
    // One warning and two errors show that the same wording serves for 1 and for 2.
    RaiseOnCS(2, 1);
    AssembleDriver driver;
    driver.DspAsmErrReportJpn();
    EXPECT_EQ(view.errorGridRows,
              (Lines{u"Error: line=3: X", u"Error: line=4: X", u"",
                     U("* 2 個の エラー があるので修正が必要です。 "), u"",
                     U("1 個の 警告 がある。 "), U("修正の後再度アセンブルする。  "), kTiming}));
}

TEST_F(AssembleReportTest, CountLinesOnlyForKindsFound) {
    // The line for errors is written even at 0, while warnings, notes and memos appear only when
    // their count is above 0.
    RaiseOnCS(0, 2, 3, 4);
    AssembleDriver driver;
    driver.DspAsmErrReportEng();
    EXPECT_EQ(view.errorGridRows,
              (Lines{u"", u"0 errors are detected.", u"", u"Warning(s): 2", u"Note(s): 3",
                     u"Memo(s): 4", u"Correct the code and assemble again.", kTiming}));
}

TEST_F(AssembleReportTest, SecondaryLinesComeLimitedAfterEveryMainLine) {
    struct Case {
        const char *name;
        int limit;
        int lsLines;
        int bdLines;
    };
    // The limit holds for each store by itself, not for the sum: with limit 3, two BD lines and
    // three LS lines come through. Limits of 50 and 99 exceed the ten LS lines, so all of them
    // appear, and 0 suppresses the lines of both stores.
    const Case kCases[] = {
        {"Three", 3, 3, 2}, {"NinetyNine", 99, 10, 2}, {"Fifty", 50, 10, 2}, {"Zero", 0, 0, 0}};
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // Starts each case with clean stores, because the sub lists and main lists are global.
        ResetStores();
        BDG.SetMaxNoRefLabelWarnKazuAtDsp(c.limit);
        for (int i = 0; i < 10; ++i)
            LS.SubMsgList.push_back(u"LS sub " + IntToU16(i));
        BD.SubMsgList = {u"BD sub 0", u"BD sub 1"};
        // The messages are added in another order than they are expected in: the driver gathers by
        // store, with LS before PrgTable, whatever the order of adding.
        TakePrgOut.AddMsg(u"TPO main");
        PrgTable.AddMsg(u"PrgTable main");
        LS.AddMsg(u"LS main");
        AssembleDriver driver;
        driver.GatherMsgs();
        Lines expected = {u"TPO main", u"LS main", u"PrgTable main"};
        // BD lines precede LS lines although LS was filled first.
        for (int i = 0; i < c.bdLines; ++i)
            expected.push_back(u"BD sub " + IntToU16(i));
        for (int i = 0; i < c.lsLines; ++i)
            expected.push_back(u"LS sub " + IntToU16(i));
        EXPECT_EQ(driver.MainMsgList, expected);
        // Lines above the limit are dropped and not kept for a later report: with limit 3, seven
        // LS lines disappear here.
        EXPECT_TRUE(LS.SubMsgList.empty());
        EXPECT_TRUE(PrgTable.MainMsgList.empty());
    }
}

TEST_F(AssembleReportTest, GatheringMovesCountersAndLinesOnce) {
    TakePrgOut.ErrKazu = 1;
    CS.WarnKazu = 2;
    BD.NoteKazu = 3;
    LS.MemoKazu = 4;
    PrgTable.ErrKazu = 5;
    CS.AddMsg(u"finding");
    AssembleDriver driver;
    // A stale total that gathering must overwrite and not add to: the errors become 1 + 5 = 6, not
    // 106.
    driver.ErrKazu = 100;
    driver.GatherMsgs();
    EXPECT_EQ((std::array{driver.ErrKazu, driver.WarnKazu, driver.NoteKazu, driver.MemoKazu}),
              (std::array{6, 2, 3, 4}));
    EXPECT_EQ(view.asmCounts, (std::array{6, 2, 3, 4}));
    EXPECT_EQ(driver.MainMsgList, Lines{u"finding"});

    // The first call emptied the stores, so a second one finds nothing and sets lines and counts
    // back to zero.
    driver.GatherMsgs();
    EXPECT_TRUE(driver.MainMsgList.empty());
    EXPECT_EQ(view.asmCounts, (std::array{0, 0, 0, 0}));
}

TEST_F(AssembleReportTest, ClickingHintShowsWhenTheDrawMatchesTheReportCount) {
    struct Case {
        const char *name;
        int draw;
        bool shown;
        int draws;
    };
    const Case kCases[] = {{"Shown", 1, true, 2}, {"NotShown", 0, false, 1}};
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // A fresh script in each case, put in place of the fixture's one, lets draws and seeds
        // count from 0.
        ScriptedRandom script;
        ScopedService<RandomSource> scoped(script);
        // The hint appears when the draw equals the report number mod 15. Report 1 gives 1, so a
        // draw of 1 shows it and a draw of 0 does not.
        script.Push(c.draw);
        AssembleDriver::ErrReportKazuEng = 0; // this report is number 1
        AssembleDriver driver;
        driver.DspAsmErrReportEng();
        const Lines hint = {
            u"", u"(Note: When you find, for example, a line of 'line=15' here, ",
            u"       click on the line of 'line=15', and the line 15 will be highlighted.)"};
        // Even a report without errors has five rows, so stepping back three stays inside the
        // grid.
        const Lines tail(view.errorGridRows.end() - 3, view.errorGridRows.end());
        EXPECT_EQ(tail == hint, c.shown);
        // A match leads to a second draw; without a match the first one is the last.
        EXPECT_EQ(script.draws, c.draws);
        EXPECT_EQ(script.seeds, 1);
        EXPECT_EQ(AssembleDriver::ErrReportKazuEng, 1);
    }
}

TEST_F(AssembleReportTest, HintsOfTheOtherReports) {
    struct Case {
        const char *name;
        int lang;
        bool ok;
        Lines lines;
    };
    const Case kCases[] = {
        {"OkEnglish",
         1,
         true,
         {u"", u"(Note: When you find, for example, a line of 'line=15' here, click on the line "
               u"of 'line=15', and the line 15 will be highlighted.)"}},
        {"OkJapanese",
         0,
         true,
         {u"", u"",
          U("メモ：　エラー、警告　文の中に「55 "
            "行目」と表示があれば、その行をクリックしてください。  "
            "そうすると、55 行目に自動的に移動しハイライト表示します。 便利です。")}},
        {"ErrJapanese",
         0,
         false,
         {U("メモ：　エラー、警告　文の中に「55 "
            "行目」と表示があれば、その行をクリックしてください。  "),
          U("        55 行目に自動的に移動しハイライト表示します。　便利です。")}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        view.Clear();
        random.Push(1); // k = 1: 1 mod 15 and 1 mod 11 are both 1
        random.Push(0);
        // The counters go back to 0 so that each case is report number 1 again and the scripted
        // draw of 1 matches.
        AssembleDriver::OkReportKazuEng = AssembleDriver::OkReportKazuJpn = 0;
        AssembleDriver::ErrReportKazuJpn = 0;
        // Has to precede the construction of the driver, which takes its language from the
        // settings at that moment.
        BDG.SetLang(LanguageOf(c.lang));
        AssembleDriver driver;
        if (c.ok) {
            driver.DspAsmOkReport();
        } else {
            driver.DspAsmErrReport();
        }
        const Lines &rows = view.msgGridRows;
        // Stops the case when the report is shorter than the hint, since the iterator below would
        // then point before the first row.
        ASSERT_GE(rows.size(), c.lines.size());
        EXPECT_EQ(Lines(rows.end() - static_cast<std::ptrdiff_t>(c.lines.size()), rows.end()),
                  c.lines);
    }
}

TEST_F(AssembleReportTest, StatusCaptionNamesTheKindsFoundAndOnlyWithoutErrors) {
    struct Case {
        const char *name;
        int lang;
        bool ok;
        std::array<int, 4> counts;
        std::vector<RecordingReportView::Caption> captions;
    };
    // The counts are errors, warnings, notes and memos. Each report first sends an empty caption
    // to clear the old one; the success caption follows only at 0 errors, even from the error
    // report. The kinds are named in the order warning, note, memo, whatever their counts.
    const Case kCases[] = {
        {"Warning",
         1,
         true,
         {0, 1, 0, 0},
         {{u"", u""}, {u"Successfully Assembled! ", u"Warnig  : "}}},
        {"WarningJapanese",
         0,
         true,
         {0, 1, 0, 0},
         {{u"", u""}, {U("アセンブル成功！   "), U("警告 が ある。 下段に表示。")}}},
        {"AllThree",
         1,
         true,
         {0, 1, 1, 1},
         {{u"", u""}, {u"Successfully Assembled! ", u"Warnig Note Memo  : "}}},
        {"NoteMemoJapanese",
         0,
         true,
         {0, 0, 2, 1},
         {{u"", u""}, {U("アセンブル成功！   "), U("注意 メモ が ある。 下段に表示。")}}},
        {"Clean", 1, true, {0, 0, 0, 0}, {{u"", u""}, {u"Successfully Assembled! ", u""}}},
        {"ErrorReportWithoutErrors",
         1,
         false,
         {0, 0, 1, 0},
         {{u"", u""}, {u"Successfully Assembled! ", u"Note  : "}}},
        {"ErrorReportWithAnError", 1, false, {1, 1, 0, 0}, {{u"", u""}}},
        {"ErrorReportWithAnErrorJapanese", 0, false, {1, 0, 0, 0}, {{u"", u""}}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        view.Clear();
        RaiseOnCS(c.counts[0], c.counts[1], c.counts[2], c.counts[3]);
        BDG.SetLang(LanguageOf(c.lang));
        AssembleDriver driver;
        if (c.ok) {
            driver.DspAsmOkReport();
        } else {
            driver.DspAsmErrReport();
        }
        // Equal sizes are required first, as the loop indexes both lists with the same i.
        ASSERT_EQ(view.captions.size(), c.captions.size());
        for (std::size_t i = 0; i < c.captions.size(); ++i) {
            EXPECT_EQ(view.captions[i].status, c.captions[i].status);
            EXPECT_EQ(view.captions[i].second, c.captions[i].second);
        }
    }
}

TEST_F(AssembleReportTest, SuccessReportWritesOnlyTheMessageGrid) {
    // A row from an earlier report that must survive, because the success report leaves the error
    // grid alone.
    view.errorGridRows = {u"older error"};
    RaiseOnCS(0, 1);
    AssembleDriver driver;
    driver.DspAsmOkReportEng();
    EXPECT_EQ(view.errorGridRows, Lines{u"older error"});
    EXPECT_EQ(view.msgGridRows, (Lines{u"", u"Warning(s): 1"}));
}

TEST_F(AssembleReportTest, GridShowsExactlyTheLatestReport) {
    AssembleDriver driver;
    // Forty rows are written first, so the shorter report has to remove the 35 old rows beyond its
    // own five, not just overwrite the top.
    for (int i = 0; i < 40; ++i)
        driver.AddMsg(u"old " + IntToU16(i));
    driver.WriteMsgsToStrGrid(ReportGrid::MsgErrorStrGrid);
    driver.MainMsgList = {u"a", u"b", u"c", u"d", u"e"};
    driver.WriteMsgsToStrGrid(ReportGrid::MsgErrorStrGrid);
    EXPECT_EQ(view.errorGridRows, (Lines{u"a", u"b", u"c", u"d", u"e"}));
}

TEST_F(AssembleReportTest, DriverLanguageIsTheSettingsAtConstruction) {
    BDG.SetLang(Language::Japanese);
    AssembleDriver driver;
    // A change after construction must not reach the driver: the report below still comes out in
    // Japanese.
    BDG.SetLang(Language::English);
    EXPECT_EQ(driver.GetEngFlag(), Language::Japanese);
    EXPECT_EQ(driver.EngFlag, Language::Japanese);
    RaiseOnCS(0);
    driver.DspAsmOkReport();
    EXPECT_EQ(view.captions.back().status, U("アセンブル成功！   "));
}

TEST_F(AssembleReportTest, CopyMsgToStrGridKeepsTheRowsBelow) {
    view.msgGridRows = {u"r0", u"r1", u"r2", u"r3"};
    CS.MainMsgList = {u"x", u"y"};
    // Copying overlays the grid from row 0: two messages replace r0 and r1, while r2 and r3 stay.
    // WriteMsgsToStrGrid differs here, as it leaves no older rows.
    CS.CopyMsgToStrGrid(ReportGrid::MsgStrGrid);
    EXPECT_EQ(view.msgGridRows, (Lines{u"x", u"y", u"r2", u"r3"}));
    CS.MainMsgList.clear();
    CS.CopyMsgToStrGrid(ReportGrid::MsgStrGrid);
    // An empty list causes no write at all, so the count stays at the one write of the first copy.
    EXPECT_EQ(view.writes, 1);
}

} // namespace
} // namespace orvanta
