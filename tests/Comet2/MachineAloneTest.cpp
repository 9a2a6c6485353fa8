// The machine linked without anything above it: this program links orvanta_machine alone, so a
// call from the machine into the window's controller, the dialogs or the assembly driver would
// fail to link. Its run reaches the window only through the headless MachineHost.

#include "Comet2/MachineHost.h"
#include "Comet2/comet2.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <memory>

namespace orvanta {
namespace {

TEST(MachineAlone, FastestRunEndsTheProgramOnTheHeadlessHost) {
    auto machine = std::make_unique<comet2>();
    // LAD GR1,5; ADDA GR1,GR1; RET from address 0, the headless load offset.
    std::size_t address = 0;
    for (int word : {0x1210, 0x0005, 0x2411, 0x8100})
        comet2::memory[address++] = word;
    EXPECT_EQ(machine->RunJfWithRisk(), 0);
    EXPECT_EQ(machine->GetLastRunEnd(), comet2::RunEnd::End);
    EXPECT_EQ(machine->GR[1], 10);
    EXPECT_EQ(machine->GetExecKazu(), 3);
    EXPECT_EQ(RunOwner().GetMinStackPointer(), comet2::kStackTop);
}

} // namespace
} // namespace orvanta
