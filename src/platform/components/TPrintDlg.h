#pragma once
// The window's print-dialog action: executing it shows the platform's print dialog with the
// action's dialog data, then runs OnAccept or OnCancel. The data stays with the action, so the
// range the user chose last is offered again. The action's hint handler and help context are
// kept as the window designs them.

#include "platform/PrintDialog.h"
#include "platform/ServiceSlot.h"
#include "platform/components/TCommand.h"

namespace orvanta {

/// How a command names its help topic.
enum class THelpType { htKeyword, htContext };

class TPrintDlg : public TCommand {
public:
    // No OnExecute: the action is executed only by its caller's handler, never by a key of its
    // own, so a short-cut it shares with a menu item stays the menu item's.
    explicit TPrintDlg(std::u16string name) : TCommand(std::move(name)) {}

    /// What the dialog shows and, after an accepted showing, what the user chose.
    TPrintDialogData Dialog;
    THelpType HelpType = THelpType::htKeyword;
    int HelpContext = 0;
    std::u16string Category;
    int ImageIndex = -1;

    std::function<void()> OnAccept;
    std::function<void()> OnCancel;
    /// Asked before the action's hint shows: the hint text and whether it may show.
    std::function<void(std::u16string &, bool &)> OnHint;

    /// Shows the dialog and runs the handler of the answer; false (nothing shown) while the
    /// action is disabled.
    bool ExecuteDialog() {
        if (!Enabled())
            return false;
        if (Current<PrintDialog>().Execute(Dialog)) {
            if (OnAccept)
                OnAccept();
        } else if (OnCancel) {
            OnCancel();
        }
        return true;
    }
};

} // namespace orvanta
