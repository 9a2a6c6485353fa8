// The window's print commands: the source and memory menu items, the print dialog of the
// memory printouts with its accept, cancel and hint handlers, and the printing state the
// window tests while a job prints.

#include "dialogs/MryPrintTexts.h"
#include "platform/HelpService.h"
#include "platform/PrinterJob.h"
#include "platform/ServiceSlot.h"
#include "seams/RunHost.h"
#include "ui/StartUp.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

#include <algorithm>

namespace orvanta {

namespace {

constexpr int kMryPrintHelpContext = 104;
constexpr int kToPageAtMost = 100;
constexpr int kImageIndex = 66;

/// The memory printouts wait while a program runs or a job prints.
bool MryPrintRefused(const TMForm &form) {
    return form.RunUnderWay() || form.PrintingNow();
}

/// After a printout the editor is writable again unless a program runs.
void MemoWritableWhenIdle(TMForm &form) {
    if (!form.RunUnderWay())
        form.Memo.SetReadOnly(false);
}

} // namespace

bool TMForm::PrintingNow() const {
    return Printer != nullptr && Printer->Printing();
}

void TMForm::DesignPrinting() {
    WriteTextTable(*this, print_texts::MryPrintDlgTexts(), Language::Japanese);
    MryPrintDlg1.Category = u"印刷";
    MryPrintDlg1.Dialog.Options = {true, true, true};
    MryPrintDlg1.Dialog.PrintRange = TPrintRange::prSelection;
    MryPrintDlg1.HelpType = THelpType::htContext;
    MryPrintDlg1.ImageIndex = kImageIndex;
    MryPrintDlg1.Dialog.OnHelp = [](int context) { Current<HelpService>().ShowContext(context); };
}

void TMForm::WirePrintCommands() {
    const auto bind = [this](std::u16string_view name, std::function<void()> handler) {
        if (auto *item = dynamic_cast<TMenuItem *>(FindComponent(name)))
            item->OnClick = std::move(handler);
    };
    bind(u"ScodePrintMenuItem", [this] { OnScodePrintMenuItemClick(); });
    bind(u"MryPrintMenuItem", [this] { OnMryPrintMenuItemClick(); });
    bind(u"MrySelectPrintMEenuItem", [this] { OnMrySelectPrintMEenuItemClick(); });
    MryPrintDlg1.OnAccept = [this] { OnMryPrintDlg1Accept(); };
    MryPrintDlg1.OnCancel = [this] { OnMryPrintDlg1Cancel(); };
    MryPrintDlg1.OnHint = [this](std::u16string &hint, bool &canShow) {
        OnMryPrintDlg1Hint(hint, canShow);
    };
}

void TMForm::OnScodePrintMenuItemClick() {
    // Not refused during a run; only a job already printing makes a second one wait its turn.
    if (PrintingNow())
        return;
    Memo.SetReadOnly(true);
    PrintSrcCode();
    MemoWritableWhenIdle(*this);
    FinishPendingClose();
}

void TMForm::OnMryPrintMenuItemClick() {
    if (MryPrintRefused(*this))
        return;
    PrintMryAllCells();
    MemoWritableWhenIdle(*this);
    FinishPendingClose();
}

void TMForm::OnMrySelectPrintMEenuItemClick() {
    if (MryPrintRefused(*this))
        return;
    const int maxPage = MainForm.GetMaxDefinedMemory() + 5;
    TPrintDialogData &dialog = MryPrintDlg1.Dialog;
    dialog.Options = {true, true, false};
    dialog.MinPage = 1;
    dialog.FromPage = 1;
    // Within the maximum, so that the platform's dialog keeps the range it is given.
    dialog.ToPage = std::min(kToPageAtMost, maxPage);
    dialog.MaxPage = maxPage;
    dialog.HelpContext = kMryPrintHelpContext;
    MryPrintDlg1.HelpType = THelpType::htContext;
    MryPrintDlg1.HelpContext = kMryPrintHelpContext;
    // The dialog may choose a file to print to; it names it after the source.
    Current<PrinterJob>().SetSourcePath(GetFullPathName());
    (void)MryPrintDlg1.ExecuteDialog();
}

void TMForm::OnMryPrintDlg1Accept() {
    if (PrintingNow())
        return;
    const TPrintDialogData &dialog = MryPrintDlg1.Dialog;
    switch (dialog.PrintRange) {
    case TPrintRange::prPageNums:
        PrintMryAdrRange(dialog.FromPage, dialog.ToPage);
        break;
    case TPrintRange::prSelection:
        PrintMrySelectedCells();
        break;
    case TPrintRange::prAllPages:
        PrintMryAllCells();
        break;
    }
    MemoWritableWhenIdle(*this);
    FinishPendingClose();
}

void TMForm::OnMryPrintDlg1Cancel() {
    MemoWritableWhenIdle(*this);
}

void TMForm::OnMryPrintDlg1Hint(std::u16string &HintStr, bool &CanShow) {
    CanShow = true;
    HintStr = std::u16string(print_texts::kMryPrintDlgHint);
    Current<HelpService>().ShowContext(kMryPrintHelpContext);
}

bool TMainForm::AbortPrintJobAtEsc() {
    if (MForm == nullptr || !MForm->PrintingNow())
        return false;
    MForm->Printer->Abort();
    Current<RunHost>().ShowOwnedBox(
        std::u16string(print_texts::kPrintingAborted.Pick(getLanguage())),
        std::u16string(kAppTitle), BoxIcon::Information);
    return true;
}

} // namespace orvanta
