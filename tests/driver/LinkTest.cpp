// Links and placement: programs named by linked programs join the linked set, also when a later
// program names them; the programs in use are placed one after another from the load offset
// and must end by address 6800; labels nothing references are reported.

#include "support/TestSupport.h"

#include "driver/LinkerFixture.h"
#include "foundation/StoreFixture.h"

#include "CorrectScode/CorrectScode.h"
#include "foundation/TBasicData.h"
#include "foundation/TLabelStore.h"
#include "foundation/TPrgTable.h"

#include <vector>

namespace orvanta::test {
namespace {

// MAIN calls P2, P2 calls P1, P1 calls P3: P1 is named only by a program after it.
constexpr std::u16string_view kChain = u"MAIN\tSTART\n\tCALL\tP2\n\tRET\n\tEND\n"
                                       u"P1\tSTART\n\tCALL\tP3\n\tRET\n\tEND\n"
                                       u"P2\tSTART\n\tCALL\tP1\n\tRET\n\tEND\n"
                                       u"P3\tSTART\n\tLAD\tGR1,7\n\tRET\n\tEND";

// MAIN's call links P2, which stands after P1, and only P2's call links P1, which in turn names
// P3. One pass in file order would meet P1 before anything had linked it, so compact mode could
// drop P1 and P3 if links were not followed until nothing new turns up. Both modes must therefore
// give the same image.
TEST_F(LinkerTest, LinksFoundLateStillGiveEveryChainedProgramItsOwnBlock) {
    struct Case {
        const char *name;
        int compact;
    };
    const Case cases[] = {{"Normal", 0}, {"Compact", 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BDG.SetCompactAssembleFlag(c.compact);
        ASSERT_EQ(Assemble(kChain), 0);
        for (int i = 0; i < 4; ++i) {
            // START takes one word, the CALL or LAD two, RET one and END none, so each program
            // fills four. Program 2 starts at 8, its last word is at 11, and its end address, 12,
            // is the first one after it.
            EXPECT_EQ(BD.GetAbAdrAtStart(i), 4 * i) << i;
            EXPECT_EQ(BD.GetAbAdrAtEnd(i), 4 * i + 4) << i;
            // MAIN must have a link as well, although no program calls it.
            EXPECT_GT(BD.GetLinkKazu(i), 0) << i;
        }
        // Each CALL holds the start of the program it names.
        EXPECT_EQ(Words(0, 16), (std::vector{0, 0x8000, 8, 0x8100, 0, 0x8000, 12, 0x8100, 0, 0x8000,
                                             4, 0x8100, 0, 0x1210, 7, 0x8100}));
        EXPECT_EQ(MainForm.mm->GetMaxMemoryInFile(), 16);
        EXPECT_FALSE(ReportHas(u"Unreferenced Program Name"));
    }
}

TEST_F(LinkerTest, CompactModeLeavesAnUnnamedProgramOutOfMemory) {
    constexpr std::u16string_view kText = u"MAIN\tSTART\n\tCALL\tP2\n\tRET\n\tEND\n"
                                          u"X\tSTART\n\tLAD\tGR1,1\n\tRET\n\tEND\n"
                                          u"P2\tSTART\n\tRET\n\tEND";
    struct Case {
        const char *name;
        int compact;
        int startX;
        int startP2;
        int lineAdrOfX; // address of X's LAD line
    };
    const Case cases[] = {
        {"NormalPlacesAll", 0, 4, 8, 5},
        {"CompactSkipsX", 1, 0, 4, 6800},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BDG.SetCompactAssembleFlag(c.compact);
        ASSERT_EQ(Assemble(kText), 0);
        // A program left out reports start 0, the same value as MAIN's real start, so this alone
        // does not show that X is missing. The line address checked below does.
        EXPECT_EQ(BD.GetAbAdrAtStart(1), c.startX);
        EXPECT_EQ(BD.GetAbAdrAtStart(2), c.startP2);
        // The operand of MAIN's CALL has to follow P2 to its new start, or the call would land in
        // the wrong place once X is gone.
        EXPECT_EQ(Words(1, 2), (std::vector{0x8000, c.startP2}));
        EXPECT_EQ(AsmState.GetAdrOfScodeLine(5), c.lineAdrOfX);
        // Nothing calls X: it is never executed in either mode.
        EXPECT_TRUE(ReportHas(u"Unreferenced Program Name"));
    }
}

// These tests fill the stores by hand and call single steps, so no source text is assembled and
// sizes, links and addresses can be chosen freely.
class PlacementTest : public StoreTest {};

TEST_F(PlacementTest, ProgramsInUseFollowEachOtherFromTheLoadOffset) {
    struct Case {
        const char *name;
        int lang;
        int offset;
        int compact;
        std::vector<int> sizes;
        std::vector<int> links;
        std::vector<int> starts;
        int result;
        std::vector<std::u16string> msgs;
    };
    // Links matter only in compact mode: the first case places all three programs though two have
    // none. In the second, program 1 adds nothing to the running address, so program 2 starts at
    // 10, not 30. The limit concerns the end address: 0 + 6800 still fits, while 5 + 6800 = 6805
    // and 6000 + 801 = 6801 do not.
    const Case cases[] = {
        {"ThreeAtOffset5", 1, 5, 0, {10, 20, 30}, {1, 0, 0}, {5, 15, 35}, 0, {}},
        {"CompactSkipsUnlinked", 1, 0, 1, {10, 20, 30}, {1, 0, 2}, {0, 0, 10}, 0, {}},
        {"EndsAt6800", 1, 0, 0, {6800}, {1}, {0}, 0, {}},
        {"OneWordTooManyEnglish",
         1,
         5,
         0,
         {6800},
         {1},
         {5},
         1,
         {u"Error: Your reserved memories by your programme are 6805 words in size.",
          u"    This simulator provides you with only 6800 words for the sake of simplicity.",
          u"    Decrease your reserved memories in your programme.",
          u"    Example:   DATA DS 3900 --> DATA DS 500",
          u"               LIM  DC 3900 --> LIME DC 500", u"AbAdrAtStart23N  0A6D4A2C"}},
        {"OneWordTooManyJapanese",
         0,
         0,
         0,
         {6000, 801},
         {1, 0},
         {0, 6000},
         1,
         {U("エラー： 必要な全メモリ数は 6801 個です。 "),
          U("しかし、このシミレータで用意されている全メモリ数は 6800 "
            "個（パソコンのメモリの節約のため ）なので制限をこえています。"),
          U("プログラムで確保するメモリの数を削減してください。"),
          U("たとえば、 DATA DS 3900 を DATA DS 500 に、"),
          U("LIM DC 3900 を LIM DC 500 に書き直すなどです。"), u"AbAdrAtStart23N  0A6D4A2C"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetStores();
        BD.SetLang(LanguageOf(c.lang));
        BDG.SetCompactAssembleFlag(c.compact);
        BD.SetBinCodeOffsetPoint(c.offset);
        const int n = static_cast<int>(c.sizes.size());
        BD.SetPrgKazuInFile(n);
        PrgTable.SetPrgKazuInFile(n);
        for (int i = 0; i < n; ++i) {
            // The size comes before the program index here, whereas AddLinkKazu takes the index
            // first; both are plain ints, so a swap would compile.
            BD.SetPrgMrySize(c.sizes[static_cast<std::size_t>(i)], i);
            BD.AddLinkKazu(i, c.links[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(BD.SetAbAdrAtStart(), c.result);
        for (int i = 0; i < n; ++i) {
            const int s = c.starts[static_cast<std::size_t>(i)];
            // Whether a program is in use depends on the compact flag and its links. One that is
            // not in use keeps 0 in the program table and as its end address. Starts and ends are
            // still recorded when the limit is passed, so the 6800-word program at offset 5 ends
            // at 6805.
            const bool inUse = BDG.GetPrgInUse(i);
            EXPECT_EQ(BD.GetAbAdrAtStart(i), s) << i;
            EXPECT_EQ(PrgTable.GetRecord(i).AbAdr, inUse ? s : 0) << i;
            EXPECT_EQ(BD.GetAbAdrAtEnd(i), inUse ? s + c.sizes[static_cast<std::size_t>(i)] : 0)
                << i;
        }
        EXPECT_EQ(BD.MainMsgList, c.msgs);
        // All six message lines of the failure count as one error.
        EXPECT_EQ(BD.ErrKazu, c.result);
        EXPECT_EQ(BD.GetFileInKazu(), 1);
    }
}

TEST_F(PlacementTest, ProgramNameOperandResolvesToTheNamedProgramsStart) {
    // Lines: 0 MAIN START, 1 the operand line, 2 END, 3 SUB START, 4 END.
    SetFrames({{0, 2}, {3, 4}});
    PrgTable.SetPrgNameH(0, u"MAIN");
    PrgTable.SetPrgNameH(1, u"SUB");
    PrgTable.SetRecordAbAdr(0, 5);
    PrgTable.SetRecordAbAdr(1, 40);
    struct Case {
        const char *name;
        int slot;
        std::u16string text;
        int result;
        int startLine; // START line whose reference count rises, -1 none
    };
    // Slot 1 goes through the CALL lookup and slot 2 through the LAD lookup. A program may name
    // itself, which counts as a reference to its own START line. The operand text must match a
    // program name whole: "SUB," with its comma finds nothing.
    const Case cases[] = {
        {"CallOfAnotherProgram", 1, u"SUB", 40, 3},
        {"CallOfItself", 1, u"MAIN", 5, 0},
        {"LadOfAProgram", 2, u"SUB", 40, 3},
        {"OwnLabel", 2, u"DATA", AssembleDriver::kNoPrgName, -1},
        {"NameWithIndex", 2, u"SUB,", AssembleDriver::kNoPrgName, -1},
    };
    AssembleDriver driver;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CS.SetOprndStr(1, c.slot, c.text);
        // 77 differs from both program starts, 5 and 40, so it shows that a failed lookup leaves
        // the second word untouched.
        CS.SetSecondWord(1, 77);
        // The stores are not reset between cases, so the counts keep growing; SUB, for instance,
        // is found by two of the cases. Each case therefore compares with the counts read just
        // before its call.
        const int refs0 = CS.GetRefKazuAtLine(0);
        const int refs3 = CS.GetRefKazuAtLine(3);
        const int use0 = PrgTable.GetRecord(0).InUse;
        const int use1 = PrgTable.GetRecord(1).InUse;
        const int r = c.slot == 1 ? driver.CallPrgNameToAdr(1) : driver.LadPrgNameToAdr(1, 2);
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(CS.GetSecondWord(1), c.startLine >= 0 ? c.result : 77);
        EXPECT_EQ(CS.GetRefKazuAtLine(0), refs0 + (c.startLine == 0 ? 1 : 0));
        EXPECT_EQ(CS.GetRefKazuAtLine(3), refs3 + (c.startLine == 3 ? 1 : 0));
        // A name found raises two counts by one: the references of the START line and the InUse
        // count of the named program's record.
        EXPECT_EQ(PrgTable.GetRecord(0).InUse, use0 + (c.startLine == 0 ? 1 : 0));
        EXPECT_EQ(PrgTable.GetRecord(1).InUse, use1 + (c.startLine == 3 ? 1 : 0));
        // The next case may use the other slot, so this operand is emptied to keep it from
        // influencing that lookup.
        CS.SetOprndStr(1, c.slot, u"");
    }
}

TEST_F(PlacementTest, EveryUnreferencedLabelOfAProgramIsOneWarning) {
    // Lines 0 to 4 of one program; line 4 is END.
    SetFrames({{0, 4}});
    struct Case {
        const char *name;
        int lang;
        std::vector<std::u16string> msgs;
    };
    const Case cases[] = {
        {"English",
         1,
         {u"Warning: line=3: X: Unreferenced Label    The label of X is not used anywhere.  "
          u"The label X is not referenced anywhere."}},
        {"Japanese", 0, {U("警告： 3 行目： X    ラベル X は一度も使われていない。 ")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LS.Reset();
        // The qualified call runs the base class's Reset as well. Both cases expect exactly one
        // warning and one message, so nothing of the English run may remain when the Japanese one
        // starts.
        LS.Tool::Reset();
        LS.SetLang(LanguageOf(c.lang));
        LS.SetLineLabelName(0, u"MAIN");
        LS.SetLabelRefKazu(0, 1);
        LS.SetLineLabelName(1, u"A"); // referenced
        LS.SetLabelRefKazu(1, 2);
        LS.SetLineLabelName(2, u"X");
        // This label has no references either; a second warning would appear if the search went on
        // to the last line of the frame.
        LS.SetLineLabelName(4, u"END"); // the END line is not looked at
        EXPECT_EQ(LS.DspUnrefLabelAllPrg(), 0);
        EXPECT_EQ(LS.SubMsgList, c.msgs);
        EXPECT_TRUE(LS.MainMsgList.empty());
        EXPECT_EQ(LS.WarnKazu, 1);
    }
}

} // namespace
} // namespace orvanta::test
