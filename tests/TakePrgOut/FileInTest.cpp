#include "support/TestSupport.h"

#include "TakePrgOut/FileIn.h"
#include "TakePrgOut/FileInTexts.h"
#include "foundation/PrepareSrcLines.h"
#include "foundation/StoreFixture.h"

#include <string>
#include <vector>

namespace orvanta {
namespace {

using test::StoreTest;
using test::U;
using Lines = std::vector<std::u16string>;

class FileInTest : public StoreTest {
protected:
    /// The prepared list and the editor's lines; the editor may have more (trailing empty).
    void SetSource(const Lines &prepared, int editorLines, int lang) {
        host.mslNtab = prepared;
        host.memoLines.assign(static_cast<std::size_t>(editorLines), u"");
        host.FileInGuard = 0;
        TakePrgOut.SetEngFlag(LanguageOf(lang));
        TakePrgOut.SrcLineKazu = BD.SrcLineKazu = 0;
    }
    /// Reads `line` as line 2 of a three-line program, prepared as the Assemble action prepares
    /// the editor's lines.
    void ReadPreparedLine(const std::u16string &line, int lang) {
        ResetStores();
        const Lines editor = {u"MAIN\tSTART", line, u"\tEND"};
        SetSource(PrepareSrcLines(editor), 3, lang);
        host.memoLines = editor;
        EXPECT_EQ(FileIn(TakePrgOut, BD), 0);
    }
};

TEST_F(FileInTest, ReadsUpTo330LinesAndRefusesMore) {
    struct Case {
        const char *name;
        int lines;
        int editorLines;
        int lang;
        int result;
        int srcLineKazu;
        Lines msgs;
    };
    const Case kCases[] = {
        {"Exactly330", 330, 330, 1, 0, 330, {}},
        {"TooManyEnglish",
         331,
         335,
         1,
         1,
         0,
         {U("Note： Orvanta has a limit on the maximum number of lines of source code."),
          u"335 lines are detected in the text", u"It exceeds the maximum line of 330.",
          u"You are expected to decrease the number of the lines in the text."}},
        {"TooManyJapanese",
         331,
         331,
         0,
         1,
         0,
         {U("Note： ソースコードのおおよその制限（一つのファイルにつき） "),
          U("330 行 を超えています。"), U("331 行ある。"),
          U("行数を減らす工夫をしてご利用ください。 ")}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        ResetStores();
        SetSource(Lines(static_cast<std::size_t>(c.lines), u"\tNOP"), c.editorLines, c.lang);
        EXPECT_EQ(FileIn(TakePrgOut, BD), c.result);
        EXPECT_EQ(TakePrgOut.SrcLineKazu, c.srcLineKazu);
        EXPECT_EQ(BD.SrcLineKazu, c.srcLineKazu);
        EXPECT_EQ(TakePrgOut.GetLineTabKazu(), c.srcLineKazu);
        EXPECT_EQ(TakePrgOut.MainMsgList, c.msgs);
        // Nothing read is an error: the report must not call such a source assembled.
        EXPECT_EQ(TakePrgOut.ErrKazu, c.result);
        EXPECT_EQ(host.FileInGuard, 99);
    }
}

TEST_F(FileInTest, NotesEachLineOver100CharactersAndKeeps100) {
    struct Case {
        const char *name;
        std::size_t length;
        int lang;
        Lines msgs;
    };
    const Case kCases[] = {
        {"Exactly100", 100, 1, {}},
        {"Over100English",
         101,
         1,
         {u"NOTE: line=1: ", u"    The assembler does not read more than 100 characters a line. ",
          u"    This limitation has been defined by the internal specification of \"Orvanta.",
          u"    The assembler detected a line with more than 100 characters. ",
          u"    It is Line 1. ", u"    Please shorten that line to meet the requirement. "}},
        {"Over100Japanese",
         101,
         0,
         {U("注意： 1 行目： ***ソースコード一行の制限文字数 "),
          U("    100 文字（独自仕様）を超えています。 "), U("    101 文字以上ある。"),
          U("    先頭文字から100 文字までを読み取りアセンブルする。"),
          U("    100 文字以降は読み取らない｡")}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        ResetStores();
        const std::u16string line = u"\tDC\t'" + std::u16string(c.length - 6, u'X') + u"'";
        SetSource({line, u"\tRET"}, 2, c.lang);
        EXPECT_EQ(FileIn(TakePrgOut, BD), 0);
        EXPECT_EQ(TakePrgOut.MainMsgList, c.msgs);
        EXPECT_EQ(TakePrgOut.NoteKazu, c.msgs.empty() ? 0 : 1);
        EXPECT_EQ(TakePrgOut.GetLineTab(0), line.substr(0, 100));
        EXPECT_EQ(TakePrgOut.GetLineTab(1), u"\tRET");
        EXPECT_EQ(TakePrgOut.SrcLineKazu, 2);
    }
}

// The Assemble command keeps 99 characters of a line: where it cut one, the report says so with
// the column, since what stood further right (a closing apostrophe) is simply missing.
TEST_F(FileInTest, NotesWhereTheAssembleCommandCutALine) {
    const std::u16string dc = u"S\tDC\t'";
    struct Case {
        const char *name;
        std::u16string editorLine;
        int lang;
        Lines msgs;
    };
    const Case kCases[] = {
        {"CutEnglish",
         dc + std::u16string(96, u'X') + u"'",
         1,
         {u"NOTE: line=2: Line longer than 99 characters",
          u"    The assembler reads only the first 99 characters of a line; this line has 103, so "
          u"the rest is ignored. ",
          u"    A character string constant that closes after column 99 is therefore reported as "
          u"not correctly closed. ",
          u"    Please shorten that line to at most 99 characters. "}},
        {"CutJapanese",
         dc + std::u16string(93, u'X') + u"'",
         0,
         {U("注意： 2 行目： ***ソースコード一行の制限文字数 "),
          U("    99 文字目までを読み取り、100 文字目以降は読み取りません（この行は 100 "
            "文字です）。"),
          U("    99 文字目より後で閉じる文字定数は、「正しく閉じていない」エラーになります。"),
          U("    その行を 99 文字以内に短くしてください。")}},
        {"Exactly99", dc + std::u16string(92, u'X') + u"'", 1, {}},
        {"OnlyTrailingBlanksCut",
         dc + std::u16string(92, u'X') + u"'" + std::u16string(20, u' '),
         1,
         {}},
        {"LongCommentLine", u";" + std::u16string(150, u'C'), 1, {}},
        {"LongIndentedCommentLine", u"    ;" + std::u16string(150, u'C'), 1, {}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        ReadPreparedLine(c.editorLine, c.lang);
        EXPECT_EQ(TakePrgOut.MainMsgList, c.msgs);
        EXPECT_EQ(TakePrgOut.NoteKazu, c.msgs.empty() ? 0 : 1);
        EXPECT_EQ(TakePrgOut.GetLineTab(1), host.mslNtab[1]);
    }
}

// The cut note's figures are the prepared row's width: the last column read and the first one
// dropped. A change of the width that leaves the texts behind fails here, whichever way it goes.
TEST_F(FileInTest, TheCutNoteNamesThePreparedRowsWidth) {
    namespace ft = filein_texts;
    const std::u16string lastRead = IntToU16(kPreparedRowChars);
    const std::u16string firstDropped = IntToU16(kPreparedRowChars + 1);
    const JaEnLines kTexts[] = {ft::kLineCut, ft::kLineCutConstant, ft::kLineCutShorten};
    for (const Language lang : {Language::Japanese, Language::English}) {
        std::u16string all;
        for (const JaEnLines &text : kTexts)
            for (const std::u16string_view line : text.Pick(lang))
                all += std::u16string(line) + u'\n';
        SCOPED_TRACE(U16ToUtf8(all));
        EXPECT_NE(all.find(lastRead), std::u16string::npos);
        for (std::size_t i = 0; i < all.size();) {
            if (all[i] < u'0' || all[i] > u'9') {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < all.size() && all[end] >= u'0' && all[end] <= u'9')
                ++end;
            const std::u16string figure = all.substr(i, end - i);
            EXPECT_TRUE(figure == lastRead || figure == firstDropped) << U16ToUtf8(figure);
            i = end;
        }
    }
}

// The cut note says a character constant reads as unclosed only where one was still open at the
// cut: an apostrophe in a comment, a constant closed before the cut or no constant at all give
// the note without that sentence; a semicolon or a doubled apostrophe within the constant keep it
// open.
TEST_F(FileInTest, TheCutNoteSpeaksOfACharacterConstantOnlyWhereOneWasCut) {
    const std::u16string comment(100, u'C');
    struct Case {
        const char *name;
        std::u16string editorLine;
        int lang;
        bool constantCut;
    };
    const Case kCases[] = {
        {"NoApostrophe", u"\tLD\tGR1,A\t;" + comment, 1, false},
        {"ConstantClosedBeforeTheCut", u"S\tDC\t'AB'\t;" + comment, 1, false},
        {"ApostropheInTheComment", u"\tLD\tGR1,A\t; it's " + comment, 1, false},
        {"SemicolonInTheConstant", u"S\tDC\t'A;" + std::u16string(96, u'X') + u"'", 1, true},
        {"DoubledApostropheInTheConstant", u"S\tDC\t'IT''S" + std::u16string(96, u'X') + u"'", 1,
         true},
        {"NoApostropheJapanese", u"\tLD\tGR1,A\t;" + comment, 0, false},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        ReadPreparedLine(c.editorLine, c.lang);
        const std::u16string length = IntToU16(static_cast<long long>(c.editorLine.size()));
        Lines expected;
        if (c.lang == 1) {
            expected = {
                u"NOTE: line=2: Line longer than 99 characters",
                u"    The assembler reads only the first 99 characters of a line; this line has " +
                    length + u", so the rest is ignored. "};
            if (c.constantCut)
                expected.push_back(u"    A character string constant that closes after column 99 "
                                   u"is therefore reported as not correctly closed. ");
            expected.push_back(u"    Please shorten that line to at most 99 characters. ");
        } else {
            expected = {
                U("注意： 2 行目： ***ソースコード一行の制限文字数 "),
                U("    99 文字目までを読み取り、100 文字目以降は読み取りません（この行は ") +
                    length + U(" 文字です）。"),
                U("    その行を 99 文字以内に短くしてください。")};
        }
        EXPECT_EQ(TakePrgOut.MainMsgList, expected);
        EXPECT_EQ(TakePrgOut.NoteKazu, 1);
    }
}

// The road that hands the editor's lines over unprepared (the first paint) keeps its own note
// for lines over 100 characters and says nothing of a cut at 99.
TEST_F(FileInTest, UnpreparedLinesOfUpTo100CharactersGiveNoNote) {
    for (const std::size_t length : {99u, 100u}) {
        SCOPED_TRACE(length);
        ResetStores();
        const Lines editor = {u"\tDC\t'" + std::u16string(length - 6, u'X') + u"'", u"\tRET"};
        SetSource(editor, 2, 1);
        host.memoLines = editor;
        EXPECT_EQ(FileIn(TakePrgOut, BD), 0);
        EXPECT_EQ(TakePrgOut.MainMsgList, Lines{});
        EXPECT_EQ(TakePrgOut.NoteKazu, 0);
    }
}

TEST_F(FileInTest, SecondCallInOneActionShowsTheMessagesAndReadsNothing) {
    SetSource(Lines(331, u"\tNOP"), 331, 1);
    const int readsBefore = BD.GetFileInKazu();
    ASSERT_EQ(FileIn(TakePrgOut, BD), 1);
    host.mslNtab = {u"\tNOP"};
    view.Clear();
    EXPECT_EQ(FileIn(TakePrgOut, BD), 99);
    EXPECT_EQ(view.msgGridRows, TakePrgOut.MainMsgList);
    EXPECT_EQ(TakePrgOut.GetLineTabKazu(), 0);
    EXPECT_EQ(BD.GetFileInKazu(), readsBefore);
}

} // namespace
} // namespace orvanta
