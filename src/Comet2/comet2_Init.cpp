// Initial values of memory, stack area and registers, and the main window's settings they read:
// the initial-value modes, the load offset and the stack top, and the address-to-line map that
// every new machine resets.
#include "Comet2/comet2_Init.h"

#include "Comet2/comet2.h"
#include "foundation/AsmState.h"
#include "platform/MessageBox.h"
#include "platform/RandomSource.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/MainFormHost.h"
#include "ui/TMainForm.h"

#include <algorithm>

namespace orvanta {

namespace {

constexpr int kMryPattern = 0xBFFF;
constexpr int kRegPattern = 0xAFFF;

// Calls `put` for every word SetMryShokika fills, in its order: memory below the load offset,
// stack cells 0..499, memory from the end of the programs to 6799.
template <class Put> void ForEachShokikaWord(comet2 &m, Put put) {
    const int offset = std::clamp(MainForm.GetBinCodeOffset(), 0, comet2::MaxMemory);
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
        const int value = MainForm.MryShokikaEditData.value;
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
        machine.GR.fill(MainForm.RegShokikaEditData.value);
        return;
    case 4:
        return;
    default:
        ReportInternalError(u"Error of else!\nSetRegShokika(), mode=" + IntToU16(mode));
        return;
    }
}

// ---- the main window's settings of initial values, load offset and stack top ----------------

void TMainForm::SetBinCodeOffsetItemIndex(int choice) {
    // Compared unsigned: a negative choice is out of range as well.
    const int checked = static_cast<unsigned>(choice) <= 2u ? choice : 0;
    Current<MainFormHost>().SetBinCodeOffsetItemIndex(checked);
}

void TMainForm::SetStackAreaOffsetItemIndex(int choice) {
    const int checked = static_cast<unsigned>(choice) <= 2u ? choice : 0;
    Current<MainFormHost>().SetStackAreaOffsetItemIndex(checked);
}

int TMainForm::GetBinCodeOffset() const {
    return Current<MainFormHost>().GetBinCodeOffset();
}

int TMainForm::GetStackTopSP() const {
    return Current<MainFormHost>().GetStackTopSP();
}

int TMainForm::GetBinCodeOffsetItemIndex() const {
    const int offset = GetBinCodeOffset();
    return offset == 5 ? 1 : offset == 10 ? 2 : 0;
}

int TMainForm::GetStackAreaOffsetItemIndex() const {
    const int top = GetStackTopSP();
    return top == 65530 ? 1 : top == 65520 ? 2 : 0;
}

int TMainForm::GetDSShokikaIndex() const {
    return Current<MainFormHost>().GetDSShokikaIndex();
}

int TMainForm::GetMryShokikaIndex() {
    if (static_cast<unsigned>(MryShokikaIndex) > 4u)
        MryShokikaIndex = 0;
    return MryShokikaIndex;
}

int TMainForm::GetRegShokikaIndex() {
    if (static_cast<unsigned>(RegShokikaIndex) > 4u)
        RegShokikaIndex = 0;
    return RegShokikaIndex;
}

void TMainForm::ResetMachineSettings() {
    SetBinCodeOffsetItemIndex(0);
    SetStackAreaOffsetItemIndex(0);
    MryShokikaIndex = RegShokikaIndex = 0;
    MryShokikaEditData = ShokikaEditData(0);
    RegShokikaEditData = ShokikaEditData(0);
    ResetAdrLineMap();
    TMStoppedFlag = 0;
    MaxDefinedMemory = 0;
}

EditData TMainForm::ShokikaEditData(std::int32_t value) {
    EditData record{{}, value, kFormatHexSharp};
    record.text = FormatIniVal(record, value, kFormatHexSharp);
    return record;
}

void TMainForm::ResetAdrLineMap() {
    // Every address, 6800 included, starts without a line.
    AsmState.Reset();
}

} // namespace orvanta
