// Full-width characters and periods in a field: what the learner reads under the caller's error.

#include "support/TestSupport.h"

#include "CorrectScode/CorrectScode.h"
#include "platform/ServiceSlot.h"
#include "support/FakeMainFormHost.h"

namespace orvanta {
namespace {

using Lines = std::vector<std::u16string>;

// Language codes as plain ints, so the case tables can carry them. FreshCs hands them to
// LanguageOf.
constexpr int kJa = 0;
constexpr int kEn = 1;

/// An empty CS writing in `lang`; `toolFlag` is the Tool flag the ordinal position text follows.
void FreshCs(int lang, int toolFlag) {
    CS.Reset();
    // The message language and the Tool flag are set apart, so a case can give them different
    // values and show which text follows which.
    CS.SetLang(LanguageOf(lang));
    CS.EngFlag = LanguageOf(toolFlag);
}

// One field, the two language settings and the complete message list expected for it.
struct ShuruiCase {
    const char *name;
    int lang;
    int toolFlag;
    std::u16string field;
    int n;
    // One-based position of the reported character within the field, or 0 when there is nothing to
    // report. In "LD１" the numeral is third, so 3.
    int result;
    Lines lines;
};

const ShuruiCase kShuruiCases[] = {
    {"DigitAfterAsciiEnglish",
     kEn,
     kEn,
     u"LD１",
     4,
     3,
     {u"NOTE: line=5:  'LD１' ", u"    A full-width numeral of '１' is found in the line.",
      u"    A full-width numeral cannot be used in CASL2 (except for comments).",
      u"    It should be deleted or replaced with a half-width numeral."}},
    {"DigitAfterAsciiJapanese",
     kJa,
     kJa,
     u"LD１",
     4,
     3,
     {u"注意： 5 行目：  'LD１'  の中の １", u"    3 文字目に全角の数字がある。　",
      u"    CASL2 では全角数字は使えない（コメントを除く）。　",
      u"    ソースコードはすべて半角数字で記述すること。",
      u"    削除するあるいは半角の数字に書き換える必要がある。"}},
    {"OnlyFirstOfTwoUpperLetters",
     kEn,
     kEn,
     u"ＬＤ",
     1,
     1,
     {u"NOTE: line=2:  'ＬＤ' ", u"    A full-width uppercase letter is found in  'ＬＤ' .",
      u"    It is Ｌ.  It is the 1st character in  'ＬＤ' .",
      u"    A full-width uppercase alphabetical character cannot be used in CASL2.",
      u"    It should be deleted or  replaced with a half-width uppercase letter."}},
    {"OrdinalFollowsToolFlagNotLanguage",
     kEn,
     kJa,
     u"AＢ",
     0,
     2,
     {u"NOTE: line=1:  'AＢ' ", u"    A full-width uppercase letter is found in  'AＢ' .",
      u"    It is Ｂ.   'AＢ'  の中の 2 番目の文字は ２バイトの全角である。",
      u"    A full-width uppercase alphabetical character cannot be used in CASL2.",
      u"    It should be deleted or  replaced with a half-width uppercase letter."}},
    {"UpperLetterJapanese",
     kJa,
     kJa,
     u"Ｌ",
     0,
     1,
     {u"注意： 1 行目：  'Ｌ'  の中の Ｌ", u"    1 文字目に全角英大文字がある。　",
      u"    CASL2 では全角文字は使えない（コメントを除く）。　",
      u"    ソースコードはすべて半角文字で記述すること。",
      u"    削除するあるいは半角の英大文字に書き換える必要がある。"}},
    {"SpaceFirstIsColumnOne",
     kEn,
     kEn,
     u"　A",
     0,
     1,
     {u"NOTE: line=1:  '　A' ", u"    A full-width space is found at column of 1.",
      u"    A full-width space cannot be used in CASL2.",
      u"    A full-width space should be deleted or replaced with a half-width space."}},
    {"SpaceJapaneseHeadEndsWithField",
     kJa,
     kJa,
     u"　A",
     0,
     1,
     {u"注意： 1 行目：  '　A' ", u"    1 文字目に全角の空白文字がある。　",
      u"    CASL2 では全角の空白文字は使えない（コメントを除く）。　",
      u"    ソースコードはすべて半角文字で記述すること。",
      u"    削除するあるいは半角の空白文字に書き換える必要がある。"}},
    {"LowerLetterEnglish",
     kEn,
     kEn,
     u"Xａ",
     2,
     2,
     {u"NOTE: line=3:  'Xａ' ", u"    A 2-byte small character is found in  'Xａ' .",
      u"    A 2-byte character cannnot be used in CASL2.",
      u"    It should be deleted, or it should be replaced with a 1-byte character in lower "
      u"case."}},
    {"LowerLetterJapanese",
     kJa,
     kJa,
     u"Xａ",
     2,
     2,
     {u"注意： 3 行目：  'Xａ'  の中の ａ", u"    2 文字目に全角の英小文字がある。　",
      u"    CASL2 では全角文字は使えない（コメントを除く）。　",
      u"    ソースコードはすべて半角文字で記述すること。",
      u"    削除するあるいは半角英大文字に書き換える必要がある。"}},
    {"FirstByPositionNotByClass",
     kEn,
     kEn,
     u"A１　",
     0,
     2,
     {u"NOTE: line=1:  'A１　' ", u"    A full-width numeral of '１' is found in the line.",
      u"    A full-width numeral cannot be used in CASL2 (except for comments).",
      u"    It should be deleted or replaced with a half-width numeral."}},
    {"KanaKanjiAndFullWidthCommaPass", kEn, kEn, u"カナ，漢字", 0, 0, {}},
    {"EmptyField", kJa, kJa, u"", 0, 0, {}},
};

TEST(DetZenKakuMojiShurui, ReportsTheFirstFullWidthCharacterWithOneNote) {
    for (const auto &c : kShuruiCases) {
        SCOPED_TRACE(c.name);
        FreshCs(c.lang, c.toolFlag);
        // The 7 and the "trace" text appear in none of the expected messages.
        EXPECT_EQ(CS.DetZenKakuMojiShurui(c.field, c.n, 7, u"trace"), c.result);
        EXPECT_EQ(CS.MainMsgList, c.lines);
        // One note however many lines the explanation has, and none when nothing is written.
        EXPECT_EQ(CS.NoteKazu, c.lines.empty() ? 0 : 1);
        // Only the note counter may move. The error itself belongs to the caller.
        EXPECT_EQ(CS.ErrKazu + CS.WarnKazu + CS.MemoKazu, 0);
    }
}

// Like the cases above but without a line index, since these explanations name no source line.
struct AtDcCase {
    const char *name;
    int lang;
    std::u16string field;
    // One-based position in the field, with 0 for no finding: "1２" gives 2.
    int result;
    Lines lines;
};

// The explanations start directly with an indented line, with no "NOTE" head, because they are
// read under a head that is already there. The order of the sentences differs between the
// character classes, so each class needs its own full list. Kana between quotes passes.
const AtDcCase kAtDcCases[] = {
    {"DigitEnglishNoHead",
     kEn,
     u"1２",
     2,
     {u"    A 2-byte numerical charcter is found.",
      u"    A 2-byte numeral of '２' is found in  '1２' .", u"    It is ２.",
      u"    A 2-byte numeral cannot be used in CASL2.",
      u"    All source code must be written in half-width characters.",
      u"    It should be deleted, or it should be replaced with a 1-byte numeral."}},
    {"DigitJapanese",
     kJa,
     u"1２",
     2,
     {u"     '1２'  の中の ２ は、全角の数字 である。　",
      u"    CASL2 では全角数字は使えない（コメントを除く）。　",
      u"    ソースコードはすべて半角数字で記述すること。",
      u"    削除するあるいは半角の数字に書き換える必要がある。"}},
    {"SpaceEnglish",
     kEn,
     u"A　",
     2,
     {u"    A full-width space is found in  'A　' .",
      u"    A full-width space cannot be used in CASl2.",
      u"    The full-width space should be deleted or replaced with a half-width space."}},
    {"SpaceJapanese",
     kJa,
     u"A　",
     2,
     {u"     'A　' の中に全角の空白文字がある。　",
      u"    CASL2 では全角の空白文字は使えない（コメントを除く）。　",
      u"    ソースコードはすべて半角文字で記述すること。",
      u"    削除するあるいは半角の空白文字に書き換える必要がある。"}},
    {"UpperEnglish",
     kEn,
     u"Ｃ",
     1,
     {u"    A full-width uppercase letter in the  'Ｃ' .", u"    It is Ｃ.",
      u"    A full-width alphanumeric character cannot be used in CASL2.",
      u"    It should be deleted or replaced with a half-width uppercase letter.",
      u"    All source code must be written in half-width characters."}},
    {"LowerJapanese",
     kJa,
     u"ｃ",
     1,
     {u"     'ｃ'  の中の ｃ は、全角の英小文字 である。　",
      u"    CASL2 では全角文字は使えない（コメントを除く）。　",
      u"    ソースコードはすべて半角文字で記述すること。",
      u"    削除するあるいは半角英大文字に書き換える必要がある。"}},
    {"LowerEnglish",
     kEn,
     u"ｃ",
     1,
     {u"    A 2-byte lowercase character is found in  'ｃ' .",
      u"    A 2-byte character cannnot be used in CASL2.",
      u"    All source code must be written in half-width characters.",
      u"    It should be deleted or replaced with a 1-byte character."}},
    {"KanaPasses", kEn, u"'カナ'", 0, {}},
};

TEST(DetZenKakuMojiKindAtDC, ExplainsWithoutHeadLine) {
    for (const auto &c : kAtDcCases) {
        SCOPED_TRACE(c.name);
        FreshCs(c.lang, c.lang);
        // Neither the 9 nor the text argument turns up in the expected lines.
        EXPECT_EQ(CS.DetZenKakuMojiKindAtDC(c.field, 9, u"7C4D0777"), c.result);
        EXPECT_EQ(CS.MainMsgList, c.lines);
        // The note is counted even though no line with a "NOTE" head is written.
        EXPECT_EQ(CS.NoteKazu, c.lines.empty() ? 0 : 1);
    }
}

// One string for the check that looks for full-width spaces alone.
struct SpaceCase {
    const char *name;
    int lang;
    std::u16string text;
    int result;
    Lines lines;
};

// Full-width letters give 0 here, unlike in the two checks above. The head has no line number
// because the check is not told which line the string comes from.
const SpaceCase kSpaceCases[] = {
    {"EnglishHeadHasNoLineNumber",
     kEn,
     u"A　B",
     2,
     {u"NOTE:  'A　B' ", u"    A full-width space is found in the string.",
      u"    A full-width space cannot be used in CASL2."}},
    {"Japanese",
     kJa,
     u"A　B",
     2,
     {u"注意：  'A　B' ", u"    文字列の中に全角の空白文字がある。　",
      u"    CASL2 では全角空白文字は使えない（コメントを除く）。　"}},
    {"FullWidthLettersAreNotSpaces", kEn, u"ＡＢ", 0, {}},
    {"Empty", kEn, u"", 0, {}},
};

TEST(DetZenKakuSpace, NotesTheFirstFullWidthSpace) {
    for (const auto &c : kSpaceCases) {
        SCOPED_TRACE(c.name);
        FreshCs(c.lang, c.lang);
        EXPECT_EQ(CS.DetZenKakuSpace(c.text, u"trace"), c.result);
        EXPECT_EQ(CS.MainMsgList, c.lines);
        // The count follows the message list: one note for a found space, none for an empty or
        // unaffected string.
        EXPECT_EQ(CS.NoteKazu, c.lines.empty() ? 0 : 1);
    }
}

// A field together with the editor lines that the main form host will hand out for it.
struct PeriodCase {
    const char *name;
    int lang;
    Lines editor;
    std::u16string field;
    // Zero-based index, used both for the printed line number and to pick the editor line.
    int n;
    // One-based column of the first period in the editor line, not in the field. It is 0 both when
    // the field has no period and when the editor line is missing.
    int result;
    Lines lines;
};

// In the second line a tab, "LD" and a tab take columns 1 to 4 and "GR1" 5 to 7, so the period is
// in column 8. The case table copies this list during static initialization, which follows the
// order of definition, so the list has to stay above it.
const Lines kEditor = {u"MAIN\tSTART", u"\tLD\tGR1.A"};
// Shared by the case with column 8 and the case with column 0, as the English text never prints
// the column.
const Lines kPeriodEnglish = {u"NOTE: line=2:  'GR1.A' ", u"    A period(.) is found in the GR1.A.",
                              u"    The period(.) should be replaced with a comma(,).",
                              u"    Two operands are separated by a comma(,). (Spec. of CASL2)"};

// Whether there is a note depends on the field, and the column depends on the editor line. So a
// period in the label "L.1" gives column 2 although the field's own period stands further right,
// and a missing editor line gives 0 with the note still written.
const PeriodCase kPeriodCases[] = {
    {"EnglishShowsFieldNotColumn", kEn, kEditor, u"GR1.A", 1, 8, kPeriodEnglish},
    {"JapaneseColumnOfWholeEditorLine",
     kJa,
     kEditor,
     u"GR1.A",
     1,
     8,
     {u"注意： 2 行目： GR1.A", u"    8 文字目にペリオド(.)がある。　",
      u"    コンマ(,)の代わりにペリオド(.)が使われている。",
      u"    オペランドの区切りはコンマ(,)を使う。（CASL2の仕様）"}},
    {"LabelPeriodComesFirst",
     kJa,
     {u"", u"L.1\tLD\tGR1.A"},
     u"GR1.A",
     1,
     2,
     {u"注意： 2 行目： GR1.A", u"    2 文字目にペリオド(.)がある。　",
      u"    コンマ(,)の代わりにペリオド(.)が使われている。",
      u"    オペランドの区切りはコンマ(,)を使う。（CASL2の仕様）"}},
    // The editor may hold fewer lines than the tables: no column, but the note stays.
    {"MissingEditorLineGivesZero", kEn, {u"MAIN\tSTART"}, u"GR1.A", 1, 0, kPeriodEnglish},
    {"MissingEditorLineJapanese",
     kJa,
     {},
     u"GR1.A",
     1,
     0,
     {u"注意： 2 行目： GR1.A", u"    0 文字目にペリオド(.)がある。　",
      u"    コンマ(,)の代わりにペリオド(.)が使われている。",
      u"    オペランドの区切りはコンマ(,)を使う。（CASL2の仕様）"}},
    {"NoPeriodInField", kEn, kEditor, u"GR1,A", 1, 0, {}},
    {"EmptyField", kEn, kEditor, u"", 1, 0, {}},
};

TEST(DetPeriod, NotesAPeriodTypedForAComma) {
    for (const auto &c : kPeriodCases) {
        SCOPED_TRACE(c.name);
        FakeMainFormHost host;
        host.memoLines = c.editor;
        // Declared after the host, so it is destroyed first and the slot does not refer to a host
        // that is already gone.
        ScopedService<MainFormHost> scoped(host);
        FreshCs(c.lang, c.lang);
        EXPECT_EQ(CS.DetPeriod(c.field, c.n, u"trace"), c.result);
        EXPECT_EQ(CS.MainMsgList, c.lines);
        // Taken from the expected lines and not from the result, because a missing editor line
        // gives the result 0 and still one note.
        EXPECT_EQ(CS.NoteKazu, c.lines.empty() ? 0 : 1);
    }
}

} // namespace
} // namespace orvanta
