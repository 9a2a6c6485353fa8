/*
 * Checks that the Qt adapters keep the program's models and the real widgets in step, in both
 * directions. Each test builds a model, attaches an adapter to a widget or an owner, changes one
 * side and reads the other. The models are declared before the widgets and owners, so they outlive
 * the adapters that refer to them. Some effects, such as batched cell writes and layouts, arrive
 * only when events are processed, which is why processEvents stands between a change and its
 * check. Every test calls QtApp() first, as widgets need the application object.
 */
#include "support/TestSupport.h"

#include "QtTestApp.h"

#include "platform/Clock.h"
#include "platform/ServiceSlot.h"
#include "platform/components/TKeys.h"
#include "platform/qt/QtCommandAdapter.h"
#include "platform/qt/QtMemo.h"
#include "platform/qt/QtMemoAdapter.h"
#include "platform/qt/QtMenuItemAdapter.h"
#include "platform/qt/QtStringGridAdapter.h"
#include "platform/qt/QtStringGridModel.h"
#include "platform/qt/QtTimerAdapter.h"
#include "platform/qt/QtToolButtonAdapter.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

#include <stdexcept>

namespace orvanta {
namespace {

// One command drives an action, a menu item and a tool button. The test closes and opens the
// command and expects all three to follow, and each accepted trigger to run the handler once.
TEST(QtCommandAdapter, MenuItemAndToolButtonShareTheCommandsState) {
    (void)test::QtApp();
    TCommand command(u"RunAutoStepAction");
    command.SetCaption(u"実行 (&R)");
    command.SetShortCut(u"F5");
    int runs = 0;
    command.OnExecute = [&runs] { ++runs; };
    TMenuItem item(u"RunAutoStepMenuItem", &command);
    TToolButton button(u"RunAutoStepToolButton", &command);
    {
        // The window lives in an inner scope so that the command, still alive afterwards, can be
        // checked for a callback left behind.
        QMainWindow window;
        auto *adapter = new QtCommandAdapter(command, &window);
        QMenu menu(&window);
        new QtMenuItemAdapter(item, menu.addAction(QString()), adapter);
        auto *tool = new QToolButton(&window);
        new QtToolButtonAdapter(button, tool, adapter);

        command.SetEnabled(false);
        EXPECT_FALSE(adapter->Action()->isEnabled());
        EXPECT_FALSE(
            window.findChild<QAction *>(QStringLiteral("RunAutoStepMenuItem"))->isEnabled());
        EXPECT_FALSE(tool->isEnabled());
        adapter->Action()->trigger(); // the short-cut of a closed command does nothing
        tool->click();
        // Neither the action nor the button got through while the command was closed.
        EXPECT_EQ(runs, 0);

        command.SetEnabled(true);
        EXPECT_TRUE(tool->isEnabled());
        EXPECT_EQ(adapter->Action()->shortcut().toString().toStdString(), "F5");
        // The menu item shows the key; only the command's action takes it.
        EXPECT_TRUE(window.findChild<QAction *>(QStringLiteral("RunAutoStepMenuItem"))
                        ->text()
                        .endsWith(QStringLiteral("\tF5")));
        adapter->Action()->trigger();
        tool->click();
        // One run for the action and one for the button; a trigger that ran the command twice
        // would show here.
        EXPECT_EQ(runs, 2);
    }
    EXPECT_FALSE(command.OnChanged); // the widgets are gone: nothing mirrors any more
}

/// Counts the layouts a widget is asked for.
class LayoutRequests : public QObject {
public:
    explicit LayoutRequests(QObject *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // Only counts: the base class's answer lets the event go on to the widget, so the bar lays
        // itself out as usual.
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

TEST(QtToolButtonAdapter, AButtonFoldedOffANarrowBarStaysFoldedWhenItsCommandChanges) {
    (void)test::QtApp();
    TCommand command(u"RunStepAction");
    std::vector<std::unique_ptr<TToolButton>> buttons;
    QMainWindow window;
    auto *adapter = new QtCommandAdapter(command, &window);
    auto *bar = new QToolBar(&window);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    window.addToolBar(bar);
    // Twelve text buttons, A to L, are more than a bar 220 pixels wide can show, so the last ones
    // are folded away. They share one command, so a single change of state reaches every button.
    for (char16_t letter = u'A'; letter <= u'L'; ++letter) {
        buttons.push_back(
            std::make_unique<TToolButton>(u"Button" + std::u16string(1, letter), &command));
        buttons.back()->SetCaption(u"Step " + std::u16string(1, letter));
        auto *tool = new QToolButton(bar);
        // The adapter also gets the action that addWidget returns, because a tool bar shows and
        // hides an added widget through that action and not through the widget's own visibility.
        new QtToolButtonAdapter(*buttons.back(), tool, adapter, bar->addWidget(tool));
    }
    window.resize(220, 120);
    window.show();
    QApplication::processEvents();
    auto *first = window.findChild<QToolButton *>(QStringLiteral("ButtonA"));
    auto *last = window.findChild<QToolButton *>(QStringLiteral("ButtonL"));
    // The rest of the test means something only if the first button is shown and the last one
    // folded.
    ASSERT_TRUE(first->isVisible());
    ASSERT_FALSE(last->isVisible()); // folded behind the bar's extension

    // A step of a run closes and opens the command: the folded button is not shown over the
    // bar, and the bar is not laid out again.
    const LayoutRequests layouts(bar);
    command.SetEnabled(false);
    command.SetEnabled(true);
    QApplication::processEvents();
    EXPECT_FALSE(last->isVisible());
    EXPECT_EQ(layouts.count, 0);

    // The model still says whether a button is on the bar at all.
    buttons.front()->SetVisible(false);
    QApplication::processEvents();
    EXPECT_FALSE(first->isVisible());
    buttons.front()->SetVisible(true);
    QApplication::processEvents();
    EXPECT_TRUE(first->isVisible());
}

TEST(QtCommandAdapter, AnExceptionLeavingAHandlerIsShownAndTheWindowGoesOn) {
    (void)test::QtApp();
    TCommand command(u"AssembleAction");
    command.OnExecute = [] { throw std::runtime_error("disk full"); };
    QMainWindow window;
    auto *adapter = new QtCommandAdapter(command, &window);
    // The error box waits for an answer, so one is scripted before the trigger.
    test::Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
    // The throw must end inside the adapter: the trigger returns normally and the message turns up
    // in a box instead of unwinding through Qt.
    adapter->Action()->trigger();
    const auto calls = test::Boxes().TakeCalls();
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].text, u"disk full");
    EXPECT_EQ(calls[0].kind, MsgBoxKind::Error);
}

TEST(QtStringGridAdapter, BatchesCellWritesAndSelectsWithoutScrolling) {
    (void)test::QtApp();
    TStringGrid grid(u"MryStrGrid");
    grid.SetSize(9, 7000);
    grid.SetFixed(0, 0);
    grid.SetDefaultRowHeight(23);
    grid.SetTopRow(0);
    QTableView view;
    // With no frame and no horizontal scroll bar taking height, the rows get all 242 pixels: ten
    // rows of 23 make 230, and the remaining 12 show part of an eleventh, which VisibleRowCount
    // leaves out.
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(400, 23 * 10 + 12); // ten whole rows and part of one more
    auto *adapter = new QtStringGridAdapter(grid, &view);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(grid.VisibleRowCount(), 10);

    // A full refresh writes thousands of cells; the view hears of them once.
    const int before = adapter->TableModel()->FlushKazu();
    for (int row = 0; row < 6800; ++row)
        grid.SetCell(2, row, u"  " + IntToU16(row) + u":");
    // The writes are still pending here; processing events delivers them together, so 6800 writes
    // raise the counter by one.
    QApplication::processEvents();
    EXPECT_EQ(adapter->TableModel()->FlushKazu(), before + 1);
    EXPECT_EQ(view.model()->index(6799, 2).data().toString().toStdString(), "  6799:");

    // The program's selection moves no row into view; the top row moves only when set.
    grid.SetTopRow(100);
    grid.SetSelection({1, 500, 7, 501});
    // The scroll bar counts rows, so its value is the top row; selecting row 500 has left it at
    // 100.
    EXPECT_EQ(view.verticalScrollBar()->value(), 100);
    const auto selected = view.selectionModel()->selectedIndexes();
    // Columns 1 to 7 in rows 500 and 501: 7 * 2 = 14 cells.
    EXPECT_EQ(selected.size(), 14);
    view.verticalScrollBar()->setValue(40); // the user scrolls
    // The other direction: scrolling the view writes the model's top row.
    EXPECT_EQ(grid.TopRow(), 40);
}

TEST(QtStringGridAdapter, ASelectionOrTopRowChangeRedrawsNoCell) {
    (void)test::QtApp();
    TStringGrid grid(u"MryStrGrid");
    grid.SetSize(35, 7000);
    QTableView view;
    view.resize(400, 300);
    new QtStringGridAdapter(grid, &view);
    view.show();
    QApplication::processEvents();
    int cellsRedrawn = 0;
    // Connected once the view is up, so the signals of the first filling are not counted.
    QObject::connect(view.model(), &QAbstractItemModel::dataChanged,
                     [&cellsRedrawn] { ++cellsRedrawn; });
    const auto revision = grid.Revision();
    for (int row = 0; row < 50; ++row) {
        grid.SetSelection({1, row, 7, row + 1});
        grid.SetTopRow(row);
    }
    QApplication::processEvents();
    EXPECT_EQ(cellsRedrawn, 0);
    EXPECT_EQ(view.verticalScrollBar()->value(), 49);
    // Only the last selection remains, seven columns in rows 49 and 50, not the sum of all fifty.
    EXPECT_EQ(view.selectionModel()->selectedIndexes().size(), 14);
    // Fifty rounds with two changes each, a selection and a top row, make 100.
    EXPECT_EQ(grid.Revision(), revision + 100); // each change still counts
    // Any other change mirrors the grid as before.
    grid.SetColWidth(3, 99);
    // Read without processing events: a column width reaches the view at once, unlike the batched
    // cell writes.
    EXPECT_EQ(view.columnWidth(3), 99);
}

TEST(QtMemoAdapter, ReportsKeysClicksTheLinesInViewAndTakesTheFocusWhenAsked) {
    (void)test::QtApp();
    TMemo memo(u"Memo");
    std::vector<std::u16string> lines;
    for (int i = 0; i < 200; ++i)
        lines.push_back(u"  LD GR1,A");
    memo.SetLines(lines);
    std::vector<std::pair<int, int>> keyUps;
    int doubleClicks = 0;
    memo.OnKeyUp = [&keyUps](int key, int shift) {
        if (key != 0) // the modifier keys themselves come and go too
            keyUps.emplace_back(key, shift);
    };
    memo.OnDblClick = [&doubleClicks] { ++doubleClicks; };
    QWidget window;
    auto *edit = new QtMemo(&window);
    new QtMemoAdapter(memo, edit);
    edit->resize(300, 200);
    QLineEdit other(&window);
    window.show();
    QApplication::processEvents();

    QTest::keyClick(edit, Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(edit, Qt::Key_Escape);
    // A letter is reported by its capital's code together with the shift flags, and Escape as 27
    // with none.
    EXPECT_EQ(keyUps, (std::vector<std::pair<int, int>>{{'M', ssCtrl | ssAlt}, {27, 0}}));
    QTest::mouseDClick(edit->viewport(), Qt::LeftButton);
    EXPECT_EQ(doubleClicks, 1);

    EXPECT_EQ(memo.TopLine(), 0);
    // The bounds are loose because the number of lines in 200 pixels depends on the font.
    EXPECT_GT(memo.VisibleLineCount(), 3);
    EXPECT_LT(memo.VisibleLineCount(), 20);
    edit->verticalScrollBar()->setValue(50);
    EXPECT_EQ(memo.TopLine(), 50);

    // The focus is moved away first, so that SetFocus has something to bring back.
    other.setFocus();
    memo.SetFocus();
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_TRUE(memo.Focused());
}

TEST(QtMemoAdapter, ShowsTheModelsSelectionAndReportsTyping) {
    (void)test::QtApp();
    TMemo memo(u"Memo");
    memo.SetLines({u"MAIN START", u"  LD GR1,A"});
    QtMemo edit(nullptr);
    new QtMemoAdapter(memo, &edit);
    // The offset counts a line break as one character: 10 for "MAIN START", 1 for the break and 2
    // for the indent make 13, and "LD GR1,A" is 8 long.
    memo.SetSelection(13, 8);
    EXPECT_EQ(edit.textCursor().selectedText().toStdString(), "LD GR1,A");
    // The highlight stays visible while another control has the focus.
    EXPECT_EQ(edit.palette().color(QPalette::Inactive, QPalette::Highlight),
              edit.palette().color(QPalette::Active, QPalette::Highlight));

    edit.moveCursor(QTextCursor::End);
    // The text goes in through the widget, as typing would, so the model has to learn of it from
    // the adapter.
    edit.insertPlainText(QStringLiteral("\n  RET"));
    EXPECT_EQ(memo.LineCount(), 3);
    EXPECT_EQ(memo.Lines()[2], u"  RET");
    EXPECT_TRUE(memo.Modified());
    // Two lines of 10 characters, each with its break, and 5 for "  RET" put the caret at 27.
    EXPECT_EQ(memo.SelStart(), 10 + 1 + 10 + 1 + 5);
}

TEST(QtTimerAdapter, RunsTheClockOnlyWhileTheModelIsEnabled) {
    (void)test::QtApp();
    TTimer timer(u"uTimer");
    timer.SetEnabled(false);
    timer.SetInterval(500);
    QObject owner;
    auto *adapter = new QtTimerAdapter(timer, &owner);
    EXPECT_FALSE(adapter->Clock()->isActive());
    timer.SetEnabled(true);
    EXPECT_TRUE(adapter->Clock()->isActive());
    EXPECT_EQ(adapter->Clock()->interval(), 500);
    // Changed while the clock runs: the new interval must reach it without a stop and a start.
    timer.SetInterval(10);
    EXPECT_EQ(adapter->Clock()->interval(), 10);
    timer.SetEnabled(false);
    EXPECT_FALSE(adapter->Clock()->isActive());
}

// Ticks are due at whole intervals counted from the moment of enabling, not from the previous
// timeout. A late timeout therefore delivers each tick that has fallen due since, unless a handler
// stops the timer.
TEST(QtTimerAdapter, ATimeoutThatFindsATickDroppedDeliversItFromTheEnablingOn) {
    (void)test::QtApp();
    ScriptedClock clock;
    ScopedService<Clock> scopedClock(clock);
    TTimer timer(u"uTimer");
    timer.SetInterval(1);
    timer.SetEnabled(false);
    int fired = 0;
    timer.OnTimer = [&fired] { ++fired; };
    QObject owner;
    auto *adapter = new QtTimerAdapter(timer, &owner);
    // Sets the scripted time, raises the clock's timeout by hand and returns how many ticks that
    // one timeout delivered. No events are processed here, so the real timer adds none.
    const auto timeoutAt = [&](int us) {
        clock.steady = std::chrono::microseconds(us);
        const int before = fired;
        QMetaObject::invokeMethod(adapter->Clock(), "timeout");
        return fired - before;
    };

    // Enabling at 100 ms with a 1 ms interval makes ticks due at 101, 102, 103 ms and so on.
    clock.steady = std::chrono::microseconds(100'000);
    timer.SetEnabled(true);
    EXPECT_EQ(timeoutAt(101'300), 1);
    // Both 102 and 103 have passed by 103.1 ms. Counted from the last timeout at 101.3 ms, only
    // 1.8 ms would have gone by, which is one tick.
    EXPECT_EQ(timeoutAt(103'100), 2) << "the tick due at 102 ms was dropped";
    // A tick due exactly now is delivered, as 104 is here.
    EXPECT_EQ(timeoutAt(104'000), 1);

    // A tick whose handler stops the timer is the last one.
    timer.OnTimer = [&] {
        ++fired;
        timer.SetEnabled(false);
    };
    // The ticks of 105 and 106 ms are both due, but the first one's handler disables the timer, so
    // the second is not delivered.
    EXPECT_EQ(timeoutAt(106'100), 1);
}

} // namespace
} // namespace orvanta
