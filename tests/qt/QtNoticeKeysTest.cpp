// The end notice of a run on the real window takes the keyboard while it is up: the Enter, Space
// or Esc that the learner presses to close it closes it and never reaches the editor, and the
// keyboard goes back to the editor. The main window stays usable under it, and it still closes by
// itself.

#include "support/TestSupport.h"

#include "QtWindowFixture.h"

#include "platform/FormHost.h"
#include "platform/ServiceSlot.h"
#include "platform/qt/QtFormHost.h"
#include "platform/qt/QtFormView.h"
#include "ui/MsgForm.h"
#include "ui/TMainForm.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <string>
#include <vector>

namespace orvanta {
namespace {

enum class RunKind { Fast, Fastest, Clocked };

const std::vector<std::u16string> kProgram = {u"MAIN\tSTART", u"\tLAD\tGR1,1", u"\tRET", u"\tEND"};

void Settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

/// Runs the program to its end, from the editor, as the learner does with the menu or the button;
/// the notice is up then, and the platform has had its turn unless `settle` is false.
void RunToTheNotice(RunKind run, TMForm &form, QtMainWindow &window, QPlainTextEdit &editor,
                    bool settle = true) {
    window.activateWindow();
    editor.setFocus(Qt::OtherFocusReason);
    Settle();
    ASSERT_EQ(QApplication::focusWidget(), &editor);
    if (run == RunKind::Clocked) {
        form.SpeedTrackBar.SetPosition(0); // only the clocks fired here
        QTest::mouseClick(window.findChild<QToolButton *>(QStringLiteral("RunAutoStepToolButton")),
                          Qt::LeftButton);
        for (int i = 0; i < 10 && form.uTimer.Enabled(); ++i)
            ASSERT_TRUE(form.uTimer.Fire());
        ASSERT_FALSE(form.uTimer.Enabled()) << "the run reached its RET";
    } else {
        window
            .findChild<QAction *>(run == RunKind::Fastest ? QStringLiteral("RunRiskyFastMenuItem")
                                                          : QStringLiteral("RunFastMenuItem"))
            ->trigger();
    }
    if (settle)
        Settle();
}

TEST(QtNoticeKeys, TheKeyThatAnswersTheNoticeClosesItAndLeavesTheSourceAlone) {
    struct Case {
        const char *name;
        RunKind run;
        Qt::Key key;
    };
    const Case kCases[] = {
        {"FastEnter", RunKind::Fast, Qt::Key_Return},
        {"FastSpace", RunKind::Fast, Qt::Key_Space},
        {"FastEsc", RunKind::Fast, Qt::Key_Escape},
        {"FastestEnter", RunKind::Fastest, Qt::Key_Enter},
        {"AutoStepEnter", RunKind::Clocked, Qt::Key_Return},
        {"AutoStepEsc", RunKind::Clocked, Qt::Key_Escape},
    };
    QtFormHost forms;
    ScopedService<FormHost> formsSlot(forms);
    const int rc = test::WithWindow(
        [&forms, &kCases](TMForm &form, QtMainWindow &window) {
            window.resize(1024, 700);
            Settle();
            auto *editor = window.findChild<QPlainTextEdit *>(QStringLiteral("Memo"));
            ASSERT_NE(editor, nullptr);
            form.Memo.SetLines(kProgram);
            Settle();
            for (const Case &c : kCases) {
                SCOPED_TRACE(c.name);
                const QString source = editor->toPlainText();
                RunToTheNotice(c.run, form, window, *editor);
                QtFormView *notice = forms.FindView(MsgForm);
                ASSERT_NE(notice, nullptr);
                ASSERT_TRUE(notice->isVisible());
                EXPECT_EQ(QApplication::activeWindow(), notice);

                // The key goes where the keyboard is, as the learner's does.
                QWidget *focus = QApplication::focusWidget();
                QTest::keyClick(focus != nullptr ? focus : QApplication::activeWindow(), c.key);
                Settle();

                EXPECT_FALSE(notice->isVisible());
                EXPECT_FALSE(form.MsgTimer.Enabled());
                EXPECT_EQ(editor->toPlainText().toStdString(), source.toStdString())
                    << "the source as it was";
                EXPECT_EQ(QApplication::activeWindow(), &window);
                EXPECT_EQ(QApplication::focusWidget(), editor) << "the keyboard back in the editor";
            }
        },
        &forms);
    EXPECT_EQ(rc, 0);
}

TEST(QtNoticeKeys, TheWindowUnderTheNoticeTakesClicksAndTheNoticeStillClosesByItself) {
    QtFormHost forms;
    ScopedService<FormHost> formsSlot(forms);
    const int rc = test::WithWindow(
        [&forms](TMForm &form, QtMainWindow &window) {
            window.resize(1024, 700);
            Settle();
            auto *editor = window.findChild<QPlainTextEdit *>(QStringLiteral("Memo"));
            auto *memory = window.findChild<QTableView *>(QStringLiteral("MryStrGrid"));
            ASSERT_NE(editor, nullptr);
            ASSERT_NE(memory, nullptr);
            form.Memo.SetLines(kProgram);
            Settle();
            RunToTheNotice(RunKind::Fast, form, window, *editor);
            QtFormView *notice = forms.FindView(MsgForm);
            ASSERT_NE(notice, nullptr);
            ASSERT_TRUE(notice->isVisible());
            ASSERT_TRUE(form.MsgTimer.Enabled());
            EXPECT_EQ(form.MsgTimer.Interval(), 5000);

            // A breakpoint set with the mouse while the notice is up.
            const QModelIndex mark = memory->model()->index(3, 0);
            QTest::mouseClick(memory->viewport(), Qt::LeftButton, Qt::NoModifier,
                              memory->visualRect(mark).center());
            Settle();
            EXPECT_EQ(mark.data().toString().toStdString(), "BkP");
            EXPECT_TRUE(notice->isVisible());

            ASSERT_TRUE(form.MsgTimer.Fire());
            Settle();
            EXPECT_FALSE(notice->isVisible());
            EXPECT_FALSE(form.MsgTimer.Enabled());
        },
        &forms);
    EXPECT_EQ(rc, 0);
}

TEST(QtNoticeKeys, ANoticeGoneBeforeThePlatformActivatedItLeavesTheKeyboardInTheEditor) {
    QtFormHost forms;
    ScopedService<FormHost> formsSlot(forms);
    const int rc = test::WithWindow(
        [&forms](TMForm &form, QtMainWindow &window) {
            Settle();
            auto *editor = window.findChild<QPlainTextEdit *>(QStringLiteral("Memo"));
            ASSERT_NE(editor, nullptr);
            form.Memo.SetLines(kProgram);
            Settle();
            RunToTheNotice(RunKind::Fast, form, window, *editor, false);
            QtFormView *notice = forms.FindView(MsgForm);
            ASSERT_NE(notice, nullptr);
            ASSERT_TRUE(notice->isVisible());

            // Its time is up within the same turn of the event loop: the activation the platform
            // sends it comes after.
            MsgForm.MsgTimerTimer();
            Settle();

            EXPECT_FALSE(notice->isVisible());
            EXPECT_EQ(QApplication::activeWindow(), &window);
            EXPECT_EQ(QApplication::focusWidget(), editor) << "the keyboard in the editor";
        },
        &forms);
    EXPECT_EQ(rc, 0);
}

} // namespace
} // namespace orvanta
