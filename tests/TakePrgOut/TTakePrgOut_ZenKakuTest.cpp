// A full-width space typed right before or after START, END or RET, searched over the file.

#include "support/TestSupport.h"

#include "TakePrgOut/TTakePrgOut.h"
#include "foundation/TBasicData.h"

namespace orvanta {
namespace {

using Lines = std::vector<std::u16string>;

constexpr int kJa = 0;
constexpr int kEn = 1;

void LoadSource(const Lines &rows) {
    // BD is shared by all cases, so the previous case's source is reset first.
    BD.Reset();
    for (std::size_t r = 0; r < rows.size(); ++r)
        BD.SetPSc4(static_cast<int>(r), rows[r]);
    BD.SetLineKazu(static_cast<int>(rows.size()));
}

// Reset must come first: it takes the language from BDG and would overwrite the one set here.
void FreshChecker(int lang) {
    TakePrgOut.Reset();
    TakePrgOut.SetEngFlag(LanguageOf(lang));
}

// Compared character for character, trailing blanks included, so a change to the checker's message
// text must be repeated here.
const Lines kRuleEnglish = {
    u"    Multi-byte characters cannot be used in CASL2 (except for comments). ",
    u"    Your code should be described in half-width characters.",
    u"    They should be deleted or repalced with half-width spaces."};
const Lines kRuleJapanese = {u"    CASL2 では全角文字は使えない（コメントを除く）。　",
                             u"    ソースコードはすべて半角文字で記述すること。",
                             u"    削除するあるいは半角の空白文字に書き換える必要がある。"};

// Takes the first list by value, so appending leaves the caller's list as it was.
Lines Concat(Lines a, const Lines &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct BesideCase {
    const char *name;
    int lang;
    Lines rows;
    std::u16string keyword;
    Lines lines;
    // Counts the reports, not the lines of text: two English reports of three lines plus the three
    // rule lines make 9 lines but 2 notes.
    int notes;
};

const Lines kRetRows = {u"MAIN START", u" RET　", u"　RETURN", u" END"};

// Must stay below the rule texts and kRetRows: these constants are built at start-up in the order
// they are defined, and the table copies from them.
const BesideCase kBesideCases[] = {
    {"AllLeftRowsThenAllRightRows", kEn, kRetRows, u"RET",
     Concat({u"NOTE: line=3: ＊RET",
             u"    A full-width space is found at the left side of the RET statement.  ",
             u"    The mark * shows a position where there is the full-width space.",
             u"NOTE: line=2: RET＊",
             u"    A full-width space is found at the right side of RET instruction.",
             u"    The mark * shows a position where there is the full-width space."},
            kRuleEnglish),
     2},
    {"Japanese", kJa, kRetRows, u"RET",
     Concat({u"注意： 3 行目： ＊RET", u"    RET 命令の左に全角空白文字がある。 ＊ の位置にある。",
             u"注意： 2 行目： RET＊", u"    RET 命令の右に全角空白文字がある。 ＊ の位置にある。"},
            kRuleJapanese),
     2},
    {"BothSidesOfOneRowAndOnlyOncePerSide",
     kEn,
     {u"　END　;　END　"},
     u"END",
     Concat({u"NOTE: line=1: ＊END",
             u"    A full-width space is found at the left side of the END statement.  ",
             u"    The mark * shows a position where there is the full-width space.",
             u"NOTE: line=1: END＊",
             u"    A full-width space is found at the right side of END instruction.",
             u"    The mark * shows a position where there is the full-width space."},
            kRuleEnglish),
     2},
    {"CommentsAreSearchedToo",
     kJa,
     {u"MAIN START ;　START here"},
     u"START",
     Concat({u"注意： 1 行目： ＊START",
             u"    START 命令の左に全角空白文字がある。 ＊ の位置にある。"},
            kRuleJapanese),
     1},
    // A row that begins with U+FFFF is source text, not the end of the file.
    {"RowBeginningWithFfffHidesNothing",
     kJa,
     {u"\uFFFF", u" RET　"},
     u"RET",
     Concat({u"注意： 2 行目： RET＊", u"    RET 命令の右に全角空白文字がある。 ＊ の位置にある。"},
            kRuleJapanese),
     1},
    {"RowsPastTheLineCountAreNotRead", kEn, {u"MAIN START", u" RET"}, u"RET", {}, 0},
    {"NothingFoundNoRuleLines", kEn, {u"MAIN START", u" RET", u" END"}, u"START", {}, 0},
};

TEST(CkZenKakuSpaceBeside, NotesEachRowAndSideThenTheRuleOnce) {
    for (const auto &c : kBesideCases) {
        SCOPED_TRACE(c.name);
        LoadSource(c.rows);
        FreshChecker(c.lang);
        // The result is 0 whether or not something was found; findings show only in the message
        // list and the note count.
        EXPECT_EQ(TakePrgOut.CkZenKakuSpaceBeside(BD, c.keyword, u"trace"), 0);
        EXPECT_EQ(TakePrgOut.MainMsgList, c.lines);
        EXPECT_EQ(TakePrgOut.NoteKazu, c.notes);
        EXPECT_EQ(TakePrgOut.ErrKazu + TakePrgOut.WarnKazu + TakePrgOut.MemoKazu, 0);
    }
}

// The search remembers nothing between calls: the same row is reported again, rule lines included,
// and NoteKazu grows from 1 to 2.
TEST(CkZenKakuSpaceBeside, ASecondCallReportsTheRowsAgain) {
    LoadSource({u"MAIN START", u" RET　"});
    FreshChecker(kEn);
    TakePrgOut.CkZenKakuSpaceBeside(BD, u"RET");
    // A copy, because the second call appends to the same list.
    const Lines once = TakePrgOut.MainMsgList;
    TakePrgOut.CkZenKakuSpaceBeside(BD, u"RET");
    EXPECT_EQ(TakePrgOut.MainMsgList, Concat(once, once));
    EXPECT_EQ(TakePrgOut.NoteKazu, 2);
}

// The rule goes after what the list already holds. The checker's own list and note count stay
// untouched, so the rule lines do not count as a note.
TEST(AddMsg_ZenKakuRule, AppendsToTheGivenListInTheCheckersLanguage) {
    FreshChecker(kJa);
    Lines list = {u"kept"};
    TakePrgOut.AddMsg_ZenKakuRule(list);
    EXPECT_EQ(list, Concat({u"kept"}, kRuleJapanese));
    EXPECT_TRUE(TakePrgOut.MainMsgList.empty());
    EXPECT_EQ(TakePrgOut.NoteKazu, 0);
}

} // namespace
} // namespace orvanta
