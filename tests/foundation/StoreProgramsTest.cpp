// Programs across the stores: which program holds a line, which programs take part, program 0
// marked in use everywhere, and the copies of labels and names between the stores.

#include "support/TestSupport.h"

#include "foundation/StoreFixture.h"

namespace orvanta {
namespace {

using test::Line;
using test::StoreTest;

// Takes the fixture over unchanged: the stores are reset before each test, so a test has to set
// its own frames first.
class StoreProgramsTest : public StoreTest {};

TEST_F(StoreProgramsTest, GetPrgNrAtLineLeavesEndLinesOutside) {
    SetFrames({{0, 3}, {4, 7}});
    struct Case {
        int line;
        int prg;
    };
    const Case kCases[] = {{0, 0}, {2, 0}, {3, -1}, {4, 1}, {5, 1}, {7, -1}, {-1, -1}};
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(BDG.GetPrgNrAtLine(c.line), c.prg);
    }
}

TEST_F(StoreProgramsTest, CompactAssemblyKeepsOnlyProgramZeroAndLinkedOnes) {
    SetFrames({{0, 3}, {4, 7}, {8, 10}});
    // Program 2 gets one link and program 1 none, which is what compact assembly goes by. Program
    // 0 needs no link.
    BD.AddLinkKazu(2, 1);
    BDG.SetCompactAssembleFlag(1);
    EXPECT_TRUE(BDG.GetPrgInUse(0));
    EXPECT_FALSE(BDG.GetPrgInUse(1));
    EXPECT_TRUE(BDG.GetPrgInUse(2));
    // The answer follows the flag at once: with it off, the unlinked program 1 is in use again.
    BDG.SetCompactAssembleFlag(0);
    EXPECT_TRUE(BDG.GetPrgInUse(1));
}

TEST_F(StoreProgramsTest, SetFirstPrgInUseMarksProgramZeroInEveryStore) {
    SetFrames({{2, 6}, {7, 9}});
    // Spoils the line of record 1, so that the 7 expected below must have been written anew by
    // SetFirstPrgInUse.
    PrgTable.SetRecordLine(1, 0);
    BDG.SetFirstPrgInUse();
    EXPECT_EQ(BD.GetLinkKazu(0), 1);
    EXPECT_EQ(CS.GetRefKazuAtLine(2), 1);
    EXPECT_EQ(LS.GetLabelRefKazu(2), 1);
    EXPECT_EQ(PrgTable.GetRecord(0).Line, 2);
    EXPECT_EQ(PrgTable.GetRecord(0).InUse, 1);
    EXPECT_EQ(PrgTable.GetRecord(1).Line, 7);
    BDG.SetCompactAssembleFlag(1);
    EXPECT_TRUE(BDG.GetPrgInUse(0));
}

TEST_F(StoreProgramsTest, LabelsCopiedToBDOnlyWhenTheyBeginWithACapital) {
    SetFrames({{0, 4}});
    SetLines({{u"MAIN", u"START"}, {u"1X", u"DS"}, {u"lower", u"DS"}, {u"LOOP", u"DS"}});
    // An old label where CS holds "1X": the copy must clear the row and not just pass over it.
    BD.SetLabelStr(1, u"OLD");
    EXPECT_EQ(BD.CopyPrgLabelsFromCS(0), 2);
    EXPECT_EQ(BD.GetLabelStr(0), u"MAIN");
    EXPECT_EQ(BD.GetLabelStr(1), u"");
    EXPECT_EQ(BD.GetLabelStr(2), u"");
    EXPECT_EQ(BD.GetLabelStr(3), u"LOOP");
}

TEST_F(StoreProgramsTest, CopyLabelsToBDSkipsProgramsOutOfUseOrWithoutLines) {
    SetFrames({{0, 3}, {3, 6}, {6, 6}});
    SetLines({{u"MAIN", u"START"},
              {u"A", u"DS"},
              {u"", u"END"},
              {u"SUB", u"START"},
              {u"B", u"DS"},
              {u"", u"END"}});
    for (int line = 0; line < 6; ++line)
        CS.SetLabelAbAdr(line, 100 + line);
    BD.SetLabelStr(4, u"KEEP");
    BD.SetAbAdrAtLine(4, 77);
    BD.SetLabelStr(6, u"KEEP6");
    BDG.SetCompactAssembleFlag(1); // nothing links program 1; program 2 is linked but empty
    BD.AddLinkKazu(2, 1);

    // The result is 0 although two labels, MAIN and A, are copied; their number is found in the
    // counters checked below.
    EXPECT_EQ(CS.CopyLabelsToBD(), 0);
    EXPECT_EQ(BD.GetLabelStr(1), u"A");
    EXPECT_EQ(BD.GetAbAdrAtLine(1), 101);
    // CS holds B for this line, but program 1 is out of use, so BD keeps its own label and
    // address.
    EXPECT_EQ(BD.GetLabelStr(4), u"KEEP");
    EXPECT_EQ(BD.GetAbAdrAtLine(4), 77);
    EXPECT_EQ(BD.GetLabelStr(6), u"KEEP6");
    EXPECT_EQ(BD.GetZenLabelKazu(), 2);
    EXPECT_EQ(CS.GetLabelKazu(), 2);
    EXPECT_EQ(CS.GetCopiedLabelKazu(), 2);
}

TEST_F(StoreProgramsTest, SyncPrgNamesPutsStartLabelsIntoEveryStore) {
    SetFrames({{0, 2}, {3, 5}, {6, 8}});
    const std::u16string kNames[] = {u"MAIN", u"SUB1", u"SUB2"};
    for (int i = 0; i < 3; ++i)
        BD.SetLabelStr(3 * i, kNames[i]);
    BD.SyncPrgNames();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const PrgRecord &r = PrgTable.GetRecord(i);
        EXPECT_EQ(BD.GetPrgName(i), kNames[i]);
        EXPECT_EQ(CS.GetLabelStr(BD.GetStartLine(i)), kNames[i]);
        EXPECT_EQ(r.PrgNameH, kNames[i]);
        EXPECT_EQ(r.PrgNameW, kNames[i]);
        EXPECT_EQ(r.Line, BD.GetStartLine(i));
        EXPECT_EQ(r.tPrgNr, i);
    }
}

} // namespace
} // namespace orvanta
