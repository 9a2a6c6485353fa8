// A fast and a fastest run of an endless IN or OUT loop on the real window: OK in the run's window
// lets the run go on; one Esc, F9 or the close box in it ends the run as the Esc key does in the
// main window, the box saying which (Esc as the Esc key, the others as a stop from that window),
// and the register grid then shows the machine's registers.

#include "support/TestSupport.h"

#include "QtWindowFixture.h"

#include "Comet2/comet2.h"
#include "platform/FormHost.h"
#include "platform/ServiceSlot.h"
#include "platform/qt/QtFormHost.h"
#include "ui/MsgForm.h"
#include "ui/TMainForm.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace orvanta {
namespace {

/// Not a measure: only what keeps a run that no window ends from hanging the suite.
constexpr int kShowingsBeforeGivingUp = 6;

struct Loop {
    const char *name;
    const char *window;   ///< the run's window: its form's name
    const char *okButton; ///< its OK button
    std::vector<std::u16string> program;
    const char16_t *stopLine; ///< the first line of the box after F9 or the close box
};

/// GR3 counts the rounds (the macros keep GR1 and GR2 for themselves); each round asks once.
const Loop kLoops[] = {
    {"OUT",
     "OutForm1",
     "OkButton1",
     {u"MAIN\tSTART", u"L\tLAD\tGR3,1,GR3", u"\tOUT\tS,N", u"\tJUMP\tL", u"\tRET", u"S\tDC\t'HI'",
      u"N\tDC\t2", u"\tEND"},
     u"The run was stopped from the output window of the OUT macro.\n"},
    {"IN",
     "InForm",
     "OkButton",
     {u"MAIN\tSTART", u"L\tLAD\tGR3,1,GR3", u"\tIN\tB,N", u"\tJUMP\tL", u"\tRET", u"B\tDS\t8",
      u"N\tDS\t1", u"\tEND"},
     u"The run was stopped from the input window of the IN macro.\n"},
};

/// How the learner ends the second showing of the run's window.
struct Way {
    const char *name;
    std::function<void(QWidget *)> stop;
    bool byEsc; ///< the box is the Esc key's
};

const Way kWays[] = {
    {"Esc",
     [](QWidget *view) {
         QTest::keyClick(view->focusWidget() != nullptr ? view->focusWidget() : view,
                         Qt::Key_Escape);
     },
     true},
    {"F9",
     [](QWidget *view) {
         QTest::keyClick(view->focusWidget() != nullptr ? view->focusWidget() : view, Qt::Key_F9);
     },
     false},
    {"close box", [](QWidget *view) { (void)view->close(); }, false},
};

/// The first showing of the loop's window is answered with OK, the second `way`; the number of
/// showings comes back.
int RunAndAnswer(QtMainWindow &window, const Loop &loop, bool fastest, const Way &way) {
    std::set<QWidget *> seen;
    int showings = 0;
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget *view = QApplication::activeModalWidget();
        if (view == nullptr || view->objectName() != QLatin1String(loop.window) ||
            QApplication::activeWindow() != view || seen.contains(view))
            return;
        seen.insert(view);
        ++showings;
        if (showings == 1) {
            view->findChild<QPushButton *>(QLatin1String(loop.okButton))->click();
            return;
        }
        way.stop(view);
        if (showings >= kShowingsBeforeGivingUp) {
            ADD_FAILURE() << "the run went on after " << way.name << " in its window";
            MainForm.EscStopFlag = 1;
            MainForm.ShortenEscCountdown(1);
        }
    });
    watcher.start();
    const char *command = fastest ? "RunRiskyFastMenuItem" : "RunFastMenuItem";
    window.findChild<QAction *>(QLatin1String(command))->trigger();
    watcher.stop();
    return showings;
}

TEST(QtFastRunEnds, EscF9OrTheCloseBoxInTheInOrOutWindowEndsAFastAndAFastestRun) {
    QtFormHost forms;
    ScopedService<FormHost> formsSlot(forms);
    (void)test::WithWindow(
        [](TMForm &form, QtMainWindow &window) {
            for (int i = 0; i < 5 && TMForm::FirstPaintKazu == 0; ++i)
                QApplication::processEvents();
            form.OnMenuItemENUClick();
            auto *registers = window.findChild<QTableView *>(QStringLiteral("RegAStrGrid"));
            ASSERT_NE(registers, nullptr);
            for (const bool fastest : {false, true}) {
                for (const Loop &loop : kLoops) {
                    for (const Way &way : kWays) {
                        SCOPED_TRACE(std::string(fastest ? "fastest " : "fast ") + loop.name + " " +
                                     way.name);
                        form.Memo.SetLines(loop.program);
                        window.activateWindow();
                        QApplication::processEvents();
                        test::Boxes().Clear();
                        test::Boxes().ScriptAnswer(MsgBoxAnswer::Ok); // the box of the stop

                        EXPECT_EQ(RunAndAnswer(window, loop, fastest, way), 2);

                        ASSERT_NE(MainForm.mm, nullptr);
                        EXPECT_EQ(MainForm.mm->GetLastRunEnd(), comet2::RunEnd::Esc);
                        const auto boxes = test::Boxes().TakeCalls();
                        ASSERT_EQ(boxes.size(), 1u);
                        EXPECT_EQ(boxes[0].caption, u"Termination of the comet2");
                        const std::u16string firstLine =
                            way.byEsc ? u"Esc key was pressed.\n" : loop.stopLine;
                        EXPECT_TRUE(boxes[0].text.starts_with(firstLine))
                            << U16ToUtf8(boxes[0].text);
                        EXPECT_EQ(MainForm.AtWork, 1);
                        EXPECT_FALSE(form.KeyPreview);
                        // Two rounds ran: the register grid on the screen shows GR3 = 2.
                        QApplication::processEvents();
                        const QString gr3 = registers->model()
                                                ->index(form.RegIdx.GR0Row + 3, form.RegIdx.ValCol)
                                                .data()
                                                .toString();
                        EXPECT_TRUE(gr3.contains(QStringLiteral("#0002"))) << gr3.toStdString();
                        MsgForm.MsgTimerTimer();
                    }
                }
            }
        },
        &forms);
}

} // namespace
} // namespace orvanta
