// The controller's settings of the machine: the load offset and stack top choices, the initial
// values of memory, registers and DS areas, and the address-to-line map a new machine resets.

#include "ui/TMainForm.h"

#include "foundation/AsmState.h"
#include "platform/MainFormHost.h"
#include "platform/ServiceSlot.h"
#include "ui/NumberEntry.h"

namespace orvanta {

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
