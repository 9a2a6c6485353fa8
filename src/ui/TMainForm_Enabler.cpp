// Which run commands the window offers in each phase of a run: one table of codes over the
// controls, written into the controls themselves (a tool button and its menu item share their
// command, so a closed command also closes its keys). The memory grid asks the same controls
// whether it may take clicks.

#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "ui/EnablerGroups.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace orvanta {

namespace {

/// One code: per group '+' enabled, '-' disabled, '.' unchanged.
struct EnablerRow {
    char16_t code;
    std::string_view states;
};

// AS OS AG KX RF RRF ASM EA RWM RWR TMB RB HT
constexpr std::array<EnablerRow, 8> kEnablerRows{{
    {u'F', "-------+----."},
    {u'R', "-------+----."},
    {u'i', "+---++++++++-"},
    {u'x', "+---++++++++-"},
    {u'j', "-+-+---+--++-"},
    {u't', ".++....+++++."},
    {u'a', "..-....+--++."},
    {u'n', "............."},
}};

/// Every row holds one state per group, each '+', '-' or '.'.
constexpr bool EveryRowHasAStatePerGroup() {
    for (const EnablerRow &row : kEnablerRows) {
        if (row.states.size() != static_cast<std::size_t>(kGroupKazu) ||
            row.states.find_first_not_of("+-.") != std::string_view::npos)
            return false;
    }
    return true;
}
// A row one column short would be read past its last state (the string's end) and close the
// last group's controls without a word: such a table does not build.
static_assert(EveryRowHasAStatePerGroup(),
              "a row of kEnablerRows does not hold one '+', '-' or '.' per group");

} // namespace

// A group without its case here would switch nothing, or, behind a catch-all, another group's
// controls: the switch names every group and a missing one does not build.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"

std::array<TComponent *, 2> ControlsOf(TMForm &f, EnablerGroup group) {
    using enum EnablerGroup;
    switch (group) {
    case AS:
        return {&f.RunAutoStepToolButton, &f.RunAutoStepMenuItem};
    case OS:
        return {&f.RunOneStepToolButton, &f.RunOneStepMenuItem};
    case AG:
        return {&f.RunAutoStepAgainToolButton, &f.RunAutoStepAgainMenuItem};
    case KX:
        return {&f.KExitToolButton, &f.KExitMenuItem};
    case RF:
        return {&f.RunFastToolButton, &f.RunFastMenuItem};
    case RRF:
        return {&f.RunRiskyFastMenuItem, nullptr};
    case ASM:
        return {&f.AssembleToolButton, &f.AssembleMenuItem};
    case EA:
        return {&f.EffAdrCntToolButton, &f.DspEffAdrCntFormMenuItem};
    case RWM:
        return {&f.ReWriteMryValMenuItem, nullptr};
    case RWR:
        return {&f.ReWriteRegValMenuItem, nullptr};
    case TMB:
        return {&f.ClockCtrlBoxMenuItem, nullptr};
    case RB:
        return {&f.RollBackToolButton, nullptr};
    case HT:
        return {&f.HaultToolButton, nullptr};
    case kGroupKazu:
        break;
    }
    ReportInternalError(u"Error of else!\nNo controls: the count is no enabler group\nControlsOf");
    return {nullptr, nullptr};
}

#pragma GCC diagnostic pop

void TMainForm::MenuButtonItemEnabler(char16_t code, const std::u16string &caller) {
    const EnablerRow *row = nullptr;
    for (const EnablerRow &r : kEnablerRows) {
        if (r.code == code)
            row = &r;
    }
    if (row == nullptr) {
        ReportInternalError(u"Error of else!\n" + caller + u"  9E55D297\nMenuButtonItemEnabler01");
        return;
    }
    if (MForm == nullptr)
        return;
    for (int g = 0; g < kGroupKazu; ++g) {
        const char state = row->states[static_cast<std::size_t>(g)];
        if (state == '.')
            continue;
        for (TComponent *c : ControlsOf(*MForm, static_cast<EnablerGroup>(g))) {
            if (c != nullptr)
                c->SetEnabled(state == '+');
        }
    }
}

void TMainForm::EnableAtRunEnd() {
    // Kept for the moment of the run's end; the flag that would let it act is never set.
    if (FlagDsp2505 != 1)
        return;
}

void TMainForm::DisableAtRunStart() {
    if (FlagDsp2505 != 1)
        return;
}

bool TMainForm::CkMryStrGridClickable() const {
    if (BusyFlag == busy_flag::kBusy || MForm == nullptr)
        return false;
    const TMForm &f = *MForm;
    for (const TComponent *c : std::initializer_list<const TComponent *>{
             &f.AssembleToolButton, &f.RunAutoStepToolButton, &f.RunOneStepToolButton,
             &f.RunAutoStepAgainToolButton, &f.KExitToolButton, &f.AssembleMenuItem,
             &f.RunOneStepMenuItem, &f.RunAutoStepAgainMenuItem, &f.KExitMenuItem}) {
        if (c->Enabled())
            return true;
    }
    return false;
}

} // namespace orvanta
