// A clock of a running auto step on the real window: no widget of the window is laid out again,
// and the register grid repaints only the cells whose drawing the clock changed.
#include "support/TestSupport.h"

#include "QtWindowFixture.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QPaintEvent>
#include <QRegion>
#include <QTableView>

#include <string>
#include <vector>

namespace orvanta {
namespace {

// A loop that changes the executing line, registers and the stack at every clock.
const std::vector<std::u16string> kCounting{
    u"MAIN\tSTART", u"L\tLAD\tGR1,1,GR1", u"\tADDA\tGR2,GR1", u"\tPUSH\t0,GR1",
    u"\tPOP\tGR3",  u"\tJUMP\tL",         u"\tRET",           u"\tEND"};

/// What the window's widgets are asked for while it watches: layouts anywhere in the window, and
/// the region the register grid's cells are painted in.
class ClockWatch : public QObject {
public:
    ClockWatch(QWidget &window, QWidget &grid) : window_(window), grid_(grid) {
        QApplication::instance()->installEventFilter(this);
    }
    ~ClockWatch() override { QApplication::instance()->removeEventFilter(this); }
    ClockWatch(const ClockWatch &) = delete;
    ClockWatch &operator=(const ClockWatch &) = delete;

    std::vector<std::string> laidOut; ///< the names of the widgets asked for a layout
    QRegion gridPainted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (widget != nullptr && widget->window() == &window_) {
            if (event->type() == QEvent::LayoutRequest)
                laidOut.push_back(widget->objectName().toStdString() + ":" +
                                  widget->metaObject()->className());
            if (event->type() == QEvent::Paint && widget == &grid_)
                gridPainted += static_cast<QPaintEvent *>(event)->region();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget &window_;
    QWidget &grid_;
};

/// Every cell's text of a grid's view.
std::vector<QString> Texts(const QAbstractItemModel &model) {
    std::vector<QString> texts;
    for (int row = 0; row < model.rowCount(); ++row)
        for (int col = 0; col < model.columnCount(); ++col)
            texts.push_back(model.index(row, col).data().toString());
    return texts;
}

/// The cells of `grid` whose pixels differ between two pictures of its viewport, each with its
/// share of the grid lines.
QRegion ChangedCells(const QTableView &grid, const QImage &before, const QImage &after) {
    QRegion changed;
    const QAbstractItemModel &model = *grid.model();
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int col = 0; col < model.columnCount(); ++col) {
            const QRect cell =
                grid.visualRect(model.index(row, col)).adjusted(0, 0, 1, 1) & before.rect();
            if (!cell.isEmpty() && before.copy(cell) != after.copy(cell))
                changed += cell;
        }
    }
    return changed;
}

TEST(QtClock, AClockLaysOutNothingAndRepaintsOnlyTheRegisterCellsItChanged) {
    (void)test::WithWindow([](TMForm &form, QtMainWindow &window) {
        // Painted and active before the clocks: a late activation repaints the whole window.
        window.activateWindow();
        for (int i = 0; i < 100 && (TMForm::FirstPaintKazu == 0 || !window.isActiveWindow()); ++i)
            QApplication::processEvents();
        form.SpeedTrackBar.SetPosition(0); // only the clocks fired here
        form.Memo.SetLines(kCounting);
        ASSERT_TRUE(form.RunAutoStepAction.Execute());
        auto *grid = window.findChild<QTableView *>(QStringLiteral("RegAStrGrid"));
        ASSERT_NE(grid, nullptr);
        QWidget &port = *grid->viewport();
        // The first round of the loop shows the run's state for the first time, and its first
        // push raises the stack's panel.
        for (int i = 0; i < 6; ++i) {
            ASSERT_TRUE(form.uTimer.Fire());
            QApplication::processEvents();
        }
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        const QAbstractItemModel &model = *grid->model();
        const int columns = model.columnCount();
        int changedClocks = 0;
        for (int clock = 0; clock < 12; ++clock) {
            const QImage before = port.grab().toImage();
            const std::vector<QString> textsBefore = Texts(model);
            QRegion painted;
            std::vector<std::string> laidOut;
            // The cells the clock wrote (a value may be written again unchanged) and the cells
            // whose selection it changed: the view repaints each of those alone.
            QRegion touched;
            int written = 0;
            const auto touch = [&](const QModelIndex &from, const QModelIndex &to, int *count) {
                for (int row = from.row(); row <= to.row(); ++row) {
                    for (int col = from.column(); col <= to.column(); ++col) {
                        touched += grid->visualRect(model.index(row, col)).adjusted(0, 0, 1, 1);
                        if (count != nullptr)
                            ++*count;
                    }
                }
            };
            const auto wrote = QObject::connect(
                &model, &QAbstractItemModel::dataChanged,
                [&](const QModelIndex &from, const QModelIndex &to) { touch(from, to, &written); });
            const auto selected =
                QObject::connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged,
                                 [&](const QItemSelection &on, const QItemSelection &off) {
                                     for (const QItemSelection &ranges : {on, off})
                                         for (const QItemSelectionRange &range : ranges)
                                             touch(range.topLeft(), range.bottomRight(), nullptr);
                                 });
            {
                ClockWatch watch(window, port);
                ASSERT_TRUE(form.uTimer.Fire());
                for (int i = 0; i < 3; ++i) // the posts of the clock's posts too
                    QApplication::processEvents();
                painted = watch.gridPainted;
                laidOut = watch.laidOut;
            }
            QObject::disconnect(wrote);
            QObject::disconnect(selected);
            const QRegion changed = ChangedCells(*grid, before, port.grab().toImage());
            changedClocks += changed.isEmpty() ? 0 : 1;
            EXPECT_TRUE(laidOut.empty()) << "clock " << clock << ": " << laidOut.front();
            const QRect beyond = (painted - changed - touched).boundingRect();
            EXPECT_TRUE(beyond.isEmpty())
                << "clock " << clock << ": painted " << beyond.width() << "x" << beyond.height()
                << " at " << beyond.x() << "," << beyond.y() << " beyond the cells it changed";
            // A clock writes the cells whose text it changed and perhaps a row again with its
            // old values, never a block of cells around them.
            const std::vector<QString> textsAfter = Texts(model);
            int textChanged = 0;
            for (std::size_t i = 0; i < textsAfter.size(); ++i)
                textChanged += textsAfter[i] != textsBefore[i] ? 1 : 0;
            EXPECT_LE(written, textChanged + columns) << "clock " << clock;
        }
        EXPECT_EQ(changedClocks, 12); // every clock did change registers
        form.KExitActionExecute();
    });
}

} // namespace
} // namespace orvanta
