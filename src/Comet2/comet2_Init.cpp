// Initial values of memory, stack area and registers, as the initial-value modes and the load
// offset ask.
#include "Comet2/comet2_Init.h"

#include "Comet2/MachineHost.h"
#include "Comet2/comet2.h"
#include "foundation/AsmState.h"
#include "platform/MessageBox.h"
#include "platform/RandomSource.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/MainFormHost.h"

#include <algorithm>

namespace orvanta {

namespace {

constexpr int kMryPattern = 0xBFFF;
constexpr int kRegPattern = 0xAFFF;

// Calls `put` for every word SetMryShokika fills, in its order: memory below the load offset,
// stack cells 0..499, memory from the end of the programs to 6799.
template <class Put> void ForEachShokikaWord(comet2 &m, Put put) {
    const int offset = std::clamp(Current<MainFormHost>().GetBinCodeOffset(), 0, comet2::MaxMemory);
    for (int a = 0; a < offset; ++a)
        put(m.memory[static_cast<std::size_t>(a)]);
    for (int i = 0; i < comet2::MaxStackArea; ++i)
        put(m.StackArea[static_cast<std::size_t>(i)]);
    for (int a = std::max(m.max_memory_inFile, 0); a < comet2::MaxMemory; ++a) {
        put(m.memory[static_cast<std::size_t>(a)]);
    }
}

} // namespace

void SetMryShokika(comet2 &machine, int mode) {
    switch (mode) {
    case 0:
        ForEachShokikaWord(machine, [](int &w) { w = 0; });
        return;
    case 1:
        SetMryRandom(machine);
        return;
    case 2:
        ForEachShokikaWord(machine, [](int &w) { w = kMryPattern; });
        return;
    case 3: {
        const int value = RunOwner().GetMryShokikaValue();
        ForEachShokikaWord(machine, [value](int &w) { w = value; });
        return;
    }
    case 4:
        return;
    default:
        ReportInternalError(u"Error of else!\nSetMryShokika(), mode=" + IntToU16(mode));
        return;
    }
}

void SetMryRandom(comet2 &machine) {
    RandomSource &random = Current<RandomSource>();
    random.SeedFromTime(); // the same second gives the same values, as learners have seen
    ForEachShokikaWord(machine, [&random](int &w) { w = random.Next(); });
}

void SetRegShokika(comet2 &machine, int mode) {
    switch (mode) {
    case 0:
        machine.GR.fill(0);
        return;
    case 1: {
        RandomSource &random = Current<RandomSource>();
        random.SeedFromTime();
        for (int &r : machine.GR)
            r = random.Next();
        return;
    }
    case 2:
        machine.GR.fill(kRegPattern);
        return;
    case 3:
        machine.GR.fill(RunOwner().GetRegShokikaValue());
        return;
    case 4:
        return;
    default:
        ReportInternalError(u"Error of else!\nSetRegShokika(), mode=" + IntToU16(mode));
        return;
    }
}

} // namespace orvanta
