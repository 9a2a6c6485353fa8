// Loading into the machine: every word at its program's address, the map from addresses to
// source lines and back, labelled DS 0 lines, macro lines and program names as operands.

#include "support/TestSupport.h"

#include "driver/LinkerFixture.h"

#include "CorrectScode/CorrectScode.h"
#include "foundation/TBasicData.h"

#include <vector>

namespace orvanta::test {
namespace {

// Eleven words in all: START one, LD, ADDA and ST two each, RET one, and one each for A, B and C.
// That puts A at 8, B at 9 and C at 10, counted from the program's start.
constexpr std::u16string_view kSingle = u"MAIN\tSTART\n"
                                        u"\tLD\tGR1,A\n"
                                        u"\tADDA\tGR1,B\n"
                                        u"\tST\tGR1,C\n"
                                        u"\tRET\n"
                                        u"A\tDC\t5\n"
                                        u"B\tDC\t7\n"
                                        u"C\tDS\t1\n"
                                        u"\tEND";

TEST_F(LinkerTest, SingleProgramLoadsItsWordsAndItsLineMap) {
    struct Case {
        const char *name;
        int offset;
        std::vector<int> image; // from the offset on
    };
    // Only the address words move with the offset: A's address 8 becomes 13 (0x000D), B's 14 and
    // C's 15. Instruction words and the constants 5 and 7 must stay as they are.
    const Case cases[] = {
        {"Offset0", 0, {0x0000, 0x1010, 0x0008, 0x2010, 0x0009, 0x1110, 0x000A, 0x8100, 5, 7, 0}},
        {"Offset5", 5, {0x0000, 0x1010, 0x000D, 0x2010, 0x000E, 0x1110, 0x000F, 0x8100, 5, 7, 0}},
    };
    // Per line: offset of its first word and its words; END has none.
    const std::vector<int> lineAdr = {0, 1, 3, 5, 7, 8, 9, 10};
    const std::vector<int> lineWords = {1, 2, 2, 2, 1, 1, 1, 1};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Assemble(kSingle, c.offset), 0);
        const int s = c.offset;
        EXPECT_EQ(Words(s, 11), c.image);
        // This is the first address after the program, not the last one used: 11 at offset 0 and
        // 16 at offset 5.
        EXPECT_EQ(MainForm.mm->GetMaxMemoryInFile(), s + 11);
        for (int line = 0; line < 8; ++line) {
            EXPECT_EQ(AsmState.GetAdrOfScodeLine(line), s + lineAdr[static_cast<std::size_t>(line)])
                << line;
            EXPECT_EQ(AsmState.GetWordKazuOfScodeLine(line),
                      lineWords[static_cast<std::size_t>(line)])
                << line;
        }
        // Both words of LD belong to line 1; the address after the program to none.
        EXPECT_EQ(AsmState.GetScodeLineOfAdr(s + 1), 1);
        EXPECT_EQ(AsmState.GetScodeLineOfAdr(s + 2), 1);
        EXPECT_EQ(AsmState.GetScodeLineOfAdr(s + 10), 7);
        EXPECT_EQ(AsmState.GetScodeLineOfAdr(s + 11), TAsmState::kNoLine);
        // 6800 lies one past the last memory address, 6799, and so marks a line without a place in
        // memory. Its word count still reads 1, so the count alone cannot tell such a line from a
        // one-word line.
        EXPECT_EQ(AsmState.GetAdrOfScodeLine(8), 6800); // END
        EXPECT_EQ(AsmState.GetWordKazuOfScodeLine(8), 1);
    }
}

TEST_F(LinkerTest, LabelledDs0ShowsTheAddressOfTheNextLineWithWords) {
    struct Case {
        const char *name;
        std::u16string_view text;
        int ds0Line;
        int adr;
    };
    // START, LD and RET fill 0 to 3, so the next word is at 4. Z takes that address from A, in the
    // second case looking past Y, which has no words either. In the last case A itself is at 4 and
    // only END follows Z, so there is no address to borrow and Z gets 6800.
    const Case cases[] = {
        {"BeforeDc", u"MAIN\tSTART\n\tLD\tGR1,A\n\tRET\nZ\tDS\t0\nA\tDC\t3\n\tEND", 3, 4},
        {"BeforeDsWithWords",
         u"MAIN\tSTART\n\tLD\tGR1,A\n\tRET\nZ\tDS\t0\nY\tDS\t0\nA\tDS\t2\n\tEND", 3, 4},
        {"LastInTheFile", u"MAIN\tSTART\n\tLD\tGR1,A\n\tRET\nA\tDC\t3\nZ\tDS\t0\n\tEND", 4, 6800},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Assemble(c.text), 0);
        EXPECT_EQ(AsmState.GetAdrOfScodeLine(c.ds0Line), c.adr);
        // The count is 1 although DS 0 reserves nothing, as for other lines without words.
        EXPECT_EQ(AsmState.GetWordKazuOfScodeLine(c.ds0Line), 1);
    }
}

TEST_F(LinkerTest, ALineWithoutWordsTakesNoRoom) {
    struct Case {
        const char *name;
        std::u16string_view between;
    };
    const Case cases[] = {{"EmptyLine", u""}, {"CommentLine", u"; the sum"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::u16string text =
            u"MAIN\tSTART\n\tLD\tGR1,A\n" + std::u16string(c.between) + u"\n\tRET\nA\tDC\t1\n\tEND";
        ASSERT_EQ(Assemble(text), 0);
        // Unlike a labelled DS 0, this line does not take over the address of the line after it.
        EXPECT_EQ(AsmState.GetAdrOfScodeLine(2), 6800);
        EXPECT_EQ(AsmState.GetWordKazuOfScodeLine(2), 1);
        // RET follows LD directly.
        EXPECT_EQ(Words(0, 5), (std::vector{0x0000, 0x1010, 0x0004, 0x8100, 1}));
        EXPECT_EQ(AsmState.GetAdrOfScodeLine(3), 3);
        EXPECT_EQ(AsmState.GetScodeLineOfAdr(3), 3);
    }
}

TEST_F(LinkerTest, ProgramNamesAsOperandsTakeTheNamedProgramsStart) {
    // MAIN takes 11 words: START at 0, the LADs at 1 and 3, CALL at 5, ST at 7, RET at 9 and RES
    // at 10. DOUBLE therefore starts at 11 (0x000B). Its ADDA works on registers alone and needs
    // one word, so RET is at 13.
    constexpr std::u16string_view kCall = u"MAIN\tSTART\n"
                                          u"\tLAD\tGR1,3\n"
                                          u"\tLAD\tGR2,DOUBLE\n"
                                          u"\tCALL\tDOUBLE\n"
                                          u"\tST\tGR1,RES\n"
                                          u"\tRET\n"
                                          u"RES\tDS\t1\n"
                                          u"\tEND\n"
                                          u"DOUBLE\tSTART\n"
                                          u"\tADDA\tGR1,GR1\n"
                                          u"\tRET\n"
                                          u"\tEND";
    struct Case {
        const char *name;
        int offset;
        std::vector<int> image;
    };
    // The LAD of DOUBLE and the CALL must hold the same address, 0x000B, or 0x0010 with offset 5.
    // The LAD of the plain number 3 keeps 3 in both images, since a number is not moved with the
    // program.
    const Case cases[] = {
        {"Offset0",
         0,
         {0x0000, 0x1210, 0x0003, 0x1220, 0x000B, 0x8000, 0x000B, 0x1110, 0x000A, 0x8100, 0x0000,
          0x0000, 0x2411, 0x8100}},
        {"Offset5",
         5,
         {0x0000, 0x1210, 0x0003, 0x1220, 0x0010, 0x8000, 0x0010, 0x1110, 0x000F, 0x8100, 0x0000,
          0x0000, 0x2411, 0x8100}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Assemble(kCall, c.offset), 0);
        EXPECT_EQ(Words(c.offset, 14), c.image);
        EXPECT_EQ(BD.GetAbAdrAtStart(1), c.offset + 11);
        EXPECT_EQ(MainForm.mm->GetMaxMemoryInFile(), c.offset + 14);
        // The name is used by both LAD and CALL, so the program counts as referenced.
        EXPECT_FALSE(ReportHas(u"Unreferenced Program Name"));
    }
}

TEST_F(LinkerTest, EachMacroLineLoadsItsOwnExpansion) {
    // Two programs with a macro line each: the buffer and length addresses (sixth and eighth
    // word) are each line's own, with the load offset; the second word stays 0.
    constexpr std::u16string_view kText = u"MAIN\tSTART\n"
                                          u"\tIN\tBUF,LEN\n"
                                          u"\tCALL\tSUB\n"
                                          u"\tRET\n"
                                          u"BUF\tDS\t4\n"
                                          u"LEN\tDS\t1\n"
                                          u"\tEND\n"
                                          u"SUB\tSTART\n"
                                          u"\tOUT\tMSG,N\n"
                                          u"\tRET\n"
                                          u"MSG\tDC\t'AB'\n"
                                          u"N\tDC\t2\n"
                                          u"\tEND";
    // The offset of 5 keeps addresses apart from program-relative positions, so an expansion that
    // missed the offset would show.
    ASSERT_EQ(Assemble(kText, 5), 0);
    // MAIN: START 5, IN 6..17, CALL 18..19, RET 20, BUF 21..24, LEN 25; SUB from 26.
    const std::vector<int> in = Words(6, 12);
    const std::vector<int> out = Words(27, 12);
    // Memory is compared with the words stored for each line, so the stored expansions must
    // already carry final addresses. If the two lines shared one expansion, IN would hold the
    // buffer and length of OUT, 40 and 42, in place of 21 and 25.
    EXPECT_EQ(in, CS.GetMacroWordsOfLine(1));
    EXPECT_EQ(out, CS.GetMacroWordsOfLine(8));
    EXPECT_EQ((std::vector{in[1], in[5], in[7]}), (std::vector{0, 21, 25}));
    // SUB: START 26, OUT 27..38, RET 39, MSG 40..41, N 42.
    EXPECT_EQ((std::vector{out[1], out[5], out[7]}), (std::vector{0, 40, 42}));
    EXPECT_EQ(AsmState.GetWordKazuOfScodeLine(1), 12);
    EXPECT_EQ(AsmState.GetScodeLineOfAdr(17), 1);
    EXPECT_EQ(AsmState.GetScodeLineOfAdr(18), 2);
    // SUB's start of 26 is right only if the twelve words of IN were counted in MAIN's size.
    EXPECT_EQ(Words(18, 2), (std::vector{0x8000, 26}));
}

TEST_F(LinkerTest, RepeatedRunsReportTheirWarningsAndNotesOnce) {
    struct Case {
        const char *name;
        std::u16string_view text;
        std::vector<int> counts; // errors, warnings, notes, memos
        std::u16string_view line;
    };
    // 32768 is one above the largest signed 16-bit value, 32767, and gives a note while the
    // assembly still succeeds. The second text has no such constant, so its note count of 0 also
    // shows that nothing was carried over from the first run.
    const Case cases[] = {
        {"DcNote", u"MAIN\tSTART\n\tLD\tGR1,A\n\tRET\nA\tDC\t32768\n\tEND", {0, 0, 1, 0}, u"Note"},
        {"UnrefLabel",
         u"MAIN\tSTART\n\tRET\nX\tDS\t3\n\tEND",
         {0, 1, 0, 0},
         u"Warning: line=3: X: Unreferenced Label    The label of X is not used anywhere.  "
         u"The label X is not referenced anywhere."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Assemble(c.text), 0);
        EXPECT_EQ(counts, c.counts);
        int shown = 0;
        // The comparison is case-sensitive: "Note" matches a row such as "Note(s): 1" but not one
        // headed "NOTE:". The view is cleared at the start of each run, so only this run's rows
        // are counted.
        for (const std::u16string &row : view.msgGridRows)
            shown += row.starts_with(c.line) ? 1 : 0;
        EXPECT_EQ(shown, 1);
    }
}

} // namespace
} // namespace orvanta::test
