// The main window on the screen of a real window manager (run-with-window-manager.sh starts one,
// of the size it is asked for: a small laptop's, a common laptop's, a desktop's): at the start the
// window, frame included, lies inside the screen's free area, at the design's size where that
// fits and as large as the area allows where it does not, with both status bars on the screen;
// and the fastest run's notice, placed beside the memory grid, stays on the screen and inside
// the window.
#include "support/TestSupport.h"

#include "QtFramed.h"
#include "QtWindowFixture.h"

#include "platform/ServiceSlot.h"
#include "platform/qt/QtFormHost.h"
#include "platform/qt/QtFormView.h"
#include "ui/MsgForm.h"
#include "ui/TMFormDesign.h"
#include "ui/TMFormRunHost.h"
#include "ui/TMainForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

#include <algorithm>
#include <ostream>

namespace orvanta {
namespace {

using test::Framed;
using test::kWindowManagerMsec;

/// The client size the window opens with in `area` with the frame's room around it: the design's
/// on each axis where the frame then fits, else the area's whole extent.
QSize OpeningSize(const QRect &area, const QSize &frameRoom) {
    return {std::min(kDesignWidth, area.width() - frameRoom.width()),
            std::min(kDesignHeight, area.height() - frameRoom.height())};
}

/// The room the window manager's frame adds around the window's client area.
QSize FrameRoom(const QWidget &w) {
    return w.frameGeometry().size() - w.size();
}

void ExpectOpenedInside(const QtMainWindow &window, const QRect &area) {
    (void)QTest::qWaitFor(
        [&] {
            return Framed(window) && area.contains(window.frameGeometry()) &&
                   window.size() == OpeningSize(area, FrameRoom(window));
        },
        kWindowManagerMsec);
    ASSERT_TRUE(Framed(window));
    const QSize frameRoom = FrameRoom(window);
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << testing::PrintToString(window.frameGeometry()) << " on the screen's free area "
        << testing::PrintToString(area);
    EXPECT_EQ(window.size(), OpeningSize(area, frameRoom))
        << "frame room " << frameRoom.width() << " x " << frameRoom.height();
    for (const char *name : {"StatusBar1", "StatusBar2"}) {
        SCOPED_TRACE(name);
        const auto *bar = window.findChild<QStatusBar *>(QLatin1String(name));
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isVisible());
        const QRect onScreen(bar->mapToGlobal(QPoint(0, 0)), bar->size());
        EXPECT_TRUE(area.contains(onScreen)) << testing::PrintToString(onScreen);
        EXPECT_TRUE(window.geometry().contains(onScreen)) << testing::PrintToString(onScreen);
    }
}

TEST(QtWindowFitFramed, TheWindowOpensInsideTheScreensFreeAreaAndSoDoesTheFastestRunsNotice) {
    (void)test::QtApp();
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "runs on an X server with a window manager, through run-with-window-manager.sh";
    QtFormHost forms;
    ScopedService<FormHost> formSlot(forms);
    (void)test::WithWindow(
        [&forms](TMForm &form, QtMainWindow &window) {
            const QRect area = window.screen()->availableGeometry();
            SCOPED_TRACE(testing::Message()
                         << "screen's free area " << area.width() << " x " << area.height());
            ExpectOpenedInside(window, area);

            // The fastest run of an endless loop: the notice is looked at when the run lets the
            // window handle its events, then Esc stops the run.
            form.OnMenuItemENUClick();
            form.Memo.SetLines({u"MAIN\tSTART", u"L\tJUMP\tL", u"\tRET", u"\tEND"});
            test::Boxes().Clear();
            test::Boxes().ScriptAnswer(MsgBoxAnswer::Ok); // the box that tells of the stop
            QRect notice;
            auto &pump = form.WindowRunHost().pump;
            const auto windowsPump = pump;
            pump = [&] {
                windowsPump();
                const QtFormView *view = forms.FindView(form.RunFastHintWindow);
                if (!notice.isNull() || view == nullptr || !view->isVisible())
                    return;
                notice = view->frameGeometry();
                form.OnFormKeyDown(27, 0); // Esc, as the window's key handler gets it
            };
            form.RunRiskyFastMenuItemClick();
            pump = windowsPump;
            ASSERT_FALSE(notice.isNull()) << "the notice was shown while the run went on";
            EXPECT_TRUE(area.contains(notice)) << testing::PrintToString(notice);
            EXPECT_TRUE(window.frameGeometry().contains(notice)) << testing::PrintToString(notice);
            test::Boxes().Clear();
            MsgForm.MsgTimerTimer();
        },
        &forms);
}

} // namespace
} // namespace orvanta
