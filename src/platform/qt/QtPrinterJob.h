#pragma once
// The printer job on Qt: a QPrinter at 600 dots per inch drawn with a QPainter. Every job is
// drawn into a PDF file: the file the user chooses when there is no default printer, else a
// temporary file that the job hands to the printer when it ends. An aborted job is therefore
// never printed, and its file (chosen or temporary) is deleted; Qt's own printer engine cannot
// take back what it was given.

#include "platform/PrinterJob.h"

#include <QFont>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QTemporaryDir;

namespace orvanta {

class QtPrinterJob : public PrinterJob {
public:
    QtPrinterJob();
    ~QtPrinterJob() override;
    QtPrinterJob(const QtPrinterJob &) = delete;
    QtPrinterJob &operator=(const QtPrinterJob &) = delete;

    void SetTitle(const std::u16string &title) override;
    [[nodiscard]] std::u16string Title() const override;
    void SetSourcePath(const std::u16string &path) override;
    void SetLanguage(Language lang) override { language_ = lang; }
    [[nodiscard]] bool BeginDoc() override;
    void EndDoc() override;
    void Abort() override;
    [[nodiscard]] bool Aborted() const override { return aborted_; }
    [[nodiscard]] bool Printing() const override { return painter_ != nullptr; }
    void SetFont(const std::u16string &name, int size) override;
    [[nodiscard]] int FontSize() const override;
    [[nodiscard]] int TextHeight(const std::u16string &text) const override;
    [[nodiscard]] int PageHeight() const override;
    [[nodiscard]] int PageWidth() const override;
    [[nodiscard]] int TextWidth(const std::u16string &text) const override;
    void SetTextScaleX(double scale) override { scaleX_ = scale; }
    void TextOut(int x, int y, const std::u16string &text) override;
    void NewPage() override;

    /// The printer jobs go to: the system's default printer when the print spooler's client is
    /// there to take a file, else empty (the job writes a PDF file the user chooses).
    std::function<QString()> defaultPrinter;
    /// Asks where the PDF goes, offering `suggested` ("<source name>.pdf" beside the source);
    /// empty when the user cancelled. By default the platform's save-as dialog.
    std::function<QString(const QString &suggested)> choosePdfPath;
    /// Hands a finished PDF to a printer; false when the printer did not take it.
    std::function<bool(const QString &printer, const QString &title, const QString &file)>
        submitToPrinter;

    /// The printer or file chosen in the print dialog, used by the next job instead of the
    /// default printer and without asking for a file (a folder given as the file is no choice:
    /// the job asks).
    void UseChoice(const QString &printerName, const QString &pdfFile, const QPageLayout &layout);

    /// The file the running or last job writes or wrote.
    [[nodiscard]] QString PdfPath() const { return pdfPath_; }
    /// "<source name>.pdf" beside the source file.
    [[nodiscard]] QString SuggestedPdfPath() const;

private:
    /// Where this job draws: false when the user cancelled the file choice.
    bool ChooseTarget();
    void Finish();

    Language language_ = Language::Japanese;
    QString title_;
    QString sourcePath_;
    QString printerName_; ///< empty: the job is a PDF file of the user's
    QString pdfPath_;
    QString choicePrinter_;
    QString choiceFile_;
    QPageLayout choiceLayout_;
    bool hasChoice_ = false;
    std::unique_ptr<QTemporaryDir> spoolDir_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    double scaleX_ = 1.0;
    QFont font_;
    bool aborted_ = false;
};

} // namespace orvanta
