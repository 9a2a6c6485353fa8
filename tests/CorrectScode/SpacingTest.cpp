// Op-code spacing: a semicolon or comma glued to the op code, and the letter O typed for zero.

#include "CorrectScode/FreshCs.h"
#include "support/TestSupport.h"

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_ExplainersTexts.h"
#include "CorrectScode/OpCodeOfRow.h"
#include "foundation/AppInfo.h"
#include "foundation/AssemblerOpCodes.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/CToolVcl.h"
#include "foundation/MachineInstructions.h"
#include "foundation/TBasicData.h"

#include <set>
#include <string_view>

namespace orvanta::test {
namespace {

/// The memo on op codes without operand as the user interface shows it now.
Lines Memo() {
    // The counter is local and starts at 0 on each call, so no count is carried over from one
    // expected memo to the next.
    int counter = 0;
    Lines memo;
    AddMsg_SpecOfCASL2(counter, memo);
    return memo;
}

// The first list is taken by value, so shared constants such as kNopEnglish stay unchanged and
// calls can be nested.
Lines Concat(Lines a, const Lines &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// One program whose code runs from line 0 up to (not including) `defLine`, the rest being its
/// DC/DS block and END line; the rows are copied with their comments as the pass does.
class NopSemiColon : public testing::Test {
protected:
    void SetUp() override {
        // The setting, the program count and the interface language live in global objects that
        // outlast a test, so they are saved here and put back in TearDown.
        savedFlag_ = BDG.GetRetSemiColonErrorFlag();
        savedPrgKazu_ = BDG.GetPrgKazuInFile();
        savedUiLang_ = ToolVcl.GetLang();
        BDG.SetPrgKazuInFile(1);
        // The memo is expected in the interface language, which is set apart from the language
        // given to FreshCs. That is why the Japanese cases still end with an English memo.
        ToolVcl.SetLang(Language::English);
    }
    // GoogleTest runs this even after a failed ASSERT, so the changed globals do not leak into
    // later tests.
    void TearDown() override {
        BDG.SetRetSemiColonErrorFlag(savedFlag_);
        BDG.SetPrgKazuInFile(savedPrgKazu_);
        ToolVcl.SetLang(savedUiLang_);
        AppInfo.ClearSpecMsgKazu();
    }

    // Builds program 0 from the rows, counted from 0: START is the first row and END the last. The
    // order of steps matters, since the rows must be in BD before they are copied, and the copy
    // depends on the setting that the case itself may turn off.
    static void Load(const Lines &rows, int defLine, int flag, int lang) {
        BDG.SetRetSemiColonErrorFlag(1); // the copy is taken only with the setting on
        BD.Reset();
        for (std::size_t r = 0; r < rows.size(); ++r)
            BD.SetPSc4(static_cast<int>(r), rows[r]);
        BD.SetLineKazu(static_cast<int>(rows.size()));
        BD.SetStartLine(0, 0);
        BD.SetEndLine(0, static_cast<int>(rows.size()) - 1);
        BD.CopySrcLinesOfPrg(0);
        // The case's own value goes in after the copy. With SettingOff the rows have thus been
        // copied all the same, and the result of 0 comes from the check reading the flag, not from
        // a missing copy.
        BDG.SetRetSemiColonErrorFlag(flag);
        FreshCs(lang);
        CS.SetPrgKazuInFile(1);
        CS.SetStartLine(0, 0);
        // The line comes first in this call, unlike BD.SetEndLine above, where it comes second.
        CS.SetDefLine(defLine, 0);
        // Clears the count of memos shown, so that the next error brings the memo again. Without
        // this, later cases in the same loop would miss the memo they expect.
        AppInfo.ClearSpecMsgKazu();
    }

private:
    int savedFlag_ = 0;
    int savedPrgKazu_ = 0;
    Language savedUiLang_ = Language::English;
};

struct NopCase {
    const char *name;
    Lines rows;
    // First row that is not searched, counted from 0. With START, NOP, RET and END in rows 0 to 3,
    // a value of 3 leaves just the END row out.
    int defLine;
    int flag;
    int lang;
    int result;
    Lines lines; ///< the check's own lines; the memo follows them when the result is -1
};

// The row is quoted with its leading blank, hence the two blanks after "line=2:". A row that
// begins with a label, such as SAVE RPOP;x, shows one.
const Lines kNopEnglish = {
    u"Error: line=2:  NOP;comment",
    u"    NOP;  Remove off a semicolon from a op code that does not take any operand.",
    u"    Good!: NOP ;"};

// DcDsBlockAndEndNotSearched has defLine 2, so rows 2 and 3 are left out although both contain
// NOP; after a semicolon or an operand. In OnlyTheFirstLine both RPUSH; and NOP; lie in the
// searched rows 0 to 3, and the report stops at the first.
const NopCase kNopCases[] = {
    {"English", {u"MAIN START", u" NOP;comment", u" RET", u" END"}, 3, 1, kEn, -1, kNopEnglish},
    {"JapaneseWithEnglishMemo",
     {u"MAIN START", u" NOP;comment", u" RET", u" END"},
     3,
     1,
     kJa,
     -1,
     {u"エラー： 2 行目： :   NOP;comment",
      u"    NOP 命令の直後にコメント記号（;）がある。  NOP ;コメント　のように修正記述する。　",
      u"    NOP;  オペランドをとらない命令語の直後にセミコンがある。", u"    Good!: NOP ; "}},
    {"SettingOff", {u"MAIN START", u" NOP;comment", u" RET", u" END"}, 3, 0, kEn, 0, {}},
    {"BlankBeforeSemicolon", {u"MAIN START", u" NOP ;c", u" RET", u" END"}, 3, 1, kEn, 0, {}},
    // The op code is the slip; the NOP; in its comment is not looked at.
    {"OpCodeNotCommentNamesTheSlip",
     {u"MAIN START", u" RPUSH; NOP;", u" RET", u" END"},
     3,
     1,
     kEn,
     -1,
     {u"Error: line=2:  RPUSH; NOP;",
      u"    RPUSH;  Remove off a semicolon from a op code that does not take any operand.",
      u"    Good!: RPUSH ;"}},
    {"CommentQuotingRpopIsNoSlip",
     {u"MAIN START", u" LD GR1,A ;not RPOP;", u" RET", u" END"},
     3,
     1,
     kEn,
     0,
     {}},
    {"CommentQuotingRpopIsNoSlipJapanese",
     {u"MAIN START", u" LD GR1,A ;not RPOP;", u" RET", u" END"},
     3,
     1,
     kJa,
     0,
     {}},
    {"LabelBeforeTheGluedOpCode",
     {u"MAIN START", u"SAVE RPOP;x", u" RET", u" END"},
     3,
     1,
     kEn,
     -1,
     {u"Error: line=2: SAVE RPOP;x",
      u"    RPOP;  Remove off a semicolon from a op code that does not take any operand.",
      u"    Good!: RPOP ;"}},
    {"LabelBeforeTheGluedOpCodeJapanese",
     {u"MAIN START", u"SAVE RPOP;x", u" RET", u" END"},
     3,
     1,
     kJa,
     -1,
     {u"エラー： 2 行目： :  SAVE RPOP;x",
      u"    RPOP 命令の直後にコメント記号（;）がある。  RPOP ;コメント　のように修正記述する。　",
      u"    RPOP;  オペランドをとらない命令語の直後にセミコンがある。", u"    Good!: RPOP ; "}},
    {"OnlyTheFirstLine",
     {u"MAIN START", u" RPUSH;", u" NOP;", u" RET", u" END"},
     4,
     1,
     kEn,
     -1,
     {u"Error: line=2:  RPUSH;",
      u"    RPUSH;  Remove off a semicolon from a op code that does not take any operand.",
      u"    Good!: RPUSH ;"}},
    {"DcDsBlockAndEndNotSearched",
     {u"MAIN START", u" RET", u"A DC 1;NOP;", u" END;NOP;"},
     2,
     1,
     kEn,
     0,
     {}},
};

TEST_F(NopSemiColon, ReportsTheFirstGluedSemicolonOfTheProgram) {
    for (const auto &c : kNopCases) {
        SCOPED_TRACE(c.name);
        Load(c.rows, c.defLine, c.flag, c.lang);
        EXPECT_EQ(CS.CkNopSemiColonError(0), c.result);
        // The memo is expected after the check's own lines on an error and is absent when the
        // result is 0.
        EXPECT_EQ(CS.MainMsgList, c.result == 0 ? c.lines : Concat(c.lines, Memo()));
        EXPECT_EQ(CS.ErrKazu, c.result == 0 ? 0 : 1);
        // The memo text leaves MemoKazu at 0, so the error is the one thing counted.
        EXPECT_EQ(CS.WarnKazu + CS.NoteKazu + CS.MemoKazu, 0);
    }
}

TEST_F(NopSemiColon, MemoOncePerPassButTheErrorEveryCall) {
    Load({u"MAIN START", u" NOP;comment", u" RET", u" END"}, 3, 1, kEn);
    // Pins the memo at nine lines. An empty memo would make the comparison below pass without
    // showing that the second call left it out.
    ASSERT_EQ(Memo().size(), 9u);
    EXPECT_EQ(CS.CkNopSemiColonError(0), -1);
    EXPECT_EQ(CS.CkNopSemiColonError(0), -1);
    // There is no Load between the two calls, so the memo count is not cleared: the second call
    // repeats the three error lines without the memo.
    EXPECT_EQ(CS.MainMsgList, Concat(Concat(kNopEnglish, Memo()), kNopEnglish));
    EXPECT_EQ(CS.ErrKazu, 2);
}

// The op code of a line that still holds its comment: after the label, up to a blank or a tab.
TEST(OpCodeOfRow, IsTheWordAfterTheLabel) {
    struct Case {
        const char *name;
        std::u16string row;
        std::u16string_view op;
    };
    // A semicolon does not end the word, so " RET;back to the caller" gives RET;back, which is
    // what lets a glued comment be noticed. A word in the first column is a label, so RET alone
    // there gives an empty op code. EndsAtNul passes its length of 9 because the string would
    // otherwise be built only up to the NUL, and the text behind it would not be tested.
    const Case kCases[] = {
        {"NoLabel", u" RET", u"RET"},
        {"Label", u"BACK RET ;x", u"RET"},
        {"GluedComment", u" RET;back to the caller", u"RET;back"},
        {"Tabs", u"BACK\tRPOP;x\t;y", u"RPOP;x"},
        {"CommentQuotesAnOpCode", u" LD GR1,A ;not RPOP;", u"LD"},
        {"OperandBeginsWithRet", u" CALL RETSUB", u"CALL"},
        {"LabelOnly", u"RET", u""},
        {"EndsAtNul", std::u16string(u" NOP\0;RET", 9), u"NOP"},
        {"Empty", u"", u""},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OpCodeOfRow(c.row), c.op);
    }
}

// The glued-semicolon check's own list is a text table beside IsBareOpCode, which says which op
// codes take no operand. The two must name the same op codes but for RET and END, whose glued
// semicolon the frame checks report: RET; is a warning even with the strict setting off, and
// END; stands on the END line, which is outside the code lines this check reads.
TEST(NopSemiColonList, IsTheOpCodesWithoutOperandsButRetAndEnd) {
    const std::set<std::u16string_view> kFrameChecks = {instr::MnemonicOf(op_code::kRet),
                                                        asm_op::kEnd};
    // Collected from both the machine instructions and the assembler's own op codes, since an op
    // code without operands can come from either table.
    std::set<std::u16string_view> bare;
    for (const instr::Instruction &i : instr::kTable) {
        if (IsBareOpCode(i.mnemonic))
            bare.insert(i.mnemonic);
    }
    for (const asm_op::OwnOpCode &o : asm_op::kTable) {
        if (IsBareOpCode(o.name))
            bare.insert(o.name);
    }
    for (const std::u16string_view op : kFrameChecks)
        EXPECT_EQ(bare.erase(op), 1u) << U16ToUtf8(op) << " takes operands";

    std::set<std::u16string_view> listed;
    for (const explain::NoOperandOp &o : explain::kNoOperandOps) {
        SCOPED_TRACE(U16ToUtf8(o.op));
        // insert reports false for a name already present, so a duplicate entry fails here instead
        // of vanishing in the set.
        EXPECT_TRUE(listed.insert(o.op).second);
        // The three texts of an entry must agree: for NOP the pattern is "NOP;" and the corrected
        // form "NOP ;".
        EXPECT_EQ(o.pattern, std::u16string(o.op) + u";");
        EXPECT_EQ(o.good, std::u16string(o.op) + u" ;");
    }
    // Comparing whole sets catches a difference in either direction: an op code absent from the
    // text table, or one listed there that takes operands.
    EXPECT_EQ(listed, bare);
}

struct OpCodeCase {
    const char *name;
    // Pointer to the member function under test, which lets one table drive both AnalystOP2 and
    // AnalystCommaAfterOp.
    int (CorrectScode::*check)(int);
    int lang;
    std::u16string opcode;
    int result;
    Lines lines;
    // Kept apart from the result because the two checks differ: AnalystOP2 returns 1 with its
    // explanation but counts no error, while AnalystCommaAfterOp returns 1 and counts one.
    int errors;
};

const Lines kOp2English = {
    u"The opcode of RET; does not take any operand at the right side.",
    u"More than one space are expected between the opcode and a comment(;).",
    u"Spec. 2.1(4)Table line 3",
    u"Example 1:  RPUSH ;To store the content of GR1-GR7 into a stack area.(Right)",
    u"Example 2:  RPUSH; To store the content of GR1-GR7 into a stack area.(Wrong)"};

// AnalystOP2 wants the whole field to be op code plus semicolon, so NOP;X gives 0.
// AnalystCommaAfterOp looks for a comma at the end: "LD," and a lone "," give 1, while ",LD" and
// an empty field give 0.
const OpCodeCase kOpCodeCases[] = {
    {"Op2RetEnglish", &CorrectScode::AnalystOP2, kEn, u"RET;", 1, kOp2English, 0},
    {"Op2EndJapanese",
     &CorrectScode::AnalystOP2,
     kJa,
     u"END;",
     1,
     {u"オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右に記述する",
      u"コメントには、命令の直後にひとつ以上の空白と セミコロン; が必要。",
      u"仕様２．１（４）表の３行目", u"例：  RPUSH ;GR1-GR7　の内容をスタックへ格納 (正）",
      u"例：  RPUSH; GR1-GR7　の内容をスタックへ格納 (誤）"},
     0},
    {"Op2NeedsTheWholeField", &CorrectScode::AnalystOP2, kEn, u"NOP;X", 0, {}, 0},
    {"Op2StartIsNotAmongThem", &CorrectScode::AnalystOP2, kEn, u"START;", 0, {}, 0},
    {"CommaEnglishHasNoColon",
     &CorrectScode::AnalystCommaAfterOp,
     kEn,
     u"LD,",
     1,
     {u"Error: line=2 'LD,' ", u"    A space is needed at the right side of the op-code.",
      u"    A comma is of no use."},
     1},
    {"CommaJapanese",
     &CorrectScode::AnalystCommaAfterOp,
     kJa,
     u"LD,",
     1,
     {u"エラー： 2 行目：  'LD,' ", u"    演算子の右は空白にする。コンマは不要。"},
     1},
    {"CommaAlone",
     &CorrectScode::AnalystCommaAfterOp,
     kEn,
     u",",
     1,
     {u"Error: line=2 ',' ", u"    A space is needed at the right side of the op-code.",
      u"    A comma is of no use."},
     1},
    {"CommaNotLast", &CorrectScode::AnalystCommaAfterOp, kEn, u",LD", 0, {}, 0},
    {"CommaEmptyField", &CorrectScode::AnalystCommaAfterOp, kEn, u"", 0, {}, 0},
};

TEST(OpCodeField, ExplainsAGluedSemicolonOrComma) {
    for (const auto &c : kOpCodeCases) {
        SCOPED_TRACE(c.name);
        FreshCs(c.lang);
        // Row 1, counted from 0, is the line that the messages call line=2.
        CS.SetOpCodeStr(1, c.opcode);
        // The parentheses are required: a call binds tighter than the member-pointer operator.
        EXPECT_EQ((CS.*c.check)(1), c.result);
        EXPECT_EQ(CS.MainMsgList, c.lines);
        EXPECT_EQ(CS.ErrKazu, c.errors);
        EXPECT_EQ(CS.WarnKazu + CS.NoteKazu + CS.MemoKazu, 0);
    }
}

// Every op code that stands alone on a line, and only such a one, is explained when the whole
// field is it with a semicolon glued on.
TEST(OpCodeField, ExplainsEveryOpCodeWithoutOperandsGluedToASemicolon) {
    struct Case {
        std::u16string field;
        int result;
    };
    // Near misses stand beside the five accepted fields: a second semicolon, a semicolon alone and
    // a bare NOP all give 0, as do names outside the set, such as POP.
    const Case kCases[] = {{u"NOP;", 1},  {u"RPUSH;", 1}, {u"RPOP;", 1}, {u"RET;", 1},
                           {u"END;", 1},  {u"POP;", 0},   {u"EXIT;", 0}, {u"DC;", 0},
                           {u"NOP;;", 0}, {u";", 0},      {u"NOP", 0}};
    for (const Case &c : kCases) {
        SCOPED_TRACE(U16ToUtf8(c.field));
        FreshCs(kEn);
        CS.SetOpCodeStr(1, c.field);
        EXPECT_EQ(CS.AnalystOP2(1), c.result);
        // Compares just the number of lines, five for an accepted field. The wording is compared
        // in the table-driven test above.
        EXPECT_EQ(CS.MainMsgList.size(), c.result == 1 ? kOp2English.size() : 0u);
    }
}

using OhCheck = void (CorrectScode::*)(std::u16string_view, int, std::u16string_view);

struct OhCase {
    const char *name;
    OhCheck check;
    int lang;
    std::u16string text;
    // Row counted from 0, while messages count from 1: 3 is shown as line=4.
    int n;
    Lines lines;
};

const Lines kDecOEnglish = {
    u"NOTE: line=4: 1O0",
    u"    A uppercase alphabetical letter O(Oh) is found in the decimal number.",
    u"    The 'O' is for Orange."};
const Lines kHexOEnglish = {
    u"NOTE: line=2: #O0FF",
    u"    A uppercase alphabetical letter 'O' is found in a hexadecimal number.",
    u"    The 'O' is for Orange."};
// Expected when the text does not end within the positions the check looks at and no O was found
// there. The mixed language is part of the expected English output.
const std::u16string kDecLong = u"Warning: There is not zero in 十進数 5599 などの文字列.";
const std::u16string kHexLong = u"Warning: There is not Yzero in 16進数 #ABCD などの文字列の中に";

// The decimal check covers positions 0 to 10. Ten digits end at position 10 and pass, an O at
// position 10 is still noted, and eleven digits without one give the long-text line. The
// hexadecimal check covers positions 1 to 11, so a leading O goes unnoticed, while the O ending
// #1234567890O, at position 11, is noted. CkOhInGRO needs just the first three characters to be
// GRO, so GROUP is noted as well.
const OhCase kOhCases[] = {
    {"DecO", &CorrectScode::CkOhInDec, kEn, u"1O0", 3, kDecOEnglish},
    {"DecOJapanese",
     &CorrectScode::CkOhInDec,
     kJa,
     u"1O0",
     3,
     {u"注意： 4 行目： 1O0", u"    十進数の英数字の中に英大文字の O(Oh) が混じっている。"}},
    {"DecLowerO", &CorrectScode::CkOhInDec, kEn, u"1o0", 3, {}},
    {"DecTenDigitsEndInWindow", &CorrectScode::CkOhInDec, kEn, u"1234567890", 3, {}},
    {"DecOAtLastWindowPosition",
     &CorrectScode::CkOhInDec,
     kEn,
     u"1234567890O",
     0,
     {u"NOTE: line=1: 1234567890O",
      u"    A uppercase alphabetical letter O(Oh) is found in the decimal number.",
      u"    The 'O' is for Orange."}},
    {"DecElevenDigits", &CorrectScode::CkOhInDec, kEn, u"12345678901", 3, {kDecLong}},
    {"DecOBeyondWindow", &CorrectScode::CkOhInDec, kEn, u"123456789012O", 3, {kDecLong}},
    {"DecLongJapanese",
     &CorrectScode::CkOhInDec,
     kJa,
     u"12345678901",
     3,
     {u"警告： 十進数 5599 などの文字列の中に zero がない！"}},
    {"HexORightAfterSharp", &CorrectScode::CkOhInHex, kEn, u"#O0FF", 1, kHexOEnglish},
    {"HexOJapanese",
     &CorrectScode::CkOhInHex,
     kJa,
     u"#O0FF",
     1,
     {u"注意： 2 行目： #O0FF", u"    16進数の英数字の中に英大文字の 'O' が混じっている。"}},
    {"HexFirstNeverLooked", &CorrectScode::CkOhInHex, kEn, u"O123", 1, {}},
    {"HexShort", &CorrectScode::CkOhInHex, kEn, u"#12", 1, {}},
    {"HexOAtLastWindowPosition",
     &CorrectScode::CkOhInHex,
     kEn,
     u"#1234567890O",
     1,
     {u"NOTE: line=2: #1234567890O",
      u"    A uppercase alphabetical letter 'O' is found in a hexadecimal number.",
      u"    The 'O' is for Orange."}},
    {"HexFullWindow", &CorrectScode::CkOhInHex, kEn, u"#12345678901", 1, {kHexLong}},
    {"HexLongJapanese",
     &CorrectScode::CkOhInHex,
     kJa,
     u"#12345678901",
     1,
     {u"警告： 16進数 #ABCD などの文字列の中に Yzero がない！"}},
    {"GroAlone",
     &CorrectScode::CkOhInGRO,
     kEn,
     u"GRO",
     1,
     {u"NOTE: line=2: GRO", u"    The O in the GRO is not for a numeral zero, but for Orange."}},
    {"GroLonger",
     &CorrectScode::CkOhInGRO,
     kJa,
     u"GROUP",
     1,
     {u"注意： 2 行目： GROUP",
      u"    GRO の O が数字ではなくて英大文字の Orange の O とタイプしてある。"}},
    {"GrZero", &CorrectScode::CkOhInGRO, kEn, u"GR0", 1, {}},
    {"GroTooShort", &CorrectScode::CkOhInGRO, kEn, u"GR", 1, {}},
};

TEST(LetterO, NotesAnOTypedForZero) {
    for (const auto &c : kOhCases) {
        SCOPED_TRACE(c.name);
        // Renewed for each case, since the message list and the counters are compared as totals
        // for that case alone.
        FreshCs(c.lang);
        (CS.*c.check)(c.text, c.n, u"trace");
        EXPECT_EQ(CS.MainMsgList, c.lines);
        // The long-text line starts like a warning but counts a note.
        EXPECT_EQ(CS.NoteKazu, c.lines.empty() ? 0 : 1);
        // Checked as a sum, so the long-text line, which opens with "Warning", must not raise the
        // warning count.
        EXPECT_EQ(CS.ErrKazu + CS.WarnKazu + CS.MemoKazu, 0);
    }
}

} // namespace
} // namespace orvanta::test
