/*
 * Checks the assembler's settings: their start values, how the setters narrow what they are given,
 * and how a program number is held to the programs of the file. The tests work on local objects,
 * except the last one, which also goes through the global BDG because the free CorrectPrgNr takes
 * its count from there. That count is shared state, so the test has to put it back. Reset is
 * expected to leave the settings alone.
 */
#include "support/TestSupport.h"

#include "foundation/AssemblerSettings.h"

namespace orvanta {
namespace {

TEST(AssemblerSettings, StartValues) {
    const TAssemblerSettings s;
    EXPECT_EQ(s.GetLang(), Language::English);
    EXPECT_EQ(s.GetPrgKazuInFile(), 0);
    EXPECT_EQ(s.GetMaxNoRefLabelWarnKazuAtDsp(), 3);
    EXPECT_EQ(s.GetGR1SpaceCommaErrorFlag(), 0);
    EXPECT_EQ(s.GetNoFreeLineDCDS_Flag(), 1);
    EXPECT_EQ(s.GetCommentSemiColonFlag(), 1);
    EXPECT_EQ(s.GetCompactAssembleFlag(), 0);
    EXPECT_EQ(s.GetRetSemiColonErrorFlag(), 0);
}

TEST(AssemblerSettings, SetLangStoresZeroOrOne) {
    // Zero stays 0 and the other numbers, 5 and -1 among them, become 1.
    const std::pair<int, int> kCases[] = {{5, 1}, {0, 0}, {1, 1}, {-1, 1}};
    TAssemblerSettings s;
    for (const auto &[given, stored] : kCases) {
        SCOPED_TRACE(given);
        s.SetLang(given);
        EXPECT_EQ(s.GetLang(), LanguageOf(stored));
    }
}

TEST(AssemblerSettings, FlagSettersKeepTheLowByte) {
    using Set = void (TAssemblerSettings::*)(int);
    using Get = int (TAssemblerSettings::*)() const;
    // Each setter is paired with its getter as member pointers, so one loop puts the same values
    // through all five flags.
    const std::pair<Set, Get> kFlags[] = {
        {&TAssemblerSettings::SetGR1SpaceCommaErrorFlag,
         &TAssemblerSettings::GetGR1SpaceCommaErrorFlag},
        {&TAssemblerSettings::SetNoFreeLineDCDS_Flag, &TAssemblerSettings::GetNoFreeLineDCDS_Flag},
        {&TAssemblerSettings::SetCommentSemiColonFlag,
         &TAssemblerSettings::GetCommentSemiColonFlag},
        {&TAssemblerSettings::SetCompactAssembleFlag, &TAssemblerSettings::GetCompactAssembleFlag},
        {&TAssemblerSettings::SetRetSemiColonErrorFlag,
         &TAssemblerSettings::GetRetSemiColonErrorFlag},
    };
    // 256 is 0x100, whose low byte is 0; 257 leaves 1, and -1 has all bits set and leaves 255.
    const std::pair<int, int> kValues[] = {{1, 1}, {0, 0}, {256, 0}, {257, 1}, {-1, 255}};
    for (std::size_t f = 0; f < std::size(kFlags); ++f) {
        for (const auto &[given, stored] : kValues) {
            SCOPED_TRACE(testing::Message() << "flag " << f << " value " << given);
            TAssemblerSettings s;
            (s.*kFlags[f].first)(given);
            EXPECT_EQ((s.*kFlags[f].second)(), stored);
        }
    }
}

TEST(AssemblerSettings, ResetKeepsEverySetting) {
    TAssemblerSettings s;
    s.SetLang(Language::Japanese);
    s.SetPrgKazuInFile(4);
    s.SetMaxNoRefLabelWarnKazuAtDsp(99);
    s.SetCompactAssembleFlag(1);
    s.Reset();
    EXPECT_EQ(s.GetLang(), Language::Japanese);
    EXPECT_EQ(s.GetPrgKazuInFile(), 4);
    EXPECT_EQ(s.GetMaxNoRefLabelWarnKazuAtDsp(), 99);
    EXPECT_EQ(s.GetCompactAssembleFlag(), 1);
}

TEST(AssemblerSettings, CorrectPrgNrKeepsOnlyNumbersOfTheFile) {
    struct Case {
        int count;
        int i;
        int expected;
    };
    // Numbers from 0 to count - 1 stay and the rest become 0: with a count of 3, 2 stays 2 but 3
    // and -1 give 0. With no programs the answer is 0 too.
    const Case kCases[] = {
        {0, 0, 0}, {0, 3, 0}, {0, -1, 0}, {3, -1, 0}, {3, 0, 0},
        {3, 2, 2}, {3, 3, 0}, {6, 5, 5},  {6, 6, 0},  {6, 1000, 0},
    };
    const int saved = BDG.GetPrgKazuInFile();
    for (const Case &c : kCases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << " i " << c.i);
        TAssemblerSettings s;
        s.SetPrgKazuInFile(c.count);
        EXPECT_EQ(s.CorrectPrgNr(c.i, u"caller"), c.expected);
        BDG.SetPrgKazuInFile(c.count);
        EXPECT_EQ(CorrectPrgNr(c.i), c.expected);
    }
    // EXPECT goes on after a failure, so this line is reached even when a case fails; without it,
    // later tests would see the last count, 6.
    BDG.SetPrgKazuInFile(saved);
}

} // namespace
} // namespace orvanta
