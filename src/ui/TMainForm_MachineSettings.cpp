// The controller's settings of the machine: the load offset and stack top choices, the initial
// values of memory, registers and DS areas, and the address-to-line map a new machine resets.

#include "ui/TMainForm.h"

#include "Comet2/comet2.h"
#include "foundation/AsmState.h"
#include "platform/ServiceSlot.h"
#include "seams/MainFormHost.h"
#include "ui/NumberEntry.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace orvanta {

// ---- the main window's settings of initial values, load offset and stack top ----------------

namespace {

/// Choice 0, 1, 2; another value (a negative one too) is choice 0.
std::size_t CheckedChoice(int choice) {
    return static_cast<unsigned>(choice) <= 2u ? static_cast<std::size_t>(choice) : 0;
}

/// The choice whose value the host holds; a value no choice gives is choice 0.
int ChoiceOf(const std::array<int, 3> &choices, int value) {
    const auto it = std::find(choices.begin(), choices.end(), value);
    return it != choices.end() ? static_cast<int>(it - choices.begin()) : 0;
}

} // namespace

void TMainForm::SetBinCodeOffsetItemIndex(int choice) {
    Current<MainFormHost>().SetBinCodeOffset(comet2::kLoadOffsetChoices[CheckedChoice(choice)]);
}

void TMainForm::SetStackAreaOffsetItemIndex(int choice) {
    Current<MainFormHost>().SetStackTopSP(comet2::kStackTopChoices[CheckedChoice(choice)]);
}

int TMainForm::GetBinCodeOffset() const {
    return Current<MainFormHost>().GetBinCodeOffset();
}

int TMainForm::GetStackTopSP() const {
    return Current<MainFormHost>().GetStackTopSP();
}

int TMainForm::GetBinCodeOffsetItemIndex() const {
    return ChoiceOf(comet2::kLoadOffsetChoices, GetBinCodeOffset());
}

int TMainForm::GetStackAreaOffsetItemIndex() const {
    return ChoiceOf(comet2::kStackTopChoices, GetStackTopSP());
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
