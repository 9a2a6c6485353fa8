// The end notice of a fast run under a real window manager (run-with-window-manager.sh starts one
// on a virtual X server), which decides which window has the keyboard: the notice is given it
// when it shows, so the learner's Enter closes it and never reaches the editor, and when it goes
// the keyboard is back in the editor.
#include "support/TestSupport.h"

#include "QtFramed.h"
#include "QtWindowFixture.h"

#include "platform/ServiceSlot.h"
#include "platform/qt/QtFormHost.h"
#include "platform/qt/QtFormView.h"
#include "ui/MsgForm.h"

#include <QAction>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTest>

namespace orvanta {
namespace {

using test::kWindowManagerMsec;

TEST(QtNoticeFramed, TheWindowManagerGivesTheNoticeTheKeyboardAndTheEditorHasItBackAfter) {
    (void)test::QtApp();
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "runs on an X server with a window manager, through run-with-window-manager.sh";
    QtFormHost forms;
    ScopedService<FormHost> formSlot(forms);
    (void)test::WithWindow(
        [&forms](TMForm &form, QtMainWindow &window) {
            auto *editor = window.findChild<QPlainTextEdit *>(QStringLiteral("Memo"));
            ASSERT_NE(editor, nullptr);
            form.Memo.SetLines({u"MAIN\tSTART", u"\tLAD\tGR1,1", u"\tRET", u"\tEND"});
            window.activateWindow();
            editor->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([editor] { return QApplication::focusWidget() == editor; },
                                        kWindowManagerMsec))
                << "the editor has the keyboard before the run";
            const QString source = editor->toPlainText();

            window.findChild<QAction *>(QStringLiteral("RunFastMenuItem"))->trigger();
            QtFormView *notice = forms.FindView(MsgForm);
            ASSERT_NE(notice, nullptr);
            ASSERT_TRUE(notice->isVisible());
            EXPECT_TRUE(QTest::qWaitFor([notice] { return QApplication::activeWindow() == notice; },
                                        kWindowManagerMsec))
                << "the notice has the keyboard";

            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus != nullptr ? focus : &window, Qt::Key_Return);
            EXPECT_TRUE(QTest::qWaitFor([editor] { return QApplication::focusWidget() == editor; },
                                        kWindowManagerMsec))
                << "the keyboard back in the editor";
            EXPECT_FALSE(notice->isVisible());
            EXPECT_EQ(editor->toPlainText().toStdString(), source.toStdString())
                << "the source as it was";
        },
        &forms);
}

} // namespace
} // namespace orvanta
