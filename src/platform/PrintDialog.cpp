#include "platform/PrintDialog.h"

#include "platform/ServiceSlot.h"

namespace orvanta {

template <> PrintDialog &DefaultService<PrintDialog>() {
    static ScriptedPrintDialog dialog;
    return dialog;
}

bool ScriptedPrintDialog::Execute(TPrintDialogData &data) {
    shown.push_back(data);
    if (answers.empty())
        return true;
    const Answer answer = answers.front();
    answers.pop_front();
    if (answer.pressHelp && data.OnHelp)
        data.OnHelp(data.HelpContext);
    if (!answer.accept)
        return false;
    data.PrintRange = answer.range;
    // The numbers are typed only for a range; the other choices leave them as shown.
    if (answer.range == TPrintRange::prPageNums) {
        data.FromPage = answer.from;
        data.ToPage = answer.to;
    }
    return true;
}

} // namespace orvanta
