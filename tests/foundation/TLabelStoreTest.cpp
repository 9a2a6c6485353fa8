/*
 * Checks how TLabelStore collects labels from the source lines held in CS and the frames that mark
 * each program. It keeps two views, a running list read by label index and a table read by line
 * number, and can build the list from the table. Counts per program depend on which programs are
 * in use, so the tests switch compact assembly on and off between calls.
 */
#include "support/TestSupport.h"

#include "foundation/StoreFixture.h"

namespace orvanta {
namespace {

using test::Line;
using test::StoreTest;

/// Two programs; the second one's labels are LOOP2 and a line with a lower-case label.
class TLabelStoreTest : public StoreTest {
protected:
    TLabelStoreTest() {
        SetFrames({{0, 4}, {4, 8}});
        SetLines({{u"MAIN", u"START"},
                  {u"A", u"DS"},
                  {u"1B", u"DS"},
                  {u" ", u"RET"},
                  {u"SUB", u"START"},
                  {u"LOOP2", u"DS"},
                  {u"low", u"DS"},
                  {u"", u"RET"}});
        for (int line = 0; line < 8; ++line) {
            CS.SetLabelAbAdr(line, 100 + line);
            CS.SetLabelRelAdr(line, line);
            CS.SetRefKazuAtLine(line, 0x10000 + line); // only the low 16 bits are a count
            BD.SetAbAdrAtLine(line, 200 + line);
        }
    }
};

TEST_F(TLabelStoreTest, SetAllLabelsListsTheLabelsOfTheProgramsInUse) {
    EXPECT_EQ(LS.SetAllLabels(), 4);
    const std::u16string kNames[] = {u"MAIN", u"A", u"SUB", u"LOOP2"};
    const int kLines[] = {0, 1, 4, 5};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(LS.GetLabelName(i), kNames[i]);
        EXPECT_EQ(LS.GetLabelLine(i), kLines[i]);
        EXPECT_EQ(LS.GetLabelAdr(i), 100 + kLines[i]);
        EXPECT_EQ(LS.GetLabelRefKazu(kLines[i]), kLines[i]);
        EXPECT_EQ(LS.GetLineRelAdr(kLines[i]), kLines[i]);
    }
    EXPECT_EQ(LS.GetLabelKazuOfPrg(0), 2);
    EXPECT_EQ(LS.GetLabelKazuOfPrg(1), 2);
    EXPECT_EQ(LS.GetLineLabel(2), u"");
    EXPECT_EQ(LS.GetLineLabel(6), u"");
    // An index outside the list reads label 0's line.
    EXPECT_EQ(LS.GetLabelLine(4), 0);
}

// With the compact flag at 1 the second program is out of use here. SetLineLabelsOfPrg then writes
// 0 as its count, whereas SetAllLabels skips the entry, so a count of 2 from an earlier run
// survives.
TEST_F(TLabelStoreTest, ProgramOutOfUseKeepsOrZeroesItsCount) {
    BDG.SetCompactAssembleFlag(1);
    EXPECT_EQ(LS.SetAllLabels(), 2);
    EXPECT_EQ(LS.GetLabelKazu(), 2);
    EXPECT_EQ(LS.GetLabelKazuOfPrg(1), 0);
    EXPECT_EQ(LS.GetLineLabel(5), u"");

    LS.SetLineLabelsOfPrg(0);
    LS.SetLineLabelsOfPrg(1);
    EXPECT_EQ(LS.GetLabelKazuOfPrg(0), 2);
    EXPECT_EQ(LS.GetLabelKazuOfPrg(1), 0);

    // SetAllLabels leaves an unused program's entry as it stood.
    BDG.SetCompactAssembleFlag(0);
    LS.SetLineLabelsOfPrg(1);
    BDG.SetCompactAssembleFlag(1);
    LS.SetAllLabels();
    EXPECT_EQ(LS.GetLabelKazuOfPrg(1), 2);
}

TEST_F(TLabelStoreTest, LabelsFromLinesAndLineValues) {
    // Only the second program's lines are in the table at this point, so the list built from it
    // starts with SUB.
    LS.SetLineLabelsOfPrg(1);
    EXPECT_EQ(LS.SetLabelsFromLines(), 2);
    EXPECT_EQ(LS.GetLabelName(0), u"SUB");
    EXPECT_EQ(LS.GetLabelName(1), u"LOOP2");
    EXPECT_EQ(LS.GetLabelKazuOfPrg(0), 0);

    EXPECT_EQ(LS.SetLineValuesOfPrgs(), 4);
    EXPECT_EQ(LS.GetLineAbAdr(5), 205);
    EXPECT_EQ(LS.GetLineAbAdr(2), 0);
}

TEST_F(TLabelStoreTest, ResetsEmptyTheTablesAndListsButLeaveTheCounters) {
    LS.SetAllLabels();
    LS.SubMsgList.push_back(u"Warning: line=2: A: Unreferenced Label");
    LS.WarnKazu = 1;
    host.mslNtab.assign(12, u"");
    BDG.SetLang(Language::Japanese);
    // Reset reads the line count from the host's list and the language from BDG. The warning count
    // is left to the caller.
    LS.Reset();
    EXPECT_EQ(LS.GetLabelKazu(), 0);
    EXPECT_EQ(LS.GetLabelName(0), u"");
    EXPECT_EQ(LS.GetLineLabel(1), u"");
    EXPECT_TRUE(LS.SubMsgList.empty());
    EXPECT_EQ(LS.WarnKazu, 1);
    EXPECT_EQ(LS.GetLineKazu(), 12);
    EXPECT_EQ(LS.GetLang(), Language::Japanese);
}

TEST_F(TLabelStoreTest, LineLabelCharactersCanBeSetAndCut) {
    LS.SetLineLabelsOfPrg(1);
    LS.SetLineLabelMozi(5, 0, u'H');
    EXPECT_EQ(LS.GetLineLabel(5), u"HOOP2");
    // A zero character ends the label: writing it at index 4 turns HOOP2 into HOOP.
    LS.SetLineLabelMozi(5, 4, u'\0');
    EXPECT_EQ(LS.GetLineLabel(5), u"HOOP");
    EXPECT_EQ(LS.GetLineLabelMozi(5, 4), u'\0');
}

} // namespace
} // namespace orvanta
