// The address operand and the index register after it, through the r,adr and adr handlers:
// the words and counts a correct line leaves, and what the learner reads for a bad one.

#include "CorrectScode/OperandFixture.h"

#include <algorithm>

namespace orvanta::test {
namespace {

using Lines = std::vector<std::u16string>;

struct AcceptCase {
    const char *name;
    int (*handler)(int);
    std::u16string op;
    Slots slots;
    int result;
    // The last hex digit is the index register and the one before it the general register, so LD
    // GR1,ADR,GR2 gives 0x1012. Without an index the last digit stays 0.
    int firstWord;
    // LD leaves 3 with an index and 2 without, whereas JUMP leaves 2 in both cases, so this is not
    // simply the number of filled slots.
    int oprndKazu;
    Slots after; ///< slots 1 to 4 after the handler
    // This is 1 when a comma separates the address from an index register. The comma inside the
    // literal ='A,B' does not count.
    int commaFlag;
    Lines lines;
};

// The input slots still carry their trailing commas, and the handlers cut these off, along with a
// blank before the comma as in "ADR ,". When the index register itself ends in a comma, the slot
// after it is emptied and a note is given.
const AcceptCase kAcceptCases[] = {
    {"LdIndex",
     Ld,
     u"LD",
     {u"GR1,", u"ADR,", u"GR2"},
     0,
     0x1012,
     3,
     {u"GR1", u"ADR", u"GR2", u""},
     1,
     {}},
    {"LdNoIndex", Ld, u"LD", {u"GR1,", u"ADR"}, 0, 0x1010, 2, {u"GR1", u"ADR", u"", u""}, 0, {}},
    {"JumpIndex",
     Jump,
     u"JUMP",
     {u"ADR,", u"GR7"},
     0,
     0x6407,
     2,
     {u"ADR", u"GR7", u"", u""},
     1,
     {}},
    {"JumpNoIndex", Jump, u"JUMP", {u"ADR"}, 0, 0x6400, 2, {u"ADR", u"", u"", u""}, 0, {}},
    {"LiteralWithComma",
     Ld,
     u"LD",
     {u"GR1,", u"='A,B'"},
     0,
     0x1010,
     2,
     {u"GR1", u"='A,B'", u"", u""},
     0,
     {}},
    {"CommaAfterIndexIsANote",
     Ld,
     u"LD",
     {u"GR1,", u"ADR,", u"GR2,", u"X"},
     0,
     0x1012,
     3,
     {u"GR1", u"ADR", u"GR2", u""},
     1,
     {u"NOTE: line=2: GR2,", u"    A comma at the right side of the index register is of no use."}},
    {"BlankBeforeComma",
     Ld,
     u"LD",
     {u"GR1,", u"ADR ,", u"GR3"},
     0,
     0x1013,
     3,
     {u"GR1", u"ADR", u"GR3", u""},
     1,
     {}},
};

class AddressOperandTest : public OperandTest {};

TEST_F(AddressOperandTest, AcceptedOperandsLeaveTheirWords) {
    for (const auto &c : kAcceptCases) {
        SCOPED_TRACE(c.name);
        // Messages and counters add up from line to line, so every case needs a fresh program for
        // its exact comparisons to hold.
        ResetProgram();
        SetLine(kLine, c.op, u"", c.slots);
        EXPECT_EQ(c.handler(kLine), c.result);
        EXPECT_EQ(CS.GetFirstWord(kLine), c.firstWord);
        EXPECT_EQ(CS.GetWordKazu(kLine), 2);
        EXPECT_EQ(CS.GetOprndKazu(kLine), c.oprndKazu);
        // The handlers reserve the second word but leave it at 0. At this stage only the operation
        // and the registers are encoded.
        EXPECT_EQ(CS.GetSecondWord(kLine), 0);
        EXPECT_EQ(CS.GetOprndCommaFlag(), c.commaFlag);
        // Operand slots count from 1 and the expected array from 0, hence the shift by one.
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(CS.GetOprndStr(kLine, k), c.after[static_cast<std::size_t>(k - 1)]) << k;
        }
        EXPECT_EQ(CS.MainMsgList, c.lines);
        // A note adds to the message list but not to the error count, so the
        // CommaAfterIndexIsANote row has two lines and still expects 0 here.
        EXPECT_EQ(CS.ErrKazu, 0);
    }
}

struct RefuseCase {
    const char *name;
    int lang;
    // This decides whether ADR is known as a label. It is false in a single row, which therefore
    // gets the "No label matches" error on top of the other two.
    bool adrIsLabel;
    int (*handler)(int);
    std::u16string op;
    Slots slots;
    Lines lines;
    // In every row this equals the number of lines beginning with the error heading. The indented
    // explanations below a heading are not counted, nor is the word_kazu line in the JUMP row.
    int errors;
    // Only the two rows with no address at all set this to 0, although they still expect one
    // error. A result of 0 therefore does not mean that the line was free of errors.
    int result = 1; ///< the handler's: xreg's verdict, 0 when it found nothing to refuse
};

// This answers an index text that is not exactly GR1 to GR7, such as GR8, gr2, GRO or GR12. GR0
// has a message of its own instead. The constant must stay above kRefuseCases, because objects in
// one source file are initialised in the order of their definitions and the table copies it.
const std::u16string kX5 =
    u"    **1 An exact description of the index register (GR1-GR7) is expected.";
// The first line names the operand ADR. The row with the literal =5 therefore writes its own first
// line and takes the rest from the second element on, so a line added at the front would break
// that row.
const Lines kE3En = {
    u"    A comma is expected at the right side of the 2nd operand ADR.",
    u"    Or a semicolon is expected before a comment.",
    u"    ",
    u"    A semicolon is always required before a comment.",
    u"    This is not Spec. of CASL2, but Spec. of Orvanta.",
};

// Joins the parts in the order given, so that a row can mix its own lines with shared blocks such
// as kE3En, which a plain braced list of strings cannot take in.
Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Several mistakes trigger two checks in turn, and both sets of lines are expected. For LD GR1,ADR
// COUNT the address parser first reports the missing comma, then the index parser reports that
// COUNT is no index register.
const RefuseCase kRefuseCases[] = {
    {"IndexGr0",
     kEn,
     true,
     Ld,
     u"LD",
     {u"GR1,", u"ADR,", u"GR0"},
     {u"Error: line=2: GR0", u"    GR0 cannot be used as an index register. ",
      u"    (Spec. of comet2: Note 2)"},
     1},
    {"IndexGr0Ja",
     kJa,
     true,
     Ld,
     u"LD",
     {u"GR1,", u"ADR,", u"GR0"},
     {U("エラー： 2 行目： GR0"), U("    指標レジスターに GR0 は使えない。 "),
      U("    COMET2 の仕様の注の２番目")},
     1},
    {"IndexGr8",
     kEn,
     true,
     Ld,
     u"LD",
     {u"GR1,", u"ADR,", u"GR8"},
     {u"Error: line=2: GR8", kX5,
      u"Error: line=2: An exact description of the index register(GR1-GR7) is expected.",
      u"    The comet2 has neither GR8 nor GR9 as a general register."},
     2},
    {"IndexLowerCase",
     kEn,
     true,
     Ld,
     u"LD",
     {u"GR1,", u"ADR,", u"gr2"},
     {u"Error: line=2: gr2", kX5, u"Error: line=2    gr2", u"    A small letter is found in it.",
      u"    A lowercase letter can not be used in CASL2."},
     2},
    {"IndexDigit",
     kEn,
     true,
     Ld,
     u"LD",
     {u"GR1,", u"ADR,", u"2"},
     {u"Error: line=2: 2", kX5, u"Error: line=2    2",
      u"    A numeral cannot be used as the 1st letter of a register name.",
      u"    A numeral cannot be used as the 1st letter of a label."},
     2},
    {"IndexLetterO",
     kEn,
     true,
     Ld,
     u"LD",
     {u"GR1,", u"ADR,", u"GRO"},
     {u"Error: line=2: GRO", kX5},
     1},
    {"IndexTwoDigits",
     kEn,
     true,
     Ld,
     u"LD",
     {u"GR1,", u"ADR,", u"GR12"},
     {u"Error: line=2: GR12", kX5},
     1},
    {"CommaWithoutIndex",
     kEn,
     true,
     Ld,
     u"LD",
     {u"GR1,", u"ADR,"},
     {u"Error: line=2: ADR,",
      u"    An index register is expected at the right side of the last comma.",
      u"    Or the comma is of use when an index register is not needed.", u"Error: line=2: ADR",
      u"    Although there is a comma, there is not an operand at the right side of the comma."},
     2},
    {"CommaWithoutIndexJa",
     kJa,
     true,
     Ld,
     u"LD",
     {u"GR1,", u"ADR,"},
     {U("エラー： 2 行目： ADR,"), U("    指標レジスターの記述がないのだから "),
      U("    2 つ目のオペランドの右のコンマは不要。 あるいは、"),
      U("    このコンマに続く指標レジスターの記述が必要です。"), U("エラー： 2 行目： ADR"),
      U("    コンマの右にオペランドがない。")},
     2},
    {"CommentWithoutSemicolonUnknownLabel",
     kEn,
     false,
     Ld,
     u"LD",
     {u"GR1,", u"ADR", u"COUNT"},
     Join({{u"Error: line=2: COUNT"},
           kE3En,
           {u"Error: line=2 'ADR' ", u"    No label matches the  'ADR' .",
            u"     'ADR'  is not defined as an address constant.", u"Error: line=2: COUNT", kX5}}),
     3},
    {"CommentWithoutSemicolonJa",
     kJa,
     true,
     Ld,
     u"LD",
     {u"GR1,", u"ADR", u"COUNT"},
     {U("エラー： 2 行目： COUNT"), U("    第 2 オペランド ADR の右にコンマが無いのに"),
      U("    第 3 オペランド（指標レジスタ）COUNT の記述がある。"),
      U("    コンマが必要あるいはセミコロン;でコメントであることを明示すること。"),
      U("エラー： 2 行目： COUNT"), U("    ** 指標レジスター GR1-GR7 が正しく記述されていない。")},
     2},
    {"CommentAfterLiteralNeverE4",
     kEn,
     true,
     Ld,
     u"LD",
     {u"GR1,", u"=5", u"COUNT"},
     Join({{u"Error: line=2: COUNT",
            u"    A comma is expected at the right side of the 2nd operand =5."},
           Lines(kE3En.begin() + 1, kE3En.end()),
           {u"Error: line=2: COUNT", kX5}}),
     2},
    {"IndexWithoutComma",
     kEn,
     true,
     Ld,
     u"LD",
     {u"GR1,", u"ADR", u"GR2", u"X"},
     Join({{u"Error: line=2: GR2"},
           kE3En,
           {u"Error: line=2: GR2",
            u"    Although there is not a comma at the right side of the 2nd operand, ",
            u"    there is a description of an index register.",
            u"    A comma is expected at the left side of the index register."}}),
     2},
    {"JumpCommentFirstOperand",
     kEn,
     true,
     Jump,
     u"JUMP",
     {u"LOOP", u"NEXT"},
     {u"Error: line=2: NEXT", u"    A comma is expected at the right side of the 1st operand LOOP.",
      u"    Or a semicolon is expected before a comment.", u"    ",
      u"    A semicolon is always required before a comment.",
      u"    This is not Spec. of CASL2, but Spec. of Orvanta.",
      u"some error about word_kazu[i]; 0BADC0DE", u"Error: line=2: NEXT", kX5},
     2},
    {"DoubledComma",
     kEn,
     true,
     Ld,
     u"LD",
     {u"GR1,", u",", u"X"},
     {u"Error: line=2", u"    Duplication of comma!  Or there is no description of an operand ",
      u"    at the left side of the comma.", u"Error: line=2: X", kX5},
     2},
    {"EmptyAddress",
     kEn,
     true,
     Ld,
     u"LD",
     {u"GR1,"},
     {u"Error: line=2", u"    The 2nd operand is expected."},
     1,
     0},
    {"EmptyAddressJa",
     kJa,
     true,
     Ld,
     u"LD",
     {u"GR1,"},
     {U("エラー： 2 行目： "), U("    2 つ目のオペランドが必要です。")},
     1,
     0},
};

TEST_F(AddressOperandTest, RefusedOperandsAndTheirMessages) {
    for (const auto &c : kRefuseCases) {
        SCOPED_TRACE(c.name);
        ResetProgram();
        SetLang(c.lang);
        SetAdrLabel(c.adrIsLabel);
        SetLine(kLine, c.op, u"", c.slots);
        EXPECT_EQ(c.handler(kLine), c.result);
        // The whole list is compared, so an extra line, a missing one or a changed order fails the
        // case.
        EXPECT_EQ(CS.MainMsgList, c.lines);
        EXPECT_EQ(CS.ErrKazu, c.errors);
    }
}

// The comma is removed from the refused register, but the index digit stays 0. The first word is
// then 0x1010, the same as for LD GR1,ADR with no index.
TEST_F(AddressOperandTest, RefusedGr0IsCutButNotEncoded) {
    SetLine(kLine, u"LD", u"", {u"GR1,", u"ADR,", u"GR0,"});
    EXPECT_EQ(Ld(kLine), 1);
    EXPECT_EQ(CS.GetOprndStr(kLine, 3), u"GR0");
    EXPECT_EQ(CS.GetFirstWord(kLine), 0x1010);
}

// The parser's result alone is ambiguous. It returns 0 both when an index register follows and
// when nothing was stored, and only the word count, 2 or 0, separates the two. It returns 9 when
// the address is stored without an index, and 1 when text follows without a comma.
TEST_F(AddressOperandTest, ResultsOfTheAddressParser) {
    struct Case {
        const char *name;
        // The slot where the address is expected: 2 after a register operand, 1 when the address
        // comes first as in JUMP.
        int k;
        Slots slots;
        int result;
        int wordKazu;
    };
    const Case cases[] = {
        {"EmptyStoresNothing", 2, {u"GR1,"}, 0, 0},
        {"DoubledCommaStoresNothing", 2, {u"GR1,", u","}, 0, 0},
        {"TextWithoutCommaStoresNothing", 1, {u"LOOP", u"NEXT"}, 1, 0},
        {"WithIndex", 2, {u"GR1,", u"ADR,", u"GR2"}, 0, 2},
        {"WithoutIndex", 1, {u"LOOP"}, 9, 2},
        {"CommaWithoutIndex", 2, {u"GR1,", u"ADR,"}, 9, 2},
        {"BlankCommaWithoutIndexNoMessage", 2, {u"GR1,", u"ADR ,"}, 9, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgram();
        SetLine(kLine, u"LD", u"", c.slots);
        EXPECT_EQ(CS.adr_oprnd1(kLine, c.k), c.result);
        EXPECT_EQ(CS.GetWordKazu(kLine), c.wordKazu);
    }
    // This runs after the loop and sees only the messages of the last case, since each round
    // starts with a reset. The row with the blank before the comma must therefore stay last in the
    // table.
    EXPECT_EQ(CS.MainMsgList.size(), 0u) << "the last case has no E5";
}

TEST_F(AddressOperandTest, IndexParserReadsTheFlagAnEarlierLineLeft) {
    // After E1 the flag is not set again, so the comma of the line before still counts.
    SetLine(1, u"JUMP", u"", {u"ADR,", u"GR1"});
    SetLine(2, u"LD", u"", {u"GR1,"});
    EXPECT_EQ(Jump(1), 0);
    CS.adr_oprnd1(2, 2);
    // The third slot is empty, yet the parser returns 1 and complains about a comma that this line
    // does not have after its address. It judges by the flag left by the JUMP.
    EXPECT_EQ(CS.xreg(2, 3), 1);
    EXPECT_EQ(CS.MainMsgList,
              (Lines{u"Error: line=3", u"    The 2nd operand is expected.", u"Error: line=3: ",
                     u"    Although there is a comma, there is not an operand at "
                     u"the right side of the comma."}));
}

TEST_F(AddressOperandTest, ExplanationsRunOnTheErrorPaths) {
    struct Case {
        const char *name;
        // The operand text as a whole, next to the slots it was split into. GR1.ADR has no comma
        // to split at and so stays in one slot.
        std::u16string field;
        Slots slots;
        int errors;
        int notes;
    };
    const Case cases[] = {
        {"PeriodForComma", u"GR1.ADR", {u"GR1.ADR"}, 1, 1},
        {"FullWidthRegister", u"\uFF27R1,ADR", {u"\uFF27R1,", u"ADR"}, 1, 1},
        {"LetterOInRegister", u"GRO,ADR", {u"GRO,", u"ADR"}, 1, 1},
        // The comment, the whole field and the index text each get their full-width note.
        {"FullWidthComment", u"GR1,ADR \uFF23OUNT", {u"GR1,", u"ADR", u"\uFF23OUNT"}, 2, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgram();
        SetLine(kLine, u"LD", c.field, c.slots);
        // The result is not looked at, because this test is only about how many errors and notes
        // come out.
        Ld(kLine);
        EXPECT_EQ(CS.ErrKazu, c.errors);
        EXPECT_EQ(CS.NoteKazu, c.notes);
        // Counting the note headings in the list as well makes sure that the counter and the lines
        // shown agree.
        EXPECT_EQ(
            std::count_if(CS.MainMsgList.begin(), CS.MainMsgList.end(),
                          [](const std::u16string &l) { return l.starts_with(u"NOTE: line=2"); }),
            c.notes);
    }
}

} // namespace
} // namespace orvanta::test
