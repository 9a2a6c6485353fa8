// The hints and the run's windows on Qt, offscreen: a control's hint as tooltip and status tip,
// the status tip reaching the main window's second status bar (also when the hovered control's
// hint changes; a hint too long for the bar ends in an ellipsis and is whole in the bar's
// tooltip), the fast runs' notices, which show their whole text in either language, and the IN
// window's edit, which holds typing at 256 characters yet keeps a longer preset whole.
#include "support/TestSupport.h"

#include "QtTestApp.h"
#include "QtWindowFixture.h"

#include "platform/ServiceSlot.h"
#include "platform/components/TApplication.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtFormHost.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtStatusBar.h"
#include "ui/TInForm.h"
#include "ui/TMainForm.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

namespace orvanta {
namespace {

/// The text a tooltip shows (it is given as rich text, so that it wraps).
QString ShownTip(const QString &tip) {
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

/// What Qt does when the mouse enters a widget: it sends the widget's status tip.
void Hover(QWidget *widget) {
    QStatusTipEvent event(widget->statusTip());
    QApplication::sendEvent(widget, &event);
    QApplication::processEvents();
}

TEST(QtHintsTest, AHintsShortPartIsTheTooltipAndItsLongPartReachesStatusBar2) {
    const int rc = test::WithWindow([](TMForm &f, QtMainWindow &w) {
        Application().SetHint(u"");
        auto *box = w.findChild<QWidget *>(QStringLiteral("MryCheckBox"));
        auto *bar2 = w.findChild<QStatusBar *>(QStringLiteral("StatusBar2"));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(bar2, nullptr);
        const std::u16string panel0 = f.StatusBar1.PanelText(0);
        struct Case {
            const char16_t *hint;
            const char *tooltip, *status;
        };
        for (const Case c :
             {Case{u"A|B", "A", "B"}, Case{u"|B2", "", "B2"}, Case{u"AB", "AB", "AB"}}) {
            SCOPED_TRACE(c.status);
            f.MryCheckBox.SetHint(c.hint);
            QApplication::processEvents();
            EXPECT_EQ(box->toolTip(), QString::fromUtf8(c.tooltip));
            Hover(box);
            EXPECT_EQ(f.StatusBar2.SimpleText(), test::U(c.status));
            EXPECT_EQ(bar2->currentMessage(), QString::fromUtf8(c.status));
            EXPECT_EQ(f.StatusBar1.PanelText(0), panel0);
        }
        // The mouse passes from column 1 to column 2 of the grid it is over: the grid's hint
        // changes and the bar follows at once.
        auto *grid = w.findChild<QTableView *>(QStringLiteral("MryStrGrid"));
        ASSERT_NE(grid, nullptr);
        grid->setAttribute(Qt::WA_UnderMouse, true);
        f.OnMenuItemENUClick();
        const auto moveTo = [grid](int col, Qt::MouseButtons held) {
            const QPoint at = grid->visualRect(grid->model()->index(grid->rowAt(5), col)).center();
            QMouseEvent move(QEvent::MouseMove, at, grid->viewport()->mapToGlobal(at), Qt::NoButton,
                             held, Qt::NoModifier);
            QApplication::sendEvent(grid->viewport(), &move);
            QApplication::processEvents();
        };
        moveTo(1, Qt::NoButton);
        EXPECT_EQ(f.StatusBar2.SimpleText(), u" Address of memory in hexadecimal number.");
        moveTo(2, Qt::NoButton);
        EXPECT_EQ(f.StatusBar2.SimpleText(),
                  u" A sequence of addresses in memory are represented in decimal, or by label.");
        moveTo(1, Qt::LeftButton); // a drag leaves the hint alone
        EXPECT_EQ(f.MryStrGrid.Hint(),
                  u"Main Memory Area| A sequence of addresses in memory are represented in "
                  u"decimal, or by label.");
        grid->setAttribute(Qt::WA_UnderMouse, false);
        // A highlighted menu entry's status tip takes the same road.
        f.FileSaveAsMenuItem.SetHint(u"New|Make a new file");
        QApplication::processEvents();
        for (QAction *action : w.findChildren<QAction *>()) {
            if (action->statusTip() == QStringLiteral("Make a new file")) {
                action->showStatusText(&w);
                break;
            }
        }
        EXPECT_EQ(f.StatusBar2.SimpleText(), u"Make a new file");
        Application().SetHint(u"");
    });
    EXPECT_EQ(rc, 0);
}

TEST(QtHintsTest, ALongHintEndsInAnEllipsisAtTheStatusBarsEdgeAndAShortOneStaysWhole) {
    for (const QSize size : {QSize(1024, 700), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.width());
        (void)test::WithWindow([size](TMForm &f, QtMainWindow &w) {
            w.resize(size);
            f.OnMenuItemENUClick();
            QApplication::processEvents();
            auto *editor = w.findChild<QWidget *>(QStringLiteral("Memo"));
            auto *bar2 = w.findChild<QtStatusBar *>(QStringLiteral("StatusBar2"));
            ASSERT_NE(editor, nullptr);
            ASSERT_NE(bar2, nullptr);
            MainForm.HintMemoMF('1'); // the memory view's editor hint, three lines long
            QApplication::processEvents();
            Hover(editor);
            const QString whole = bar2->currentMessage();
            ASSERT_TRUE(whole.startsWith(QStringLiteral("If you double-click a line of code")));
            const QString shown = bar2->ShownMessage();
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
            EXPECT_TRUE(whole.startsWith(shown.chopped(1).trimmed()));
            EXPECT_LE(bar2->fontMetrics().horizontalAdvance(shown), bar2->MessageRoom().width());
            EXPECT_TRUE(bar2->rect().contains(bar2->MessageRoom()));

            f.MryCheckBox.SetHint(u"|B2");
            QApplication::processEvents();
            Hover(w.findChild<QWidget *>(QStringLiteral("MryCheckBox")));
            EXPECT_EQ(bar2->ShownMessage(), QStringLiteral("B2"));
            Application().SetHint(u"");
        });
    }
}

// A hint the bar has to shorten can still be read whole: the bar's tooltip holds it, follows the
// next hint and is empty while the hint fits.
TEST(QtHintsTest, TheStatusBarsTooltipHoldsAShortenedHintWhole) {
    (void)test::WithWindow([](TMForm &f, QtMainWindow &w) {
        w.resize(1024, 700);
        f.OnMenuItemJPNClick();
        QApplication::processEvents();
        auto *bar2 = w.findChild<QtStatusBar *>(QStringLiteral("StatusBar2"));
        auto *box = w.findChild<QWidget *>(QStringLiteral("MryCheckBox"));
        ASSERT_NE(bar2, nullptr);
        ASSERT_NE(box, nullptr);
        // The fastest run's menu entry, highlighted: its Japanese hint has no short part, so the
        // bar shows all of it.
        const QString fastest = ToQString(f.RunRiskyFastMenuItem.Hint());
        auto *entry = w.findChild<QAction *>(QStringLiteral("RunRiskyFastMenuItem"));
        ASSERT_NE(entry, nullptr);
        entry->showStatusText(&w);
        QApplication::processEvents();
        EXPECT_EQ(bar2->currentMessage(), fastest);
        EXPECT_TRUE(bar2->ShownMessage().endsWith(QChar(0x2026)));
        EXPECT_EQ(ShownTip(bar2->toolTip()), fastest);

        // One after the other, as the mouse goes over controls and leaves them for the bar.
        const std::u16string longHint =
            std::u16string(40, u'a') + u" " + std::u16string(200, u'b') + u" end";
        struct Case {
            const char *name;
            std::u16string hint;
            std::u16string toolTip;
        };
        const Case kCases[] = {
            {"another long hint", u"|" + longHint, longHint},
            {"none, the bar empty", u"", longHint},
            {"a short hint", u"|B2", u""},
            {"none after it", u"", u""},
        };
        for (const Case &c : kCases) {
            SCOPED_TRACE(c.name);
            f.MryCheckBox.SetHint(c.hint);
            QApplication::processEvents();
            Hover(box);
            EXPECT_EQ(bar2->currentMessage(),
                      ToQString(c.hint.empty() ? c.hint : c.hint.substr(1)));
            EXPECT_EQ(ShownTip(bar2->toolTip()), ToQString(c.toolTip));
        }
        // The window grows until the fastest run's hint fits: the tooltip empties.
        entry->showStatusText(&w);
        w.resize(bar2->fontMetrics().horizontalAdvance(fastest) + 200, 700);
        QApplication::processEvents();
        EXPECT_EQ(bar2->ShownMessage(), fastest);
        EXPECT_EQ(bar2->toolTip(), QString());
        Application().SetHint(u"");
    });
}

/// The tooltip a menu shows where the mouse rests on `entry`, empty for none.
QString MenuToolTipAt(QMenu *menu, QAction *entry) {
    // A tooltip hides after a short delay: the last one must be gone first.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    const QPoint at = menu->actionGeometry(entry).center();
    QHelpEvent help(QEvent::ToolTip, at, menu->mapToGlobal(at));
    QApplication::sendEvent(menu, &help);
    return QToolTip::isVisible() ? ShownTip(QToolTip::text()) : QString();
}

// A menu entry's hint that the bar shortens is whole in the entry's tooltip while the menu is
// open (the bar's own tooltip cannot be reached then); an entry whose hint fits shows none.
TEST(QtHintsTest, AMenuEntrysHintTheBarShortensIsWholeInItsTooltip) {
    (void)test::WithWindow([](TMForm &f, QtMainWindow &w) {
        w.resize(1024, 700);
        auto *bar2 = w.findChild<QtStatusBar *>(QStringLiteral("StatusBar2"));
        ASSERT_NE(bar2, nullptr);
        for (const bool japanese : {true, false}) {
            SCOPED_TRACE(japanese ? "Japanese" : "English");
            if (japanese)
                f.OnMenuItemJPNClick();
            else
                f.OnMenuItemENUClick();
            QApplication::processEvents();
            auto *fastest = w.findChild<QAction *>(QStringLiteral("RunRiskyFastMenuItem"));
            ASSERT_NE(fastest, nullptr);
            QMenu *menu = nullptr;
            for (QObject *o : fastest->associatedObjects()) {
                if (auto *m = qobject_cast<QMenu *>(o))
                    menu = m;
            }
            ASSERT_NE(menu, nullptr);
            menu->popup(w.mapToGlobal(QPoint(40, 40)));
            QApplication::processEvents();
            // The hint's long part, which the bar shows.
            const QString whole = fastest->statusTip();
            ASSERT_TRUE(ToQString(f.RunRiskyFastMenuItem.Hint()).endsWith(whole));
            ASSERT_TRUE(bar2->Shortens(whole));
            EXPECT_EQ(MenuToolTipAt(menu, fastest), whole);
            // It wraps into lines within a screen of 1024 pixels.
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->isVisible() && top->inherits("QTipLabel")) {
                    EXPECT_LE(top->width(), 1024);
                }
            }
            // An entry of the same menu whose hint the bar shows whole gets no tooltip.
            QAction *fitting = nullptr;
            for (QAction *a : menu->actions()) {
                if (a->isVisible() && !a->isSeparator() && !a->statusTip().isEmpty() &&
                    !bar2->Shortens(a->statusTip()))
                    fitting = a;
            }
            ASSERT_NE(fitting, nullptr);
            EXPECT_EQ(MenuToolTipAt(menu, fitting), QString());
            menu->hide();
        }
        QToolTip::hideText();
    });
}

// The fast and the fastest run's notice show their whole text in both languages, in the screen's
// font: the design's 222 x 50 where the text fits it, taller where it does not, inside the window.
TEST(QtHintsTest, TheFastRunNoticesShowTheirWholeTextInBothLanguages) {
    QtFormHost forms;
    ScopedService<FormHost> formSlot(forms);
    const int rc = test::WithWindow(
        [&forms](TMForm &f, QtMainWindow &w) {
            w.resize(1024, 700);
            QApplication::processEvents();
            struct Case {
                const char *name;
                bool english;
                int kind;
                const char *text;
            };
            const Case kCases[] = {
                {"FastJapanese", false, 1, "高速 実行中\nEsc キイを押すと安全に中止できます。"},
                {"FastestJapanese", false, 2, "最速 実行  リスク付"},
                {"FastEnglish", true, 1,
                 "The comet2 is on running fast.\nPress Esc key to break the comet2."},
                {"FastestEnglish", true, 2, "The fastest running is on\n)at risk.\n"},
            };
            for (const Case &c : kCases) {
                SCOPED_TRACE(c.name);
                c.english ? f.OnMenuItemENUClick() : f.OnMenuItemJPNClick();
                MainForm.DspRunFastHintWindow(c.kind, f.RunFastHintWindow);
                QApplication::processEvents();
                QtFormView *notice = forms.FindView(f.RunFastHintWindow);
                ASSERT_NE(notice, nullptr);
                ASSERT_TRUE(notice->isVisible());
                auto *label = notice->findChild<QLabel *>(QStringLiteral("HintLabel"));
                ASSERT_NE(label, nullptr);
                EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
                const int flags = static_cast<int>(label->alignment() | Qt::TextWordWrap);
                const QRect room = label->contentsRect();
                const QRect text = label->fontMetrics().boundingRect(room, flags, label->text());
                EXPECT_TRUE(room.contains(text)) << "text " << text.width() << "x" << text.height()
                                                 << " in " << room.width() << "x" << room.height();
                EXPECT_TRUE(notice->rect().contains(label->geometry()));
                EXPECT_TRUE(w.frameGeometry().contains(notice->geometry()));
                // The design's size where the text fits it (its label 214 x 46 within).
                const QRect designRoom(0, 0, 214, 46);
                if (designRoom.contains(
                        label->fontMetrics().boundingRect(designRoom, flags, label->text()))) {
                    EXPECT_EQ(notice->size(), QSize(222, 50));
                } else {
                    EXPECT_EQ(notice->width(), 222) << "taller first";
                    EXPECT_GT(notice->height(), 50);
                }
                f.RunFastHintWindow.ReleaseHandle();
                QApplication::processEvents();
                EXPECT_FALSE(notice->isVisible());
            }
        },
        &forms);
    EXPECT_EQ(rc, 0);
}

class QtInFormTest : public testing::Test {
protected:
    bool appMade_ = (test::QtApp(), true);
    QtFormHost host;
    ScopedService<FormHost> slot{host};
};

TEST_F(QtInFormTest, TypingStopsAt256ButALongerPresetReachesOkWhole) {
    TInForm in(Language::English);
    in.Create();
    in.SetPreset(std::u16string(300, u'x'));
    bool acted = false;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        QtFormView *view = host.FindView(in);
        if (acted || !in.Modal() || view == nullptr || !view->isVisible())
            return;
        acted = true;
        auto *edit = view->findChild<QLineEdit *>(QStringLiteral("InEdit"));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text().size(), 300);
        edit->setFocus();
        edit->end(false);
        QTest::keyClick(edit, Qt::Key_Y);
        QApplication::processEvents();
        EXPECT_EQ(edit->text().size(), 300); // no more typing past the limit
        edit->setText(QString(255, QLatin1Char('a')));
        in.InEdit.ReportText(FromQString(edit->text()));
        edit->end(false);
        QTest::keyClick(edit, Qt::Key_B);
        QTest::keyClick(edit, Qt::Key_C);
        QApplication::processEvents();
        EXPECT_EQ(edit->text().size(), 256);
        EXPECT_EQ(in.InEdit.Text().size(), 256u);
        EXPECT_TRUE(in.WMojiKazuLabel.Caption().starts_with(u"256"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&in] {
        ADD_FAILURE() << "the input window did not close";
        in.SetModalResult(TModalResult::mrAbort);
    });
    ticker.start();
    watchdog.start(20000);
    EXPECT_EQ(in.ShowModal(), TModalResult::mrOk);
    EXPECT_TRUE(acted);
    EXPECT_EQ(in.GetInText(), std::u16string(255, u'a') + u"b");
}

} // namespace
} // namespace orvanta
