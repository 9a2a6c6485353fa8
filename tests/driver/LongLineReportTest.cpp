// The report of an Assemble action over lines the command cut after their 99th character: every
// cut line has its own note, headed by its line, in a successful assembly (where the success line
// takes the report's first row) as in one with errors.
#include "support/TestSupport.h"

#include "driver/DriverFixture.h"

#include <string>
#include <vector>

namespace orvanta {
namespace {

using test::DriverTest;
using test::SetEditorLines;
using test::U;
using Lines = std::vector<std::u16string>;

const std::u16string kComment(100, u'C');
/// 111 characters, the comment cut: the program assembles.
const std::u16string kLongLd = u"\tLD\tGR1,A\t;" + kComment;
/// 106 characters, the comment cut.
const std::u16string kLongRet = u"\tRET\t;" + kComment;
/// 103 characters, the closing apostrophe in column 103: the constant reads as unclosed.
const std::u16string kLongDc = u"B\tDC\t'" + std::u16string(96, u'X') + u"'";

Lines Source(const std::u16string &ld, const std::u16string &ret, const std::u16string &dc) {
    return {u"MAIN\tSTART", ld, ret, u"A\tDC\t5", dc, u"\tEND"};
}

Lines CutNote(int line, int length, bool constant) {
    Lines note = {
        u"NOTE: line=" + IntToU16(line) + u": Line longer than 99 characters",
        u"    The assembler reads only the first 99 characters of a line; this line has " +
            IntToU16(length) + u", so the rest is ignored. "};
    if (constant)
        note.push_back(u"    A character string constant that closes after column 99 is "
                       u"therefore reported as not correctly closed. ");
    note.push_back(u"    Please shorten that line to at most 99 characters. ");
    return note;
}

Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST_F(DriverTest, EveryCutLineHasItsOwnNoteHeadedByItsLine) {
    const std::u16string shortDc = u"\tDC\t'XY'";
    struct Case {
        const char *name;
        Lines source;
        bool assembled;
        Lines firstRows; ///< of the message grid; row 0 of an assembled source is the success line
    };
    const Case kCases[] = {
        {"NoLongLine", Source(u"\tLD\tGR1,A", u"\tRET", shortDc), true, {u"", u"", u""}},
        {"OneLongLine", Source(kLongLd, u"\tRET", shortDc), true,
         Join({{u"", u""}, CutNote(2, 111, false), {u"", u"Note(s): 1"}})},
        {"TwoLongLines", Source(kLongLd, kLongRet, shortDc), true,
         Join({{u"", u""}, CutNote(2, 111, false), CutNote(3, 106, false), {u"", u"Note(s): 2"}})},
        {"ConstantCut", Source(u"\tLD\tGR1,A", kLongRet, kLongDc), false,
         Join({{u"One program is found in the file.", u""},
               CutNote(3, 106, false),
               CutNote(5, 103, true)})},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        view.Clear();
        SetEditorLines(host, c.source);
        AssembleDriver driver;
        EXPECT_EQ(driver.Assemble(), c.assembled ? 0 : 9999);
        const Lines &rows = view.msgGridRows;
        ASSERT_GE(rows.size(), c.firstRows.size());
        for (std::size_t r = 0; r < c.firstRows.size(); ++r) {
            SCOPED_TRACE(r);
            if (c.assembled && r == 0) {
                EXPECT_TRUE(rows[0].starts_with(u"Successfully Assembled!  ("))
                    << U16ToUtf8(rows[0]);
            } else {
                EXPECT_EQ(rows[r], c.firstRows[r]);
            }
        }
        if (!c.assembled) {
            // The error grid holds the same notes, then the error of the unclosed constant.
            EXPECT_EQ(
                Lines(view.errorGridRows.begin(),
                      view.errorGridRows.begin() + static_cast<std::ptrdiff_t>(c.firstRows.size())),
                c.firstRows);
            EXPECT_TRUE(view.errorGridRows[c.firstRows.size()].starts_with(u"Error: line=5"));
        }
    }
}

TEST_F(DriverTest, AJapaneseReportNamesEachCutLineToo) {
    host.lang = Language::Japanese;
    BDG.SetLang(Language::Japanese);
    SetEditorLines(host, Source(kLongLd, kLongRet, u"\tDC\t'XY'"));
    AssembleDriver driver;
    ASSERT_EQ(driver.Assemble(), 0);
    const Lines &rows = view.msgGridRows;
    ASSERT_GE(rows.size(), 10u);
    EXPECT_TRUE(rows[0].starts_with(u"Successfully Assembled!  ("));
    EXPECT_EQ(rows[1], u"");
    EXPECT_EQ(rows[2], U("注意： 2 行目： ***ソースコード一行の制限文字数 "));
    EXPECT_EQ(rows[5], U("注意： 3 行目： ***ソースコード一行の制限文字数 "));
    EXPECT_EQ(rows[8], u"");
    EXPECT_EQ(rows[9], U("2 個の 注意 がある。 "));
}

} // namespace
} // namespace orvanta
