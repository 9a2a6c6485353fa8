// Literals and operands on the road a learner's text takes: prepared lines, the stores, the
// per-program steps with the literal check in its place, then the operand parsers as the
// handlers call them, each step followed by the error gate.

#include "support/FrontPipeline.h"

#include "CorrectScode/OperandFixture.h"

namespace orvanta::test {
namespace {

using Lines = std::vector<std::u16string>;

/// The report's finding lines: everything before the first empty row.
Lines Findings(const Lines &report) {
    // Stops at the first row of length zero. A row of blanks is not empty, and the report on a
    // comment without a semicolon contains such a row, so the findings after it are kept.
    Lines out;
    for (const std::u16string &row : report) {
        if (row.empty())
            break;
        out.push_back(row);
    }
    return out;
}

/// The handler step: LD and JUMP lines of the program's code through the test handlers.
void RunHandlers(int i) {
    // Starts behind START and stops before the first DC or DS line, so only code lines are
    // handled. The return values are dropped, and the loop goes on after a faulty line.
    for (int k = CS.GetStartLine(i) + 1; k < CS.GetDefLine(i); ++k) {
        if (CS.GetOpCodeStr(k) == u"LD")
            Ld(k);
        if (CS.GetOpCodeStr(k) == u"JUMP")
            Jump(k);
    }
}

// One source text, the step at which the run must stop, and the findings expected there. An empty
// stoppedAt means that all steps pass.
struct PassCase {
    const char *name;
    bool english;
    std::u16string text;
    std::string stoppedAt;
    Lines findings;
};

// The first two texts show that order matters: =ABC before =#12 ends the check with one finding,
// while =#12 before =1A lets both be reported. In CommentWithoutSemicolon the word COUNT is
// reported twice, first for the missing comma or semicolon and then as a bad index register.
const PassCase kPassCases[] = {
    {"LiteralAddressEndsTheProgram",
     true,
     u"MAIN START\n LD GR1,=ABC\n LD GR2,=#12\n RET\n END",
     "CkLiteral",
     {u"Error: line=2:  LD GR1,=ABC",
      u"    The = and the following letters ABC are not recognized as a literal constant or a "
      u"label.  ",
      u"    This assembler does not support any literal address constant at present."}},
    {"LiteralErrorsGoOnToTheNextRow",
     true,
     u"MAIN START\n LD GR2,=#12\n LD GR1,=1A\n RET\n END",
     "CkLiteral",
     {u"Error: line=2", u"    A hexadecimal number must be written in 4 digits. ",
      u"    (CASL2 Spec: 2.3 (4))", u"Error: line=3",
      u"    A non-numeric character is found in the literal decimal constant."}},
    {"DoubleQuotesJa",
     false,
     u"MAIN START\n LD GR7,=\"AB\"\n RET\n END",
     "CkLiteral",
     {U("エラー： 2 行目：  LD GR7,=\"AB\""), U("    = と その直後の文字 \"AB\""),
      U("     の組み合わせは、リテラルにもラベルにも読み取れない。"),
      U("リテラル文字定数ならば \" ではなくアポストロフィ ' で文字定数を囲む。"),
      U("例：  LD GR7,='Blue Sky'")}},
    {"CommentWithoutSemicolon",
     true,
     u"MAIN START\n LD GR1,ADR COUNT\n RET\nADR DC 1\n END",
     "a step after the split",
     {u"Error: line=2: COUNT", u"    A comma is expected at the right side of the 2nd operand ADR.",
      u"    Or a semicolon is expected before a comment.", u"    ",
      u"    A semicolon is always required before a comment.",
      u"    This is not Spec. of CASL2, but Spec. of Orvanta.", u"Error: line=2: COUNT",
      u"    **1 An exact description of the index register (GR1-GR7) is expected."}},
    {"IndexGr0",
     true,
     u"MAIN START\n LD GR1,ADR,GR0\n RET\nADR DC 1\n END",
     "a step after the split",
     {u"Error: line=2: GR0", u"    GR0 cannot be used as an index register. ",
      u"    (Spec. of comet2: Note 2)"}},
    {"CorrectProgram",
     true,
     u"MAIN START\n LD GR1,ADR,GR2\n JUMP ADR,GR7\n LD GR3,=5   ; five\n RET\nADR DC 1\n END",
     "",
     {}},
};

// Adds the test handlers as a step after the split, so they see a text only when the literal check
// has passed; otherwise the run has already stopped at CkLiteral.
TEST(OperandPipeline, LiteralsAndOperandsOfWholeTexts) {
    for (const auto &c : kPassCases) {
        SCOPED_TRACE(c.name);
        FrontPipeline pipeline(c.english);
        pipeline.stepsAfterSplit.push_back(RunHandlers);
        const int result = pipeline.Run(c.text);
        EXPECT_EQ(result, c.stoppedAt.empty() ? FrontPipeline::kOk : FrontPipeline::kErrors);
        EXPECT_EQ(pipeline.StoppedAt(), c.stoppedAt);
        // Findings are compared only for a run that stopped; for a correct text the result and the
        // empty step name are the whole check.
        if (!c.stoppedAt.empty()) {
            EXPECT_EQ(Findings(pipeline.Report()), c.findings);
        }
    }
}

// Each first word is built from op code, register and index: 0x10, 1, 2 for LD GR1,ADR,GR2; 0x64,
// 0, 7 for JUMP ADR,GR7; 0x10, 3, 0 for the literal line.
TEST(OperandPipeline, CorrectProgramLeavesWordsAndTidiedRows) {
    FrontPipeline pipeline;
    pipeline.stepsAfterSplit.push_back(RunHandlers);
    ASSERT_EQ(pipeline.Run(u"MAIN START\n LD GR1,ADR,GR2\n JUMP ADR,GR7\n LD GR3,=5   ; five\n"
                           u" RET\nADR DC 1\n END"),
              FrontPipeline::kOk);
    EXPECT_EQ(CS.GetFirstWord(1), 0x1012);
    EXPECT_EQ(CS.GetOprndKazu(1), 3);
    EXPECT_EQ(CS.GetFirstWord(2), 0x6407);
    EXPECT_EQ(CS.GetOprndKazu(2), 2);
    EXPECT_EQ(CS.GetFirstWord(3), 0x1030);
    // The literal stays in its slot as text, without the blanks and the comment that followed it.
    EXPECT_EQ(CS.GetOprndStr(3, 2), u"=5");
    // The literal check tidies the stored row itself, leaving one blank where the comment began.
    EXPECT_EQ(BD.GetPSc4(3), u" LD GR3,=5 ");
}

} // namespace
} // namespace orvanta::test
