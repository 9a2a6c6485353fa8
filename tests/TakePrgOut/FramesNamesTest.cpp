// Code between programs, programs that nothing calls, and the name each START line gives.

#include "support/TestSupport.h"

#include "TakePrgOut/FramesTestFixture.h"

namespace orvanta::test {
namespace {

// Drives CkCodeBetweenPrgs, CkPrgName and DspUnrefPrgName through small source files and compares
// return codes, message lists, counters and stored names. A table case clears the stores, loads
// its rows, picks a language and has the frames accepted, because these checks work on programs
// whose START and END rows must be known beforehand. CkPrgName then writes the name to both BD and
// PrgTable, and the warning about uncalled programs prints it. Stored line numbers count from 0,
// those in the messages from 1.
struct BetweenCase {
    const char *name;
    int lang;
    Lines rows;
    int result;
    Lines lines;
    // Explanations of full-width characters, counted in NoteKazu apart from ErrKazu: the row
    // holding just a full-width space gives one error and one note.
    int notes;
};

const Lines kTwoPrgs = {u"MAIN START", u" RET", u" END"};

const BetweenCase kBetweenCases[] = {
    {"OneProgram", kEn, {u"MAIN START", u" RET", u" END"}, 0, {}, 0},
    {"BlankTabAndCommentRowsPass",
     kEn,
     Concat(kTwoPrgs, {u"", u" ", u"\t \t", u"SUB START", u" RET", u" END"}),
     0,
     {},
     0},
    {"CodeBetweenPrograms",
     kEn,
     Concat(kTwoPrgs, {u" LD GR1,A", u"SUB START", u" RET", u" END"}),
     -1,
     {u"Error: line=4: LD GR1,A",
      u"    Some unexpected source code appears between END and START instructions.",
      u"    It should be commented out using a semicolon (;) at the beginning of the line."},
     0},
    {"Japanese",
     kJa,
     Concat(kTwoPrgs, {u"\tX DC 1 ", u"SUB START", u" RET", u" END"}),
     -1,
     {u"エラー： 4 行目： X DC 1", u"    プログラムとプログラムの間にソースコードがある。",
      u"    END 命令と次のプログラムの STRAT 命令の間に不明の文字がある。",
      u"    コメント記号(;)を前置する、あるいは、削除する。"},
     0},
    {"FirstOffendingRowOnly",
     kEn,
     Concat(kTwoPrgs, {u"", u" NOP", u" NOP", u"SUB1 START", u" RET", u" END", u" NOP",
                       u"SUB2 START", u" RET", u" END"}),
     -1,
     {u"Error: line=5: NOP",
      u"    Some unexpected source code appears between END and START instructions.",
      u"    It should be commented out using a semicolon (;) at the beginning of the line."},
     0},
    // A full-width space is no control character: a row of only that is code, and its
    // full-width character is explained.
    {"LoneFullWidthSpaceIsCode",
     kEn,
     Concat(kTwoPrgs, {u"\u3000", u"SUB START", u" RET", u" END"}),
     -1,
     {u"Error: line=4: \u3000",
      u"    Some unexpected source code appears between END and START instructions.",
      u"    It should be commented out using a semicolon (;) at the beginning of the line."},
     1},
};

TEST_F(FramesTest, CkCodeBetweenPrgsReportsTheFirstCodeRow) {
    for (const auto &c : kBetweenCases) {
        SCOPED_TRACE(c.name);
        // Lists and counters are compared with absolute values below, so nothing may be left over
        // from the case before.
        ResetStores();
        Load(c.rows);
        SetLang(c.lang);
        ASSERT_TRUE(AcceptFrames());
        EXPECT_EQ(CS.CkCodeBetweenPrgs(BD), c.result);
        const Lines &list = CS.MainMsgList;
        // Guards the iterator arithmetic below: with a shorter list, begin() plus the expected
        // size would point past the end.
        ASSERT_GE(list.size(), c.lines.size());
        EXPECT_EQ(Lines(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(c.lines.size())),
                  c.lines);
        // Anything after the report is the explanation of full-width characters.
        EXPECT_EQ(list.size() > c.lines.size(), c.notes > 0);
        // One error at the most, however many code rows there are: FirstOffendingRowOnly has three
        // stray NOP rows in two gaps and still counts 1.
        EXPECT_EQ(CS.ErrKazu, c.result == 0 ? 0 : 1);
        EXPECT_EQ(CS.NoteKazu, c.notes);
    }
}

// The link counts are set by hand, so the outcome does not rest on the CALL row in the source.
// MAIN is brought to 0 and SUB1 gets 1, which leaves SUB2 as the one to report.
TEST_F(FramesTest, DspUnrefPrgNameWarnsAboutProgramsNobodyCalls) {
    const Lines rows = {u"MAIN START", u" CALL SUB1", u" RET", u" END",
                        u"SUB1 START", u" RET",       u" END", u"",
                        u"SUB2 START", u" RET",       u" END"};
    for (const int lang : {kEn, kJa}) {
        SCOPED_TRACE(lang);
        ResetStores();
        Load(rows);
        SetLang(lang);
        ASSERT_TRUE(AcceptFrames());
        // The names must be taken before the check, since the warning prints them.
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(CS.CkPrgName(i), 0);
        // Adding the negated count gives 0 whatever the count was.
        BD.AddLinkKazu(0, -BD.GetLinkKazu(0)); // nobody calls MAIN either
        BD.AddLinkKazu(1, 1);
        // A warning does not show in the return value: 0 comes back although SUB2 is reported.
        EXPECT_EQ(BD.DspUnrefPrgName(), 0);
        const Lines expected =
            lang == kEn
                ? Lines{u"Warning: line=9    SUB2: Unreferenced Program Name      The program "
                        u"SUB2 is not executed.  Because it is not called by any other running "
                        u"program."}
                : Lines{u"警告： 9 行目： プログラム SUB2 は実行されない。 SUB2 "
                        u"は、先頭プログラムを含む「他の実行プログラム」から呼び出しがないので"
                        u"一度も実行されない。 "};
        // The text goes to the sub list, not the main one. SUB2 START has index 8, hence line=9.
        EXPECT_EQ(BD.SubMsgList, expected);
        EXPECT_TRUE(BD.MainMsgList.empty());
        EXPECT_EQ(BD.WarnKazu, 1);
        // The count was 0 before the call, so the check itself gives the first program its link.
        // That program runs without being called and must not be warned about.
        EXPECT_EQ(BD.GetLinkKazu(0), 1);
    }
}

struct NameCase {
    const char *name;
    std::u16string startRow;
    // Not enough to tell whether a name was accepted: a leading digit returns 0 yet counts an
    // error. The refusals here are -2 for a character, -3 for the length and -4 for GR0 to GR7.
    int result;
    Lines lines; // the report of this check; later lines come from the character explainers
    // Set for refused names too, and at most 14 characters long here: the letters A to T are kept
    // as A to N.
    std::u16string storedName;
    // Not the number of lines that begin with Error: the name Main yields two of those but counts
    // 1.
    int errors;
};

const NameCase kNameCases[] = {
    {"Accepted", u"MAIN START", 0, {}, u"MAIN", 0},
    {"EightCharacters", u"PROGRAM1 START", 0, {}, u"PROGRAM1", 0},
    {"GR8IsNoRegister", u"GR8 START", 0, {}, u"GR8", 0},
    {"NineCharacters",
     u"PROGRAM01 START",
     -3,
     {u"Error: line=1: PROGRAM01", u"    A program name must be 1 to 8 characters in length.",
      u"    9 characters are found in it.  A program name is a label, too."},
     u"PROGRAM01",
     1},
    // The name is stored cut to its field; the report shows the whole word.
    {"TwentyCharactersAreCutWhenStored",
     u"ABCDEFGHIJKLMNOPQRST START",
     -3,
     {u"Error: line=1: ABCDEFGHIJKLMNOPQRST",
      u"    A program name must be 1 to 8 characters in length.",
      u"    20 characters are found in it.  A program name is a label, too."},
     u"ABCDEFGHIJKLMN",
     1},
    {"RegisterName",
     u"GR3 START",
     -4,
     {u"Error: line=1: GR3", u"    GR0-GR7 are reserved words of CASL2.",
      u"    These reserved words cannot be used as a programme name.",
      u"    These ones cannot be used as a label."},
     u"GR3",
     1},
    {"LowerCaseLetters",
     u"Main START",
     -2,
     {u"Error: line=1: Main    An invalid character is found in the program name.",
      u"    A program name is a type of label.",
      u"    A label must be written in uppercase alphanumeric  characters in CASl2.",
      u"Error: line=1: Main"},
     u"Main",
     1},
    {"DigitFirst",
     u"1ABC START",
     0,
     {u"Error: line=1: 1ABC START", u"    The 1st letter of a programme name or a label must be",
      u"    a capital alphabetical character.",
      u"    A numeral cannot be used as the 1st letter of a programme name or a label."},
     u"1ABC",
     1},
};

TEST_F(FramesTest, CkPrgNameTakesAndChecksTheName) {
    for (const auto &c : kNameCases) {
        SCOPED_TRACE(c.name);
        ResetStores();
        Load({c.startRow, u" RET", u" END"});
        SetLang(kEn);
        ASSERT_TRUE(AcceptFrames());
        EXPECT_EQ(CS.CkPrgName(0), c.result);
        const Lines &list = CS.MainMsgList;
        ASSERT_GE(list.size(), c.lines.size());
        EXPECT_EQ(Lines(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(c.lines.size())),
                  c.lines);
        EXPECT_EQ(CS.ErrKazu, c.errors);
        EXPECT_EQ(BD.GetPrgName(0), c.storedName);
        // Both stores must hold the same cut name, also after a refusal.
        EXPECT_EQ(PrgTable.GetRecord(0).PrgNameH, c.storedName);
        EXPECT_EQ(BD.GetPrgNameLine(0), 0);
        EXPECT_EQ(PrgTable.GetRecord(0).Line, 0);
        // Taking the first program's name counts as one reference to its START row, whether the
        // name is accepted or not.
        EXPECT_EQ(CS.GetRefKazuAtLine(0), 1);
    }
}

// The whole list is compared here, so nothing may follow the report, whereas the English table
// checks a leading part. The return codes are covered by that table.
TEST_F(FramesTest, CkPrgNameJapaneseReports) {
    struct JaCase {
        const char *name;
        std::u16string startRow;
        Lines lines;
    };
    const JaCase cases[] = {
        {"Length",
         u"PROGRAM01 START",
         {u"エラー： 1 行目： PROGRAM01", u"    プログラム名もラベルなので長さは 8 文字まで。",
          u"    9 文字ある。 "}},
        {"Register",
         u"GR0 START",
         {u"エラー： 1 行目： GR0", u"    プログラム名に予約語(GR0 - GR7) は使えない。 "}},
        {"FirstLetter",
         u"9A START",
         {u"エラー： 1 行目： 9A START",
          u"    プログラム名（ラベル）の先頭文字は英大文字であること。",
          u"    先頭文字に数字は使えない。 "}},
        {"Invalid",
         u"A-B START",
         {u"エラー： 1 行目： プログラム名（ラベル） A-B に",
          u"    英大文字、 数字 以外の文字が使われている。 "}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ResetStores();
        Load({c.startRow, u" RET", u" END"});
        SetLang(kJa);
        ASSERT_TRUE(AcceptFrames());
        (void)CS.CkPrgName(0);
        EXPECT_EQ(CS.MainMsgList, c.lines);
    }
}

TEST_F(FramesTest, CkPrgNameOfALaterProgramLeavesItsStartLineCount) {
    Load(Concat(kTwoPrgs, {u"SUB START", u" RET", u" END"}));
    ASSERT_TRUE(AcceptFrames());
    // Program 1 is named without program 0 having been named first, so one call does not depend on
    // the other.
    EXPECT_EQ(CS.CkPrgName(1), 0);
    EXPECT_EQ(BD.GetPrgName(1), u"SUB");
    // SUB START comes after the three rows of the first program, hence index 3.
    EXPECT_EQ(BD.GetPrgNameLine(1), 3);
    EXPECT_EQ(PrgTable.GetRecord(1).PrgNameH, u"SUB");
    EXPECT_EQ(CS.GetRefKazuAtLine(3), 0);
}

} // namespace
} // namespace orvanta::test
