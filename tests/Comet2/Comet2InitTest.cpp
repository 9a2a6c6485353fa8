// Initial values of the words a program does not define, the register modes of a new machine,
// and the load-offset and stack-top choices.
#include "Comet2/comet2_Init.h"

#include "platform/Clock.h"
#include "platform/RandomSource.h"

#include "MachineFixture.h"

namespace orvanta::test {
namespace {

constexpr int kProgramWord = 77; // stands for the loaded program and must survive
// Differs from 0, 0xBFFF and 1234, the values the filling modes write, so a cell that still holds
// it was skipped.
constexpr int kUntouched = 55;

class Comet2Init : public MachineTest {
protected:
    /// A machine loaded from offset 5 up to 5999, everything else holding kUntouched.
    comet2 &Loaded() {
        // Choice 1 puts the load offset at 5, which leaves cells 0 to 4 in front of the program.
        // It is set before Make because a new machine starts at the chosen offset.
        MainForm.SetBinCodeOffsetItemIndex(1);
        comet2 &m = Make();
        m.memory.fill(kUntouched);
        // The fill above has also overwritten the hidden cell past the last address, which a fresh
        // machine holds at 0.
        m.memory[comet2::MaxMemory + 1] = 0;
        m.StackArea.fill(kUntouched);
        for (int a = 5; a < 6000; ++a)
            m.memory[static_cast<std::size_t>(a)] = kProgramWord;
        // One past the last program cell: the region after the program starts at this address,
        // here 6000 for a last word at 5999.
        m.max_memory_inFile = 6000;
        return m;
    }
};

TEST_F(Comet2Init, MemoryModesFillOutsideTheProgramsOnly) {
    struct Case {
        const char *name;
        int mode;
        int value;
    };
    const Case kCases[] = {
        {"Zero", 0, 0}, {"Pattern", 2, 0xBFFF}, {"UserValue", 3, 1234}, {"Nothing", 4, kUntouched}};
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        comet2 &m = Loaded();
        MainForm.MryShokikaEditData.value = 1234;
        SetMryShokika(m, c.mode);
        // Three regions are filled: the 5 cells before the load offset, 500 stack cells, and 6000
        // to 6799 behind the program. ASSERT ends the test at the first wrong cell instead of
        // reporting hundreds.
        for (int a = 0; a < 5; ++a)
            ASSERT_EQ(m.memory[static_cast<std::size_t>(a)], c.value);
        for (int i = 0; i < 500; ++i)
            ASSERT_EQ(m.StackArea[static_cast<std::size_t>(i)], c.value);
        for (int a = 6000; a < 6800; ++a)
            ASSERT_EQ(m.memory[static_cast<std::size_t>(a)], c.value);
        EXPECT_EQ(m.memory[5], kProgramWord);
        EXPECT_EQ(m.memory[5999], kProgramWord);
        // The fills stop short of address 6800 and of the stack's bottom cell, index 500.
        EXPECT_EQ(m.memory[6800], kUntouched);
        EXPECT_EQ(m.StackArea[500], kUntouched);
    }
}

TEST_F(Comet2Init, RandomModeDrawsRegionByRegionAfterOneSeed) {
    ScriptedRandom random;
    ScopedService<RandomSource> slot(random);
    for (int v = 1; v <= 1305; ++v)
        random.Push(v);
    comet2 &m = Loaded();
    SetMryShokika(m, 1);
    EXPECT_EQ(random.seeds, 1);
    EXPECT_EQ(random.draws, 5 + 500 + 800);
    // The numbers show the order of the draws: 1 to 5 go to cells 0 to 4, 6 to 505 to the stack,
    // and 506 to 1305 to cells 6000 to 6799.
    EXPECT_EQ((std::array{m.memory[0], m.memory[4], m.StackArea[0], m.StackArea[499]}),
              (std::array{1, 5, 6, 505}));
    EXPECT_EQ((std::array{m.memory[6000], m.memory[6799], m.memory[6800]}),
              (std::array{506, 1305, kUntouched}));
}

TEST_F(Comet2Init, RandomValuesRepeatWithinOneSecond) {
    LcgRandom random;
    ScriptedClock clock;
    ScopedService<RandomSource> randomSlot(random);
    ScopedService<Clock> clockSlot(clock);
    auto fill = [&](std::chrono::milliseconds wall) {
        clock.wall = wall;
        comet2 &m = Loaded();
        SetMryShokika(m, 1);
        // Returned by value, so the first result stays as it was when the next call loads a
        // machine again.
        return m.StackArea;
    };
    const auto first = fill(std::chrono::milliseconds(100'000));
    // 100.0 s and 100.9 s share the whole second 100 and so give the same numbers; 101.0 s begins
    // another second.
    EXPECT_EQ(fill(std::chrono::milliseconds(100'900)), first);
    EXPECT_NE(fill(std::chrono::milliseconds(101'000)), first);
}

TEST_F(Comet2Init, ProgramEndingAt6799LeavesNoThirdRegion) {
    comet2 &m = Loaded();
    // The region behind the program would run from 6800 to 6799, so it is empty and cell 6799
    // keeps its word. Cell 0 shows that the mode still ran.
    m.max_memory_inFile = 6800;
    SetMryShokika(m, 2);
    EXPECT_EQ(m.memory[6799], kUntouched);
    EXPECT_EQ(m.memory[0], 0xBFFF);
}

TEST_F(Comet2Init, RegisterModesOfANewMachine) {
    struct Case {
        const char *name;
        int mode;
        std::array<int, 8> gr;
    };
    // The row with mode 9 has to stay last: the check after the loop reads the index this row
    // leaves behind.
    const Case kCases[] = {
        {"Zero", 0, {}},
        {"Random", 1, {11, 12, 13, 14, 15, 16, 17, 18}},
        {"Pattern", 2, {0xAFFF, 0xAFFF, 0xAFFF, 0xAFFF, 0xAFFF, 0xAFFF, 0xAFFF, 0xAFFF}},
        {"UserValue", 3, {-7, -7, -7, -7, -7, -7, -7, -7}},
        {"Nothing", 4, {}},
        {"OutOfRangeIsZero", 9, {}},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random;
        ScopedService<RandomSource> slot(random);
        for (int v = 11; v <= 18; ++v)
            random.Push(v);
        // Mode and value must be in place before Make, since the registers get their first values
        // while the machine is constructed.
        MainForm.RegShokikaIndex = c.mode;
        MainForm.RegShokikaEditData.value = -7;
        EXPECT_EQ(Make().GR, c.gr);
    }
    EXPECT_EQ(MainForm.RegShokikaIndex, 0); // the getter stored the repaired mode
}

TEST_F(Comet2Init, OffsetAndStackTopChoices) {
    struct Case {
        int choice;
        int storedChoice;
        int offset;
        int top;
    };
    // A choice outside 0 to 2 falls back to 0, not to the nearest one: 3 gives offset 0 and top
    // 65535.
    const Case kCases[] = {
        {0, 0, 0, 65535}, {1, 1, 5, 65530}, {2, 2, 10, 65520}, {3, 0, 0, 65535}, {-1, 0, 0, 65535}};
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.choice);
        MainForm.SetBinCodeOffsetItemIndex(c.choice);
        MainForm.SetStackAreaOffsetItemIndex(c.choice);
        EXPECT_EQ(MainForm.GetBinCodeOffsetItemIndex(), c.storedChoice);
        EXPECT_EQ(MainForm.GetStackAreaOffsetItemIndex(), c.storedChoice);
        EXPECT_EQ(MainForm.GetBinCodeOffset(), c.offset);
        EXPECT_EQ(MainForm.GetStackTopSP(), c.top);
    }
    MainForm.MryShokikaIndex = -1;
    EXPECT_EQ(MainForm.GetMryShokikaIndex(), 0);
    EXPECT_EQ(MainForm.MryShokikaIndex, 0);
    form.dsShokikaIndex = 7; // the window keeps the DS mode; it is read unchecked
    EXPECT_EQ(MainForm.GetDSShokikaIndex(), 7);
}

} // namespace
} // namespace orvanta::test
