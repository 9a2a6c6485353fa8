// The source printout on the recording job: header, file lines, tab expansion, trimmed lines,
// page breaks, and the editor's read-only state around it.

#include "dialogs/PrintFixture.h"

#include "platform/Text.h"

namespace orvanta::test {

namespace {

using Line = RecordingPrinterJob::Line;

// Every expected line below carries this x, so header, file lines and program text share one left
// edge.
constexpr int kX = 500;

class ScodePrintTest : public PrintTest {};

TEST_F(ScodePrintTest, PrintsTheHeaderAndEveryLineWithTabsExpandedAndTrailingBlanksGone) {
    // Tab stops lie at columns 7 and 12, counted from 0: in "A\tB\tC" the first tab becomes six
    // blanks and the second four. A tab at the start of a line becomes seven.
    form->Memo.SetLines({u"A\tB\tC", u"\tLD GR1,0", u"     ", u"END   \t ", U("; 全角のコメント")});
    form->OnScodePrintMenuItemClick();

    EXPECT_EQ(job.Title(), U("x.txt：ソースコードの印刷"));
    // A record holds the page (from 0), x, y and text. The line of blanks still takes row 6, as an
    // empty text, so END stands on row 7.
    const std::vector<Line> expected = {
        {0, kX, LineY(0),
         std::u16string(40, u' ') + std::u16string(kEnglishDate) + U("印刷  ") + u"fontsize=10"},
        {0, kX, LineY(2), U("ファイル名：/SRC/x.txt")},
        {0, kX, LineY(4), u"A      B    C"},
        {0, kX, LineY(5), u"       LD GR1,0"},
        {0, kX, LineY(6), u""},
        {0, kX, LineY(7), u"END"},
        {0, kX, LineY(8), U("; 全角のコメント")},
    };
    EXPECT_EQ(job.Printed(), expected);
    EXPECT_EQ(job.endKazu, 1);
    EXPECT_FALSE(host.keyPreview);
    EXPECT_FALSE(form->Memo.ReadOnly());
}

TEST_F(ScodePrintTest, JapaneseDateAndTwoFileLinesOutsideTheCurrentFolder) {
    SetLang(0);
    // Outside the current folder the full path takes a row of its own below the bare name, which
    // moves the program text from row 4 to row 5.
    form->SetFileNameAtPresent(u"/elsewhere/y.txt");
    form->Memo.SetLines({u"X"});
    form->PrintSrcCode();
    const std::vector<Line> expected = {
        {0, kX, LineY(0),
         std::u16string(40, u' ') + U("2024年 3月 5日  7時8分9秒 印刷  ") + u"fontsize=10"},
        {0, kX, LineY(2), U("ファイル名：y.txt")},
        {0, kX, LineY(3), u"/elsewhere/y.txt"},
        {0, kX, LineY(5), u"X"},
    };
    EXPECT_EQ(job.Printed(), expected);
}

TEST_F(ScodePrintTest, EmptyEditorPrintsHeaderAndFileLinesOnly) {
    form->Memo.SetLines({});
    form->PrintSrcCode();
    EXPECT_EQ(job.Printed().size(), 2u);
    EXPECT_EQ(job.endKazu, 1);
}

TEST_F(ScodePrintTest, LinesContinueOnTheNextPageAtTheTop) {
    std::vector<std::u16string> lines;
    // Rows 4 to 48 of the first page take L0 to L44, so the last 15 of the 60 lines go to the
    // second page.
    for (int i = 0; i < 60; ++i)
        lines.push_back(u"L" + IntToU16(i));
    form->Memo.SetLines(lines);
    form->PrintSrcCode();
    // The first line stands on line 4; line 44 of the text on line 48 (y 2,600) is the last of
    // the page.
    EXPECT_EQ(job.Printed()[2 + 44], (Line{0, kX, 2600, u"L44"}));
    // L45 directly follows L44 in the records, so the second page repeats neither header nor file
    // line and starts at the top, y 200.
    EXPECT_EQ(job.Printed()[2 + 45], (Line{1, kX, 200, u"L45"}));
}

struct ReadOnlyCase {
    const char *name;
    int runMode;
    bool readOnlyAfter;
};

TEST_F(ScodePrintTest, EditorIsReadOnlyWhilePrintingAndStaysSoDuringARun) {
    const ReadOnlyCase cases[] = {
        {"Idle", 0, false},
        {"Assembled", 1, false},
        {"AutoStepRun", 3, true},
    };
    form->Memo.SetLines({u"A", u"B"});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        form->SetFormRunMode(c.runMode);
        // Cleared after the run mode is set, so the state checked at the end of the row comes from
        // the printing and not from the mode change or the row before.
        form->Memo.SetReadOnly(false);
        std::vector<bool> readOnlyAtPump;
        // The callback refers to this row's local vector. The next row must replace it before
        // printing again, as this loop does.
        host.onPump = [this, &readOnlyAtPump](int) {
            readOnlyAtPump.push_back(form->Memo.ReadOnly());
        };
        form->OnScodePrintMenuItemClick();
        EXPECT_EQ(readOnlyAtPump, (std::vector<bool>{true, true}));
        EXPECT_EQ(job.endKazu > 0, true);
        EXPECT_EQ(form->Memo.ReadOnly(), c.readOnlyAfter);
    }
}

} // namespace

} // namespace orvanta::test
