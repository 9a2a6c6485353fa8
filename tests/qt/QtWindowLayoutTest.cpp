// The main window's room shared out, offscreen: at 1024 x 700 the editor, every register, eight
// rows of memory and three of the messages (when the message area is open) show at once, and the
// tool bar shows the run's commands without its overflow; at 1600 x 1000 the panels keep the
// design's heights and the grids their rows. A small window gives the room of the registers'
// lower rows to the memory grid, and the clock label shows a long run's summary whole.
#include "support/TestSupport.h"

#include "QtWindowFixture.h"

#include "ui/TMFormRunHost.h"
#include "ui/TMainForm.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

#include <string>
#include <vector>

namespace orvanta {
namespace {

/// A program with `labels` labels nobody uses: as many warnings in the message area.
std::vector<std::u16string> ProgramWithUnusedLabels(int labels) {
    std::vector<std::u16string> lines{u"MAIN\tSTART"};
    for (int i = 0; i < labels; ++i)
        lines.push_back(u"L" + std::u16string(1, static_cast<char16_t>(u'A' + i)) + u"\tNOP");
    lines.push_back(u"\tRET");
    lines.push_back(u"\tEND");
    return lines;
}

void Settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

/// How many rows of `grid` lie whole within its view.
int WholeRowsInView(const QTableView &grid) {
    int rows = 0;
    for (int row = 0; row < grid.model()->rowCount(); ++row) {
        const QRect cell = grid.visualRect(grid.model()->index(row, 0));
        if (cell.isValid() && grid.viewport()->rect().contains(cell))
            ++rows;
    }
    return rows;
}

const char *const kRunButtons[] = {"AssembleToolButton",   "RunAutoStepToolButton",
                                   "RunOneStepToolButton", "RunAutoStepAgainToolButton",
                                   "KExitToolButton",      "RunFastToolButton",
                                   "HaultToolButton"};

struct LayoutCase {
    const char *name;
    int unusedLabels;
    bool foldMessages; ///< the message area closed with its button after the assembly
    bool english;
};

const LayoutCase kCases[] = {
    {"WarningsJapanese", 6, false, false},   {"WarningsEnglish", 6, false, true},
    {"NoMessagesJapanese", 0, false, false}, {"MessagesFoldedEnglish", 6, true, true},
    {"OneWarningJapanese", 1, false, false}, {"OneWarningEnglish", 1, false, true},
};

/// The row of the message grid that holds the report's count line ("1 個の 警告 がある。",
/// "Warning(s): 1"); -1 for none.
int CountLineRow(const TMForm &form) {
    for (int row = 0; row < form.MsgStrGrid.RowCount(); ++row) {
        const std::u16string line = form.MsgStrGrid.Cell(1, row);
        if (line.find(u"個の 警告 がある") != std::u16string::npos ||
            line.starts_with(u"Warning(s): "))
            return row;
    }
    return -1;
}

/// Whether `row` of `grid` lies whole within the height of its view (a report line is wider
/// than a small window).
bool WholeInView(const QTableView &grid, int row) {
    const QRect cell = grid.visualRect(grid.model()->index(row, 1));
    return cell.isValid() && cell.top() >= 0 && cell.bottom() <= grid.viewport()->rect().bottom();
}

/// The report shows from its first row (the success line) at the top of the message area, and
/// its count line whole when the area has the rows for it.
void ExpectReportFromItsFirstRow(const TMForm &form, const QTableView &messages,
                                 const LayoutCase &c) {
    EXPECT_EQ(messages.rowAt(0), 0);
    EXPECT_TRUE(WholeInView(messages, 0));
    EXPECT_TRUE(messages.model()->index(0, 1).data().toString().startsWith(
        QStringLiteral("Successfully Assembled!  (")));
    const int countRow = CountLineRow(form);
    EXPECT_EQ(countRow >= 0, c.unusedLabels > 0);
    const int rowHeight = messages.rowHeight(0);
    if (countRow >= 0 && messages.viewport()->height() >= (countRow + 1) * rowHeight) {
        EXPECT_TRUE(WholeInView(messages, countRow));
    }
}

/// The window at `width` x `height` after assembling the case's program.
void Arrange(TMForm &form, QtMainWindow &window, const LayoutCase &c, int width, int height) {
    c.english ? form.OnMenuItemENUClick() : form.OnMenuItemJPNClick();
    window.resize(width, height);
    Settle();
    form.Memo.SetLines(ProgramWithUnusedLabels(c.unusedLabels));
    form.AssembleActionExecute();
    if (c.foldMessages)
        form.OnMsgStrGridOpenButtonClick();
    Settle();
}

TEST(QtWindowLayout, ASmallWindowShowsEditorRegistersEightMemoryRowsMessagesAndRunCommands) {
    for (const LayoutCase &c : kCases) {
        SCOPED_TRACE(c.name);
        (void)test::WithWindow([&c](TMForm &form, QtMainWindow &window) {
            Arrange(form, window, c, 1024, 700);
            const auto *editor = window.findChild<QPlainTextEdit *>(QStringLiteral("Memo"));
            ASSERT_NE(editor, nullptr);
            EXPECT_TRUE(editor->isVisible());
            EXPECT_GE(editor->height(), 200);

            const auto *registers = window.findChild<QTableView *>(QStringLiteral("RegAStrGrid"));
            const auto *memory = window.findChild<QTableView *>(QStringLiteral("MryStrGrid"));
            const auto *messages = window.findChild<QTableView *>(QStringLiteral("MsgStrGrid"));
            ASSERT_TRUE(registers != nullptr && memory != nullptr && messages != nullptr);
            EXPECT_EQ(WholeRowsInView(*registers), 11);
            EXPECT_GE(WholeRowsInView(*memory), 8);
            EXPECT_GE(form.MryStrGrid.VisibleRowCount(), 8);
            const int messageRows = form.MsgWarnPanel.Height() / form.MsgStrGrid.DefaultRowHeight();
            if (messageRows >= 3) {
                EXPECT_GE(WholeRowsInView(*messages), 3);
                ExpectReportFromItsFirstRow(form, *messages, c);
            } else {
                EXPECT_EQ(messages->height(), form.MsgWarnPanel.Height()); // as the model has it
            }
            EXPECT_EQ(c.unusedLabels > 0 && !c.foldMessages, messageRows >= 3);

            const auto *bar = window.findChild<QToolBar *>(QStringLiteral("ToolBar1"));
            ASSERT_NE(bar, nullptr);
            const auto *overflow =
                bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
            for (const char *name : kRunButtons) {
                SCOPED_TRACE(name);
                const auto *button = bar->findChild<QToolButton *>(QString::fromUtf8(name));
                ASSERT_NE(button, nullptr);
                EXPECT_TRUE(button->isVisible());
                EXPECT_TRUE(bar->rect().contains(button->geometry()));
                const bool folds = overflow != nullptr && overflow->isVisible();
                EXPECT_FALSE(folds && button->geometry().intersects(overflow->geometry()));
            }

            // Grown again, the panels have their own heights back and the grids their rows.
            window.resize(1600, 1000);
            Settle();
            EXPECT_EQ(window.findChild<QWidget *>(QStringLiteral("RegPanel"))->height(), 299);
            EXPECT_EQ(messages->height(), form.MsgWarnPanel.Height());
            EXPECT_EQ(memory->rowHeight(0), 23);
        });
    }
}

TEST(QtWindowLayout, ALargeWindowKeepsTheDesignsHeightsAndRows) {
    for (const LayoutCase &c : kCases) {
        SCOPED_TRACE(c.name);
        (void)test::WithWindow([&c](TMForm &form, QtMainWindow &window) {
            Arrange(form, window, c, 1600, 1000);
            for (const char *panel : {"RegPanel", "MsgWarnPanel", "MryStackPanel", "CtrlPanel"}) {
                SCOPED_TRACE(panel);
                const auto *w = window.findChild<QWidget *>(QString::fromUtf8(panel));
                const TComponent *model = form.FindComponent(Utf8ToU16(panel));
                ASSERT_TRUE(w != nullptr && model != nullptr);
                EXPECT_EQ(w->height(), model->Height());
            }
            for (const char *grid : {"RegAStrGrid", "MryStrGrid", "StackStrGrid"}) {
                SCOPED_TRACE(grid);
                const auto *view = window.findChild<QTableView *>(QString::fromUtf8(grid));
                ASSERT_NE(view, nullptr);
                EXPECT_EQ(view->rowHeight(0), 23);
            }
            EXPECT_GE(form.MryStrGrid.VisibleRowCount(), 8);
            const auto *messages = window.findChild<QTableView *>(QStringLiteral("MsgStrGrid"));
            ASSERT_NE(messages, nullptr);
            if (!c.foldMessages) {
                ExpectReportFromItsFirstRow(form, *messages, c);
                // The design's room holds the whole of a short report.
                if (c.unusedLabels > 0) {
                    EXPECT_TRUE(WholeInView(*messages, CountLineRow(form)));
                }
            }
        });
    }
}

/// The blank band between the register grid's last row and the bottom of its panel.
int BandBelowTheRegisters(const QtMainWindow &window) {
    const auto *panel = window.findChild<QWidget *>(QStringLiteral("RegPanel"));
    const auto *grid = window.findChild<QTableView *>(QStringLiteral("RegAStrGrid"));
    const QModelIndex last = grid->model()->index(grid->model()->rowCount() - 1, 0);
    const QPoint bottom = grid->viewport()->mapTo(panel, grid->visualRect(last).bottomLeft());
    return panel->height() - 1 - bottom.y();
}

TEST(QtWindowLayout, TheRoomTheRegistersLowerRowsLeaveGoesToTheMemoryGrid) {
    for (const LayoutCase &c : kCases) {
        SCOPED_TRACE(c.name);
        (void)test::WithWindow([&c](TMForm &form, QtMainWindow &window) {
            Arrange(form, window, c, 1600, 1000);
            const int designBand = BandBelowTheRegisters(window);
            const auto *registers = window.findChild<QTableView *>(QStringLiteral("RegAStrGrid"));
            for (const int height : {700, 740, 780}) {
                SCOPED_TRACE(height);
                window.resize(1024, height);
                Settle();
                EXPECT_LE(BandBelowTheRegisters(window), designBand);
                EXPECT_EQ(WholeRowsInView(*registers), 11);
            }
        });
    }
}

TEST(QtWindowLayout, TheClockLabelShowsALongRunsSummaryWholeInASmallWindow) {
    const std::u16string kLong[] = {
        u"159167488 clocks in 13.6 seconds\n11.70  M Hz : Clock Frequency",
        u"2147483647 clocks in 1234.5 seconds\n1.74  M Hz : Clock Frequency",
        u"3 clocks in 1 msec or less, the Clock\nFrequency is not available.",
    };
    (void)test::WithWindow([&kLong](TMForm &form, QtMainWindow &window) {
        window.resize(1024, 700);
        Settle();
        const auto *label = window.findChild<QLabel *>(QStringLiteral("jKazuLabel"));
        ASSERT_NE(label, nullptr);
        const QFont own = label->font();
        for (const std::u16string &text : kLong) {
            SCOPED_TRACE(U16ToUtf8(text));
            form.WindowRunHost().SetClockLabel(text, 255);
            Settle();
            EXPECT_EQ(label->text(), QString::fromStdU16String(text));
            const QFontMetrics metrics(label->font());
            for (const QString &line : label->text().split(QLatin1Char('\n')))
                EXPECT_LE(metrics.horizontalAdvance(line), label->contentsRect().width())
                    << line.toStdString();
            EXPECT_LE(metrics.height() * 2, label->contentsRect().height());
        }
        // A clock's count fits: it shows in the label's own font again.
        form.WindowRunHost().SetClockLabel(u"159167488 ", 0);
        Settle();
        EXPECT_EQ(label->font(), own);
    });
}

} // namespace
} // namespace orvanta
