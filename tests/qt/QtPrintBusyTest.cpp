// A print job on the real window, offscreen: between two rows the printout lets the window
// handle what was pumped in. The Esc key pumped in after row 20 aborts the job through the
// window's key handler, and a short-cut, a click or a menu command pumped in with it does
// nothing; a close pumped in lets the job print to its end and closes the window after it.

#include "support/TestSupport.h"

#include "QtWindowFixture.h"

#include "platform/PrinterJob.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "ui/TMainForm.h"

#include <QAction>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace orvanta {
namespace {

constexpr int kRowsBeforeTheInput = 20;

class QtPrintBusyTest : public testing::Test {
protected:
    QtPrintBusyTest() { file.Disk().WriteString(u"MForm", u"Lang", u"ENU"); }

    /// Prints the whole memory of a 100-word program from the menu; `input` runs in the window's
    /// event loop during the pump that follows row 20. The number of pumps of the job.
    int PrintWhile(TMForm &form, QtMainWindow &window, const std::function<void()> &input) {
        for (int i = 0; i < 5 && TMForm::FirstPaintKazu == 0; ++i)
            QApplication::processEvents();
        MainForm.SetMaxDefinedMemory(100);
        form.StateLabel.SetCaption(u"*");
        test::Boxes().Clear();
        const std::function<void()> pump = form.WindowRunHost().pump;
        int pumps = 0;
        form.WindowRunHost().pump = [&] {
            if (++pumps == kRowsBeforeTheInput + 1) {
                linesAtInput = job.Lines().size();
                QTimer::singleShot(0, &window, input);
            }
            pump();
        };
        window.findChild<QAction *>(QStringLiteral("MryPrintMenuItem"))->trigger();
        form.WindowRunHost().pump = pump;
        return pumps;
    }

    MemorySettingsFile file;
    RecordingPrinterJob job;
    std::size_t linesAtInput = 0;

private:
    ScopedService<SettingsFile> fileSlot_{file};
    ScopedService<PrinterJob> jobSlot_{job};
};

TEST_F(QtPrintBusyTest, EscPumpedInAfterRow20AbortsTheJobAndNothingElsePumpedInRuns) {
    (void)test::WithWindow([&](TMForm &form, QtMainWindow &window) {
        const int atWork = MainForm.AtWork;
        const int pumps = PrintWhile(form, window, [&window] {
            QWidget *focus = QApplication::focusWidget();
            QWidget *to = focus != nullptr ? focus : &window;
            QTest::keyClick(to, Qt::Key_F4);                     // Assemble's key
            QTest::keyClick(to, Qt::Key_P, Qt::ControlModifier); // the printout again
            QTest::mouseClick(window.findChild<QToolButton *>(QStringLiteral("AssembleToolButton")),
                              Qt::LeftButton);
            window.findChild<QAction *>(QStringLiteral("RunFastMenuItem"))->trigger();
            test::Boxes().ScriptAnswer(MsgBoxAnswer::Ok); // the box that tells of the abort
            QTest::keyClick(to, Qt::Key_Escape);
        });
        // No row after the Esc key: the printout stopped at its next look.
        EXPECT_EQ(pumps, kRowsBeforeTheInput + 1);
        EXPECT_EQ(job.Lines().size(), linesAtInput);
        EXPECT_EQ(job.beginKazu, 1);
        EXPECT_EQ(job.abortKazu, 1);
        EXPECT_EQ(job.endKazu, 0);
        EXPECT_TRUE(job.Printed().empty());
        EXPECT_FALSE(form.KeyPreview);
        EXPECT_FALSE(form.PrintingNow());
        const auto boxes = test::Boxes().TakeCalls();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, u"Printing aborted!");
        // Neither the assembly nor the fast run ran.
        EXPECT_EQ(form.StateLabel.Caption(), u"*");
        EXPECT_EQ(MainForm.AtWork, atWork);
        // The window takes its commands again.
        QTest::keyClick(&window, Qt::Key_F4);
        EXPECT_NE(form.StateLabel.Caption(), u"*");
        window.findChild<QAction *>(QStringLiteral("FileExitMenuItem"))->trigger();
    });
}

TEST_F(QtPrintBusyTest, ACloseAskedForDuringTheJobIsCarriedOutWhenTheJobHasEnded) {
    (void)test::WithWindow([&](TMForm &form, QtMainWindow &window) {
        bool closedAtOnce = true;
        const int pumps = PrintWhile(form, window, [&] {
            window.close();
            closedAtOnce = form.Closed();
        });
        EXPECT_FALSE(closedAtOnce);
        // Every row was printed: 11 registers, memory rows 0 to 104, 7 stack rows.
        EXPECT_EQ(pumps, 11 + 105 + 7);
        EXPECT_EQ(job.endKazu, 1);
        EXPECT_EQ(job.abortKazu, 0);
        EXPECT_EQ(job.Printed().size(), job.Lines().size());
        EXPECT_TRUE(form.Closed());
    });
}

} // namespace
} // namespace orvanta
