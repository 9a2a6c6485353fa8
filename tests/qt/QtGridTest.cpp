// The grids as widgets: the user's mouse reaches the models with the cell under it, the wheel
// with its modifiers, the model's painter colours the selected cells, execution counts stand
// right-aligned, an edit box shows and takes its text, and the control panel's buttons fit a
// small window and open their areas.
#include "support/TestSupport.h"

#include "QtTestApp.h"
#include "QtWindowFixture.h"

#include "platform/components/TEdit.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtEditAdapter.h"
#include "platform/qt/QtLineEdit.h"
#include "platform/qt/QtStringGridAdapter.h"
#include "ui/TMainForm.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include <cstdlib>
#include <utility>

namespace orvanta {
namespace {

void SendMouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(target, &event);
}

void SendWheel(QWidget *target, int delta, Qt::KeyboardModifiers modifiers) {
    const QPoint at(10, 10);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

/// A grid of 9 columns by 300 rows of 23 pixels on its own view.
struct GridOnView {
    GridOnView() {
        grid.SetSize(9, 300);
        grid.SetFixed(0, 0);
        grid.SetDefaultRowHeight(23);
        grid.SetDefaultColWidth(40);
        grid.SetTopRow(0);
        view.setFrameShape(QFrame::NoFrame);
        view.resize(600, 23 * 10);
        new QtStringGridAdapter(grid, &view);
        view.show();
        QApplication::processEvents();
    }
    /// The middle of a cell in the viewport's pixels.
    [[nodiscard]] QPoint CellAt(int col, int row) const {
        return view.visualRect(view.model()->index(row, col)).center();
    }
    QApplication &app = test::QtApp(); // before any widget
    TStringGrid grid{u"MryStrGrid"};
    QTableView view;
};

TEST(QtGridMouse, PressesReleasesAndMovesReachTheModelWithTheCellUnderThem) {
    GridOnView g;
    std::vector<TGridMouse> downs, ups, moves;
    int clicks = 0;
    g.grid.OnMouseDown = [&](const TGridMouse &e) {
        downs.push_back(e);
        g.grid.SetSelection({1, e.Row, 7, e.Row}); // the model's selection wins over the view's
    };
    g.grid.OnMouseUp = [&](const TGridMouse &e) { ups.push_back(e); };
    g.grid.OnMouseMove = [&](const TGridMouse &e) { moves.push_back(e); };
    g.grid.OnClick = [&] { ++clicks; };
    QWidget *port = g.view.viewport();

    SendMouse(port, QEvent::MouseButtonPress, g.CellAt(2, 3), Qt::LeftButton, Qt::ShiftModifier);
    SendMouse(port, QEvent::MouseButtonRelease, g.CellAt(2, 3), Qt::LeftButton);
    SendMouse(port, QEvent::MouseMove, g.CellAt(4, 5), Qt::NoButton);
    SendMouse(port, QEvent::MouseButtonPress, g.CellAt(1, 1), Qt::RightButton);
    SendMouse(port, QEvent::MouseButtonRelease, g.CellAt(1, 1), Qt::RightButton);
    SendMouse(port, QEvent::MouseButtonRelease, QPoint(590, 100), Qt::LeftButton); // beside

    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].Button, TMouseButton::mbLeft);
    EXPECT_EQ(downs[0].Shift, ssShift);
    EXPECT_EQ(downs[0].Col, 2);
    EXPECT_EQ(downs[0].Row, 3);
    EXPECT_EQ(downs[0].X, g.CellAt(2, 3).x());
    EXPECT_EQ(downs[1].Button, TMouseButton::mbRight);
    ASSERT_EQ(ups.size(), 3u);
    EXPECT_EQ(ups[0].Row, 3);
    EXPECT_EQ(ups[2].Col, -1);
    EXPECT_EQ(ups[2].Row, -1);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back().Col, 4);
    EXPECT_EQ(moves.back().Row, 5);
    EXPECT_EQ(clicks, 1); // only the left button's release after its press
    const auto selected = g.view.selectionModel()->selectedIndexes();
    EXPECT_EQ(selected.size(), 7);
    EXPECT_EQ(g.grid.Selection(), (TGridRect{1, 1, 7, 1}));
}

TEST(QtGridMouse, TheWheelGoesToTheModelWithItsModifiersNotTheScrollBar) {
    GridOnView g;
    std::vector<std::pair<bool, int>> notches;
    g.grid.OnMouseWheelDown = [&](int shift) {
        notches.emplace_back(true, shift);
        g.grid.SetTopRow(g.grid.TopRow() + 10);
        return true;
    };
    g.grid.OnMouseWheelUp = [&](int shift) {
        notches.emplace_back(false, shift);
        return true;
    };
    SendWheel(g.view.viewport(), -120, Qt::AltModifier);
    SendWheel(g.view.viewport(), 240, Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_EQ(notches.size(), 3u);
    EXPECT_EQ(notches[0], std::make_pair(true, static_cast<int>(ssAlt)));
    EXPECT_EQ(notches[1], std::make_pair(false, ssShift | ssCtrl));
    EXPECT_EQ(g.view.verticalScrollBar()->value(), 10); // moved by the model alone

    // Without handlers the view scrolls by itself.
    g.grid.OnMouseWheelDown = nullptr;
    g.grid.OnMouseWheelUp = nullptr;
    SendWheel(g.view.viewport(), -120, Qt::NoModifier);
    EXPECT_GT(g.view.verticalScrollBar()->value(), 10);
}

TEST(QtEditAdapter, ShowsTheModelsTextAndReportsTyping) {
    (void)test::QtApp();
    TEdit edit(u"AdrEdit");
    edit.SetText(u"#0064");
    QtLineEdit line(nullptr);
    BindEdit(edit, &line);
    EXPECT_EQ(line.objectName().toStdString(), "AdrEdit");
    EXPECT_EQ(line.text().toStdString(), "#0064");
    edit.SetText(u"0x0065");
    EXPECT_EQ(line.text().toStdString(), "0x0065");
    edit.SetEnabled(false);
    EXPECT_FALSE(line.isEnabled());

    line.setEnabled(true);
    line.selectAll();
    line.insert(QStringLiteral("125")); // as typed: the edited signal
    EXPECT_EQ(edit.Text(), u"125");
}

/// The colour of a pixel of a widget's picture.
QColor PixelOf(QWidget *widget, QPoint at) {
    return widget->grab().toImage().pixelColor(at);
}

TEST(QtWindowGrids, TheRegisterGridPaintsItsSelectedCellsNavyWithWhiteText) {
    (void)test::WithWindow([](TMForm &form, QtMainWindow &window) {
        auto *view = window.findChild<QTableView *>(QStringLiteral("RegAStrGrid"));
        ASSERT_NE(view, nullptr);
        QApplication::processEvents(); // the first paint's assembly shows its view first
        MainForm.DspMryView();         // the registers beside the editor
        form.DspRegGR(2, 0x1234);
        form.DspRegGR(3, 0x1234);
        form.SelectRegStrGridRow(2);
        for (int i = 0; i < 5; ++i) // the panels take their new room, pass by pass
            QApplication::processEvents();
        const QRect selected = view->visualRect(view->model()->index(3, 4));
        const QRect plain = view->visualRect(view->model()->index(4, 4));
        // The left edge stays clear of the text; the text's pixels are white.
        EXPECT_EQ(PixelOf(view, selected.topLeft() + QPoint(2, 2)), QColor(0, 0, 128));
        const QImage picture = view->grab().toImage();
        int white = 0;
        for (int x = selected.left(); x < selected.right(); ++x)
            for (int y = selected.top(); y < selected.bottom(); ++y)
                white += picture.pixelColor(x, y) == QColor(Qt::white) ? 1 : 0;
        EXPECT_GT(white, 20);
        EXPECT_EQ(PixelOf(view, plain.topLeft() + QPoint(2, 2)),
                  view->palette().color(QPalette::Base));
    });
}

TEST(QtWindowGrids, TheControlPanelFitsASmallWindowAndItsButtonsOpenTheAreas) {
    (void)test::WithWindow([](TMForm &form, QtMainWindow &window) {
        window.resize(1024, 700);
        QApplication::processEvents();
        QWidget *panel = window.findChild<QWidget *>(QStringLiteral("CtrlPanel"));
        ASSERT_NE(panel, nullptr);
        for (const char *name : {"StackAreaOpenButton", "MsgStrGridOpenButton", "RegStrGrid",
                                 "EffAdrCntBitBtn", "RollBackBitBtn", "TraceGroupBox"}) {
            SCOPED_TRACE(name);
            QWidget *w = window.findChild<QWidget *>(QString::fromUtf8(name));
            ASSERT_NE(w, nullptr);
            const QRect r(w->mapTo(panel, QPoint(0, 0)), w->size());
            EXPECT_TRUE(panel->rect().contains(r)) << r.right() << " " << panel->width();
            EXPECT_TRUE(w->isVisible());
        }
        auto *stack = window.findChild<QPushButton *>(QStringLiteral("StackAreaOpenButton"));
        auto *msg = window.findChild<QPushButton *>(QStringLiteral("MsgStrGridOpenButton"));
        stack->click();
        msg->click();
        QApplication::processEvents();
        EXPECT_EQ(form.MryStackPanel.Height(), 115);
        // A window this short shares the room: the open stack area shows three of its rows at
        // least, the memory grid keeps its own.
        const auto *stackView = window.findChild<QTableView *>(QStringLiteral("StackStrGrid"));
        EXPECT_GE(stackView->viewport()->height(), 3 * stackView->rowHeight(0));
        EXPECT_EQ(form.MsgWarnPanel.Height(), 100);
        msg->click();
        EXPECT_EQ(form.MsgWarnPanel.Height(), 0);
    });
}

TEST(QtWindowGrids, AClickInTheBreakPointColumnShowsTheMark) {
    (void)test::WithWindow([](TMForm &form, QtMainWindow &window) {
        auto *view = window.findChild<QTableView *>(QStringLiteral("MryStrGrid"));
        ASSERT_NE(view, nullptr);
        QApplication::processEvents();
        MainForm.DspMryView();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        const QPoint at = view->visualRect(view->model()->index(2, 0)).center();
        SendMouse(view->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton);
        SendMouse(view->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(view->model()->index(2, 0).data().toString().toStdString(), "BkP");
        EXPECT_EQ(form.MryStrGrid.Selection(), (TGridRect{1, 2, 7, 2}));
    });
}

TEST(QtWindowGrids, EveryMouseButtonSetsAndRemovesTheBreakPoint) {
    // The column's hint tells the learner to right-click there.
    struct Case {
        const char *name;
        Qt::MouseButton button;
        int row;
    };
    const Case kCases[] = {
        {"Right", Qt::RightButton, 4},
        {"Middle", Qt::MiddleButton, 9},
        {"Left", Qt::LeftButton, 6},
    };
    (void)test::WithWindow([&kCases](TMForm &, QtMainWindow &window) {
        auto *view = window.findChild<QTableView *>(QStringLiteral("MryStrGrid"));
        ASSERT_NE(view, nullptr);
        QApplication::processEvents();
        MainForm.DspMryView();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        for (const Case &c : kCases) {
            SCOPED_TRACE(c.name);
            const QModelIndex mark = view->model()->index(c.row, 0);
            const QPoint at = view->visualRect(mark).center();

            QTest::mouseClick(view->viewport(), c.button, Qt::NoModifier, at);
            QApplication::processEvents();
            EXPECT_EQ(mark.data().toString().toStdString(), "BkP");
            EXPECT_EQ(MainForm.GetBreakPointRow(), c.row);

            QTest::mouseClick(view->viewport(), c.button, Qt::NoModifier, at);
            QApplication::processEvents();
            EXPECT_EQ(mark.data().toString().toStdString(), "");
            EXPECT_EQ(MainForm.GetBreakPointRow(), -1);
        }
    });
}

/// The rightmost column of `cell` in `picture` where something other than the cell's
/// background (its top-left pixel) is drawn; -1 for a blank cell.
int RightmostInk(const QImage &picture, const QRect &cell) {
    const QColor background = picture.pixelColor(cell.topLeft());
    for (int x = cell.right(); x >= cell.left(); --x)
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            if (picture.pixelColor(x, y) != background)
                return x;
    return -1;
}

/// The first and the last row of the shown part of `cell` in `picture` where something other than
/// the cell's background is drawn, counted from the cell's top; {-1, -1} for a blank cell.
std::pair<int, int> InkRows(const QImage &picture, const QRect &wholeCell) {
    const QRect cell = wholeCell & picture.rect(); // the part the view shows
    const QColor background = picture.pixelColor(cell.topLeft());
    int first = -1;
    int last = -1;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (picture.pixelColor(x, y) != background) {
                if (first < 0)
                    first = y - cell.top();
                last = y - cell.top();
                break;
            }
        }
    }
    return {first, last};
}

TEST(QtWindowGrids, TheSelectedRowsTextStandsAtTheHeightOfEveryOtherRows) {
    for (const QSize size : {QSize(1024, 700), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.width());
        (void)test::WithWindow([size](TMForm &form, QtMainWindow &window) {
            auto *view = window.findChild<QTableView *>(QStringLiteral("MryStrGrid"));
            ASSERT_NE(view, nullptr);
            window.resize(size);
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            form.SpeedTrackBar.SetPosition(0); // only the clocks fired here
            form.Memo.SetLines({u"MAIN\tSTART", u"\tLAD\tGR1,1", u"\tLAD\tGR2,2", u"\tLAD\tGR3,3",
                                u"\tRET", u"\tEND"});
            ASSERT_TRUE(form.RunAutoStepAction.Execute());
            ASSERT_TRUE(form.uTimer.Fire());
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            // The first selected row, and the first row under the selection (an instruction
            // of two words selects two rows).
            const int row = form.MryStrGrid.Selection().Top;
            const int under = form.MryStrGrid.Selection().Bottom + 1;
            ASSERT_GE(row, 0);
            const QImage picture = view->viewport()->grab().toImage();
            // The words in figures (address, hexadecimal, decimal, binary): the same height of
            // ink in the selected row and in the row under it, wherever the view shows them.
            int compared = 0;
            for (int col = 0; col < form.MryStrGrid.ColCount(); ++col) {
                const std::u16string &selected = form.MryStrGrid.Cell(col, row);
                const std::u16string &below = form.MryStrGrid.Cell(col, under);
                const auto figures = [](const std::u16string &text) {
                    return text.size() > 4 &&
                           text.find_first_not_of(u"0123456789ABCDEF#:+- ") == std::u16string::npos;
                };
                if (!figures(selected) || !figures(below))
                    continue;
                const auto ink = InkRows(picture, view->visualRect(view->model()->index(row, col)));
                const auto inkBelow =
                    InkRows(picture, view->visualRect(view->model()->index(under, col)));
                if (ink.first < 0)
                    continue; // out of the view
                ++compared;
                EXPECT_LE(std::abs(ink.first - inkBelow.first), 1) << "top, column " << col;
                EXPECT_LE(std::abs(ink.second - inkBelow.second), 1) << "foot, column " << col;
            }
            EXPECT_GE(compared, 1);
            form.KExitActionExecute();
        });
    }
}

TEST(QtWindowGrids, ExecutionCountsStandRightAlignedWhateverTheirValue) {
    (void)test::WithWindow([](TMForm &form, QtMainWindow &window) {
        auto *view = window.findChild<QTableView *>(QStringLiteral("MryStrGrid"));
        ASSERT_NE(view, nullptr);
        window.resize(1600, 1000); // wide enough for the count column
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        form.SpeedTrackBar.SetPosition(0); // only the clocks fired here
        // The loop runs LAD's first word and JUMP's; LAD's second word is never run.
        form.Memo.SetLines(
            {u"MAIN\tSTART", u"L\tLAD\tGR1,1,GR1", u"\tJUMP\tL", u"\tRET", u"\tEND"});
        ASSERT_TRUE(form.RunAutoStepAction.Execute());
        for (int clock = 0; clock < 25; ++clock)
            ASSERT_TRUE(form.uTimer.Fire());
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        const QImage picture = view->viewport()->grab().toImage();
        const auto countAt = [&](int row) {
            const QModelIndex cell = view->model()->index(row, 8);
            EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(cell))) << row;
            return std::pair{cell.data().toString().trimmed().toStdString(),
                             RightmostInk(picture, view->visualRect(cell))};
        };
        // The rows are found by their source lines: the machine may run words before MAIN's.
        const auto rowOf = [&form](std::u16string_view code) {
            for (int row = 0; row < 50; ++row)
                if (form.MryStrGrid.Cell(7, row).find(code) != std::u16string::npos)
                    return row;
            return -1;
        };
        const int ladRow = rowOf(u"LAD");
        ASSERT_GE(ladRow, 0);
        const auto [lad, ladEdge] = countAt(ladRow);
        const auto [jump, jumpEdge] = countAt(rowOf(u"JUMP"));
        const auto [zero, zeroEdge] = countAt(ladRow + 1);
        EXPECT_EQ(lad.size(), 2u) << lad;
        EXPECT_FALSE(jump.empty() || jump == "0") << jump;
        EXPECT_EQ(zero, "0") << "the LAD's second word";
        EXPECT_GT(zeroEdge, 0);
        EXPECT_EQ(ladEdge, zeroEdge) << "a clock's count ends where a refresh's does";
        EXPECT_EQ(jumpEdge, zeroEdge);
        form.KExitActionExecute();
    });
}

} // namespace
} // namespace orvanta
