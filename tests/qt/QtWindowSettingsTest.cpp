// The window's settings live on between two starts of the real window over one settings file.
#include "support/TemporarySettingsFile.h"
#include "support/TestSupport.h"

#include "QtWindowFixture.h"

#include "platform/SystemInfo.h"
#include "platform/qt/QtSplitterBar.h"
#include "platform/qt/QtTrackBar.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>

namespace orvanta {
namespace {

using test::WithWindow;

/// The left button pressed on `widget` at `from`, moved by `by` and let go, as a hand drags.
void Drag(QWidget *widget, QPoint from, QPoint by) {
    // The handlers of one event are done before the next is built, since sendEvent delivers at
    // once; the global point is worked out afresh for each event, from where the widget stands by
    // then.
    const auto send = [widget](QEvent::Type type, QPoint at, Qt::MouseButton button,
                               Qt::MouseButtons held) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // A move changes no button, so it names none and only reports the left one as held; the
    // release names the left one and holds none.
    send(QEvent::MouseMove, from + by, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton);
}

TEST(QtWindowSettings, TheSpeedTheEditorsWidthAndTheLanguageAreThereAgainAtTheNextStart) {
    // The locale stays Japanese over both starts, so English at the second start has to come from
    // the settings file.
    ScriptedSystemInfo japanese;
    japanese.userLocale = japanese.userCollateLocale = u"ja_JP.UTF-8";
    ScopedService<SystemInfo> system(japanese);
    test::TemporarySettingsFile ini;
    int width = 0;

    const int first = WithWindow([&width](TMForm &form, QtMainWindow &window) {
        ASSERT_EQ(form.GetLang(), Language::Japanese);
        auto *speed = window.findChild<QtTrackBar *>(QStringLiteral("SpeedTrackBar"));
        auto *splitter = window.findChild<QtSplitterBar *>(QStringLiteral("MemoMrySplitter"));
        auto *panel = window.findChild<QWidget *>(QStringLiteral("EditPanel"));
        auto *english = window.findChild<QAction *>(QStringLiteral("MenuItemENU"));
        ASSERT_TRUE(speed != nullptr && splitter != nullptr && panel != nullptr &&
                    english != nullptr);
        // 8 differs from the 5 a fresh window starts with, so a lost setting shows up below.
        speed->setSliderPosition(8);
        const int before = panel->width();
        Drag(splitter, splitter->rect().center(), QPoint(80, 0));
        // Kept outside the lambda, as this window is gone when the second one is measured.
        width = panel->width();
        EXPECT_EQ(width, before + 80);
        english->trigger();
        EXPECT_TRUE(window.close());
    });
    ASSERT_EQ(first, 0);

    const int second = WithWindow([width](TMForm &form, QtMainWindow &window) {
        EXPECT_EQ(form.GetLang(), Language::English);
        EXPECT_TRUE(window.findChild<QAction *>(QStringLiteral("MenuItemENU"))->isChecked());
        EXPECT_EQ(window.findChild<QtTrackBar *>(QStringLiteral("SpeedTrackBar"))->value(), 8);
        EXPECT_EQ(window.findChild<QWidget *>(QStringLiteral("EditPanel"))->width(), width);
    });
    EXPECT_EQ(second, 0);
    // Neither of the two starts, nor the close between them, may have asked or told the user
    // anything.
    EXPECT_TRUE(test::Boxes().Calls().empty());
}

} // namespace
} // namespace orvanta
