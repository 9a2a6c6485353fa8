#pragma once
// A run the time machine records, started on the real window's tool buttons: the roll-back box's
// tests open the box on its first recorded clock.

#include "QtWindowFixture.h"

#include "ui/TMainForm.h"

#include <QApplication>
#include <QString>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanta::test {

/// A loop that counts GR1 down from 9: a run long enough to step, pause and roll back.
inline const std::vector<std::u16string> kCountDown{
    u"MAIN\tSTART", u"\tLAD\tGR1,9", u"\tLAD\tGR2,1", u"L\tSUBA\tGR1,GR2",
    u"\tJNZ\tL",    u"\tRET",        u"\tEND"};

/// Clicks the window's tool button `name` and lets the window answer.
inline void Click(QtMainWindow &window, const char *name) {
    auto *b = window.findChild<QToolButton *>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
}

/// Starts the count-down on the clock with the time machine recording and runs its first clock;
/// false when that clock did not run.
inline bool RecordOneClock(TMForm &form, QtMainWindow &window) {
    form.SpeedTrackBar.SetPosition(0);
    form.Memo.SetLines(kCountDown);
    MainForm.SetRBonFlag(1);
    Click(window, "RunAutoStepToolButton");
    return form.uTimer.Fire();
}

} // namespace orvanta::test
