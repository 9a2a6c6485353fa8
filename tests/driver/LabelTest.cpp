// Label addresses within a program and the label texts copied for the programs in use.

#include "support/TestSupport.h"

#include "foundation/StoreFixture.h"

#include "driver/AssembleDriver.h"

#include <vector>

namespace orvanta::test {
namespace {

class LabelTest : public StoreTest {};

TEST_F(LabelTest, RelativeAddressCountsTheWordsBeforeTheLabel) {
    struct Case {
        const char *name;
        std::vector<int> wordKazu; // per line from START to END
        std::vector<int> labelled; // lines with a label
        std::vector<int> rel;      // their relative addresses
    };
    const Case cases[] = {
        {"StartWithEntryOperand", {2, 2, 1, 0}, {0, 1, 2}, {0, 2, 4}},
        {"AfterAnInLine", {1, 12, 1, 1, 0}, {0, 2, 3}, {0, 13, 14}},
        {"EmptyLineTakesNothing", {1, 2, 0, 1, 0}, {0, 3}, {0, 3}},
    };
    AssembleDriver driver;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetStores();
        const int end = static_cast<int>(c.wordKazu.size()) - 1;
        SetFrames({{0, end}});
        for (int line = 0; line <= end; ++line)
            CS.SetWordKazu(line, c.wordKazu[static_cast<std::size_t>(line)]);
        for (const int line : c.labelled)
            CS.SetLabelStr(line, u"L" + IntToU16(line));
        CS.SetLabelRelAdr(end, 99); // END has no label: left alone
        driver.SetLabelRelAdr(0);
        for (std::size_t k = 0; k < c.labelled.size(); ++k)
            EXPECT_EQ(CS.GetLabelRelAdr(c.labelled[k]), c.rel[k]) << c.labelled[k];
        EXPECT_EQ(CS.GetLabelRelAdr(end), 99);

        // The absolute addresses follow the program table's start.
        PrgTable.SetRecordAbAdr(0, 10);
        driver.SetLabelAbAdrOfPrg(0);
        for (std::size_t k = 0; k < c.labelled.size(); ++k) {
            const int line = c.labelled[k];
            EXPECT_EQ(CS.GetLabelAbAdr(line), 10 + c.rel[k]) << line;
            EXPECT_EQ(BD.GetAbAdrAtLine(line), 10 + c.rel[k]) << line;
            EXPECT_EQ(LS.GetLineAbAdr(line), 10 + c.rel[k]) << line;
        }
    }
}

TEST_F(LabelTest, LabelNamesAreCopiedForTheProgramsInUseOnly) {
    // Lines 0-3 MAIN (label A on 1), lines 4-7 SUB (label B on 5); a stray field on line 2.
    struct Case {
        const char *name;
        int compact;
        int subLinks;
        int labelKazu;
        std::u16string subLabel; // BD's label of line 5
    };
    const Case cases[] = {
        {"Normal", 0, 0, 4, u"B"},
        {"CompactSubLinked", 1, 1, 4, u"B"},
        {"CompactSubLeftOut", 1, 0, 2, u""},
    };
    AssembleDriver driver;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetStores();
        BDG.SetCompactAssembleFlag(c.compact);
        SetFrames({{0, 3}, {4, 7}});
        SetLines({{u"MAIN", u"START"},
                  {u"A", u"DC", u"1"},
                  {u"1X", u"RET"},
                  {u"", u"END"},
                  {u"SUB", u"START"},
                  {u"B", u"DC", u"2"},
                  {u"", u"RET"},
                  {u"", u"END"}});
        BD.AddLinkKazu(1, c.subLinks);
        driver.CopyLabelNames();
        EXPECT_EQ(LS.GetLabelKazu(), c.labelKazu);
        EXPECT_EQ(BD.GetLabelStr(1), u"A");
        EXPECT_EQ(LS.GetLineLabel(1), u"A");
        EXPECT_EQ(BD.GetLabelStr(5), c.subLabel);
        EXPECT_EQ(LS.GetLineLabel(5), c.subLabel);
        // A field that is no label is emptied everywhere.
        EXPECT_EQ(CS.GetLabelStr(2), u"");
        EXPECT_EQ(BD.GetLabelStr(2), u"");
    }
}

} // namespace
} // namespace orvanta::test
