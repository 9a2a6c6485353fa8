/*
 * Paints every job into a PDF, which is either the user's own file or a temporary one handed to
 * the lp command. BeginDoc picks the target through ChooseTarget and opens the painter, TextOut
 * and NewPage fill the pages, and EndDoc closes the PDF and submits it where a printer was picked;
 * Abort deletes it instead. An empty printerName_ marks a job whose PDF is itself the result. A
 * choice left by UseChoice serves one job, while the font carries over from job to job.
 */
#include "platform/qt/QtPrinterJob.h"

#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/qt/QtConvert.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

namespace orvanta {

namespace {

// Positions and text sizes within a job are in these dots: a 12-point font has 12 / 72 * 600 = 100
// dots to the em.
constexpr int kDpi = 600;
/// The margins of a PDF page: about what a printer cannot reach.
constexpr double kPdfMarginMm = 5.0;
constexpr int kSpoolTimeoutMs = 30000;

/// The PDF's file through the program's file dialogs, so a test can script the answer.
QString AskPdfPath(const QString &suggested) {
    const QFileInfo info(suggested);
    FileDialogRequest request;
    request.filter = u"PDF (*.pdf)";
    request.defaultSuffix = u"pdf";
    request.folder = FromQString(info.absolutePath());
    request.fileName = FromQString(info.fileName());
    const auto path = Current<FileDialogs>().GetSaveFileName(request);
    // A cancelled dialog gives an empty path, which makes ChooseTarget and then BeginDoc return
    // false.
    return path ? ToQString(*path) : QString();
}

// Empty where lp is not installed, even if Qt knows a default printer: the job could not be
// submitted, so ChooseTarget asks for a PDF file instead.
QString DefaultPrinterWithSpooler() {
    if (QStandardPaths::findExecutable(QStringLiteral("lp")).isEmpty())
        return {};
    return QPrinterInfo::defaultPrinterName();
}

bool SubmitWithLp(const QString &printer, const QString &title, const QString &file) {
    QProcess lp;
    lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), printer, QStringLiteral("-t"), title,
                                    QStringLiteral("--"), file});
    // The wait also fails when lp cannot be started or takes longer than the timeout; EndDoc
    // reports either as a refusal.
    return lp.waitForFinished(kSpoolTimeoutMs) && lp.exitStatus() == QProcess::NormalExit &&
           lp.exitCode() == 0;
}

} // namespace

QtPrinterJob::QtPrinterJob()
    : defaultPrinter(DefaultPrinterWithSpooler), choosePdfPath(AskPdfPath),
      submitToPrinter(SubmitWithLp) {}

QtPrinterJob::~QtPrinterJob() {
    Abort();
}

void QtPrinterJob::SetTitle(const std::u16string &title) {
    title_ = ToQString(title);
}

std::u16string QtPrinterJob::Title() const {
    return FromQString(title_);
}

void QtPrinterJob::SetSourcePath(const std::u16string &path) {
    sourcePath_ = ToQString(path);
}

void QtPrinterJob::UseChoice(const QString &printerName, const QString &pdfFile,
                             const QPageLayout &layout) {
    choicePrinter_ = printerName;
    // A folder cannot be written as a PDF. With the path emptied and no printer named,
    // ChooseTarget asks for a file.
    choiceFile_ = QFileInfo(pdfFile).isDir() ? QString() : pdfFile;
    choiceLayout_ = layout;
    hasChoice_ = true;
}

QString QtPrinterJob::SuggestedPdfPath() const {
    if (sourcePath_.isEmpty())
        return QStringLiteral("Orvanta.pdf");
    const QFileInfo source(sourcePath_);
    // Only the last suffix is replaced: "/work/sum.v2.cas" suggests "/work/sum.v2.pdf".
    return source.dir().filePath(source.completeBaseName() + QStringLiteral(".pdf"));
}

bool QtPrinterJob::ChooseTarget() {
    printerName_.clear();
    pdfPath_.clear();
    // The choice is used up here, so a later job without a new one goes back to the default
    // printer.
    const bool chosen = std::exchange(hasChoice_, false);
    if (chosen && !choiceFile_.isEmpty()) {
        pdfPath_ = choiceFile_;
        return true;
    }
    if (chosen)
        printerName_ = choicePrinter_;
    else if (defaultPrinter)
        printerName_ = defaultPrinter();
    if (!printerName_.isEmpty()) {
        spoolDir_ = std::make_unique<QTemporaryDir>();
        if (spoolDir_->isValid()) {
            pdfPath_ = spoolDir_->filePath(QStringLiteral("job.pdf"));
            return true;
        }
        // Without a spool folder the job turns into a PDF the user names. The printer's name must
        // go too, or EndDoc would submit that file.
        spoolDir_.reset();
        printerName_.clear();
    }
    if (choosePdfPath)
        pdfPath_ = choosePdfPath(SuggestedPdfPath());
    return !pdfPath_.isEmpty();
}

bool QtPrinterJob::BeginDoc() {
    if (Printing())
        return false;
    aborted_ = false;
    scaleX_ = 1.0;
    // Read before ChooseTarget, which clears hasChoice_.
    const bool chosenLayout = hasChoice_;
    const QPageLayout layout = choiceLayout_;
    if (!ChooseTarget())
        return false;
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(pdfPath_);
    printer_->setResolution(kDpi);
    printer_->setDocName(title_);
    printer_->setCreator(QStringLiteral("Orvanta"));
    if (chosenLayout && layout.isValid())
        printer_->setPageLayout(layout);
    else
        printer_->setPageMargins(QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                                 QPageLayout::Millimeter);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        printer_.reset();
        QFile::remove(pdfPath_);
        spoolDir_.reset();
        return false;
    }
    painter_->setFont(font_);
    return true;
}

void QtPrinterJob::Finish() {
    if (painter_)
        painter_->end();
    // The painter goes before the printer it paints on.
    painter_.reset();
    printer_.reset();
}

void QtPrinterJob::EndDoc() {
    if (!Printing())
        return;
    Finish();
    // The PDF was the target itself and is complete once Finish has closed it.
    if (printerName_.isEmpty())
        return;
    const bool taken = submitToPrinter && submitToPrinter(printerName_, title_, pdfPath_);
    // The folder takes job.pdf with it, so it must last until the submission has returned.
    spoolDir_.reset();
    if (!taken)
        (void)Current<MessageBox>().Show(PrinterRefusedText(language_, FromQString(printerName_)),
                                         u"", MsgBoxKind::Warning, MsgBoxButtons::Ok);
}

void QtPrinterJob::Abort() {
    if (!Printing())
        return;
    // Closes the file before it is removed.
    Finish();
    QFile::remove(pdfPath_);
    spoolDir_.reset();
    aborted_ = true;
}

void QtPrinterJob::SetFont(const std::u16string &name, int size) {
    font_ = QFont(MapFontFamily(name));
    // If the family is missing, Qt is asked for a typewriter face in its place.
    font_.setStyleHint(QFont::TypeWriter);
    font_.setPointSize(size);
    if (painter_)
        painter_->setFont(font_);
}

int QtPrinterJob::FontSize() const {
    return font_.pointSize();
}

int QtPrinterJob::TextHeight(const std::u16string & /*text*/) const {
    // The line's height, as tall as any text of the font, so that lines never overlap.
    if (!printer_)
        return QFontMetrics(font_).height();
    // Measured for the printer's resolution; the branch above uses the screen's, as no job is
    // open.
    return QFontMetrics(font_, printer_.get()).height();
}

int QtPrinterJob::PageHeight() const {
    return printer_ ? printer_->height() : 0;
}

int QtPrinterJob::PageWidth() const {
    return printer_ ? printer_->width() : 0;
}

int QtPrinterJob::TextWidth(const std::u16string &text) const {
    if (!printer_)
        return 0;
    // Rounded up, so that the whole number is not less than the measured width: 100.2 gives 101.
    return static_cast<int>(
        std::ceil(QFontMetricsF(font_, printer_.get()).horizontalAdvance(ToQString(text))));
}

void QtPrinterJob::TextOut(int x, int y, const std::u16string &text) {
    if (!painter_)
        return;
    const QFontMetricsF metrics(font_, printer_.get());
    if (scaleX_ >= 1.0) {
        // The caller's y is the top of the line, but drawText expects the baseline, which lies one
        // ascent lower.
        painter_->drawText(QPointF(x, y + metrics.ascent()), ToQString(text));
        return;
    }
    painter_->save();
    // Moving the origin to the text's start first keeps x in place while the width shrinks: at a
    // scale of 0.5, a point 100 dots into the text lands at x + 50. The height is unchanged, and
    // the restore below keeps the scale from the next text.
    painter_->translate(x, y + metrics.ascent());
    painter_->scale(scaleX_, 1.0);
    painter_->drawText(QPointF(0, 0), ToQString(text));
    painter_->restore();
}

void QtPrinterJob::NewPage() {
    if (printer_)
        printer_->newPage();
}

} // namespace orvanta
