#pragma once
// The print dialog on Qt: the platform's print dialog with the range choices the window asks
// for (it offers printing to a PDF file itself). F1 asks the window's help for the dialog's
// help context. The printer or file chosen goes to the printer job for its next job.

#include "platform/PrintDialog.h"

namespace orvanta {

class QtPrinterJob;

class QtPrintDialog : public PrintDialog {
public:
    /// `job` (may be null) takes the printer or file the user chose.
    explicit QtPrintDialog(QtPrinterJob *job = nullptr) : job_(job) {}

    [[nodiscard]] bool Execute(TPrintDialogData &data) override;

private:
    QtPrinterJob *job_;
};

} // namespace orvanta
