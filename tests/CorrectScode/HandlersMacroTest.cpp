// The macro lines: word counts and comma rules of IN and OUT, RPUSH and RPOP, and the words
// every macro line keeps after the operand pass.

#include "CorrectScode/HandlersTestFixture.h"

namespace orvanta::test {
namespace {

using HandlersMacroTest = HandlerTest;

// Expected expansion of one IN or OUT line. GR1 and GR2 are pushed (0x7001, 0x7002, each with a
// zero address word), LAD loads GR1 with buf and GR2 with len, 0xF000 calls the service, and the
// pops run in reverse order, GR2 before GR1. The service comes first in the arguments but lands at
// index 9; buf lands at 5 and len at 7.
std::vector<int> InOutWords(int service, int buf, int len) {
    return {0x7001, 0x0000, 0x7002, 0x0000,  0x1210, buf,
            0x1220, len,    0xF000, service, 0x7120, 0x7110};
}

// One two-word push for each of GR1 to GR7, so 14 words. The register number sits in the last hex
// digit and the address word stays zero. GR0 is not saved.
const std::vector<int> kRpushWords = {0x7001, 0,      0x7002, 0,      0x7003, 0,      0x7004,
                                      0,      0x7005, 0,      0x7006, 0,      0x7007, 0};
// A pop takes one word, hence 7 against 14 for RPUSH. The order runs from GR7 down to GR1 because
// the last register pushed lies on top of the stack.
const std::vector<int> kRpopWords = {0x7170, 0x7160, 0x7150, 0x7140, 0x7130, 0x7120, 0x7110};

// The operand addresses depend on the word count of the tested line: with 12 words, LOOP is at 1 +
// 12 + 1 = 14, BEGIN at 15, BUF at 16 and LEN at 16 + 256 = 272. A wrong count would therefore
// also show up as wrong buf and len words.
TEST_F(HandlersMacroTest, MacroLinesExpandToTheirWords) {
    struct Case {
        const char *name;
        std::u16string line;
        int wordKazu;
        std::vector<int> words;
    };
    const Case kCases[] = {
        {"In", u"\tIN\tBUF,LEN", 12, InOutWords(0xBB01, BufAdr(12), LenAdr(12))},
        {"Out", u"\tOUT\tBUF,LEN", 12, InOutWords(0x0002, BufAdr(12), LenAdr(12))},
        {"InBlanksAroundComma", u"\tIN\tBUF , LEN", 12, InOutWords(0xBB01, BufAdr(12), LenAdr(12))},
        {"Rpush", u"\tRPUSH", 14, kRpushWords},
        {"RpushComment", u"\tRPUSH\t; save all", 14, kRpushWords},
        {"Rpop", u"\tRPOP", 7, kRpopWords},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Assemble(InFrame(c.line)), FrontPipeline::kOk) << DumpLines(CS.MainMsgList);
        EXPECT_TRUE(opCkMsgs.empty()) << DumpLines(opCkMsgs);
        EXPECT_EQ(CS.GetWordKazu(kLine), c.wordKazu);
        EXPECT_EQ(CS.GetMacroWordsOfLine(kLine), c.words);
    }
}

// A missing comma is an error, a trailing one just a warning. The whole dispatcher list is
// compared, so one extra line fails the case; messages of the address pass are not in that list.
TEST_F(HandlersMacroTest, CommaRulesOfInAndOut) {
    struct Case {
        const char *name;
        std::u16string line;
        bool english;
        int errors;
        int warnings;
        std::vector<std::u16string> lines;
    };
    const Case kCases[] = {
        {"MissingCommaEnglish",
         u"\tIN\tBUF LEN",
         kEnglish,
         1,
         0,
         {u"Error: line=2", u"    A comma is expected at the right side of the 1st operand."}},
        {"MissingCommaJapanese",
         u"\tOUT\tBUF LEN",
         kJapanese,
         1,
         0,
         {U("エラー： 2 行目： "),
          U("    マクロ命令の１番目のオペランドの右にコンマが必要です。")}},
        {"NeedlessCommaEnglish",
         u"\tOUT\tBUF,LEN,",
         kEnglish,
         0,
         1,
         {u"Warning: line=2", u"    A comma at the right of the 2nd operand is of no use.",
          u"    It should be deleted."}},
        {"NeedlessCommaJapanese",
         u"\tIN\tBUF,LEN,",
         kJapanese,
         0,
         1,
         {U("警告： 2 行目： "), U("    二つ目のオペランドの右のコンマは不要。空白が適当。 ")}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        Assemble(InFrame(c.line), c.english);
        EXPECT_EQ(opCkMsgs, c.lines);
        EXPECT_EQ(opCkErrors, c.errors);
        EXPECT_EQ(opCkWarnings, c.warnings);
        // The count stands before the checks: the line keeps its 12 words in any case.
        EXPECT_EQ(CS.GetWordKazu(kLine), 12);
    }
}

TEST_F(HandlersMacroTest, NeedlessCommaIsDroppedAndTheLineAssembles) {
    ASSERT_EQ(Assemble(InFrame(u"\tOUT\tBUF,LEN,")), FrontPipeline::kOk)
        << DumpLines(CS.MainMsgList);
    // Slot 2 holds the second operand. The comma must be gone from the stored text, since the
    // operand pass reads the operands after the dispatcher and has to find the label LEN.
    EXPECT_EQ(CS.GetOprndStr(kLine, 2), u"LEN");
    EXPECT_EQ(CS.GetMacroWordsOfLine(kLine), InOutWords(0x0002, BufAdr(12), LenAdr(12)));
}

TEST_F(HandlersMacroTest, EveryOfTwentyRpushLinesKeepsItsWords) {
    std::u16string text = u"MAIN\tSTART\n";
    for (int k = 0; k < 20; ++k)
        text += u"\tRPUSH\n";
    text += u"\tRPOP\n\tRET\n\tEND";
    ASSERT_EQ(Assemble(text), FrontPipeline::kOk) << DumpLines(CS.MainMsgList);
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(CS.GetWordKazu(n), 14);
        EXPECT_EQ(CS.GetMacroWordsOfLine(n), kRpushWords);
    }
    EXPECT_EQ(CS.GetMacroWordsOfLine(21), kRpopWords);
}

TEST_F(HandlersMacroTest, EachProgramKeepsTheWordsOfItsOwnMacros) {
    // The second program's expansion must not overwrite the first program's words.
    const std::u16string text = u"MAIN\tSTART\n\tIN\tBUF,LEN\n\tCALL\tSUB\n\tRET\n"
                                u"BUF\tDS\t80\nLEN\tDS\t1\n\tEND\n"
                                u"SUB\tSTART\n\tRPUSH\n\tOUT\tMSG,MLEN\n\tRET\n"
                                u"MSG\tDS\t3\nMLEN\tDS\t1\n\tEND";
    ASSERT_EQ(Assemble(text), FrontPipeline::kOk) << DumpLines(CS.MainMsgList);
    // MAIN: START 1, IN 12, CALL 2, RET 1; SUB: START 1, RPUSH 14, OUT 12, RET 1.
    EXPECT_EQ(CS.GetMacroWordsOfLine(1), InOutWords(0xBB01, 16, 96));
    // Line numbers run on across programs: MAIN covers 0 to 6, SUB's START is 7, RPUSH 8 and OUT
    // 9.
    EXPECT_EQ(CS.GetMacroWordsOfLine(8), kRpushWords);
    // Addresses, unlike line numbers, start again at 0 with SUB: MSG is at 28, and MLEN follows
    // its three words at 31.
    EXPECT_EQ(CS.GetMacroWordsOfLine(9), InOutWords(0x0002, 28, 31));
}

} // namespace
} // namespace orvanta::test
