/*
 * Loads rows into TakePrgOut's line table, has CopyLinesToBD transfer them and checks what arrives
 * in BD. The first test follows the reduction of blanks, tabs and comment rows; the second expects
 * one error when no row holds any code.
 */
#include "support/TestSupport.h"

#include "foundation/StoreFixture.h"

#include <string>
#include <vector>

namespace orvanta {
namespace {

using test::StoreTest;
using test::U;
using Lines = std::vector<std::u16string>;

class CopyLinesToBDTest : public StoreTest {
protected:
    static void SetLineTab(const Lines &rows) {
        for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
            TakePrgOut.SetLineTab(k, rows[static_cast<std::size_t>(k)]);
        }
        // The count has to be set along with the rows, because it marks where the source ends.
        TakePrgOut.SetLineTabKazu(static_cast<int>(rows.size()));
    }
    static Lines BdRows() {
        Lines rows;
        for (int k = 0; k < BD.GetLineKazu(); ++k)
            rows.push_back(BD.GetPSc4(k));
        return rows;
    }
};

TEST_F(CopyLinesToBDTest, ReducesTheFirstTwoSeparatorRunsAndEmptiesCommentRows) {
    // In the first row the two tabs and the three blanks are the two runs reduced to one blank
    // each. In " LD GR1,  A ;  c" the leading tab already uses up the first run, so the double
    // blanks further right survive.
    SetLineTab({u"LOOP\t\tLD   GR1, A", u"   ", u"\t;x", u"", u"\tLD\tGR1,  A ;  c",
                u"X\tDC\t'A  B'", u";only", u"\uFFFF", u"\tRET"});
    EXPECT_EQ(TakePrgOut.CopyLinesToBD(BD), 0);
    // A row that begins with U+FFFF is text like any other; the line count ends the file.
    EXPECT_EQ(BdRows(), (Lines{u"LOOP LD GR1, A", u" ", u"", u"", u" LD GR1,  A ;  c",
                               u"X DC 'A  B'", u"", u"\uFFFF", u" RET"}));
    EXPECT_EQ(TakePrgOut.ErrKazu, 0);
    EXPECT_TRUE(TakePrgOut.MainMsgList.empty());
}

TEST_F(CopyLinesToBDTest, SourceWithoutTextIsOneError) {
    struct Case {
        const char *name;
        Lines rows;
        int lang;
        Lines msgs;
    };
    const Case kCases[] = {
        {"CommentsEnglish",
         {u";a", u"  ", u"\t;b"},
         1,
         {u"The assembler is ready to go! ", u"", u"Error: The editor is empty. "}},
        {"NoRowsEnglish",
         {},
         1,
         {u"The assembler is ready to go! ", u"", u"Error: The editor is empty. "}},
        {"CommentsJapanese",
         {u";a"},
         0,
         {U("アセンブラは準備完了!"), U("エラー：  ソースコードの記述がない。 ")}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left, so that the error count is 1 each time.
        ResetStores();
        TakePrgOut.SetEngFlag(LanguageOf(c.lang));
        SetLineTab(c.rows);
        EXPECT_EQ(TakePrgOut.CopyLinesToBD(BD), 1);
        EXPECT_EQ(TakePrgOut.ErrKazu, 1);
        EXPECT_EQ(TakePrgOut.MainMsgList, c.msgs);
    }
}

} // namespace
} // namespace orvanta
