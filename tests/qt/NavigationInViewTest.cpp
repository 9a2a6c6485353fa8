// Where the navigation commands leave the learner, on the real window offscreen at a small and a
// large size: the memory row that go to an address and find a value select, and the editor line
// that go to a line selects, stand wholly in view, also when they lay just under the view.
#include "support/TestSupport.h"

#include "QtTestApp.h"
#include "QtWindowFixture.h"

#include "dialogs/TGoToLineForm.h"
#include "dialogs/TMoveToAdrForm.h"
#include "dialogs/TMoveToMryValForm.h"
#include "platform/ServiceSlot.h"
#include "platform/qt/QtFormHost.h"
#include "platform/qt/QtFormView.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextBlock>

#include <functional>
#include <string>
#include <vector>

namespace orvanta {
namespace {

struct WindowSize {
    const char *name;
    int width;
    int height;
};
const WindowSize kSizes[] = {{"Small", 1024, 700}, {"Large", 1600, 1000}};

void Settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

/// A program whose word 7 stands at `row`, the only 7 in memory.
std::vector<std::u16string> SevenAt(int row) {
    return {u"MAIN\tSTART", u"\tRET", u"\tDS\t" + test::U(std::to_string(row - 2)), u"\tDC\t7",
            u"\tEND"};
}

/// Whether the cells of `row` the selection covers lie wholly inside the grid's viewport.
bool RowWhollyShown(const QTableView &grid, int row) {
    const QRect cell = grid.visualRect(grid.model()->index(row, 1));
    return !cell.isEmpty() && grid.viewport()->rect().contains(cell);
}

/// Types `text` into the named edit of `view` and presses Enter.
void TypeAndEnter(QtFormView &view, const char *edit, const QString &text) {
    auto *box = view.findChild<QLineEdit *>(QString::fromLatin1(edit));
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    Settle();
}

/// Runs `act` on the real window at each size, its dialogs on Qt over it.
void AtEachSize(const std::function<void(TMForm &, QtMainWindow &, QtFormHost &)> &act) {
    for (const WindowSize &size : kSizes) {
        SCOPED_TRACE(size.name);
        QtFormHost host;
        ScopedService<FormHost> slot(host);
        (void)test::WithWindow([&](TMForm &form, QtMainWindow &window) {
            host.SetOwner(&window);
            window.resize(size.width, size.height);
            act(form, window, host);
            host.SetOwner(nullptr);
        });
    }
}

TEST(QtNavigationInView, AMemoryRowJustUnderTheViewIsSelectedWhollyInView) {
    AtEachSize([](TMForm &form, QtMainWindow &window, QtFormHost &host) {
        form.Memo.SetLines(SevenAt(10));
        ASSERT_TRUE(form.AssembleAction.Execute());
        Settle();
        auto *grid = window.findChild<QTableView *>(QStringLiteral("MryStrGrid"));
        ASSERT_NE(grid, nullptr);
        // The first row under the rows shown whole; the word 7 stands there.
        const int under = form.MryStrGrid.TopRow() + form.MryStrGrid.VisibleRowCount();
        ASSERT_GT(form.MryStrGrid.VisibleRowCount(), 5);
        form.Memo.SetLines(SevenAt(under));
        ASSERT_TRUE(form.AssembleAction.Execute());
        Settle();
        ASSERT_EQ(form.MryStrGrid.TopRow() + form.MryStrGrid.VisibleRowCount(), under);
        ASSERT_FALSE(RowWhollyShown(*grid, under));

        form.MoveToMryAdrToolButton.Click();
        Settle();
        QtFormView *adr = host.FindView(*MoveToAdrForm);
        ASSERT_NE(adr, nullptr);
        TypeAndEnter(*adr, "AdrEdit", QString::number(under));
        EXPECT_EQ(form.MryStrGrid.Selection().Top, under);
        EXPECT_TRUE(RowWhollyShown(*grid, under)) << "go to address";
        MoveToAdrForm->CancelBitBtn.Click();

        form.MryStrGrid.SetTopRow(0);
        Settle();
        ASSERT_FALSE(RowWhollyShown(*grid, under));
        form.MoveToMryValToolButton.Click();
        Settle();
        QtFormView *val = host.FindView(*MoveToMryValForm);
        ASSERT_NE(val, nullptr);
        TypeAndEnter(*val, "MryValEdit", QStringLiteral("7"));
        EXPECT_EQ(form.MryStrGrid.Selection().Top, under);
        EXPECT_TRUE(RowWhollyShown(*grid, under)) << "find value";
        MoveToMryValForm->CloseBitBtn.Click();
    });
}

TEST(QtNavigationInView, AnEditorLineJustUnderTheViewIsSelectedWhollyInView) {
    AtEachSize([](TMForm &form, QtMainWindow &window, QtFormHost &host) {
        std::vector<std::u16string> lines;
        for (int i = 0; i < 400; ++i)
            lines.push_back(u"\tNOP\t; " + test::U(std::to_string(i + 1)));
        form.Memo.SetLines(lines);
        Settle();
        auto *editor = window.findChild<QPlainTextEdit *>(QStringLiteral("Memo"));
        ASSERT_NE(editor, nullptr);
        const QRect port = editor->viewport()->rect();
        // The line at the view's lower edge, maybe partly shown, and the one after it.
        const int edge =
            editor->cursorForPosition(QPoint(port.left() + 2, port.bottom())).blockNumber();
        for (const int line : {edge + 1, edge + 2}) {
            SCOPED_TRACE(line);
            editor->verticalScrollBar()->setValue(0);
            Settle();
            TGoToLineForm dialog;
            dialog.Create();
            dialog.Show();
            Settle();
            QtFormView *view = host.FindView(dialog);
            ASSERT_NE(view, nullptr);
            auto *edit = view->findChild<QLineEdit *>(QStringLiteral("LineNrEdit"));
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QString::number(line));
            dialog.OkBitBtn.Click();
            Settle();
            QTextCursor start = editor->textCursor();
            EXPECT_EQ(start.blockNumber() + 1, line);
            start.setPosition(start.block().position());
            EXPECT_TRUE(port.contains(editor->cursorRect(start)));
            EXPECT_TRUE(port.contains(editor->cursorRect()));
            dialog.Hide();
        }
    });
}

} // namespace
} // namespace orvanta
