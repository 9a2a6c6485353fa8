// The printer job on Qt, offscreen: the printouts become PDF files of several pages with the
// print font's texts, an abandoned job leaves no file, a default printer gets the finished
// file and an aborted job nothing, and the print dialog offers the window's range choices.

#include "QtTestApp.h"
#include "dialogs/PrintFixture.h"
#include "platform/HelpService.h"

#include "platform/qt/QtPrintDialog.h"
#include "platform/qt/QtPrinterJob.h"

#include <QFile>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace orvanta::test {

namespace {

/// The output of a poppler tool on `file`.
QString Poppler(const QString &tool, const QStringList &args) {
    // An empty string stands for a tool that cannot start, runs past 60 seconds or exits with an
    // error; the callers then fail on the text they miss.
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The "-" sends the text to standard output, where Poppler() reads it. -layout keeps a printed row
// on one line, which the check for rows ending in "General Register" needs.
QString PdfText(const QString &file) {
    return Poppler(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), file, QStringLiteral("-")});
}

// False also for a missing or unreadable file, so one check covers both existence and the four
// signature bytes.
bool StartsWithPdf(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) && f.read(4) == "%PDF";
}

// Puts a real QtPrinterJob into the PrinterJob slot, so the form's print commands run it, and
// answers the job's questions from the fixture's own fields. The tests steer a job through
// `answer` and read back `suggested` and `asked`.
class PrintPdfTest : public PrintTest {
protected:
    PrintPdfTest() {
        (void)QtApp();
        // With no default printer the job asks for a PDF path. A test that names a printer here
        // sees `asked` stay at 0.
        pdf.defaultPrinter = [] { return QString(); };
        pdf.choosePdfPath = [this](const QString &suggestion) {
            suggested = suggestion;
            ++asked;
            return answer;
        };
    }

    // Must stay above `answer`, whose initial value is built from it. The folder goes with the
    // fixture, along with the files left in it.
    QTemporaryDir dir;
    // The path handed to the job; an empty one means the user cancelled the file choice.
    QString answer = dir.filePath(QStringLiteral("out.pdf"));
    QString suggested;
    int asked = 0;
    QtPrinterJob pdf;

private:
    // Declared after `pdf`, so the slot is released before the job it refers to is destroyed.
    ScopedService<PrinterJob> pdfSlot_{pdf};
};

struct PdfCase {
    const char *name;
    bool source; ///< the source printout, else the whole memory
    QString expectedText;
};

TEST_F(PrintPdfTest, SourceOf200LinesAndMemoryOf300WordsGivePdfsOfSeveralPages) {
    std::vector<std::u16string> lines;
    for (int i = 0; i < 200; ++i)
        lines.push_back(u"\tLD\tGR1,LBL" + IntToU16(i) + U("\t; 行のコメント"));
    form->Memo.SetLines(lines);
    // Rows count from 0, so row 299, filled below, is the 300th.
    SetMaxDefinedMemory(299);
    form->MryStrGrid.SetCell(7, 299, U("MAIN    START ; 主プログラム"));
    const PdfCase cases[] = {
        // Katakana only: a few kanji share their glyph with a radical, which is what a text
        // extractor then reads back.
        {"Source", true, QStringLiteral("コメント")},
        {"WholeMemory", false, QStringLiteral("プログラム")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases write to the same path; without this the second could pass on the first one's
        // file.
        QFile::remove(answer);
        asked = 0;
        if (c.source)
            form->OnScodePrintMenuItemClick();
        else
            form->OnMryPrintMenuItemClick();
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(suggested, QStringLiteral("/w/SRC/x.pdf"));
        // Fatal on purpose, as the checks below all read this file.
        ASSERT_TRUE(StartsWithPdf(answer));
        const QString text = PdfText(answer);
        EXPECT_TRUE(text.contains(QStringLiteral("fontsize=10")));
        EXPECT_TRUE(text.contains(c.expectedText)) << text.left(400).toStdString();
        // pdftotext ends each page with a form feed, so a count above 1 means at least two pages.
        EXPECT_GT(text.count(QLatin1Char('\f')), 1);
        // The print font is the CJK fixed-width face that stands in for the design's.
        EXPECT_TRUE(Poppler(QStringLiteral("pdffonts"), {answer}).contains(QStringLiteral("CJK")));
        EXPECT_FALSE(form->PrintingNow());
    }
}

/// The right edge of the rightmost word on any page and the pages' printable right edge (the
/// page's width less the job's 5-millimetre margin), in points.
struct PdfWidths {
    double rightmostWord = 0;
    double printableRight = 0;
};

// Reads pdftotext's -bbox output, which gives each page's width and each word's box in points. If
// the tool fails both fields stay 0, which the caller has to rule out itself.
PdfWidths WidthsOf(const QString &file) {
    const QString boxes =
        Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    PdfWidths widths;
    const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\""));
    // Five millimetres are 5 * 72 / 25.4, about 14.2 points, so an A4 page 595 points wide gives
    // about 581. A later page overwrites an earlier one, which is harmless while a job has one
    // paper size.
    for (const auto &m : page.globalMatch(boxes))
        widths.printableRight = m.captured(1).toDouble() - 5.0 * 72.0 / 25.4;
    const QRegularExpression word(QStringLiteral("xMax=\"([0-9.]+)\""));
    for (const auto &m : word.globalMatch(boxes))
        widths.rightmostWord = std::max(widths.rightmostWord, m.captured(1).toDouble());
    return widths;
}

struct FitCase {
    const char *name;
    QPageSize::PageSizeId size;
    bool source;
    QString lastWords; ///< the end of the widest row, which must be on the page whole
};

// The widest rows the window's grids give: register rows with the circle style's full-width
// bits and their descriptions, memory rows with a long source line, a source line with a long
// Japanese comment; on A4 and on Letter paper.
TEST_F(PrintPdfTest, EveryColumnOfEachPrintoutFitsThePageWidth) {
    // Eleven rows, 0 to 10; the count of "General Register" at the end of the test must change
    // with this number.
    for (int row = 0; row < 11; ++row) {
        form->RegAStrGrid.SetCell(2, row, u"     GR" + IntToU16(row));
        form->RegAStrGrid.SetCell(4, row, u" 'A': #0041:    65:    +65: ");
        form->RegAStrGrid.SetCell(5, row, U("○○○○ ○○○○ ○●○○ ○○○●: "));
        form->RegAStrGrid.SetCell(7, row, u"GR" + IntToU16(row) + u"  General Register");
    }
    SetMaxDefinedMemory(20);
    for (int row = 0; row < 25; ++row)
        form->MryStrGrid.SetCell(7, row, u"LOOPSTART    LAD    GR1,VERYLONGLABELNAME,GR2");
    form->Memo.SetLines({u"MAIN\tSTART", u"\tLAD\tGR1,VERYLONGLABELNAME,GR2\t" +
                                             U("; "
                                               "合計を求めるために一つずつ減らしてゆく長い注釈の行"
                                               "です。さらに注釈が続き、ここで終わり")});
    // The memory printout carries the register rows too, so its cases look for the end of a
    // register description; the source cases look for the end of the long comment.
    const FitCase cases[] = {
        {"MemoryOnA4", QPageSize::A4, false, QStringLiteral("Register")},
        {"MemoryOnLetter", QPageSize::Letter, false, QStringLiteral("Register")},
        {"SourceOnA4", QPageSize::A4, true, QStringLiteral("終わり")},
        {"SourceOnLetter", QPageSize::Letter, true, QStringLiteral("終わり")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(answer);
        // Gives the job its paper before it starts. The names are left empty, so the path still
        // comes from `answer`, and the 5-millimetre margins are those WidthsOf() subtracts.
        pdf.UseChoice(QString(), QString(),
                      QPageLayout(QPageSize(c.size), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                                  QPageLayout::Millimeter));
        if (c.source)
            form->OnScodePrintMenuItemClick();
        else
            form->OnMryPrintMenuItemClick();
        ASSERT_TRUE(StartsWithPdf(answer));
        const PdfWidths widths = WidthsOf(answer);
        // These two lower bounds give the comparison below its meaning: with no output from
        // pdftotext both widths would be 0, and 0 <= 0.5 would pass.
        EXPECT_GT(widths.printableRight, 500.0);
        EXPECT_GT(widths.rightmostWord, 0.0);
        EXPECT_LE(widths.rightmostWord, widths.printableRight + 0.5);
        const QString text = PdfText(answer);
        // The width check sees only the words that were printed; this one catches a row whose end
        // was cut off.
        EXPECT_TRUE(text.contains(c.lastWords)) << text.toStdString();
        // Each register row ends in its whole description.
        EXPECT_EQ(text.count(QStringLiteral("General Register\n")), c.source ? 0 : 11);
    }
}

// One way to give up a print job. `question` counts only when `e` is above 414, since no box is
// scripted below that.
struct AbandonCase {
    const char *name;
    int e;
    bool escAtPump30;
    MsgBoxAnswer question;
    bool cancelFileChoice;
};

TEST_F(PrintPdfTest, AbandonedJobLeavesNoFile) {
    const AbandonCase cases[] = {
        {"EscDuringTheJob", 300, true, MsgBoxAnswer::Yes, false},
        {"NoToTheQuestion", 415, false, MsgBoxAnswer::No, false},
        {"FileChoiceCancelled", 300, false, MsgBoxAnswer::Yes, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The file checks below must speak of this case's job alone.
        QFile::remove(answer);
        SetMaxDefinedMemory(c.e);
        Boxes().Clear();
        if (c.e > 414) // more than 414 words ask first
            Boxes().ScriptAnswer(c.question);
        // Clearing `answer` plays the cancelled choice, so the path is kept here for the checks
        // and put back before the next case.
        const QString chosen = answer;
        if (c.cancelFileChoice)
            answer.clear();
        bool fileWhilePrinting = false;
        host.onPump = [this, &c, &fileWhilePrinting, chosen](int pump) {
            if (pump != 30 || !c.escAtPump30)
                return;
            // Seeing the file in the middle of the job proves that the later absence is a removal,
            // not a file that was never begun.
            fileWhilePrinting = QFile::exists(chosen);
            (void)MainForm.AbortPrintJobAtEsc();
        };
        form->OnMryPrintMenuItemClick();
        answer = chosen;
        // In the cases without Esc the hook returns early, so the flag stays false and both sides
        // agree.
        EXPECT_EQ(fileWhilePrinting, c.escAtPump30);
        EXPECT_FALSE(QFile::exists(chosen));
        EXPECT_FALSE(form->PrintingNow());
        EXPECT_FALSE(host.keyPreview);
    }
}

// Runs the same printout twice with a default printer set: once to its end, which must hand over
// one file, and once aborted, which must add no submission. Neither run may leave the job's file
// behind.
TEST_F(PrintPdfTest, DefaultPrinterGetsTheFinishedFileAndAnAbortedJobNothing) {
    struct Submission {
        QString printer;
        QString title;
        bool wasPdf = false;
    };
    std::vector<Submission> submissions;
    pdf.defaultPrinter = [] { return QStringLiteral("Office"); };
    pdf.submitToPrinter = [&submissions](const QString &printer, const QString &title,
                                         const QString &file) {
        // The file is examined during the call because it no longer exists once the print command
        // has returned.
        submissions.push_back({printer, title, StartsWithPdf(file)});
        // True means that the printer took the job; false brings up the warning checked in the
        // next test.
        return true;
    };
    form->Memo.SetLines(std::vector<std::u16string>(100, u"NOP"));
    form->OnScodePrintMenuItemClick();
    ASSERT_EQ(submissions.size(), 1u);
    EXPECT_EQ(submissions[0].printer, QStringLiteral("Office"));
    EXPECT_EQ(submissions[0].title, QStringLiteral("x.txt：ソースコードの印刷"));
    EXPECT_TRUE(submissions[0].wasPdf);
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(QFile::exists(pdf.PdfPath()));

    // The first job has pumped already; starting again from 0 lets the abort at pump 10 fall
    // inside the second job.
    host.pumpCount = 0;
    host.onPump = [](int pump) {
        if (pump == 10)
            (void)MainForm.AbortPrintJobAtEsc();
    };
    form->OnScodePrintMenuItemClick();
    // Still the one submission of the first job.
    EXPECT_EQ(submissions.size(), 1u);
    EXPECT_FALSE(QFile::exists(pdf.PdfPath()));
}

// A printer that does not take the job is told in the window's language, naming the printer.
TEST_F(PrintPdfTest, APrinterThatRefusesTheJobIsToldInTheWindowsLanguage) {
    pdf.defaultPrinter = [] { return QStringLiteral("Office"); };
    pdf.submitToPrinter = [](const QString &, const QString &, const QString &) { return false; };
    form->Memo.SetLines({u"NOP"});
    for (const Language lang : {Language::English, Language::Japanese}) {
        SCOPED_TRACE(lang == Language::English ? "English" : "Japanese");
        SetLang(static_cast<int>(lang));
        Boxes().Clear();
        // The warning waits for an answer, so it is scripted before the command runs.
        Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
        form->OnScodePrintMenuItemClick();
        const auto calls = Boxes().TakeCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text, PrinterRefusedText(lang, u"Office"));
        EXPECT_EQ(calls[0].kind, MsgBoxKind::Warning);
    }
}

/// Runs `act` on the print dialog once it waits for the user.
void OnPrintDialog(const std::function<void(QPrintDialog &)> &act) {
    // Call this before the command that opens the dialog: that command blocks until the dialog
    // closes, and only the dialog's own event loop lets the timer fire. The timer is on the heap
    // because this function has returned by then.
    auto *watcher = new QTimer;
    watcher->setInterval(0);
    QObject::connect(watcher, &QTimer::timeout, [watcher, act] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        // Stopped before `act` runs, since `act` may process events itself and another tick would
        // run it a second time on the same dialog.
        watcher->stop();
        watcher->deleteLater();
        act(*dialog);
    });
    watcher->start();
}

// Opens the dialog three times over one job: accepted with a range and a file, rejected, and
// accepted with a folder as its file. The order matters, as the later openings check what the
// earlier ones left in the range choice and in `asked`.
TEST_F(PrintPdfTest, PrintDialogOffersTheRangeChoicesAndItsFileIsUsed) {
    RecordingHelpService helpService;
    ScopedService<HelpService> helpSlot(helpService);
    QtPrintDialog qtDialog(&pdf);
    ScopedService<PrintDialog> dialogSlot(qtDialog);
    form->WirePrintCommands();
    SetMaxDefinedMemory(50);
    const QString chosen = dir.filePath(QStringLiteral("chosen.pdf"));
    // Starts at a value the test does not expect, so a dialog that never appeared fails the check.
    QAbstractPrintDialog::PrintRange firstRange = QAbstractPrintDialog::AllPages;
    std::array<int, 4> bounds{};
    QString offeredFile;
    // Capturing locals by reference works because the print command returns only after the dialog
    // has closed.
    OnPrintDialog([&](QPrintDialog &d) {
        firstRange = d.printRange();
        offeredFile = d.findChild<QLineEdit *>(QStringLiteral("filename"))->text();
        bounds = {d.minPage(), d.maxPage(), d.fromPage(), d.toPage()};
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        QTest::keyClick(&d, Qt::Key_F1);
        // The widgets are found by the object names inside Qt's own dialog; findChild gives null
        // if a name is not there.
        d.findChild<QRadioButton *>(QStringLiteral("printRange"))->setChecked(true);
        d.findChild<QSpinBox *>(QStringLiteral("from"))->setValue(3);
        d.findChild<QSpinBox *>(QStringLiteral("to"))->setValue(9);
        d.findChild<QLineEdit *>(QStringLiteral("filename"))->setText(chosen);
        d.accept();
    });
    form->OnMrySelectPrintMEenuItemClick();
    EXPECT_EQ(firstRange, QAbstractPrintDialog::Selection);
    // In order: lowest, highest, from and to. The dialog opens with the whole range filled in.
    EXPECT_EQ(bounds, (std::array<int, 4>{1, 55, 1, 55}));
    EXPECT_EQ(offeredFile, QStringLiteral("/w/SRC/x.pdf"));
    const auto &helps = helpService.calls;
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].context, 104);
    // The path typed in the dialog is used, so the job has nothing to ask.
    EXPECT_EQ(asked, 0);
    ASSERT_TRUE(StartsWithPdf(chosen));
    const QString text = PdfText(chosen);
    EXPECT_TRUE(text.contains(QStringLiteral("メイン：メモリ領域（のうち指定のアドレス範囲）：")));
    // The upper bound is inclusive: with 9 entered, #0009 is printed and #000A is not.
    EXPECT_TRUE(text.contains(QStringLiteral("#0009 A9")));
    EXPECT_FALSE(text.contains(QStringLiteral("#000A A10")));

    QAbstractPrintDialog::PrintRange secondRange = QAbstractPrintDialog::AllPages;
    OnPrintDialog([&secondRange](QPrintDialog &d) {
        secondRange = d.printRange();
        d.reject();
    });
    form->OnMrySelectPrintMEenuItemClick();
    // The first opening offered Selection; this one offers the page range accepted there, so the
    // choice is remembered.
    EXPECT_EQ(secondRange, QAbstractPrintDialog::PageRange);
    EXPECT_EQ(asked, 0);

    // A folder typed as the file is no file: the job asks for one.
    OnPrintDialog([this](QPrintDialog &d) {
        d.findChild<QLineEdit *>(QStringLiteral("filename"))->setText(dir.path());
        d.accept();
    });
    form->OnMrySelectPrintMEenuItemClick();
    // The two earlier openings left the count at 0, so this is the third job's one question.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(StartsWithPdf(answer));
}

} // namespace

} // namespace orvanta::test
