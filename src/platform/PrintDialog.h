#pragma once
// The platform's print dialog: the user chooses what to print (everything, the selection or a
// range of numbers between a minimum and a maximum) and accepts or cancels. The dialog's data
// lives in the window's model, so the range chosen last is what the next showing offers. The Qt
// dialog is the platform's own print dialog; the headless one answers from a script.

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace orvanta {

/// Which part the user chose to print.
enum class TPrintRange { prAllPages, prSelection, prPageNums };

/// The choices the dialog offers besides printing everything.
struct TPrintDialogOptions {
    bool poPageNums = false;  ///< a range of numbers
    bool poSelection = false; ///< the selection
    bool poHelp = false;      ///< a Help button
    friend bool operator==(const TPrintDialogOptions &, const TPrintDialogOptions &) = default;
};

/// What the print dialog shows, and after an accepted showing what the user chose.
struct TPrintDialogData {
    TPrintDialogOptions Options;
    int MinPage = 0;
    int MaxPage = 0;
    int FromPage = 0;
    int ToPage = 0;
    TPrintRange PrintRange = TPrintRange::prAllPages;
    /// The help topic the F1 key (or the Help button) asks for.
    int HelpContext = 0;
    /// Opens the help at a context number; the window installs it.
    std::function<void(int)> OnHelp;
};

class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    /// Shows the dialog modally with `data`; true when the user accepted, and then `data`
    /// holds the chosen range. A cancelled showing leaves `data` as it was.
    [[nodiscard]] virtual bool Execute(TPrintDialogData &data) = 0;
};

/// The headless dialog: records what each showing offered and answers from the script; with
/// an empty script it accepts what it was shown. The default when no dialog is installed.
class ScriptedPrintDialog : public PrintDialog {
public:
    /// One answer: accept or cancel, the range chosen (from and to only for a range of
    /// numbers), and whether F1 was pressed first.
    struct Answer {
        bool accept = true;
        TPrintRange range = TPrintRange::prAllPages;
        int from = 0;
        int to = 0;
        bool pressHelp = false;
    };
    [[nodiscard]] bool Execute(TPrintDialogData &data) override;

    std::deque<Answer> answers;
    /// What each showing offered, in order.
    std::vector<TPrintDialogData> shown;
};

} // namespace orvanta
