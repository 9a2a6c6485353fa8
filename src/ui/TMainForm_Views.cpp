// The four layouts of the window: the error view after a failed assembly, the memory view after
// a good one, the run view of a clocked run and the view after a fast run.

#include "Comet2/comet2.h"
#include "platform/ServiceSlot.h"
#include "seams/RunHost.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

namespace orvanta {

namespace {

constexpr int kMsgPanelFolded = 3;
constexpr int kMsgPanelRun = 5;
constexpr int kMsgPanelWithErrors = 55;
constexpr int kStackPanelFolded = 3;
constexpr int kStackPanelRaised = 85;
constexpr int kLowestSpOfAPush = comet2::kStackTop - 1;

/// The grids fill the room beside the editor; the error grid folds away.
void GridsBesideEditor(TMForm &f) {
    f.MsgErrorPanel.SetAlign(TAlign::Right);
    f.MsgErrorPanel.SetWidth(0);
    f.RegMryMainPanel.SetAlign(TAlign::Client);
}

} // namespace

void TMainForm::DspErrorView() {
    if (MForm == nullptr)
        return;
    TMForm &f = *MForm;
    if (f.EditPanel.Width() > EditPanelWidth)
        f.EditPanel.SetWidth(EditPanelWidth);
    f.MsgErrorPanel.SetAlign(TAlign::Client);
    f.RegMryMainPanel.SetAlign(TAlign::Left);
    f.RegMryMainPanel.SetWidth(0);
    f.RegMryMainPanel.SetHeight(3);
    f.EnableMryNaviTools(false);
    HintMemoMF('0');
    f.MsgWarnPanel.SetHeight(kMsgPanelFolded);
    f.ClearSelOfStrGrid(f.MsgErrorStrGrid);
    SetMFormCaptionCASL2(u"", u"");
    Current<RunHost>().Beep();
}

void TMainForm::DspMryView() {
    if (MForm == nullptr)
        return;
    TMForm &f = *MForm;
    GridsBesideEditor(f);
    f.EnableMryNaviTools(true);
    HintMemoMF('1');
    HintMryBBMF('2');
    if (AsmErrKazu > 0) {
        f.MsgWarnPanel.SetHeight(kMsgPanelWithErrors);
    } else if (WarningKazu + NoteKazu + MemoKazu == 0) {
        f.MsgWarnPanel.SetHeight(2 * f.MsgStrGrid.DefaultRowHeight());
    }
    f.MryStackPanel.SetHeight(kStackPanelFolded);
    f.ClearSelOfStrGrid(f.MryStrGrid);
    f.ClearSelOfStrGrid(f.StackStrGrid);
}

void TMainForm::DspRunView() {
    if (MForm == nullptr)
        return;
    TMForm &f = *MForm;
    GridsBesideEditor(f);
    HintMemoMF('2');
    HintMryBBMF('3');
    f.MsgWarnPanel.SetHeight(kMsgPanelRun);
}

void TMainForm::DspFastRunView() {
    if (MForm == nullptr)
        return;
    TMForm &f = *MForm;
    GridsBesideEditor(f);
    HintMemoMF('1');
    HintMryBBMF('3');
    f.MsgWarnPanel.SetHeight(kMsgPanelRun);
    if (GetMinStackPointer() <= kLowestSpOfAPush &&
        f.MryStackPanel.Height() <= kStackPanelRaised - 1)
        f.MryStackPanel.SetHeight(kStackPanelRaised);
    f.ClearSelOfStrGrid(f.MryStrGrid);
    f.ClearSelOfStrGrid(f.StackStrGrid);
}

} // namespace orvanta
