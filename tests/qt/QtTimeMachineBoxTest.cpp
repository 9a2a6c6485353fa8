// The time machine's control box over the real window, offscreen: opened from a paused run with
// the roll-back tool button, it takes the window's run commands while it is shown; closed by its
// close box it hands back a paused step, in which One Step works, Auto Step Again (its button,
// its menu item and F7) waits for that step, and then resumes the clock. Beside an address
// window dragged to the screen's bottom it stays whole on the screen, and Esc closes it. Every
// showing puts it in the same place over the address window.
#include "support/TestSupport.h"

#include "QtTimeMachineRun.h"
#include "QtWindowFixture.h"

#include "Comet2/comet2.h"
#include "dialogs/TEffAdrCntForm.h"
#include "platform/ServiceSlot.h"
#include "platform/qt/QtFormHost.h"
#include "platform/qt/QtFormView.h"
#include "ui/TMainForm.h"
#include "ui/TTMCtrlBoxForm.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <string>
#include <vector>

namespace orvanta {
namespace {

using test::Click;
using test::kCountDown;
using test::RecordOneClock;

/// The effective-address window's view once the window's first paint has shown it; none when it
/// never came.
QtFormView *ShownAddressWindow(QtFormHost &forms) {
    for (int i = 0; i < 10 && (TMForm::FirstPaintKazu == 0 || EffAdrCntForm == nullptr ||
                               forms.FindView(*EffAdrCntForm) == nullptr);
         ++i)
        QApplication::processEvents();
    return EffAdrCntForm != nullptr ? forms.FindView(*EffAdrCntForm) : nullptr;
}

/// What the learner sees of the run's commands: the tool buttons and the menu items.
struct RunControls {
    bool oneStepButton, oneStepItem, againButton, againItem, kExitButton;
    friend bool operator==(const RunControls &, const RunControls &) = default;
};

RunControls Look(QtMainWindow &window) {
    const auto button = [&window](const char *name) {
        auto *b = window.findChild<QToolButton *>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b != nullptr && b->isEnabled();
    };
    const auto item = [&window](const char *name) {
        auto *a = window.findChild<QAction *>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a != nullptr && a->isEnabled();
    };
    return {button("RunOneStepToolButton"), item("RunOneStepMenuItem"),
            button("RunAutoStepAgainToolButton"), item("RunAutoStepAgainMenuItem"),
            button("KExitToolButton")};
}

TEST(QtTimeMachineBox, ClosedItHandsBackAPausedStepThatOneStepGoesOnAndThenResumes) {
    QtFormHost forms;
    ScopedService<FormHost> formSlot(forms);
    struct Case {
        const char *name;
        int forwards; ///< presses of Forwards before the box closes
        int backwards;
    };
    const Case kCases[] = {
        {"Untouched", 0, 0},
        {"AfterForwards", 2, 0},
        {"AfterBackwards", 1, 2},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        (void)test::WithWindow(
            [&c, &forms](TMForm &form, QtMainWindow &window) {
                for (int i = 0; i < 5 && TMForm::FirstPaintKazu == 0; ++i)
                    QApplication::processEvents();
                form.SpeedTrackBar.SetPosition(0);
                form.Memo.SetLines(kCountDown);
                MainForm.SetRBonFlag(1);
                Click(window, "RunAutoStepToolButton");
                ASSERT_EQ(MainForm.AtWork, 12);
                ASSERT_TRUE(form.uTimer.Fire());
                ASSERT_TRUE(form.uTimer.Fire());

                Click(window, "RollBackToolButton");
                QtFormView *box = forms.FindView(TMCtrlBoxForm);
                ASSERT_NE(box, nullptr);
                ASSERT_TRUE(box->isVisible());
                EXPECT_EQ(Look(window), (RunControls{false, false, false, false, true}))
                    << "the box steps while it is shown";
                for (int i = 0; i < c.forwards; ++i)
                    box->findChild<QPushButton *>(QStringLiteral("TimeGoesForwardBitBtn"))->click();
                for (int i = 0; i < c.backwards; ++i)
                    box->findChild<QPushButton *>(QStringLiteral("TimeGoesBackBitBtn"))->click();
                test::Boxes().Clear();

                box->close(); // its close box
                QApplication::processEvents();
                ASSERT_FALSE(box->isVisible());
                ASSERT_FALSE(TMCtrlBoxForm.Visible());

                // A paused step: One Step goes on, Auto Step Again waits for it.
                EXPECT_EQ(Look(window), (RunControls{true, true, false, false, true}));
                EXPECT_EQ(MainForm.AtWork, 13);
                EXPECT_FALSE(form.uTimer.Enabled());
                EXPECT_EQ(form.StateLabel.Caption(), u"     実行中");
                auto *memo = window.findChild<QPlainTextEdit *>(QStringLiteral("Memo"));
                window.activateWindow();
                memo->setFocus();
                QTest::keyClick(memo, Qt::Key_F7);
                QApplication::processEvents();
                EXPECT_EQ(MainForm.AtWork, 13) << "F7 is closed with its button";
                EXPECT_FALSE(form.uTimer.Enabled());

                const int pr = MainForm.mm->PR;
                Click(window, "RunOneStepToolButton");
                ASSERT_NE(MainForm.mm, nullptr);
                EXPECT_NE(MainForm.mm->PR, pr) << "the step executed an instruction";
                EXPECT_EQ(Look(window), (RunControls{true, true, true, true, true}));

                QTest::keyClick(memo, Qt::Key_F7);
                QApplication::processEvents();
                EXPECT_EQ(MainForm.AtWork, 19) << "the auto-step run resumed";
                EXPECT_TRUE(form.uTimer.Enabled()) << "the clock runs again";
                form.KExitActionExecute();
                test::Boxes().Clear();
            },
            &forms);
    }
}

TEST(QtTimeMachineBox, BesideALowAddressWindowItStaysOnTheScreenAndEscClosesIt) {
    QtFormHost forms;
    ScopedService<FormHost> formSlot(forms);
    (void)test::WithWindow(
        [&forms](TMForm &form, QtMainWindow &window) {
            QtFormView *eff = ShownAddressWindow(forms);
            ASSERT_NE(eff, nullptr);
            ASSERT_TRUE(eff->isVisible());
            // The learner has dragged the address window to the bottom of the screen.
            const QRect screen = window.screen()->availableGeometry();
            eff->move(screen.left() + 40, screen.bottom() + 1 - eff->frameGeometry().height());
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();

            ASSERT_TRUE(RecordOneClock(form, window));
            Click(window, "RollBackToolButton");
            QtFormView *box = forms.FindView(TMCtrlBoxForm);
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->isVisible());
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            EXPECT_TRUE(screen.contains(box->frameGeometry()))
                << "box at " << box->frameGeometry().top() << ", screen bottom " << screen.bottom();
            auto *back = box->findChild<QPushButton *>(QStringLiteral("TimeGoesBackBitBtn"));
            ASSERT_NE(back, nullptr);
            EXPECT_TRUE(screen.contains(QRect(back->mapToGlobal(QPoint(0, 0)), back->size())));

            box->activateWindow();
            back->setFocus();
            QTest::keyClick(back, Qt::Key_Escape);
            QApplication::processEvents();
            EXPECT_FALSE(box->isVisible());
            EXPECT_FALSE(TMCtrlBoxForm.Visible());
            // What the buttons show is what the keys do: One Step open, Run Again closed.
            EXPECT_EQ(Look(window), (RunControls{true, true, false, false, true}));
            auto *memo = window.findChild<QPlainTextEdit *>(QStringLiteral("Memo"));
            window.activateWindow();
            memo->setFocus();
            const int pr = MainForm.mm->PR;
            QTest::keyClick(memo, Qt::Key_F7);
            QApplication::processEvents();
            EXPECT_EQ(MainForm.AtWork, 13) << "F7 stays closed with its button";
            QTest::keyClick(memo, Qt::Key_F6);
            QApplication::processEvents();
            ASSERT_NE(MainForm.mm, nullptr);
            EXPECT_NE(MainForm.mm->PR, pr) << "F6 steps, as its open button says";
            form.KExitActionExecute();
            test::Boxes().Clear();
        },
        &forms);
}

TEST(QtTimeMachineBox, EveryShowingPutsItInTheSamePlaceOverTheAddressWindow) {
    QtFormHost forms;
    ScopedService<FormHost> formSlot(forms);
    (void)test::WithWindow(
        [&forms](TMForm &form, QtMainWindow &window) {
            QtFormView *eff = ShownAddressWindow(forms);
            ASSERT_NE(eff, nullptr);
            ASSERT_TRUE(eff->isVisible());
            ASSERT_TRUE(RecordOneClock(form, window));

            std::vector<QPoint> places;
            for (int showing = 0; showing < 3; ++showing) {
                Click(window, "RollBackToolButton");
                QtFormView *box = forms.FindView(TMCtrlBoxForm);
                ASSERT_NE(box, nullptr);
                for (int i = 0; i < 5; ++i)
                    QApplication::processEvents();
                ASSERT_TRUE(box->isVisible());
                places.push_back(box->frameGeometry().topLeft());
                box->close();
                QApplication::processEvents();
                ASSERT_FALSE(box->isVisible());
            }
            // Over the address window's lower left part, that window's frame counted as every
            // placement of the window counts a window's frame.
            const QRect e = eff->frameGeometry();
            EXPECT_EQ(places[0],
                      QPoint(e.left() + e.width() * 15 / 100, e.top() + e.height() * 85 / 100));
            EXPECT_EQ(places[1], places[0]) << "the second showing";
            EXPECT_EQ(places[2], places[0]) << "the third showing";
            form.KExitActionExecute();
            test::Boxes().Clear();
        },
        &forms);
}

} // namespace
} // namespace orvanta
