// The end notice of every run on the real window, in both languages: the fast and the fastest
// run to their end and stopped with Esc, and the clocked run to its RET, with a short and with a
// long run time. The notice shows its whole text in the font its label has on the screen, and
// keeps its designed size where the text fits that.

#include "support/TestSupport.h"

#include "QtWindowFixture.h"

#include "Comet2/comet2.h"
#include "platform/Clock.h"
#include "platform/FormHost.h"
#include "platform/ServiceSlot.h"
#include "platform/qt/QtFormHost.h"
#include "platform/qt/QtFormView.h"
#include "ui/MsgForm.h"
#include "ui/TMainForm.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <chrono>
#include <string>
#include <vector>

namespace orvanta {
namespace {

/// A steady clock that moves a little at every reading, so that a fast run's gate lets the window
/// handle its messages, and as far as a test wants at once.
class StepClock : public ScriptedClock {
public:
    Duration SteadyNow() override {
        steady += std::chrono::microseconds(100);
        return steady;
    }
};

/// A long run, of 14 days: the run time's text in the notice begins with these figures. (A run's
/// time is held in milliseconds, up to 24 days.)
constexpr std::chrono::seconds kLongRun{1234567};

enum class Run { Fast, Fastest, FastEsc, FastestEsc, Clocked };

struct Case {
    const char *name;
    Language language;
    Run run;
    bool longRun;
    const char *head; ///< the notice's first words
    const char *tail; ///< its last words
};

constexpr const char *kFastJa = "「高速実行」 は 終了しました。\n";
constexpr const char *kFastestJa = "「リスク付き最速実行」 は 正常 に終了しました。\n";
constexpr const char *kCheckJa = " *\nメモリとレジスタの内容を確認してください。";
constexpr const char *kFastEn = "The program has come to an end\nin ";
constexpr const char *kFastestEn = "The program has safely come to an end\nin ";
// A run stopped by Esc is told as a stop, never as an end.
constexpr const char *kFastStoppedJa = "「高速実行」を強制終了しました。\n";
constexpr const char *kFastestStoppedJa = "「リスク付き最速実行」を強制終了しました。\n";
constexpr const char *kStoppedEn = "The run was stopped\nafter ";

// clang-format off
const Case kCases[] = {
    {"FastJapanese",              Language::Japanese, Run::Fast,       false, kFastJa,    kCheckJa},
    {"FastestJapanese",           Language::Japanese, Run::Fastest,    false, kFastestJa, kCheckJa},
    {"FastStoppedJapaneseLong",   Language::Japanese, Run::FastEsc,    true,  kFastStoppedJa,    kCheckJa},
    {"FastestStoppedJapaneseLong",Language::Japanese, Run::FastestEsc, true,  kFastestStoppedJa, kCheckJa},
    {"ClockedJapanese",           Language::Japanese, Run::Clocked,    false, "プログラムは終了しました。\n", "."},
    {"ClockedJapaneseLong",       Language::Japanese, Run::Clocked,    true,  "プログラムは終了しました。\n", "."},
    {"FastEnglish",               Language::English,  Run::Fast,       false, kFastEn,    "."},
    {"FastestEnglish",            Language::English,  Run::Fastest,    false, kFastestEn, "."},
    {"FastStoppedEnglishLong",    Language::English,  Run::FastEsc,    true,  kStoppedEn, "."},
    {"FastestStoppedEnglishLong", Language::English,  Run::FastestEsc, true,  kStoppedEn, "."},
    {"ClockedEnglish",            Language::English,  Run::Clocked,    false, kFastEn,    "."},
    {"ClockedEnglishLong",        Language::English,  Run::Clocked,    true,  kFastEn,    "."},
};
// clang-format on

const std::vector<std::u16string> kEnds = {u"MAIN\tSTART", u"\tLAD\tGR1,1", u"\tRET", u"\tEND"};
const std::vector<std::u16string> kEndless = {u"MAIN\tSTART", u"L\tJUMP\tL", u"\tRET", u"\tEND"};

/// Runs the case's run to its end on the window; a long run's clock jumps while it runs.
void RunToItsEnd(const Case &c, TMForm &form, QtMainWindow &window, StepClock &clock) {
    const bool endless = c.run == Run::FastEsc || c.run == Run::FastestEsc;
    form.Memo.SetLines(endless ? kEndless : kEnds);
    QApplication::processEvents();
    if (c.run == Run::Clocked) {
        form.SpeedTrackBar.SetPosition(0);
        QTest::mouseClick(window.findChild<QToolButton *>(QStringLiteral("RunAutoStepToolButton")),
                          Qt::LeftButton);
        ASSERT_EQ(MainForm.AtWork, 12);
        if (c.longRun)
            clock.steady += kLongRun;
        for (int i = 0; i < 10 && form.uTimer.Enabled(); ++i)
            ASSERT_TRUE(form.uTimer.Fire());
        EXPECT_FALSE(form.uTimer.Enabled()) << "the run reached its RET";
        return;
    }
    QTimer escape;
    if (c.run == Run::FastEsc || c.run == Run::FastestEsc) {
        // Pressed once the program runs (the assembly before it lets paints and timers through),
        // after the long time.
        escape.setInterval(0);
        QObject::connect(&escape, &QTimer::timeout, [&escape, &window, &clock, &c] {
            if (!MainForm.mm || MainForm.mm->GetExecKazu() == 0)
                return;
            escape.stop();
            if (c.longRun)
                clock.steady += kLongRun;
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus != nullptr ? focus : &window, Qt::Key_Escape);
        });
        escape.start();
    }
    const bool fastest = c.run == Run::Fastest || c.run == Run::FastestEsc;
    window
        .findChild<QAction *>(fastest ? QStringLiteral("RunRiskyFastMenuItem")
                                      : QStringLiteral("RunFastMenuItem"))
        ->trigger();
}

TEST(QtNotices, EveryRunsEndNoticeShowsItsWholeTextInBothLanguages) {
    QtFormHost forms;
    ScopedService<FormHost> formsSlot(forms);
    StepClock clock;
    ScopedService<Clock> clockSlot(clock);
    const int rc = test::WithWindow(
        [&forms, &clock](TMForm &form, QtMainWindow &window) {
            window.resize(1024, 700);
            for (int i = 0; i < 5 && TMForm::FirstPaintKazu == 0; ++i)
                QApplication::processEvents();
            for (const Case &c : kCases) {
                SCOPED_TRACE(c.name);
                c.language == Language::English ? form.OnMenuItemENUClick()
                                                : form.OnMenuItemJPNClick();
                window.activateWindow();
                test::Boxes().Clear();
                // A run stopped by Esc tells of the stop in a box before its notice.
                if (c.run == Run::FastEsc || c.run == Run::FastestEsc)
                    test::Boxes().ScriptAnswer(MsgBoxAnswer::Ok);

                RunToItsEnd(c, form, window, clock);
                QApplication::processEvents();

                QtFormView *notice = forms.FindView(MsgForm);
                ASSERT_NE(notice, nullptr);
                ASSERT_TRUE(notice->isVisible());
                auto *label = notice->findChild<QLabel *>(QStringLiteral("MsgLabel1"));
                auto *footer = notice->findChild<QLabel *>(QStringLiteral("MsgLabel2"));
                auto *ok = notice->findChild<QPushButton *>(QStringLiteral("OkBitBtn"));
                ASSERT_NE(label, nullptr);
                ASSERT_NE(footer, nullptr);
                ASSERT_NE(ok, nullptr);
                const QString text = label->text();
                EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.head))) << text.toStdString();
                EXPECT_TRUE(text.endsWith(QString::fromUtf8(c.tail))) << text.toStdString();
                if (c.longRun) {
                    EXPECT_TRUE(text.contains(QStringLiteral("1234567."))) << text.toStdString();
                }

                // The whole text within the label, wrapped as the label wraps it.
                const int flags = static_cast<int>(label->alignment() | Qt::TextWordWrap);
                const QRect room = label->contentsRect();
                const QRect needs = label->fontMetrics().boundingRect(room, flags, text);
                EXPECT_TRUE(room.contains(needs))
                    << "text " << needs.width() << "x" << needs.height() << " in " << room.width()
                    << "x" << room.height() << ": " << text.toStdString();
                // Nothing over it or cut by the window's edge.
                EXPECT_TRUE(notice->rect().contains(label->geometry()));
                EXPECT_GE(footer->geometry().top(), label->geometry().bottom());
                EXPECT_GE(ok->mapTo(notice, QPoint(0, 0)).y(), footer->geometry().bottom());
                EXPECT_TRUE(
                    notice->rect().contains(QRect(ok->mapTo(notice, QPoint(0, 0)), ok->size())));
                // The design's size where the text fits its label of 313 x 84, never less.
                const QRect designRoom(0, 0, 313, 84);
                if (designRoom.contains(
                        label->fontMetrics().boundingRect(designRoom, flags, text))) {
                    EXPECT_EQ(notice->size(), QSize(389, 163));
                } else {
                    EXPECT_EQ(notice->width(), 389) << "taller first";
                    EXPECT_GT(notice->height(), 163);
                }
                MsgForm.MsgTimerTimer();
                QApplication::processEvents();
            }
        },
        &forms);
    EXPECT_EQ(rc, 0);
}

} // namespace
} // namespace orvanta
