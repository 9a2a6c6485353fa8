// Operand 1 of the register, address and POP forms as the handlers meet it: what the learner
// reads for each malformed register, and the words the handler can build from what is accepted.

#include "CorrectScode/CorrectScode_OperandsUtil.h"
#include "CorrectScode/OperandFixture.h"

namespace orvanta::test {
namespace {

using Lines = std::vector<std::u16string>;

// Fixes the mnemonic, its Japanese name and the code value, so that the shared address handler
// fits the one-argument pointer kept in a table row. The Japanese name is visible to the learner:
// the JmiEmptyJa row expects it in the head line of the message.
int Jmi(int n) {
    return AdrHandler(n, u"JMI", u"負分岐命令", 0x61);
}
int Svc(int n) {
    return AdrHandler(n, u"SVC", u"スーパーバイザ呼出し命令", 0xF0);
}
int Push(int n) {
    return AdrHandler(n, u"PUSH", u"プッシュ命令", 0x70);
}
// POP has its own check and passes neither a Japanese name nor a code value, unlike the three
// wrappers above. It still needs the same int(int) shape to be stored in a table row.
int Pop(int n) {
    return CS.CkOpTypeOprndPop(n, u"POP");
}

// One source line with everything the handler should leave behind. The operand text is given
// twice, as the whole field and as split slots, because the handlers are called here without the
// splitter. In the filled rows the slots keep their comma, so "GR8,DATA" goes with {"GR8,",
// "DATA"}.
struct LineCase {
    const char *name;
    int lang;
    int (*handler)(int);
    std::u16string op;
    std::u16string field;
    Slots slots;
    // The complete message list in order, compared as a whole; an empty list means that the
    // handler must stay silent.
    Lines lines;
    // Expected value of the counter, which can differ from the number of "Error:" heads in the
    // lines. LdGr8CountsOnce prints two heads and counts one error, while LdLowerCase prints two
    // and counts two.
    int errors;
    int warnings;
};

// Shared between several LD rows. The text is compared character by character, so a change of
// wording in the program has to be made here too, spelling and blanks included.
const std::u16string kR3En1 = u"    A general register is expected at the right side of LD.";
const std::u16string kR3En2 = u"    An exact description of the general register(GRx) is expected "
                              u"at the right side of LD.";
// This pair closes the GR8 message of both LD and POP, so one edit here changes the expectation
// for both handlers.
const std::u16string kG1En1 = u"    There are eight gerenal registers GR0-GR7 in comet2.";
const std::u16string kG1En2 = u"    Neither GR8 nor GR9 is a general register of comet2.";

// The same operand can be right or wrong depending on the handler. "GR8" is an error for LD and
// POP, which need a register there, but a silent label for JUMP, which needs an address. "GR1"
// alone is fine for POP, yet costs LD two errors, one for the missing comma and one for the
// missing second operand. A new row belongs with the handler whose reading it pins down.
const LineCase kCases[] = {
    {"LdRegisterWithoutComma",
     kEn,
     Ld,
     u"LD",
     u"GR1",
     {u"GR1"},
     {u"Error: line=2: GR1", u"    A comma is expected at the right side of GR1.", u"Error: line=2",
      u"    The 2nd operand is expected."},
     2,
     0},
    {"LdRegisterWithoutCommaJa",
     kJa,
     Ld,
     u"LD",
     u"GR1",
     {u"GR1"},
     {U("エラー： 2 行目： GR1"), U("    GR1 の右にコンマが必要！ "), U("エラー： 2 行目： "),
      U("    LD 元を示す第２オペランドが必要です。")},
     2,
     0},
    {"LdEmptyReportedTwice",
     kEn,
     Ld,
     u"LD",
     u"",
     {},
     {u"Error: line=2", u"    A general register GRx is expected at the right side of LD.",
      u"Error: line=2:  '' ", kR3En1, kR3En2},
     2,
     0},
    {"LdGr8CountsOnce",
     kEn,
     Ld,
     u"LD",
     u"GR8,DATA",
     {u"GR8,", u"DATA"},
     {u"Error: line=2:  'GR8,' ", kR3En1, kR3En2, u"Error: line=2", kG1En1, kG1En2},
     1,
     0},
    {"LdGr8Ja",
     kJa,
     Ld,
     u"LD",
     u"GR8,DATA",
     {u"GR8,", u"DATA"},
     {U("エラー： 2 行目：  'GR8,' "), U("    LD の右に正しいレジスター名が必要"),
      U("エラー： 2 行目：  レジスタは GR0-GR7 の8個だけである。"),
      U("     GR8-GR9 は無いので使えない。 ")},
     1,
     0},
    {"LdLowerCase",
     kEn,
     Ld,
     u"LD",
     u"gr1,DATA",
     {u"gr1,", u"DATA"},
     {u"Error: line=2:  'gr1,' ", kR3En1, kR3En2, u"Error: line=2: gr1,",
      u"    A small letter is found in it.", u"    A lowercase letter cannot be used in CASL2. "},
     2,
     0},
    {"LdDigitFirst",
     kEn,
     Ld,
     u"LD",
     u"1GR,DATA",
     {u"1GR,", u"DATA"},
     {u"Error: line=2:  '1GR,' ", kR3En1, kR3En2, u"Error: line=2: 1GR,",
      u"    A numerical letter cannnot be used as the 1st letter of a label.",
      u"    The 1st letter of a label must be a capital alphabetical letter."},
     2,
     0},
    {"LdRegisterWithLetter",
     kEn,
     Ld,
     u"LD",
     u"GR1X,DATA",
     {u"GR1X,", u"DATA"},
     {u"Error: line=2:  'GR1X,' ", kR3En1, kR3En2},
     1,
     0},
    {"LdRegisterPair", kEn, Ld, u"LD", u"GR1,GR2", {u"GR1,", u"GR2"}, {}, 0, 0},
    {"JumpRegisterWithoutComma",
     kEn,
     Jump,
     u"JUMP",
     u"GR1",
     {u"GR1"},
     {u"Error: line=2", u"    A comma is expected at the right side of GR1.",
      u"Error: line=2: JUMP", u"    The 1st operand of JUMP must be an address constant.",
      u"    JUMP does not take a general register GRx as the 1st operand."},
     2,
     0},
    {"JumpRegisterWithComma",
     kEn,
     Jump,
     u"JUMP",
     u"GR1,LOOP",
     {u"GR1,", u"LOOP"},
     {u"Error: line=2: JUMP", u"    The 1st operand of JUMP must be an address constant.",
      u"    JUMP does not take a general register GRx as the 1st operand."},
     1,
     0},
    {"JumpGr8IsALabel", kEn, Jump, u"JUMP", u"GR8", {u"GR8"}, {}, 0, 0},
    {"JumpGoIsALabel", kEn, Jump, u"JUMP", u"GO", {u"GO"}, {}, 0, 0},
    {"JumpEmpty",
     kEn,
     Jump,
     u"JUMP",
     u"",
     {},
     {u"Error: line=2", u"    The 1st operand is expected at the right of JUMP.",
      u"    The 1st operand should be an address constant(or a label)",
      u"    which shows a destination address of the JUMP opcode. "},
     1,
     0},
    {"JmiEmptyJa",
     kJa,
     Jmi,
     u"JMI",
     u"",
     {},
     {U("エラー： 2 行目： 負分岐命令 "), U("    JMI は分岐先を示すアドレス名（ラベル）が必要")},
     1,
     0},
    {"PushEmptySpeaksOfCall",
     kEn,
     Push,
     u"PUSH",
     u"",
     {},
     {u"Error: line=2", u"    An operand is expected at the right side of CALL instruction.",
      u"    The operand specifies a target address which the instruction calls.",
      U("    ただし、他のプログラム名は指定できるが、他のプログラム内のラベルは指定できない。")},
     1,
     0},
    {"SvcEmpty",
     kEn,
     Svc,
     u"SVC",
     u"",
     {},
     {u"Error: line=2", u"    SVC",
      u"An operand is expected at the right side of the SVC instruction."},
     1,
     0},
    {"PopRegister", kEn, Pop, u"POP", u"GR1", {u"GR1"}, {}, 0, 0},
    {"PopCommaWarns",
     kEn,
     Pop,
     u"POP",
     u"GR1,",
     {u"GR1,"},
     {u"Warning: line=2: A comma is of no use at the right side of GR1.",
      u"    POP takes a format of \" POP GRn \"."},
     0,
     1},
    {"PopCommaWarnsJa",
     kJa,
     Pop,
     u"POP",
     u"GR1,",
     {u"GR1,"},
     {U("警告： 2 行目： GR1 の右にコンマは不要！"),
      U("    POP 命令は POP GRn 形式だけなのでコンマは不要 ")},
     0,
     1},
    {"PopEmpty",
     kEn,
     Pop,
     u"POP",
     u"",
     {},
     {u"Error: line=2", u"    A general register GR0-GR7 is expected at the right side of POP.",
      u"Error: line=2: ",
      u"    An exact description of the general register(GR0-GR7) is expected at the right "
      u"side of POP."},
     2,
     0},
    {"PopGr8",
     kEn,
     Pop,
     u"POP",
     u"GR8",
     {u"GR8"},
     {u"Error: line=2: GR8",
      u"    An exact description of the general register(GR0-GR7) is expected at the right "
      u"side of POP.",
      u"Error: line=2", kG1En1, kG1En2},
     1,
     0},
};

// Adds nothing to the fixture; it gives these tests a suite name of their own while they share its
// setup and helpers.
class RegisterOperandTest : public OperandTest {};

TEST_F(RegisterOperandTest, OperandOneMessagesAndCounts) {
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        // The message list and both counters belong to the shared CS object and are compared as
        // whole values, so anything left from the previous row would fail this one. The language
        // is then set again for each row, because English and Japanese rows are mixed.
        ResetProgram();
        SetLang(c.lang);
        SetLine(kLine, c.op, c.field, c.slots);
        // The returned value is dropped on purpose in this loop; what it means is checked in the
        // test on the whole error count below.
        c.handler(kLine);
        EXPECT_EQ(CS.MainMsgList, c.lines);
        EXPECT_EQ(CS.ErrKazu, c.errors);
        EXPECT_EQ(CS.WarnKazu, c.warnings);
    }
}

TEST_F(RegisterOperandTest, RegisterPairEncodesBothRegistersAndIgnoresTheRest) {
    // The third slot is never read in the r1,r2 form, so a stray word passes.
    SetLine(kLine, u"LD", u"GR1,GR2 X", {u"GR1,", u"GR2", u"X", u"Y"});
    EXPECT_EQ(Ld(kLine), 0);
    EXPECT_TRUE(CS.MainMsgList.empty());
    // The upper byte 0x14 is the register form of LD in COMET II, and the lower byte holds the two
    // register numbers, GR1 in its high half and GR2 in its low half. "GR1,GR2" therefore gives
    // 0x1412, and swapping the operands would give 0x1421.
    EXPECT_EQ(CS.GetFirstWord(kLine), 0x1412);
    // The register form fits into a single word, as there is no address to store in a second one.
    EXPECT_EQ(CS.GetWordKazu(kLine), 1);
    // The count is 2 although four slots were handed in, so the stray words do not count as
    // operands.
    EXPECT_EQ(CS.GetOprndKazu(kLine), 2);
    EXPECT_EQ(CS.GetOprndStr(kLine, 4), u"");
}

TEST_F(RegisterOperandTest, ResultIsTheWholeErrorCountSoLaterLinesStopAtOperandOne) {
    SetLine(1, u"LD", u"GR9,ADR", {u"GR9,", u"ADR"});
    SetLine(2, u"LD", u"GR1,ADR", {u"GR1,", u"ADR"});
    EXPECT_EQ(Ld(1), 1);
    // A correct line in the same step gets its operand-1 check and nothing more.
    EXPECT_EQ(Ld(2), 1);
    EXPECT_EQ(CS.GetWordKazu(2), 0);
    // The total is still 1, which proves that the second call returned the old error and added
    // none.
    EXPECT_EQ(CS.ErrKazu, 1);
}

// A mnemonic the address check has no text for still counts as one error and gets the fallback
// message. The whole line is compared, including the mark at its end, so that mark must not change
// unnoticed.
TEST_F(RegisterOperandTest, UnknownMnemonicWithoutOperand) {
    SetLine(kLine, u"NOP", u"", {});
    EXPECT_EQ(CS.CkOpTypeOprndAdr(kLine, u"NOP", u"x"), 1);
    EXPECT_EQ(CS.MainMsgList, (Lines{u"Error: line=2", u"    Error of else: NOP   CC542BEA"}));
}

// GR8 and GR9 are legal label names, so as a second operand they earn advice and not an error. The
// warning depends on the exact slot text: "GR9" is reported, "GR9," with a comma after it is not,
// and a GR8 in the first slot is ignored.
TEST_F(RegisterOperandTest, Gr8OrGr9AsSecondOperandWarns) {
    struct Case {
        const char *name;
        int lang;
        Slots slots;
        Lines lines;
    };
    const Case cases[] = {
        {"Gr9",
         kEn,
         {u"GR1,", u"GR9"},
         {u"Warning: line=2: GR9", u"    A description of GR8 or GR9 is regarded as a label.",
          u"    Because the comet2 has only eight general registers of GR0-GR7,",
          u"    Neither GR8 nor GR9 is a general register of comet2.",
          u"    GR0-GR7 are reserved words of CASL2, but GR8-GR9 are not reserved ones.",
          u"    It is not recommended that GR8-GR9 might be used as a label.", u"      "}},
        {"Gr8Ja",
         kJa,
         {u"GR1,", u"GR8"},
         {U("警告： 2 行目： GR8"), U("    GR8-GR9 の記述はラベルとみなされる。 なぜならば、"),
          U("    レジスタは GR0-GR7 の８個である。  CASL2 には GR8-GR9 のレジスタは無い。"),
          U("    GR0-GR7 は予約語だが、GR8-GR9 は予約語ではないからである。"),
          U("    混乱をさけるため GR8-GR9 をラベルとして使わないほうがよい。（推奨）"), u"      "}},
        {"Gr9WithComma", kEn, {u"GR1,", u"GR9,", u"GR2"}, {}},
        {"NoSecondOperand", kEn, {u"GR8"}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgram();
        SetLang(c.lang);
        SetLine(kLine, u"LAD", u"", c.slots);
        // An empty list of lines stands for the whole silent outcome: result 0, no message and no
        // warning. Otherwise both the result and the warning counter are 1.
        EXPECT_EQ(CS.AnalystGR89(kLine, CS.MainMsgList, u""), c.lines.empty() ? 0 : 1);
        EXPECT_EQ(CS.MainMsgList, c.lines);
        EXPECT_EQ(CS.WarnKazu, c.lines.empty() ? 0 : 1);
        // The warning must leave the error total alone, since the handlers return that total and
        // later lines would stop at operand 1.
        EXPECT_EQ(CS.ErrKazu, 0);
    }
}

// The two calls share one message list without a reset between them, so the English and Japanese
// texts follow each other in the expected lines. The mnemonic is pasted in as given, which is why
// ST works here as well as SLA.
TEST_F(RegisterOperandTest, ShiftFormatLinesCountNothing) {
    CS.DspErrorMsgShiftFormat(kLine, u"SLA");
    SetLang(kJa);
    CS.DspErrorMsgShiftFormat(kLine, u"ST");
    EXPECT_EQ(CS.MainMsgList,
              (Lines{u"Error: line=2", u"    SLA does not take a format of \"SLA r1,r2\".",
                     u"    SLA opcode takes a format of SLA r,adr or SLA r,adr,x.",
                     U("エラー： 2 行目： "), U("    ST 命令は ST r1,r2 形式をとらない。"),
                     U("    ST 命令は ST r,adr または ST r,adr,x の形式をとる。")}));
    // Two error heads are printed and the counter stays 0: this method writes text and leaves the
    // counting to others.
    EXPECT_EQ(CS.ErrKazu, 0);
}

// IsRegOprnd goes by length and not by content. "ABC" passes because it has three characters,
// while "GR2," and "GR20" fail with four. A true result therefore does not prove that the slot
// names a register.
TEST_F(RegisterOperandTest, OperandFieldHelpers) {
    struct Case {
        const char *name;
        std::u16string slot;
        bool isReg;
        int commaFlag;
        bool exists;
    };
    const Case cases[] = {
        {"Register", u"GR2", true, 0, true},
        {"RegisterComma", u"GR2,", false, 1, true},
        {"FourCharacters", u"GR20", false, 0, true},
        {"AnyThreeCharacters", u"ABC", true, 0, true},
        {"Empty", u"", false, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Slot 1 is fixed and the case goes into slot 2, which is the slot that the calls below
        // ask about.
        SetLine(kLine, u"LD", u"", {u"GR1,", c.slot});
        EXPECT_EQ(CS.IsRegOprnd(kLine, 2), c.isReg);
        // The comma flag is remembered in CS and read back without naming a line or slot, so it
        // has to be set before either getter is called. One getter returns the number, the other
        // answers true when it is 1.
        CS.SetOprndCommaFlag(kLine, 2);
        EXPECT_EQ(CS.GetOprndCommaFlag(), c.commaFlag);
        EXPECT_EQ(CS.GetOprndCommaFlag(u""), c.commaFlag == 1);
        EXPECT_EQ(CS.IsOprndExist(kLine, 2), c.exists);
        EXPECT_EQ(CS.GetOprndNextFlag(), c.exists ? 1 : 0);
    }
}

// A doubled apostrophe inside a constant leaves the scan inside the quotes, so 'IT''S';X is cut at
// the semicolon after the last apostrophe. When a quote stays open to the end, nothing is cut.
// Blanks in front of the comment survive, as "DC 5 " shows.
TEST(CutSemiColonComment, CutsOnlyOutsideQuotes) {
    struct Case {
        const char *name;
        std::u16string text;
        // Index at which the scan begins, and it begins outside quotes. In X'Y;Z a start of 2 lies
        // past the apostrophe, so the semicolon at index 3 counts as a comment and X'Y remains.
        int start;
        std::u16string cut;
    };
    const Case cases[] = {
        {"SemicolonInQuotes", u"'A;B';C", 0, u"'A;B'"},
        {"DoubledApostrophe", u"'IT''S';X", 0, u"'IT''S'"},
        {"OpenQuoteCutsNothing", u"'AB;C", 0, u"'AB;C"},
        {"PlainComment", u"DC 5 ;five", 0, u"DC 5 "},
        {"StartAfterQuote", u"X'Y;Z", 2, u"X'Y"},
        {"NoSemicolon", u"'A',B", 0, u"'A',B"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The function shortens its argument in place, so it gets a copy and the table row stays
        // as written.
        std::u16string text = c.text;
        CorrectScode::CutSemiColonComment(text, c.start);
        EXPECT_EQ(text, c.cut);
    }
}

// GR0 yields 0, so "no register" has to be -1, and a caller must test for >= 0 instead of for a
// non-zero value. Matching is exact: capital letters and an ASCII digit from 0 to 7, right at the
// start. What follows may be a comma or a blank, so "GR3,BUF" gives 3.
TEST(RegisterNumberAtHead, ReadsOnlyTheEightRegistersAtTheStart) {
    struct Case {
        const char *name;
        std::u16string_view text;
        int number;
    };
    const Case cases[] = {
        {"FirstRegister", u"GR0", 0},   {"LastRegister", u"GR7", 7},
        {"CommaAfter", u"GR3,BUF", 3},  {"BlankAfter", u"GR5 ", 5},
        {"EightIsALabel", u"GR8", -1},  {"NineIsALabel", u"GR9", -1},
        {"NoDigit", u"GR", -1},         {"LowerCase", u"gr1", -1},
        {"OtherLetter", u"GX1", -1},    {"FullWidthDigit", u"GR１", -1},
        {"NotAtTheStart", u"XGR1", -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(operand::RegisterNumberAtHead(c.text), c.number);
        // The yes/no form must agree with the number for each text, GR0 included.
        EXPECT_EQ(operand::IsRegisterHead(c.text), c.number >= 0);
    }
}

} // namespace
} // namespace orvanta::test
