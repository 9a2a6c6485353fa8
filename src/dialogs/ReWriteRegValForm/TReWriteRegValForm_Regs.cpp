// The fourteen registers of the rewrite-registers dialog: how each is read into the snapshot,
// written and shown in the register grid, and put back by Restore All.
#include "dialogs/ReWriteRegValForm/TReWriteRegValForm.h"

#include "Comet2/comet2.h"
#include "dialogs/ReWriteRegValForm/TReWriteRegValFormTexts.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "seams/RunHost.h"
#include "ui/TMainForm.h"

namespace orvanta {

namespace texts = rewrite_reg_texts;

namespace {

void ShowFlags(const comet2 &m) {
    Current<RunHost>().DspRegFlags(m.GetOVFlag(), m.GetSFlag(), m.GetZFlag(), m.GetEngFlag());
}

/// The flag register rebuilt from the three flags as they now stand.
void RebuildFR(comet2 &m) {
    (void)m.SetFlags(m.GetOVFlag() * 4 + m.GetSFlag() * 2 + m.GetZFlag());
}

} // namespace

bool TReWriteRegValForm::WriteReg(int item, int v) {
    comet2 &m = *MainForm.mm;
    RunHost &host = Current<RunHost>();
    if (item >= 0 && item < comet2::kRegKazu) {
        // The machine shows the register's row itself.
        (void)m.SetRegVal(item, v);
        return true;
    }
    switch (item) {
    case kPR:
        (void)m.SetPR(v);
        host.DspRegPR(m.GetPR());
        return true;
    case kSP:
        (void)m.SetSP(v);
        host.DspRegSP(m.GetSP());
        return true;
    case kFlags:
        // Only the low bits a flag takes count, without a word.
        (void)m.SetFlags(v & 7);
        break;
    case kOVF:
        (void)m.SetOVFlag(v & 1);
        RebuildFR(m);
        break;
    case kSF:
        (void)m.SetSFlag(v & 1);
        RebuildFR(m);
        break;
    case kZF:
        (void)m.SetZFlag(v & 1);
        RebuildFR(m);
        break;
    default:
        return false;
    }
    ShowFlags(m);
    return true;
}

void TReWriteRegValForm::SaveOrigRegVals() {
    const comet2 *m = MainForm.mm.get();
    if (m == nullptr) {
        ReportInternalError(texts::NoMachineAtSave());
        return;
    }
    for (int n = 0; n < comet2::kRegKazu; ++n)
        orig_[static_cast<std::size_t>(n)] = m->GetRegVal(n);
    orig_[kPR] = m->GetPR();
    orig_[kSP] = m->GetSP();
    orig_[kFlags] = m->GetFR();
    orig_[kOVF] = m->GetOVFlag();
    orig_[kSF] = m->GetSFlag();
    orig_[kZF] = m->GetZFlag();
}

int TReWriteRegValForm::GetOrigRegVal(int index) const {
    if (index < 0 || index >= kRegItemKazu) {
        ReportInternalError(std::u16string(texts::kBadOrigIndex));
        return -999999;
    }
    return orig_[static_cast<std::size_t>(index)];
}

int TReWriteRegValForm::RestoreOneReg(int n) {
    if (n < 0 || n >= comet2::kRegKazu) {
        ReportInternalError(texts::BadRestoreIndex(n));
        return -1;
    }
    const int value = GetOrigRegVal(n);
    (void)MainForm.mm->SetRegVal(n, value);
    return value;
}

int TReWriteRegValForm::RestoreAllRegs() {
    comet2 *m = MainForm.mm.get();
    if (m == nullptr)
        return 0;
    RunHost &host = Current<RunHost>();
    for (int n = 0; n < comet2::kRegKazu; ++n)
        (void)RestoreOneReg(n);
    (void)m->SetPR(GetOrigRegVal(kPR));
    host.DspRegPR(m->GetPR());
    (void)m->SetSP(GetOrigRegVal(kSP));
    host.DspRegSP(m->GetSP());
    // The flag register first, the flags after: both end as they were, also when the register
    // held a comparison code that the three flags do not spell.
    (void)m->SetFlags(GetOrigRegVal(kFlags));
    (void)m->SetOVFlag(GetOrigRegVal(kOVF));
    (void)m->SetSFlag(GetOrigRegVal(kSF));
    (void)m->SetZFlag(GetOrigRegVal(kZF));
    ShowFlags(*m);
    return 0;
}

} // namespace orvanta
