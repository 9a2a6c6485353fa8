// Literals: how they are written on the source rows, and where their words go in the pool.

#include "CorrectScode/OperandFixture.h"

#include "foundation/AsmState.h"

namespace orvanta::test {
namespace {

using Lines = std::vector<std::u16string>;

// Expected whenever the text after =# is not exactly four hex digits long; the rows with three
// digits, five digits and a blank after # share it. "line=2" is row index 1, as messages show the
// index plus one.
const Lines kH2En = {u"Error: line=2", u"    A hexadecimal number must be written in 4 digits. ",
                     u"    (CASL2 Spec: 2.3 (4))"};
// These lines belong to the one kind of error here that makes CkLiteral return 1. The digit at
// offset 12 of the first line is the shown line number, which the test with several rows rewrites.
const Lines kL1AbcEn = {
    u"Error: line=2:  LD GR1,=ABC",
    u"    The = and the following letters ABC are not recognized as a literal constant or a "
    u"label.  ",
    u"    This assembler does not support any literal address constant at present."};

// One source row and what CkLiteral must make of it. The result and the error count are separate
// on purpose: a malformed literal counts an error but returns 0, while text that is no literal at
// all counts an error and returns 1.
struct RowCase {
    const char *name;
    int lang;
    std::u16string row;
    int result;
    Lines lines;
    int errors;
    // Differs from the row only where a comment follows the literal: the comment goes and the
    // blanks or tabs before it shrink to one blank, so "=5   ;X" becomes "=5 ".
    std::u16string rowAfter; ///< empty: unchanged
};

// The last three rows mark where the search for a literal ends. After =5 the later =ABC is
// ignored; in " LD  GR1,  ,=ABC" seven blanks and commas stand before the =, and it is no longer
// looked at; in A=ABC no separator comes directly before the =, so it starts no literal.
// StringTrimmed shows that a semicolon inside apostrophes does not begin a comment.
const RowCase kRowCases[] = {
    {"Decimal", kEn, u" LD GR1,=12", 0, {}, 0, {}},
    {"SignedDecimal", kEn, u" LD GR1,=-5,GR2", 0, {}, 0, {}},
    {"LabelAfterEquals", kEn, u" LD GR1,=ABC", 1, kL1AbcEn, 1, {}},
    {"PlusWithoutDigit",
     kEn,
     u" LD GR1,=+X",
     1,
     {u"Error: line=2:  LD GR1,=+X",
      u"    The = and the following letters +X are not recognized as a literal constant or a "
      u"label.  ",
      u"    This assembler does not support any literal address constant at present."},
     1,
     {}},
    {"DoubleQuotes",
     kEn,
     u" LD GR1,=\"AB\"",
     1,
     {u"Error: line=2:  LD GR1,=\"AB\"",
      u"    The = and the following letters \"AB\" are not recognized as a literal constant or a "
      u"label.  ",
      u"    This assembler does not support any literal address constant at present.",
      u"Both ends of a literal character string constant must be enclosed",
      u"not by a quatation mark (\") but by a apostrophe (').", u"Example:  LD GR7,='Blue Sky'"},
     1,
     {}},
    {"DoubleQuotesJa",
     kJa,
     u" LD GR1,=\"AB\"",
     1,
     {U("エラー： 2 行目：  LD GR1,=\"AB\""), U("    = と その直後の文字 \"AB\""),
      U("     の組み合わせは、リテラルにもラベルにも読み取れない。"),
      U("リテラル文字定数ならば \" ではなくアポストロフィ ' で文字定数を囲む。"),
      U("例：  LD GR7,='Blue Sky'")},
     1,
     {}},
    {"HexLowerCase",
     kEn,
     u" LD GR1,=#00ff",
     0,
     {u"Error: line=2", u"    A literal hexadecimal number should be written in 0-9 and A-F."},
     1,
     {}},
    {"HexThreeDigits", kEn, u" LD GR1,=#123", 0, kH2En, 1, {}},
    {"HexFiveDigits", kEn, u" LD GR1,=#12345", 0, kH2En, 1, {}},
    {"HexBlankAfterSharp", kEn, u" LD GR1,=# 1234", 0, kH2En, 1, {}},
    {"HexTrimmed", kEn, u" LD GR1,=#00FF   ;X", 0, {}, 0, u" LD GR1,=#00FF "},
    {"EmptyString",
     kEn,
     u" LD GR1,=''",
     0,
     {u"Error: line=2",
      u"    The length of a literal character string constant must be more than zero.",
      u"    It is not allowed the length of a literal character string constant is zero."},
     1,
     {}},
    {"ApostropheString", kEn, u" LD GR1,=''''", 0, {}, 0, {}},
    {"TextAfterString",
     kEn,
     u" LD GR1,='AB'C",
     0,
     {u"Error: line=2", u"    A literal character string constant is not correctly closed.",
      u"    If you want an apostrophe to appear within a character string constant,",
      u"    you must type two apostrophes('') in a row.",
      u"    Example: LD GR1, ='My mother''s picture'", u"    Spec. 2.3 (4) String Constant"},
     1,
     {}},
    {"StringTrimmed", kEn, u" LD GR1,='A;B'\t ;C", 0, {}, 0, u" LD GR1,='A;B' "},
    {"LetterInDecimal",
     kEn,
     u" LD GR1,=1A",
     0,
     {u"Error: line=2", u"    A non-numeric character is found in the literal decimal constant."},
     1,
     {}},
    {"DecimalTrimmed", kEn, u" LD GR1,=5   ;X", 0, {}, 0, u" LD GR1,=5 "},
    {"OnlyFirstLiteral", kEn, u" LD GR1,=5,=ABC", 0, {}, 0, {}},
    {"AfterSixthSeparator", kEn, u" LD  GR1,  ,=ABC", 0, {}, 0, {}},
    {"EqualsWithoutSeparator", kEn, u" LD GR1,A=ABC", 0, {}, 0, {}},
};

// Adds editor lines to the operand program, because the address map takes a number literal's line
// only when the editor is long enough to show it.
class LiteralTest : public OperandTest {
protected:
    // Five lines are enough for kLine, so the placement cases can expect map entries. The test of
    // short editors assigns its own count for each case.
    LiteralTest() { host.memoLines.assign(5, u""); }
};

// Runs the literal check over a program whose only code row is the row of the case, then compares
// the return value, messages, error count and the row as it was left in the store.
TEST_F(LiteralTest, LiteralsOnTheRows) {
    for (const auto &c : kRowCases) {
        SCOPED_TRACE(c.name);
        // Messages, counters and rows would otherwise add up from case to case, and the exact
        // comparisons below would fail from the second case on.
        ResetProgram();
        SetLang(c.lang);
        BD.SetPSc4(0, u"PRG START");
        BD.SetPSc4(kLine, c.row);
        EXPECT_EQ(CS.CkLiteral(0), c.result);
        EXPECT_EQ(CS.MainMsgList, c.lines);
        EXPECT_EQ(CS.ErrKazu, c.errors);
        // An empty rowAfter stands for the original row, so a check that rewrites a row it should
        // leave alone fails here as well.
        EXPECT_EQ(BD.GetPSc4(kLine), c.rowAfter.empty() ? c.row : c.rowAfter);
    }
}

// Three bad rows in one program: =#123 is reported and the check goes on, =ABC is reported and
// ends it with 1, and =1A would add a third error if it were still read. That is why two errors
// are expected, not three.
TEST_F(LiteralTest, BadBeginningEndsTheProgramButOtherErrorsDoNot) {
    CS.SetDefLine(4, 0);
    BD.SetPSc4(1, u" LD GR1,=#123");
    BD.SetPSc4(2, u" LD GR1,=ABC");
    BD.SetPSc4(3, u" LD GR1,=1A");
    EXPECT_EQ(CS.CkLiteral(0), 1);
    // Row 2 after H2 on row 1; row 3 is never read.
    Lines expected = kH2En;
    // The loop variable is a copy, so the shared constant keeps its "line=2" for the other tests.
    for (std::u16string line : kL1AbcEn) {
        // Only the first message line carries a line number; "Error: line=" is 12 characters long,
        // so the digit stands at index 12.
        if (line.starts_with(u"Error: line=2"))
            line.replace(12, 1, u"3");
        expected.push_back(line);
    }
    EXPECT_EQ(CS.MainMsgList, expected);
    EXPECT_EQ(CS.ErrKazu, 2);
}

// One literal, the sizes of what lies before the pool, and the expected address, pool words and
// address map.
struct PlaceCase {
    const char *name;
    int lang;
    std::u16string literal;
    // Start address of the program. The literal's address is this plus the code words, the DC
    // words and the literal words already placed.
    int start;
    int code;
    int dc;
    // The address the instruction will refer to, for example 10 + 4 + 3 = 17 in AfterCodeAndDc.
    int secondWord;
    // Values as the pool holds them, not cut to 16 bits: =40000 stays 40000 although the note
    // speaks of the lower 16 bits.
    std::vector<int> pool;
    std::vector<std::pair<int, int>> map; ///< address, line (kNoLine: no entry)
    Lines lines;
};

// Decimals beyond 32 bits stop at the limits of int, and the note prints the stopped value. The
// lowest one is written as -2147483647 - 1 because 2147483648 does not fit an int before the minus
// is applied. Hex has no such range note: #FFFF gives 65535 silently. The last two cases sit at
// the end of memory: 6797 + 3 = 6800 still gets a map entry, while a literal at 6801 keeps its
// address and pool word but leaves no entry at 6800.
const PlaceCase kPlaceCases[] = {
    {"Decimal", kEn, u"=12", 0, 4, 0, 4, {12}, {{4, kLine}, {5, TAsmState::kNoLine}}, {}},
    {"AfterCodeAndDc", kEn, u"=12", 10, 4, 3, 17, {12}, {{17, kLine}}, {}},
    {"OutOfRange",
     kEn,
     u"=40000",
     0,
     4,
     0,
     4,
     {40000},
     {{4, kLine}},
     {u"NOTE: line=2: 40000 : The literal constant is out of range.",
      u"    It should be between -32768 and 32767.",
      u"    So the lower 16 bits are loaded in memory.  (CASL2 Spec:  2.3 Table (4))"}},
    {"OutOfRangeJa",
     kJa,
     u"=40000",
     0,
     4,
     0,
     4,
     {40000},
     {{4, kLine}},
     {U("注意： 2 行目：  40000 : リテラル定数が範囲外"),
      U("    リテラル 十進定数 40000 が -32768 から 32767 までの範囲にないので、"),
      U("    その下位１６ビットを格納する。 (CASL2 の仕様  表 2.3 (4)) ")}},
    {"LowestInRange", kEn, u"=-32768", 0, 4, 0, 4, {-32768}, {}, {}},
    {"HighestInRange", kEn, u"=+32767", 0, 4, 0, 4, {32767}, {}, {}},
    {"SaturatesAbove32Bits",
     kEn,
     u"=99999999999",
     0,
     4,
     0,
     4,
     {2147483647},
     {},
     {u"NOTE: line=2: 2147483647 : The literal constant is out of range.",
      u"    It should be between -32768 and 32767.",
      u"    So the lower 16 bits are loaded in memory.  (CASL2 Spec:  2.3 Table (4))"}},
    {"SaturatesBelow32Bits",
     kEn,
     u"=-99999999999",
     0,
     4,
     0,
     4,
     {-2147483647 - 1},
     {},
     {u"NOTE: line=2: -2147483648 : The literal constant is out of range.",
      u"    It should be between -32768 and 32767.",
      u"    So the lower 16 bits are loaded in memory.  (CASL2 Spec:  2.3 Table (4))"}},
    {"Hex", kEn, u"=#FFFF", 0, 4, 0, 4, {65535}, {{4, kLine}}, {}},
    {"String",
     kEn,
     u"='ABC'",
     0,
     4,
     0,
     4,
     {65, 66, 67},
     {{4, kLine}, {5, kLine}, {6, kLine}, {7, TAsmState::kNoLine}},
     {}},
    {"ApostropheString", kEn, u"=''''", 0, 4, 0, 4, {39}, {{4, kLine}}, {}},
    {"BeyondMemoryNoEntry", kEn, u"=12", 6797, 4, 0, 6801, {12}, {{6800, TAsmState::kNoLine}}, {}},
    {"StringPartlyBeyondMemory", kEn, u"='AB'", 6797, 3, 0, 6800, {65, 66}, {{6800, kLine}}, {}},
};

// Chooses the placing method from the literal's first characters. The two prefixes must be tested
// before the decimal branch, which takes whatever is left. Slot 2 is where the tests put the
// literal, after "GR1,".
void PlaceLiteral(const std::u16string &literal) {
    if (literal.starts_with(u"='")) {
        CS.StrLitToMry(kLine, 2);
    } else if (literal.starts_with(u"=#")) {
        CS.HexLitToMry(kLine, 2);
    } else {
        CS.LitToMry(kLine, 2);
    }
}

// Sets up the start address and the code and DC counts first, since the literal's address is
// computed from them at the moment it is placed.
TEST_F(LiteralTest, PlacementInThePool) {
    for (const auto &c : kPlaceCases) {
        SCOPED_TRACE(c.name);
        ResetProgram();
        // An entry left by the case before could satisfy an expected line or break an expected
        // kNoLine at the same address.
        AsmState.Reset();
        SetLang(c.lang);
        BD.SetAbAdrAtStartOfPrg(0, c.start);
        CS.SetCodeWordKazu(c.code);
        // The values do not matter; each zero only moves the pool up by one word.
        for (int d = 0; d < c.dc; ++d)
            ASSERT_TRUE(CS.PutDcMryVal(0));
        SetLine(kLine, u"LD", u"", {u"GR1,", c.literal});
        PlaceLiteral(c.literal);
        EXPECT_EQ(CS.GetSecondWord(kLine), c.secondWord);
        EXPECT_EQ(CS.GetLiteMryValKazu(), static_cast<int>(c.pool.size()));
        for (int k = 0; k < static_cast<int>(c.pool.size()); ++k) {
            EXPECT_EQ(CS.GetLiteMryVal(k), c.pool[static_cast<std::size_t>(k)]) << k;
        }
        // Only the listed addresses are looked up, so a case with an empty map says nothing about
        // its entries.
        for (const auto &[adr, line] : c.map)
            EXPECT_EQ(AsmState.GetScodeLineOfAdr(adr), line) << adr;
        EXPECT_EQ(CS.MainMsgList, c.lines);
        // Also holds for the out-of-range cases: they give a note, and a note does not stop the
        // program.
        EXPECT_EQ(CS.ErrKazu, 0);
    }
}

// Equal literals are not merged. The two =1 take a word each, at 4 and 5, directly behind the four
// code words.
TEST_F(LiteralTest, EveryOccurrenceTakesItsOwnWords) {
    SetLine(1, u"LD", u"", {u"GR1,", u"=1"});
    SetLine(2, u"LD", u"", {u"GR2,", u"=1"});
    CS.SetCodeWordKazu(4);
    CS.LitToMry(1, 2);
    CS.LitToMry(2, 2);
    EXPECT_EQ(CS.GetLiteMryValKazu(), 2);
    EXPECT_EQ(CS.GetSecondWord(1), 4);
    EXPECT_EQ(CS.GetSecondWord(2), 5);
}

// An entry needs a line index no greater than both the editor's line count and 350. Index 3 is
// mapped with three editor lines but not with two, and index 351 is refused even when the editor
// has 400.
TEST_F(LiteralTest, NumberLiteralsMapOnlyLinesTheEditorShows) {
    struct Case {
        const char *name;
        int line;
        int memoLines;
        int mapped;
    };
    const Case cases[] = {
        {"EditorHasTheLine", 3, 3, 3},
        {"EditorTooShort", 3, 2, TAsmState::kNoLine},
        {"LineAbove350", 351, 400, TAsmState::kNoLine},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgram();
        AsmState.Reset();
        host.memoLines.assign(static_cast<std::size_t>(c.memoLines), u"");
        SetLine(c.line, u"LD", u"", {u"GR1,", u"=7"});
        CS.LitToMry(c.line, 2);
        // Start, code and DC are all zero after the reset, so the first literal word lies at
        // address 0.
        EXPECT_EQ(AsmState.GetScodeLineOfAdr(0), c.mapped);
    }
}

// The pool holds 200 words and a literal goes in whole or not at all. With 198 taken, 'ABC' is
// refused without leaving a part behind, 'AB' then fills words 198 and 199, and =1 finds no room.
TEST_F(LiteralTest, FullPoolRefusesTheWholeLiteral) {
    SetLang(kEn);
    for (int k = 0; k < 198; ++k)
        ASSERT_TRUE(CS.PutLiteMryVal(0));
    SetLine(1, u"LD", u"", {u"GR1,", u"='ABC'"});
    SetLine(2, u"LD", u"", {u"GR1,", u"='AB'"});
    SetLine(3, u"LD", u"", {u"GR1,", u"=1"});
    // A marker no placement would write. If it is still there afterwards, the refused literal did
    // not touch the address of its instruction.
    CS.SetSecondWord(1, -7);
    CS.SetSecondWord(3, -7);
    CS.StrLitToMry(1, 2); // three words do not fit in two
    CS.StrLitToMry(2, 2);
    CS.LitToMry(3, 2);
    EXPECT_EQ(CS.GetLiteMryValKazu(), 200);
    EXPECT_EQ(CS.GetLiteMryVal(198), 65);
    EXPECT_EQ(CS.GetLiteMryVal(199), 66);
    EXPECT_EQ(CS.GetSecondWord(1), -7);
    // With no start offset, code or DC words, the address equals the index in the pool.
    EXPECT_EQ(CS.GetSecondWord(2), 198);
    EXPECT_EQ(CS.GetSecondWord(3), -7);
    const Lines tail = {u"    The literals of a program must not take more than 200 words.",
                        u"    Define the constant with DC and use its label instead."};
    EXPECT_EQ(CS.MainMsgList, (Lines{u"Error: line=2: ='ABC'", tail[0], tail[1],
                                     u"Error: line=4: =1", tail[0], tail[1]}));
    EXPECT_EQ(CS.ErrKazu, 2);

    // The same limit through the hex path, with the pool completely full and the report in
    // Japanese.
    ResetProgram();
    SetLang(kJa);
    for (int k = 0; k < 200; ++k)
        ASSERT_TRUE(CS.PutLiteMryVal(0));
    SetLine(1, u"LD", u"", {u"GR1,", u"=#0001"});
    CS.HexLitToMry(1, 2);
    EXPECT_EQ(CS.MainMsgList, (Lines{U("エラー： 2 行目： =#0001"),
                                     U("    一つのプログラムのリテラルは 200 語まで。"),
                                     U("    DC で定数を定義し、そのラベルを使うこと。")}));
}

// Words of successive DC operands follow each other. The doubled apostrophe counts as one
// character, so 'IT''S' gives four words (73, 84, 39, 83) and 'A' makes the fifth.
TEST_F(LiteralTest, CharacterConstantOfDcLine) {
    CS.SetOprndDc(0, 0, u"'IT''S'");
    CS.SetOprndDc(0, 1, u"'A'");
    CS.strdc_memory_in(0, 0);
    CS.strdc_memory_in(0, 1);
    ASSERT_EQ(CS.GetDcMryValKazu(), 5);
    const int expected[] = {73, 84, 39, 83, 65};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(CS.GetDcMryVal(k), expected[k]) << k;
}

// With one word free, A is stored at 6799 and B finds no room. Unlike the literal pool, the part
// that fits stays, and the overflow goes to the internal error box instead of the learner's
// messages.
TEST_F(LiteralTest, CharacterConstantPastTheImageIsAnInternalError) {
    for (int k = 0; k < 6799; ++k)
        ASSERT_TRUE(CS.PutDcMryVal(0));
    CS.SetOprndDc(0, 0, u"'AB'");
    CS.strdc_memory_in(0, 0);
    EXPECT_EQ(CS.GetDcMryValKazu(), 6800);
    EXPECT_EQ(CS.GetDcMryVal(6799), 65);
    EXPECT_EQ(Boxes().TakeInternalErrors().size(), 1u);
}

// Each row has exactly one error, and the note count tells whether the explanation of a mistaken
// character was added. No language is set, as only the counters are compared.
TEST_F(LiteralTest, ExplanationsRunOnTheErrorPaths) {
    struct Case {
        const char *name;
        std::u16string row;
        int notes;
    };
    const Case cases[] = {
        {"LetterOInDecimal", u" LD GR1,=1O", 1},
        {"LetterOInHex", u" LD GR1,=#0O12", 1},
        // The hex text handed over starts after "#", so an O right there is passed over.
        {"LetterOFirstInHexUnreported", u" LD GR1,=#O0FF", 0},
        {"FullWidthLetterAfterEquals", u" LD GR1,=\uFF21BC", 1},
        {"FullWidthDigitInString", u" LD GR1,='A'\uFF11", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgram();
        BD.SetPSc4(kLine, c.row);
        CS.CkLiteral(0);
        EXPECT_EQ(CS.ErrKazu, 1);
        EXPECT_EQ(CS.NoteKazu, c.notes);
    }
}

} // namespace
} // namespace orvanta::test
