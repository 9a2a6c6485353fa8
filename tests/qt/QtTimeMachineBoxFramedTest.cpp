// The time machine's control box under a real window manager, which frames a window some time
// after it is shown (run-with-window-manager.sh starts one on a virtual X server): every showing
// puts the box's frame where the window's controller placed it, over the lower left part of the
// address window, the first showing too, whose frame the window manager had not yet told of when
// the box was placed.
#include "support/TestSupport.h"

#include "QtFramed.h"
#include "QtTimeMachineRun.h"
#include "QtWindowFixture.h"

#include "dialogs/TEffAdrCntForm.h"
#include "platform/ServiceSlot.h"
#include "platform/qt/QtFormHost.h"
#include "platform/qt/QtFormView.h"
#include "ui/TTMCtrlBoxForm.h"

#include <QGuiApplication>
#include <QTest>
#include <QToolButton>

#include <ostream>
#include <vector>

namespace orvanta {
namespace {

using test::Framed;
using test::kWindowManagerMsec;

TEST(QtTimeMachineBoxFramed, EveryShowingPutsItsFrameWhereItWasPlacedOverTheAddressWindow) {
    (void)test::QtApp();
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "runs on an X server with a window manager, through run-with-window-manager.sh";
    QtFormHost forms;
    ScopedService<FormHost> formSlot(forms);
    (void)test::WithWindow(
        [&forms](TMForm &form, QtMainWindow &window) {
            QtFormView *eff = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    eff = EffAdrCntForm != nullptr ? forms.FindView(*EffAdrCntForm) : nullptr;
                    return eff != nullptr && Framed(*eff);
                },
                kWindowManagerMsec))
                << "the address window is shown and framed";
            ASSERT_TRUE(test::RecordOneClock(form, window));
            auto *rollBack = window.findChild<QToolButton *>(QStringLiteral("RollBackToolButton"));
            ASSERT_NE(rollBack, nullptr);

            std::vector<QPoint> placed;
            std::vector<QPoint> frames;
            for (int showing = 0; showing < 3; ++showing) {
                SCOPED_TRACE(testing::Message() << "showing " << showing + 1);
                QTest::mouseClick(rollBack, Qt::LeftButton);
                // The controller's place, read before any event can bring back the window
                // manager's answer into the model.
                placed.emplace_back(TMCtrlBoxForm.Left(), TMCtrlBoxForm.Top());
                QtFormView *box = forms.FindView(TMCtrlBoxForm);
                ASSERT_NE(box, nullptr);
                // The window manager frames and moves the box in its own time: the wait ends
                // once the framed box stands where it was placed, or when the time is up.
                (void)QTest::qWaitFor(
                    [box, at = placed.back()] {
                        return Framed(*box) && box->frameGeometry().topLeft() == at;
                    },
                    kWindowManagerMsec);
                ASSERT_TRUE(Framed(*box));
                frames.push_back(box->frameGeometry().topLeft());
                EXPECT_EQ(frames.back(), placed.back()) << "its frame stands where it was placed";
                box->close();
                ASSERT_TRUE(
                    QTest::qWaitFor([box] { return !box->isVisible(); }, kWindowManagerMsec));
            }
            EXPECT_EQ(frames[1], frames[0]) << "the second showing";
            EXPECT_EQ(frames[2], frames[0]) << "the third showing";
            // Over the address window's lower left part.
            const QRect e = eff->frameGeometry();
            EXPECT_TRUE(e.contains(frames[0]) && frames[0].x() < e.center().x() &&
                        frames[0].y() > e.center().y())
                << "box at (" << frames[0].x() << ", " << frames[0].y() << "), address window ("
                << e.left() << ", " << e.top() << ") to (" << e.right() << ", " << e.bottom()
                << ")";
            form.KExitActionExecute();
            test::Boxes().Clear();
        },
        &forms);
}

} // namespace
} // namespace orvanta
