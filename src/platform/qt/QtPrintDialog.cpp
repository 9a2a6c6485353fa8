/*
 * Runs Qt's print dialog on the caller's data and writes the accepted range back into it. Nothing
 * is printed here: the QPrinter only carries the user's choice, which goes to the printer job as a
 * printer name or a PDF path, together with the page layout.
 */
#include "platform/qt/QtPrintDialog.h"

#include "platform/qt/QtPrinterJob.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QShortcut>

#include <algorithm>

namespace orvanta {

namespace {

QAbstractPrintDialog::PrintRange ToQt(TPrintRange range) {
    switch (range) {
    case TPrintRange::prSelection:
        return QAbstractPrintDialog::Selection;
    case TPrintRange::prPageNums:
        return QAbstractPrintDialog::PageRange;
    case TPrintRange::prAllPages:
        break;
    }
    return QAbstractPrintDialog::AllPages;
}

TPrintRange FromQt(QAbstractPrintDialog::PrintRange range) {
    switch (range) {
    case QAbstractPrintDialog::Selection:
        return TPrintRange::prSelection;
    case QAbstractPrintDialog::PageRange:
        return TPrintRange::prPageNums;
    case QAbstractPrintDialog::AllPages:
    // The current page has no counterpart in TPrintRange and counts as all pages; Execute switches
    // that option off.
    case QAbstractPrintDialog::CurrentPage:
        break;
    }
    return TPrintRange::prAllPages;
}

} // namespace

bool QtPrintDialog::Execute(TPrintDialogData &data) {
    QPrinter printer(QPrinter::HighResolution);
    // Without a printer the dialog can only print to a file: offer the source's name for it.
    if (job_ != nullptr && QPrinterInfo::availablePrinterNames().isEmpty())
        printer.setOutputFileName(job_->SuggestedPdfPath());
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, data.Options.poPageNums);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, data.Options.poSelection);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setMinMax(data.MinPage, data.MaxPage);
    // Qt widens its bounds to a range outside them; the window's range stays within.
    const int from = std::clamp(data.FromPage, data.MinPage, std::max(data.MinPage, data.MaxPage));
    // The last page is held between the first and the maximum. With pages 1 to 5, a request for 7
    // to 3 becomes 5 to 5. The std::max keeps the upper bound from falling below the lower one,
    // which std::clamp requires.
    dialog.setFromTo(from, std::clamp(data.ToPage, from, std::max(from, data.MaxPage)));
    dialog.setPrintRange(ToQt(data.PrintRange));
    // Declared after the dialog, so it is destroyed first and the dialog does not delete it as a
    // child.
    QShortcut help(QKeySequence(Qt::Key_F1), &dialog);
    QObject::connect(&help, &QShortcut::activated, &dialog, [&data] {
        if (data.OnHelp)
            data.OnHelp(data.HelpContext);
    });
    // A cancelled dialog leaves the range and the job's earlier choice as they were.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data.PrintRange = FromQt(dialog.printRange());
    // For the other ranges the caller's page numbers stay as they were.
    if (data.PrintRange == TPrintRange::prPageNums) {
        data.FromPage = dialog.fromPage();
        data.ToPage = dialog.toPage();
    }
    if (job_ != nullptr) {
        // PDF output means that the user chose a file. Just one of name and path is passed on, as
        // ChooseTarget looks at the file first.
        const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
        job_->UseChoice(toFile ? QString() : printer.printerName(),
                        toFile ? printer.outputFileName() : QString(), printer.pageLayout());
    }
    return true;
}

} // namespace orvanta
