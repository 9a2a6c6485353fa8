/*
 * Checks the limits and reports of TBasicData, the store of source rows, program names and
 * offsets. The tests run on the objects of StoreTest: they set the scripted host or the stores,
 * call BD, and then look in three places for the outcome. Those are the getters, the message list
 * with its error count, and the internal error boxes. Which of these a failure uses is part of
 * what is checked.
 */
#include "support/TestSupport.h"

#include "foundation/StoreFixture.h"

#include <memory>

namespace orvanta {
namespace {

using test::Boxes;
using test::StoreTest;
using test::U;

class TBasicDataTest : public StoreTest {};

// A new object and a reset one differ on purpose of the test: construction leaves 0 and 0, Reset
// gives 1 and -1.
TEST_F(TBasicDataTest, ResetAndConstructionGiveTheirOwnStartValues) {
    auto fresh = std::make_unique<TBasicData>();
    EXPECT_EQ(fresh->GetFileInKazu(), 0);
    EXPECT_EQ(fresh->GetZenLabelKazu(), 0);

    host.lang = Language::Japanese;
    host.binCodeOffset = 10;
    // Cleared after the set-up so that the list below holds just the calls Reset makes. Reset
    // takes language and offset from the host and hands the language back to it once.
    host.setLanguageCalls.clear();
    BD.SetPSc4(5, u" LD GR1,A");
    BD.SetStartLine(2, 40);
    BD.AddMsg(u"old");
    BD.ErrKazu = 3;
    BD.Reset();

    EXPECT_EQ(BD.GetFileInKazu(), 1);
    EXPECT_EQ(BD.GetZenLabelKazu(), -1);
    EXPECT_EQ(BD.GetPSc4(5), u"");
    EXPECT_EQ(BD.GetStartLine(2), 0);
    EXPECT_TRUE(BD.MainMsgList.empty());
    EXPECT_EQ(BD.ErrKazu, 0);
    EXPECT_EQ(BD.GetLang(), Language::Japanese);
    EXPECT_EQ(host.setLanguageCalls, std::vector<Language>{Language::Japanese});
    EXPECT_EQ(BD.GetBinCodeOffsetPoint(), 10);
}

// Row 350 is the last one that can be read. Row 351 gives an empty text and one error box, not a
// read past the table.
TEST_F(TBasicDataTest, GetPSc4HandsOutRowsUpTo350Only) {
    BD.SetPSc4(350, u"LAST");
    EXPECT_EQ(BD.GetPSc4(350), u"LAST");
    EXPECT_FALSE(Boxes().HasInternalErrors());

    EXPECT_EQ(BD.GetPSc4(351), u"");
    EXPECT_EQ(Boxes().TakeInternalErrors(),
              std::vector<std::u16string>{u"Prg Error: GetPSc4(351)\nMaxLine < k\nGetSetBD"});
}

// Longer text is cut without a report: of 120 characters the first 100 stay.
TEST_F(TBasicDataTest, SourceRowsHoldAHundredCharacters) {
    BD.SetPSc4(0, std::u16string(120, u'A'));
    EXPECT_EQ(BD.GetPSc4(0), std::u16string(100, u'A'));
}

TEST_F(TBasicDataTest, OffsetPointAboveMemoryIsRefusedAndTheOldKept) {
    BD.SetBinCodeOffsetPoint(6800);
    EXPECT_EQ(BD.GetBinCodeOffsetPoint(), 6800);
    EXPECT_FALSE(Boxes().HasInternalErrors());

    // 6800 itself is allowed. One more is refused, so the earlier value stands and a box names the
    // rejected number.
    BD.SetBinCodeOffsetPoint(6801);
    EXPECT_EQ(BD.GetBinCodeOffsetPoint(), 6800);
    EXPECT_EQ(Boxes().TakeInternalErrors(),
              std::vector<std::u16string>{
                  u"Serious Error!\n\niMaxMemory < BinCodeOffsetPoint\n\nBinCodeOffsetPoint=6801"
                  u"\n\nSetBinCodeOffsetPoint(); GetSetBD!"});
}

// The note goes to the message list only: ErrKazu stays 0, and the count is still returned as it
// is.
TEST_F(TBasicDataTest, ProgramCountBelowOneIsNotedUncounted) {
    EXPECT_EQ(BD.GetPrgKazuInFile(), 0);
    EXPECT_EQ(BD.MainMsgList,
              std::vector<std::u16string>{
                  u"Prg Error:  (PrgKazuInFile < 1) TBasicData::GetPrgKazuInFile()."});
    EXPECT_EQ(BD.ErrKazu, 0);
}

TEST_F(TBasicDataTest, CkPrgNameDoubleReportsTheFirstPairByRecordLines) {
    struct Case {
        const char *name;
        int lang;
        std::vector<std::u16string> names;
        int result;
        std::vector<std::u16string> lines;
    };
    const Case kCases[] = {
        {"EnglishThirdRepeatsFirst",
         1,
         {u"A", u"B", u"A"},
         1,
         {u"Error: line=1: Program Nr.1: A", u"Error: line=20: Program Nr.3: A",
          u"    Dupulication of program name! ", u"    Each of them must be unique in a file."}},
        {"Japanese",
         0,
         {u"A", u"B", u"A"},
         1,
         {U("エラー： 1 行目： 1 番目のプログラム名： A"),
          U("エラー： 20 行目： 3 番目のプログラム名： A"), U("    プログラム名の重複  ")}},
        {"EmptyNamesAreNoPair", 1, {u"MAIN", u"", u""}, 0, {}},
        {"AllDifferent", 1, {u"MAIN", u"SUB", u"SUB2"}, 0, {}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        ResetStores();
        SetFrames({{0, 4}, {5, 18}, {19, 25}});
        BD.SetLang(LanguageOf(c.lang));
        for (int i = 0; i < 3; ++i)
            BD.SetPrgName(i, c.names[static_cast<std::size_t>(i)]);
        EXPECT_EQ(BD.CkPrgNameDouble(), c.result);
        EXPECT_EQ(BD.MainMsgList, c.lines);
        EXPECT_EQ(BD.ErrKazu, c.result);
    }
}

TEST_F(TBasicDataTest, SourceCopyIsTakenOnlyWithTheSemicolonOption) {
    // The same row is copied twice with only the option changed, so the option alone explains the
    // different results.
    SetFrames({{0, 3}});
    BD.SetPSc4(1, u" NOP;c");
    BDG.SetRetSemiColonErrorFlag(0);
    BD.CopySrcLinesOfPrg(0);
    EXPECT_EQ(BD.GetSrcLineCopy(1), u"");

    BDG.SetRetSemiColonErrorFlag(1);
    BD.CopySrcLinesOfPrg(0);
    EXPECT_EQ(BD.GetSrcLineCopy(1), u" NOP;c");
}

} // namespace
} // namespace orvanta
