// The memory printouts on the recording job: layout, texts of both languages, the question
// before many pages, the selection, the address range, the stack part and the page break.

#include "dialogs/PrintFixture.h"

#include "platform/Text.h"

namespace orvanta::test {

namespace {

using Line = RecordingPrinterJob::Line;

// The left edge shared by all the printed lines these tests compare whole.
constexpr int kX = 380;

class MryPrintTest : public PrintTest {};

TEST_F(MryPrintTest, WholeMemoryPrintsHeaderRegistersMemoryAndStackOnTheirLines) {
    SetMaxDefinedMemory(10);
    form->PrintMryAllCells();

    EXPECT_EQ(job.Title(), u"x.txtPrinting of Main Memoy and General Registers");
    std::vector<Line> expected = {
        {0, kX, LineY(0),
         std::u16string(15, u' ') + u"Main Memory and General Registers:" +
             std::u16string(kEnglishDate) + u" " + u"   fontsize=10"},
        {0, kX, LineY(2), u"Src File: /SRC/x.txt"},
        {0, kX, LineY(4), u"General Registers: "},
    };
    for (int r = 0; r <= 10; ++r)
        expected.push_back({0, kX, LineY(5 + r), RegRowText(r, true)});
    expected.push_back({0, kX, LineY(15 + 3), u"Main Memory:"});
    for (int a = 0; a <= 14; ++a)
        expected.push_back({0, kX, LineY(20 + a), MryRowText(a)});
    expected.push_back({0, kX, LineY(35 + 2), u"Stack Area in Main Memory: "});
    for (int a = 0xFFF9; a <= 0xFFFF; ++a)
        expected.push_back({0, kX, LineY(39 + a - 0xFFF9), StackRowText(a)});
    EXPECT_EQ(job.Printed(), expected);
    EXPECT_EQ(job.fontName, u"MS Gothic");
    // One normal end and no abort; the job counts the two separately, and the tests of abandoned
    // printouts look at the other counter.
    EXPECT_EQ(job.endKazu, 1);
    EXPECT_EQ(job.abortKazu, 0);
    EXPECT_FALSE(host.keyPreview);
    EXPECT_EQ(form->Printer, &job);
}

struct HeaderCase {
    const char *name;
    int lang;
    bool range; ///< the address range instead of the whole area
    std::u16string title;
    std::u16string heading; ///< line 0 after the 15 blanks, up to the date
    std::u16string fileLine;
    std::u16string regHeading;
    std::u16string mryHeading;
    std::u16string stackHeading;
};

TEST_F(MryPrintTest, HeadingsFollowTheLanguageAndTheRangeIsJapaneseInBoth) {
    const HeaderCase cases[] = {
        {"WholeEnglish", 1, false, u"x.txtPrinting of Main Memoy and General Registers",
         u"Main Memory and General Registers:", u"Src File: /SRC/x.txt", u"General Registers: ",
         u"Main Memory:", u"Stack Area in Main Memory: "},
        {"WholeJapanese", 0, false, U("x.txtメインメモリの内容の印刷"),
         U("メイン・メモリとレジスタの内容："), U("Src ファイル名：/SRC/x.txt"),
         U("ゼネラル・レジスタ群："), U("メイン・メモリ領域："), U("スタック・エリア：")},
        {"RangeInEnglish", 1, true, U("x.txtメインメモリの内容の印刷"),
         U("メイン・メモリとレジスタの内容："), U("ソース：/SRC/x.txt"),
         U("ゼネラル・レジスタ群："), U("メイン：メモリ領域（のうち指定のアドレス範囲）："),
         U("スタック・エリア：")},
    };
    SetMaxDefinedMemory(3);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetLang(c.lang);
        if (c.range)
            form->PrintMryAdrRange(0, 3);
        else
            form->PrintMryAllCells();
        const std::vector<std::u16string> texts = Texts();
        // Stops the test before the fixed indexes below could run past a printout that came out
        // too short.
        ASSERT_GT(texts.size(), 5u);
        EXPECT_EQ(job.Title(), c.title);
        const std::u16string date =
            c.lang != 0 ? std::u16string(kEnglishDate) : U("2024年 3月 5日  7時8分9秒 ");
        // The suffix depends on the kind of printout as well as the language, unlike the date
        // above: only the whole area in English ends in a blank.
        const std::u16string suffix = c.lang != 0 && !c.range ? u" " : U("印刷");
        EXPECT_EQ(texts[0],
                  std::u16string(15, u' ') + c.heading + date + suffix + u"   fontsize=10");
        EXPECT_EQ(texts[1], c.fileLine);
        EXPECT_EQ(texts[2], c.regHeading);
        EXPECT_EQ(YOf(c.mryHeading), LineY(18));
        EXPECT_GT(YOf(c.stackHeading), LineY(18));
    }
}

TEST_F(MryPrintTest, FileOutsideTheCurrentFolderTakesTwoFileLines) {
    form->SetFileNameAtPresent(u"/elsewhere/x.txt");
    SetMaxDefinedMemory(0);
    form->PrintMryAllCells();
    const auto &lines = job.Printed();
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[1], (Line{0, kX, LineY(2), u"Src File: x.txt"}));
    EXPECT_EQ(lines[2], (Line{0, kX, LineY(3), u"/elsewhere/x.txt"}));
    EXPECT_EQ(lines[3], (Line{0, kX, LineY(5), u"General Registers: "}));
    EXPECT_EQ(lines[4], (Line{0, kX, LineY(6), RegRowText(0, true)}));
}

struct AskCase {
    const char *name;
    int e;
    int lang;
    MsgBoxAnswer answer;
    bool asks;
    bool prints;
};

TEST_F(MryPrintTest, WholeMemoryAsksBeforeMoreThan414AndNoAbandons) {
    // Both texts are written out for the one defined end that asks, 415; the number they show is
    // 415 + 5 = 420.
    const std::u16string english =
        u"420=GetMaxDefinedMemory()\nIt needs 7 page(s) for printing.\nDo you want to print them "
        u"all?\nPrintMryAllCells20MFA  4005B8EE";
    const std::u16string japanese =
        U("420=GetMaxDefinedMemory()\n印刷は全部で 7 ページになります。\n印刷ページが多すぎるとき"
          "は取り消すことができます。\n印刷を続行しますか？\nPrintMryAllCells20MFA  4005B8AA");
    const AskCase cases[] = {
        {"At414NoQuestion", 414, 1, MsgBoxAnswer::No, false, true},
        {"At415EnglishYes", 415, 1, MsgBoxAnswer::Yes, true, true},
        {"At415JapaneseYes", 415, 0, MsgBoxAnswer::Yes, true, true},
        {"At415No", 415, 1, MsgBoxAnswer::No, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetLang(c.lang);
        SetMaxDefinedMemory(c.e);
        Boxes().Clear();
        // An answer is scripted only where a question is due, and the calls are then checked to be
        // one or none.
        if (c.asks)
            Boxes().ScriptAnswer(c.answer);
        // The job is shared by all the cases and its abort count keeps growing, so the refusal is
        // measured as one more than before.
        const int aborts = job.abortKazu;
        form->PrintMryAllCells();
        const auto calls = Boxes().TakeCalls();
        if (c.asks) {
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].text, c.lang != 0 ? english : japanese);
            EXPECT_EQ(calls[0].caption, c.lang != 0 ? u"All the number of pages for printing:"
                                                    : U("確認：全印刷ページ数"));
            EXPECT_EQ(calls[0].buttons, MsgBoxButtons::YesNo);
            EXPECT_EQ(calls[0].kind, MsgBoxKind::Plain);
        } else {
            EXPECT_TRUE(calls.empty());
        }
        if (c.prints) {
            // The last row is the defined end plus 4: for 415, row 419 is printed and row 420 is
            // not.
            EXPECT_NE(IndexOf(MryRowText(c.e + 4)), -1);
            EXPECT_EQ(IndexOf(MryRowText(c.e + 5)), -1);
            EXPECT_FALSE(job.Aborted());
        } else {
            EXPECT_EQ(job.abortKazu, aborts + 1);
            // The cases before printed row 0, so its absence also shows that the job's lines are
            // those of the latest printout only.
            EXPECT_EQ(IndexOf(MryRowText(0)), -1);
        }
        // Holds on both paths: the host's keyPreview must be off again after a refused printout
        // just as after a finished one.
        EXPECT_FALSE(host.keyPreview);
    }
}

struct SelectionCase {
    const char *name;
    int top;
    int bottom;
    bool asks;
};

// The limit goes by the rows selected: 100 to 514 is 415 rows and prints at once, 100 to 515 is
// 416 and asks. Only 50 is set as the defined end, so neither the question nor the rows printed
// depend on it here.
TEST_F(MryPrintTest, SelectionPrintsItsRowsAndAsksFrom416Rows) {
    const SelectionCase cases[] = {
        {"Rows415", 100, 514, false},
        {"Rows416", 100, 515, true},
        {"OneRow", 7, 7, false},
    };
    SetMaxDefinedMemory(50);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        form->MryStrGrid.SetSelection({1, c.top, 7, c.bottom});
        Boxes().Clear();
        if (c.asks)
            Boxes().ScriptAnswer(MsgBoxAnswer::Yes); // print them all
        form->PrintMrySelectedCells();
        const auto calls = Boxes().TakeCalls();
        if (c.asks) {
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].text, u"It needs 7 page(s) for printing.\nDo you want to print "
                                     u"them all?\nPrintMryAllCells20MFA  4005B8EE");
        } else {
            EXPECT_TRUE(calls.empty());
        }
        const int first = IndexOf(MryRowText(c.top));
        ASSERT_NE(first, -1);
        // The rows stand directly between the memory heading and the stack heading, with none
        // added before or after the selection.
        EXPECT_EQ(job.Printed()[static_cast<std::size_t>(first) - 1].text, u"Main Memory:");
        const int last = IndexOf(MryRowText(c.bottom));
        EXPECT_EQ(last - first, c.bottom - c.top);
        EXPECT_EQ(job.Printed()[static_cast<std::size_t>(last) + 1].text,
                  u"Stack Area in Main Memory: ");
        // The selection's register rows have the form made with false, while the whole-memory
        // printout has the one made with true.
        EXPECT_EQ(Texts()[3], RegRowText(0, false));
    }
}

TEST_F(MryPrintTest, SelectionEndingAboveItsStartPrintsTheHeadingThenTheStack) {
    // Bottom 8 above top 9 is a selection of no rows. It is not abandoned as an empty address
    // range is: both headings still print, four lines apart.
    form->MryStrGrid.SetSelection({1, 9, 7, 8});
    form->PrintMrySelectedCells();
    const int heading = IndexOf(u"Main Memory:");
    ASSERT_NE(heading, -1);
    const auto &lines = job.Printed();
    EXPECT_EQ(lines[static_cast<std::size_t>(heading) + 1].text, u"Stack Area in Main Memory: ");
    EXPECT_EQ(lines[static_cast<std::size_t>(heading) + 1].y,
              lines[static_cast<std::size_t>(heading)].y + 4 * 50);
}

TEST_F(MryPrintTest, AddressRangeClampsToTheAreaAndAnEmptyOneIsAbandoned) {
    SetMaxDefinedMemory(50);
    // The start lies after the end, so the job is aborted before a line is printed, and keyPreview
    // is off afterwards.
    form->PrintMryAdrRange(10, 5);
    EXPECT_EQ(job.abortKazu, 1);
    EXPECT_TRUE(job.Printed().empty());
    EXPECT_FALSE(host.keyPreview);

    form->PrintMryAdrRange(3, 1000);
    const std::u16string heading = U("メイン：メモリ領域（のうち指定のアドレス範囲）：");
    // The first row stands one line under its heading here; in the whole-memory printout it stands
    // two lines under.
    EXPECT_EQ(YOf(MryRowText(3)), YOf(heading) + 50);
    // The end 1000 is cut to 55 for a defined end of 50, so rows 3 to 55 are printed and the last
    // is 52 places after the first.
    EXPECT_EQ(IndexOf(MryRowText(55)) - IndexOf(MryRowText(3)), 52);
    EXPECT_EQ(IndexOf(MryRowText(2)), -1);
    EXPECT_EQ(IndexOf(MryRowText(56)), -1);
    // Still one after two calls, since the abandoned printout did not count as ended.
    EXPECT_EQ(job.endKazu, 1);

    // A negative start is raised to 0, not refused.
    form->PrintMryAdrRange(-7, 1);
    EXPECT_NE(IndexOf(MryRowText(0)), -1);
}

struct StackCase {
    const char *name;
    int lowestSP;
    int firstAdr; ///< -1: no stack rows
};

// The first row is the lowest stack pointer less 6: 0xFFF0 gives 0xFFEA. For 99 that would lie far
// below the stack area, so the part starts at 0xFE0C and has 500 rows. 65541 leaves the single row
// 65535, and 65542 leaves none.
TEST_F(MryPrintTest, StackPartStartsSixWordsBelowTheLowestSpAndNeverBelowTheStackArea) {
    const StackCase cases[] = {
        {"NoPushYet", 65535, 0xFFF9},
        {"PushedToFFF0", 0xFFF0, 0xFFEA},
        {"SpSetByHandTo100ThenPush", 99, 0xFE0C},
        {"AtTheLimit", 65541, 65535},
        {"AboveTheLimit", 65542, -1},
    };
    SetMaxDefinedMemory(2);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MainForm.ResetMinStackPointer(c.lowestSP);
        form->PrintMryAllCells();
        const auto texts = Texts();
        const int heading = IndexOf(u"Stack Area in Main Memory: ");
        ASSERT_NE(heading, -1);
        // The stack part comes last in the printout, so the lines after its heading are exactly
        // its rows.
        const int rows = static_cast<int>(texts.size()) - heading - 1;
        if (c.firstAdr < 0) {
            EXPECT_EQ(rows, 0);
            continue;
        }
        EXPECT_EQ(rows, 65535 - c.firstAdr + 1);
        EXPECT_EQ(texts[static_cast<std::size_t>(heading) + 1], StackRowText(c.firstAdr));
        EXPECT_EQ(texts.back(), StackRowText(0xFFFF));
    }
}

TEST_F(MryPrintTest, RowPassingThePageBottomGoesToTheNextPageWhileHeadingsStay) {
    SetMaxDefinedMemory(100);
    form->PrintMryAllCells();
    // Memory rows start on line 20: row 28 stands on line 48 (y 2,600), row 29 would stand
    // lower and goes to the next page at y 200.
    const auto &lines = job.Printed();
    // Only for rows that were printed: IndexOf gives -1 for a missing one, which the cast would
    // turn into a huge index.
    const auto at = [&lines, this](int row) {
        return lines[static_cast<std::size_t>(IndexOf(MryRowText(row)))];
    };
    EXPECT_EQ(at(28), (Line{0, kX, 2600, MryRowText(28)}));
    EXPECT_EQ(at(29), (Line{1, kX, 200, MryRowText(29)}));
    // A page takes 49 lines, 0 to 48, so after row 29 the next page starts 49 rows on, at row 78.
    EXPECT_EQ(at(29 + 49), (Line{2, kX, 200, MryRowText(29 + 49)}));
    // The stack heading follows the last row two lines further down, whatever the page bottom.
    const int heading = IndexOf(u"Stack Area in Main Memory: ");
    // Row 104 is the last, 26 lines below row 78 at y 1,500, which puts the heading at 1,650.
    EXPECT_EQ(lines[static_cast<std::size_t>(heading)].y, at(104).y + 3 * 50);
}

} // namespace

} // namespace orvanta::test
