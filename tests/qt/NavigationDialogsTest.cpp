// The navigation dialogs on Qt, offscreen: the go-to-line box refuses a typed letter and keeps
// to its width, and the go-to-address and find-value windows stand beside the main window
// without blocking it, Enter acting on them and Esc hiding them, their labels' texts whole in
// either language; a click on a hit of the find
// result window opens its file, and its headings stay whole while a path too long for its
// column is elided in the middle and shown whole as a tool tip.
#include "support/TempFolder.h"
#include "support/TestSupport.h"

#include "QtTestApp.h"
#include "QtWindowFixture.h"

#include "dialogs/TDspResultFileForm.h"
#include "dialogs/TFindFilenameForm.h"
#include "dialogs/TGoToLineForm.h"
#include "dialogs/TMoveToAdrForm.h"
#include "dialogs/TMoveToMryValForm.h"
#include "platform/ServiceSlot.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtFormHost.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtGridCellDelegate.h"
#include "support/FakeMainFormHost.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <fstream>

namespace orvanta {
namespace {

TEST(QtNavigationDialogs, TheLineNumberBoxTakesDigitsOnlyAndNoMoreThanTheLineCountsWidth) {
    (void)test::QtApp();
    QtFormHost host;
    ScopedService<FormHost> slot(host);
    FakeMainFormHost window;
    window.memoLines = std::vector<std::u16string>(58, u"\tNOP");
    ScopedService<MainFormHost> windowSlot(window);
    TGoToLineForm dialog;
    dialog.Create();
    dialog.Show(); // beside the test's windows, so that the test can type into it
    QtFormView *view = host.FindView(dialog);
    ASSERT_NE(view, nullptr);
    auto *edit = view->findChild<QLineEdit *>(QStringLiteral("LineNrEdit"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("20"));
    EXPECT_EQ(edit->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("1a-"));
    EXPECT_EQ(edit->text(), QStringLiteral("1"));
    QTest::keyClicks(edit, QStringLiteral("x234"));
    EXPECT_EQ(edit->text(), QStringLiteral("12")) << "two digits for 58 lines";
    EXPECT_EQ(dialog.LineNrEdit.Text(), u"12");
    // What the program writes is not filtered: a paste's letters reach OK, which cleans them.
    dialog.LineNrEdit.SetText(u"1a");
    EXPECT_EQ(edit->text(), QStringLiteral("1a"));
    dialog.Hide();
}

class QtMemorySearchWindows : public testing::Test {
protected:
    /// Runs `inspect` on the real window, its dialogs on Qt over it, a program assembled.
    void WithAssembledWindow(const std::function<void(TMForm &, QtMainWindow &)> &inspect) {
        (void)test::WithWindow([&](TMForm &form, QtMainWindow &window) {
            host.SetOwner(&window);
            form.Memo.SetLines({u"MAIN\tSTART", u"\tRET", u"A\tDC\t3", u"B\tDC\t3", u"\tEND"});
            ASSERT_TRUE(form.AssembleAction.Execute());
            inspect(form, window);
            host.SetOwner(nullptr);
        });
    }
    static void Settle() {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    /// Opens the go-to-address and find-value windows in the window's language (English or
    /// Japanese), runs `inspect` on each one's view and closes them.
    void WithBothSearchWindowsIn(bool english, const std::function<void(QtFormView &)> &inspect) {
        WithAssembledWindow([this, english, &inspect](TMForm &form, QtMainWindow &) {
            english ? form.OnMenuItemENUClick() : form.OnMenuItemJPNClick();
            form.MoveToMryAdrToolButton.Click();
            form.MoveToMryValToolButton.Click();
            Settle();
            for (TForm *dialog :
                 {static_cast<TForm *>(MoveToAdrForm), static_cast<TForm *>(MoveToMryValForm)}) {
                QtFormView *view = host.FindView(*dialog);
                ASSERT_NE(view, nullptr);
                inspect(*view);
            }
            MoveToAdrForm->CancelBitBtn.Click();
            MoveToMryValForm->CloseBitBtn.Click();
        });
    }

    QtFormHost host;
    ScopedService<FormHost> slot{host};
};

TEST_F(QtMemorySearchWindows, GoToAddressStandsBesideTheMainWindowEnterMovesEscHides) {
    WithAssembledWindow([this](TMForm &form, QtMainWindow &window) {
        form.MoveToMryAdrToolButton.Click();
        Settle();
        QtFormView *view = host.FindView(*MoveToAdrForm);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(view->windowModality(), Qt::NonModal);
        EXPECT_EQ(view->parentWidget(), &window) << "transient for the main window";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(window.isEnabled());

        auto *edit = view->findChild<QLineEdit *>(QStringLiteral("AdrEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("#2F"));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(form.MryStrGrid.Selection().Top, 47);
        EXPECT_EQ(view->findChild<QLabel *>(QStringLiteral("MsgLabel3"))->text(),
                  QString::fromUtf8("47：　１０進数に変換済み"));
        QTest::keyClick(edit, Qt::Key_Escape);
        Settle();
        EXPECT_FALSE(view->isVisible());
        EXPECT_FALSE(MoveToAdrForm->Visible());
    });
}

TEST_F(QtMemorySearchWindows, FindValueStandsBesideTheMainWindowEnterFindsEscHides) {
    WithAssembledWindow([this](TMForm &form, QtMainWindow &window) {
        form.MenuItemOf(u"MoveToMryValMenuItem").Click();
        Settle();
        QtFormView *view = host.FindView(*MoveToMryValForm);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(view->windowModality(), Qt::NonModal);
        EXPECT_EQ(view->parentWidget(), &window);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

        auto *edit = view->findChild<QLineEdit *>(QStringLiteral("MryValEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("3"));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(form.MryStrGrid.Selection().Top, 2) << "A's word, behind START and RET";
        EXPECT_EQ(view->findChild<QLabel *>(QStringLiteral("MsgLabel3"))->text(),
                  QString::fromUtf8("1 箇所目の一致/全 2 箇所中"));
        // The main window is still the learner's: a command there acts while the window stays.
        ASSERT_TRUE(form.AssembleAction.Execute());
        EXPECT_TRUE(view->isVisible());
        QTest::keyClick(edit, Qt::Key_Escape);
        Settle();
        EXPECT_FALSE(view->isVisible());
        EXPECT_EQ(MoveToMryValForm->MsgLabel3.Caption(), u"");
    });
}

TEST_F(QtMemorySearchWindows, EveryLabelOfBothWindowsShowsItsTextWholeInEitherLanguage) {
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Japanese");
        WithBothSearchWindowsIn(english, [](QtFormView &view) {
            for (const QLabel *label : view.findChildren<QLabel *>()) {
                if (label->text().isEmpty() || !label->isVisible())
                    continue;
                SCOPED_TRACE(label->objectName().toStdString());
                const QRect room = label->contentsRect();
                const int flags = static_cast<int>(label->alignment()) |
                                  (label->wordWrap() ? Qt::TextWordWrap : 0);
                const QRect needed =
                    QFontMetrics(label->font()).boundingRect(room, flags, label->text());
                EXPECT_LE(needed.height(), room.height()) << label->text().toStdString();
                EXPECT_LE(needed.width(), room.width()) << label->text().toStdString();
                const QRect place(label->mapTo(&view, QPoint(0, 0)), label->size());
                EXPECT_TRUE(view.rect().contains(place));
            }
        });
    }
}

// A desktop whose font is larger than the design's: the examples' lines still show whole.
TEST_F(QtMemorySearchWindows, TheExamplesShowWholeAtALargerDesktopFont) {
    (void)test::QtApp(); // the desktop's font is the application's
    const QFont desktop = QApplication::font();
    QFont larger = desktop;
    larger.setPointSizeF(std::max(desktop.pointSizeF(), 9.0) * 1.4);
    QApplication::setFont(larger);
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Japanese");
        WithBothSearchWindowsIn(english, [](QtFormView &view) {
            const auto *label = view.findChild<QLabel *>(QStringLiteral("MsgLabel2"));
            ASSERT_NE(label, nullptr);
            const QStringList lines = label->text().split(QLatin1Char('\n'));
            ASSERT_GE(lines.size(), 3);
            const QFontMetrics metrics(label->font());
            EXPECT_LE(static_cast<int>(lines.size()) * metrics.lineSpacing(),
                      label->contentsRect().height())
                << lines.last().toStdString();
            for (const QString &line : lines)
                EXPECT_LE(metrics.horizontalAdvance(line), label->contentsRect().width());
        });
    }
    QApplication::setFont(desktop);
}

TEST(QtFindResultWindow, AClickOnAHitOpensItsFileInTheEditorAndClosesTheWindow) {
    const test::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "Exam.txt";
    std::ofstream(file) << "MAIN\tSTART\n\tRET\n\tEND\n";
    const std::u16string path = Utf8ToU16(file.string());
    (void)test::WithWindow([&path](TMForm &form, QtMainWindow &window) {
        QtFormHost host;
        ScopedService<FormHost> slot(host);
        host.SetOwner(&window);
        TFindFilenameForm finder;
        TDspResultFileForm result(finder);
        result.Create();
        result.SetFilePathStl({path});
        result.SetFilenameStl({u"Exam.txt"});
        result.WriteIntoStrGrid(result.ResultStrGrid);
        result.Show(); // beside the window, so that the test can click into it
        QApplication::processEvents();
        QtFormView *view = host.FindView(result);
        ASSERT_NE(view, nullptr);
        auto *grid = view->findChild<QTableView *>(QStringLiteral("ResultStrGrid"));
        ASSERT_NE(grid, nullptr);

        // The header does nothing; the hit's row opens the file.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(0, 1)).center());
        EXPECT_TRUE(result.Visible());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(1, 2)).center());
        QApplication::processEvents();
        EXPECT_EQ(form.Memo.Lines(),
                  (std::vector<std::u16string>{u"MAIN\tSTART", u"\tRET", u"\tEND"}));
        EXPECT_EQ(form.GetFileNameAtPresent(), path);
        EXPECT_FALSE(result.Visible());
        host.SetOwner(nullptr);
    });
}

/// Hides a shown tool tip now (QToolTip hides it after a while).
void HideToolTipAtOnce() {
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("qtooltip_label"))
            w->hide();
    }
}

struct ResultCase {
    const char *name;
    int folderLength; ///< characters of the folder before the file name
    int lang;
};

// The search sets the name column to twice the longest path's length and the path column to 20
// times the longest name's: a short path leaves the name column narrower than its heading, a
// long name makes the path column wider than the window, and a long path is wider than both.
TEST(QtFindResultWindow, HeadingsStayWholeAndALongPathIsElidedWithItsWholeTextAsToolTip) {
    const ResultCase cases[] = {
        {"ShortPathJapanese", 1, 0},
        {"ShortPathEnglish", 1, 1},
        {"LongPathJapanese", 300, 0},
        {"LongPathEnglish", 300, 1},
    };
    for (const ResultCase &c : cases) {
        SCOPED_TRACE(c.name);
        (void)test::WithWindow([&c](TMForm &form, QtMainWindow &window) {
            form.SetLang(LanguageOf(c.lang));
            QtFormHost host;
            ScopedService<FormHost> slot(host);
            host.SetOwner(&window);
            const std::u16string name = u"Exam3_the_counting_loop_with_a_long_name.cas";
            const std::u16string path =
                u"/" + std::u16string(static_cast<std::size_t>(c.folderLength), u'd') + u"/" + name;
            TFindFilenameForm finder;
            TDspResultFileForm result(finder);
            result.Create();
            result.SetFilePathStl({path});
            result.SetFilenameStl({name});
            result.WriteIntoStrGrid(result.ResultStrGrid);
            result.ResultStrGrid.SetColWidth(1, 2 * static_cast<int>(path.size()));
            result.ResultStrGrid.SetColWidth(2, 20 * static_cast<int>(name.size()));
            result.Show();
            QApplication::processEvents();
            QtFormView *view = host.FindView(result);
            ASSERT_NE(view, nullptr);
            auto *grid = view->findChild<QTableView *>(QStringLiteral("ResultStrGrid"));
            ASSERT_NE(grid, nullptr);
            const QFontMetrics metrics(grid->font());
            for (int col = 0; col < 3; ++col) {
                const QString heading = grid->model()->index(0, col).data().toString();
                const QRect cell = grid->visualRect(grid->model()->index(0, col));
                EXPECT_GE(QtGridCellDelegate::TextRoom(cell), metrics.horizontalAdvance(heading))
                    << heading.toStdString();
            }
            // The path column takes the rest of the grid's width.
            EXPECT_EQ(grid->horizontalHeader()->length(), grid->viewport()->width());
            const QRect pathCell = grid->visualRect(grid->model()->index(1, 2));

            const auto toolTipOver = [grid](int col) {
                HideToolTipAtOnce();
                const QPoint at = grid->visualRect(grid->model()->index(1, col)).center();
                QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
                QCoreApplication::sendEvent(grid->viewport(), &help);
                return QToolTip::isVisible() ? QToolTip::text() : QString();
            };
            const bool cut =
                metrics.horizontalAdvance(ToQString(path)) > QtGridCellDelegate::TextRoom(pathCell);
            EXPECT_EQ(cut, c.folderLength > 100);
            const QRect nameCell = grid->visualRect(grid->model()->index(1, 1));
            const bool nameCut =
                metrics.horizontalAdvance(ToQString(name)) > QtGridCellDelegate::TextRoom(nameCell);
            EXPECT_EQ(toolTipOver(1), nameCut ? ToQString(name) : QString());
            EXPECT_EQ(toolTipOver(2), cut ? ToQString(path) : QString());
            HideToolTipAtOnce();
            result.Close();
            host.SetOwner(nullptr);
        });
    }
}

} // namespace
} // namespace orvanta
