// The Qt tests' guard against a modal dialog no test answers: such a box, dialog of ours or Qt
// dialog fails the running test with its class, caption and text and is closed, so the test ends
// where it would wait until ctest's timeout; a box the test answers passes.
#include "support/TestSupport.h"

#include "QtTestApp.h"

#include "dialogs/TRegMryIniSetForm.h"
#include "platform/FormHost.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/qt/QtFormHost.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtMessageBox.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <string>

#include <gtest/gtest-spi.h>

#include <vector>

namespace orvanta {
namespace {

/// Not a measure: only what ends a box the guard missed.
constexpr int kFallbackMsec = 10000;
/// The guard's wait in these tests, which leave their dialogs to it: the first turns of the
/// dialog's loop, where the guard's own wait leaves a busy machine room.
constexpr int kGuardWaitMsec = 100;

/// A real box, as the program raises one for a command it cannot find.
MsgBoxAnswer ShowProgramError() {
    QtMessageBox boxes;
    return boxes.Show(u"Prg Error: no command or menu item Unasked", u"", MsgBoxKind::InternalError,
                      MsgBoxButtons::Ok);
}

/// Ends the modal dialog that still waits, whatever its kind.
void CloseTheWaitingDialog() {
    QWidget *modal = QApplication::activeModalWidget();
    if (auto *view = dynamic_cast<QtFormView *>(modal))
        view->Form().SetModalResult(TModalResult::mrAbort);
    else if (auto *box = qobject_cast<QMessageBox *>(modal))
        box->done(QMessageBox::Ok);
    else if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->done(QDialog::Rejected);
}

/// The modal showing of `show` left to the guard; should the guard miss it, the dialog is closed
/// after a while all the same, so that the test fails where it would hang.
void LeaveToTheGuard(const std::function<void()> &show) {
    const test::ShortUnaskedDialogWait wait(kGuardWaitMsec);
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] { CloseTheWaitingDialog(); });
    fallback.start(kFallbackMsec);
    show();
}

TEST(QtBoxGuard, ABoxNoTestAnswersFailsTheTestWithItsTextAndIsClosed) {
    (void)test::QtApp();
    // The failure the guard records is caught here, so that this test itself passes.
    EXPECT_NONFATAL_FAILURE(
        LeaveToTheGuard([] { (void)ShowProgramError(); }),
        "a box no test asked to answer: Prg Error: no command or menu item Unasked");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the box is closed";
}

TEST(QtBoxGuard, ADialogOfOursOrOfQtThatNoTestAnswersFailsTheTestByItsClassAndCaption) {
    (void)test::QtApp();
    QtFormHost host;
    ScopedService<FormHost> forms(host);
    const struct {
        const char *name;
        std::function<void()> show;
        std::string failure;
    } kCases[] = {
        {"a dialog of ours", [] { (void)ShowRegMryIniSetForm(); },
         "a dialog no test asked to answer: TRegMryIniSetForm \"メモリとレジスタの初期化\""},
        {"Qt's file dialog",
         [] {
             QFileDialog dialog(nullptr, QStringLiteral("Open a stray file"));
             dialog.setOption(QFileDialog::DontUseNativeDialog);
             (void)dialog.exec();
         },
         "a dialog no test asked to answer: QFileDialog \"Open a stray file\""},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_NONFATAL_FAILURE(LeaveToTheGuard(c.show), c.failure);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog is closed";
    }
}

TEST(QtBoxGuard, ABoxTheTestAnswersPassesTheGuard) {
    MsgBoxAnswer answer = MsgBoxAnswer::Cancel;
    const std::vector<test::SeenBox> seen =
        test::AnswerBoxes([&answer] { answer = ShowProgramError(); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(answer, MsgBoxAnswer::Ok) << "answered by the test, not closed by the guard";
}

} // namespace
} // namespace orvanta
