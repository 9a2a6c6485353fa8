// The about boxes over the real window, offscreen: the Help menu's item shows the first box and
// then the second, each a window of its own over the main window with the model's texts, OK the
// default button with the focus and Esc closing it; a hover turns a link red with the hand, and a
// click on a link hands its address to the shell and closes the box.

#include "support/TestSupport.h"

#include "QtWindowFixture.h"

#include "platform/FormHost.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "platform/ShellService.h"
#include "platform/qt/QtFormHost.h"
#include "platform/qt/QtFormView.h"

#include <QAction>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

namespace orvanta {
namespace {

/// Not a measure: only what keeps a broken modal showing from hanging the suite.
constexpr int kWatchdogMsec = 20000;

using Step = std::function<void(QtFormView &)>;

/// Runs `action`; each modal window it opens gets the next step (by the window's name) once it is
/// the active window. True when every step ran.
bool WithModalSteps(std::vector<std::pair<QString, Step>> steps,
                    const std::function<void()> &action) {
    std::size_t next = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        auto *view = dynamic_cast<QtFormView *>(QApplication::activeModalWidget());
        if (next >= steps.size() || view == nullptr || QApplication::activeWindow() != view ||
            view->objectName() != steps[next].first || !view->Form().Modal())
            return;
        steps[next++].second(*view);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "a modal showing did not end";
        if (auto *view = dynamic_cast<QtFormView *>(QApplication::activeModalWidget()))
            view->Form().SetModalResult(TModalResult::mrAbort);
    });
    ticker.start();
    watchdog.start(kWatchdogMsec);
    action();
    return next == steps.size();
}

template <class W> W *Find(const QWidget &view, const char *name) {
    return view.findChild<W *>(QString::fromLatin1(name));
}

void Hover(QWidget *w, bool enter) {
    if (enter) {
        QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(w, &event);
    } else {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(w, &event);
    }
}

QColor TextColour(const QWidget *w) {
    return w->palette().color(QPalette::WindowText);
}

class QtAboutBoxTest : public testing::Test {
protected:
    /// The program's window in `lang` ("JPN" or "ENU") with the form host over it.
    void WithWindowIn(const char16_t *lang,
                      const std::function<void(TMForm &, QtMainWindow &)> &act) {
        file.Disk().WriteString(u"MForm", u"Lang", lang);
        (void)test::WithWindow([&](TMForm &form, QtMainWindow &window) {
            forms.SetOwner(&window);
            act(form, window);
            forms.SetOwner(nullptr);
        });
    }

    MemorySettingsFile file;
    RecordingShellService shell;
    QtFormHost forms;

private:
    ScopedService<SettingsFile> fileSlot_{file};
    ScopedService<ShellService> shellSlot_{shell};
    ScopedService<FormHost> formSlot_{forms};
};

struct LangCase {
    const char *name;
    const char16_t *lang;
    QString caption;
};

TEST_F(QtAboutBoxTest, TheFirstBoxOverTheWindowShowsTheModelThenTheSecondFollows) {
    const LangCase cases[] = {
        {"English", u"ENU", QStringLiteral("About Orvanta ENU")},
        {"Japanese", u"JPN", QStringLiteral("バージョン情報")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WithWindowIn(c.lang, [&](TMForm &form, QtMainWindow &window) {
            const Step first = [&](QtFormView &view) {
                EXPECT_EQ(view.parentWidget(), &window);
                EXPECT_EQ(view.windowTitle(), c.caption);
                EXPECT_EQ(Find<QLabel>(view, "VersionLabel")->text(),
                          QStringLiteral("Ver. 6.16.4"));
                EXPECT_EQ(Find<QLabel>(view, "CopyrightLabel")->text(),
                          QStringLiteral("© The Orvanta project"));
                EXPECT_EQ(Find<QLabel>(view, "OrvantaLabel")->text(), QStringLiteral("Orvanta"));
                EXPECT_EQ(Find<QLabel>(view, "ProductNameLabel")->text(),
                          QStringLiteral("CASL2 / COMET2"));
                EXPECT_FALSE(Find<QLabel>(view, "ProgramIcon")->pixmap().isNull());
                auto *ok = Find<QPushButton>(view, "OKButton");
                EXPECT_TRUE(ok->isDefault());
                EXPECT_EQ(QApplication::focusWidget(), ok);
                // A third of the way down the main window's screen, centred on it.
                const TScreenRect &screen = form.ScreenBounds;
                EXPECT_EQ(view.pos(), QPoint(screen.Left + screen.Width / 2 - 298 / 2,
                                             screen.Top + screen.Height / 3 - 246 / 2));
                // The version label is a link: red with the hand, maroon when the mouse goes.
                auto *version = Find<QLabel>(view, "VersionLabel");
                Hover(version, true);
                EXPECT_EQ(TextColour(version), QColor(255, 0, 0));
                EXPECT_EQ(version->cursor().shape(), Qt::PointingHandCursor);
                Hover(version, false);
                EXPECT_EQ(TextColour(version), QColor(128, 0, 0));
                EXPECT_EQ(version->cursor().shape(), Qt::ArrowCursor);
                QTest::keyClick(ok, Qt::Key_Escape);
            };
            const Step second = [&](QtFormView &view) {
                EXPECT_EQ(view.windowTitle(), c.caption);
                EXPECT_EQ(Find<QLabel>(view, "VersionLabel")->text(),
                          QStringLiteral("Ver. 6.16.4"));
                EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>(view, "OKButton"));
                QTest::mouseClick(Find<QPushButton>(view, "OKButton"), Qt::LeftButton);
            };
            EXPECT_TRUE(WithModalSteps(
                {{QStringLiteral("AboutBox1"), first}, {QStringLiteral("AboutBox"), second}},
                [&window] {
                    window.findChild<QAction *>(QStringLiteral("HelpAboutMenuItem"))->trigger();
                }));
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            EXPECT_TRUE(shell.calls.empty());
        });
    }
}

TEST_F(QtAboutBoxTest, AClickOnTheAuthorHandsTheShellAMailAndClosesTheBox) {
    WithWindowIn(u"ENU", [&](TMForm &, QtMainWindow &window) {
        const Step first = [](QtFormView &view) {
            QTest::mouseClick(Find<QLabel>(view, "AuthorLabel"), Qt::LeftButton);
        };
        const Step second = [](QtFormView &view) {
            // The second box's rights label shows the hand while the mouse is over it.
            auto *rights = Find<QLabel>(view, "CopyrightLabel");
            Hover(rights, true);
            EXPECT_EQ(rights->cursor().shape(), Qt::PointingHandCursor);
            QTest::keyClick(Find<QPushButton>(view, "OKButton"), Qt::Key_Escape);
        };
        EXPECT_TRUE(WithModalSteps(
            {{QStringLiteral("AboutBox1"), first}, {QStringLiteral("AboutBox"), second}},
            [&window] {
                window.findChild<QAction *>(QStringLiteral("HelpAboutMenuItem"))->trigger();
            }));
        EXPECT_EQ(shell.calls, (std::vector<RecordingShellService::Call>{
                                   {u"mailto:?Subject=About Orvanta  ", true}}));
    });
}

} // namespace
} // namespace orvanta
