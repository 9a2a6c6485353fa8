// The Qt tests' guard against a box no test answers: such a box fails the running test with its
// text and is closed, so the test ends in a second where it would wait until ctest's timeout; a
// box the test answers passes.
#include "support/TestSupport.h"

#include "QtTestApp.h"

#include "platform/MessageBox.h"
#include "platform/qt/QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest-spi.h>

#include <vector>

namespace orvanta {
namespace {

/// Not a measure: only what ends a box the guard missed.
constexpr int kFallbackMsec = 10000;

/// A real box, as the program raises one for a command it cannot find.
MsgBoxAnswer ShowProgramError() {
    QtMessageBox boxes;
    return boxes.Show(u"Prg Error: no command or menu item Unasked", u"", MsgBoxKind::InternalError,
                      MsgBoxButtons::Ok);
}

/// The box of ShowProgramError left to the guard; should the guard miss it, the box is closed
/// after a while all the same, so that the test fails where it would hang.
void LeaveProgramErrorToTheGuard() {
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->done(QMessageBox::Ok);
    });
    fallback.start(kFallbackMsec);
    (void)ShowProgramError();
}

TEST(QtBoxGuard, ABoxNoTestAnswersFailsTheTestWithItsTextAndIsClosed) {
    (void)test::QtApp();
    // The failure the guard records is caught here, so that this test itself passes.
    EXPECT_NONFATAL_FAILURE(
        LeaveProgramErrorToTheGuard(),
        "a box no test asked to answer: Prg Error: no command or menu item Unasked");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the box is closed";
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
