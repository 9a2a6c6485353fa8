/*
 * Keeps a model grid and a Qt table view in step. Changes in the model arrive through its
 * callbacks and are mirrored to the view, in whole or just the part that changed; the user's
 * scrolling, selecting, keys, mouse and wheel are caught by signals and an event filter and
 * reported to the model. Two flags keep the directions apart: mirroring_ stops the view's signals
 * from reporting the model's own selection or top row back to it, and forwarding_ lets a resent
 * mouse event pass the filter untouched.
 */
#include "platform/qt/QtStringGridAdapter.h"

#include "platform/qt/QtAlignLayout.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDispatch.h"
#include "platform/qt/QtGridCellDelegate.h"
#include "platform/qt/QtHintRoute.h"
#include "platform/qt/QtStringGridModel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVariant>
#include <QWheelEvent>

#include <algorithm>

namespace orvanta {

namespace {
// Set on the view so that SetRowHeightCap can find the adapter from the view alone.
constexpr const char *kAdapterProperty = "orvantaGridAdapter";
constexpr const char *kDesignRowHeightProperty = "orvantaDesignRowHeight";
} // namespace

QtStringGridAdapter::QtStringGridAdapter(TStringGrid &grid, QTableView *view)
    : QObject(view), grid_(grid), view_(view), model_(new QtStringGridModel(grid, this)) {
    view_->setObjectName(ToQString(grid.Name()));
    view_->setProperty(kAdapterProperty, QVariant::fromValue(static_cast<QObject *>(this)));
    view_->setModel(model_);
    view_->horizontalHeader()->hide();
    view_->verticalHeader()->hide();
    // The lower minimums let very low rows and columns of width 0 keep their size; Qt's default
    // minimums would enlarge them.
    view_->verticalHeader()->setMinimumSectionSize(1);
    view_->horizontalHeader()->setMinimumSectionSize(0);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setWordWrap(false);
    // The program moves the selection and the top row; a click must not scroll the grid away.
    view_->setAutoScroll(false);
    // The selection keeps its active colours when the view's window is not the active one.
    QPalette palette = view_->palette();
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    }
    view_->setPalette(palette);

    grid_.OnChanged = [this](TComponent &) { Mirror(); };
    grid_.OnCellChanged = [this](int col, int row) {
        model_->NoteCell(col, row);
        // A new heading may need a wider column.
        if (grid_.ElideInMiddle() && row < grid_.FixedRows())
            MirrorColumnWidths();
    };
    // A new selection or top row redraws only itself, never the whole grid.
    grid_.OnSelectionChanged = [this] {
        // Selecting in the view emits selectionChanged; the flag keeps ReportSelection from
        // sending it back as the user's choice.
        mirroring_ = true;
        MirrorSelection();
        mirroring_ = false;
    };
    grid_.OnTopRowChanged = [this] { MirrorTopRow(); };
    grid_.OnFocusRequest = [this] { view_->setFocus(Qt::OtherFocusReason); };
    // The view scrolls per item, so the scroll bar's value is a row number and can be reported as
    // the top row.
    QObject::connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int row) {
        if (!mirroring_)
            grid_.ReportTopRow(row);
    });
    // Connected after setModel, which gives the view a new selection model; a connection made
    // earlier would stay on the old one.
    QObject::connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                     [this] { ReportSelection(); });
    view_->setItemDelegate(new QtGridCellDelegate(grid_, view_));
    view_->viewport()->setMouseTracking(true);
    viewport_ = view_->viewport();
    viewport_->installEventFilter(this);
    view_->installEventFilter(this);
    // Runs last, when the model, delegate and filters are in place, to bring the view to the
    // grid's present state.
    Mirror();
}

// The callbacks capture this adapter, so they are cleared in case the grid outlives it.
QtStringGridAdapter::~QtStringGridAdapter() {
    grid_.OnChanged = nullptr;
    grid_.OnCellChanged = nullptr;
    grid_.OnSelectionChanged = nullptr;
    grid_.OnTopRowChanged = nullptr;
    grid_.OnFocusRequest = nullptr;
}

namespace {

// A mouse move has no button of its own and falls to the default, mbLeft; the buttons held during
// a move are found in the shift flags instead.
TMouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton:
        return TMouseButton::mbRight;
    case Qt::MiddleButton:
        return TMouseButton::mbMiddle;
    default:
        return TMouseButton::mbLeft;
    }
}

/// One notch of the wheel, in the units Qt reports.
constexpr int kWheelNotch = 120;

} // namespace

bool QtStringGridAdapter::eventFilter(QObject *watched, QEvent *event) {
    // The viewport and the view are compared by their pointers: while the view is being
    // destroyed it must not be asked for anything.
    if (forwarding_)
        return QObject::eventFilter(watched, event);
    if (watched == view_) {
        // The model's handler gets the key here, ahead of the view, and the event then goes on to
        // the view whatever the handler did.
        if (event->type() == QEvent::KeyPress && grid_.OnKeyDown) {
            const auto *key = static_cast<QKeyEvent *>(event);
            Dispatch([this, key] {
                grid_.OnKeyDown(VirtualKeyOf(key->key()), ShiftFlagsOf(key->modifiers()));
            });
        }
        if (event->type() == QEvent::FocusIn)
            grid_.ReportFocus();
        return QObject::eventFilter(watched, event);
    }
    if (watched != viewport_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    // The viewport already has its new size when this event arrives, so the row count and the last
    // column's width can be worked out from it.
    case QEvent::Resize:
        ReportVisibleRows();
        if (grid_.ElideInMiddle())
            MirrorColumnWidths();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return ReportMouse(event);
    case QEvent::Wheel:
        return ReportWheel(event);
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool QtStringGridAdapter::ReportMouse(QEvent *event) {
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint at = mouse->position().toPoint();
    const Qt::MouseButton button = mouse->button();
    // A move also tells the buttons held through it (a drag or the mouse passing over).
    const Qt::MouseButtons held =
        event->type() == QEvent::MouseMove ? mouse->buttons() : Qt::MouseButtons();
    const int shift = ShiftFlagsOf(mouse->modifiers()) | (held & Qt::LeftButton ? ssLeft : 0) |
                      (held & Qt::RightButton ? ssRight : 0) |
                      (held & Qt::MiddleButton ? ssMiddle : 0);
    // The view first: a press selects the cell under the mouse, and what the model's handler
    // selects then must win.
    forwarding_ = true;
    QCoreApplication::sendEvent(viewport_, event);
    forwarding_ = false;
    // Looked up after the view has handled the event; a point outside the cells gives column and
    // row -1.
    const QModelIndex cell = view_->indexAt(at);
    TGridMouse e{ButtonOf(button),
                 shift,
                 at.x(),
                 at.y(),
                 cell.isValid() ? cell.column() : -1,
                 cell.isValid() ? cell.row() : -1};
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        leftPressed_ = button == Qt::LeftButton;
        if (grid_.OnMouseDown)
            Dispatch([this, e] { grid_.OnMouseDown(e); });
        break;
    case QEvent::MouseButtonRelease: {
        // A click is a left release that follows a left press, reported before the mouse-up. Any
        // release clears the flag, so letting go of the right button while the left is held
        // cancels the click.
        const bool click = leftPressed_ && button == Qt::LeftButton;
        leftPressed_ = false;
        if (click && grid_.OnClick)
            Dispatch([this] { grid_.OnClick(); });
        if (grid_.OnMouseUp)
            Dispatch([this, e] { grid_.OnMouseUp(e); });
        break;
    }
    default:
        if (grid_.OnMouseMove)
            Dispatch([this, e] { grid_.OnMouseMove(e); });
        break;
    }
    // The view already had the event through sendEvent; returning true keeps Qt from delivering it
    // a second time.
    return true;
}

bool QtStringGridAdapter::ReportWheel(QEvent *event) {
    // Without wheel handlers the event is left to the view, which scrolls by itself.
    if (!grid_.OnMouseWheelDown && !grid_.OnMouseWheelUp)
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    // With Alt held some platforms turn the wheel into a sideways one.
    const QPoint delta = wheel->angleDelta();
    // Sums the movement across events: 50 and then 80 make 130, which is one notch up with 10 left
    // over.
    wheelRest_ += delta.y() != 0 ? delta.y() : delta.x();
    const int shift = ShiftFlagsOf(wheel->modifiers());
    bool handled = false;
    while (wheelRest_ >= kWheelNotch || wheelRest_ <= -kWheelNotch) {
        const bool up = wheelRest_ > 0;
        wheelRest_ += up ? -kWheelNotch : kWheelNotch;
        const auto &handler = up ? grid_.OnMouseWheelUp : grid_.OnMouseWheelDown;
        // The handler stands first in the expression, so it is called for every notch even when an
        // earlier one was already handled.
        if (handler)
            Dispatch([&handler, &handled, shift] { handled = handler(shift) || handled; });
    }
    // Part of a notch (a touch pad) waits for the rest; the view does not scroll meanwhile.
    if (!handled && wheelRest_ == 0)
        return false;
    wheel->accept();
    return true;
}

// The order matters: the model is reshaped first because the column widths and the selection
// depend on its size, and the font is set before the widths because headings are measured with it.
void QtStringGridAdapter::Mirror() {
    mirroring_ = true;
    model_->Reshape();
    view_->setFont(WidgetFontOf(grid_.Font()));
    MirrorRowHeight();
    MirrorColumnWidths();
    view_->setEnabled(grid_.Enabled());
    QtAlignLayout::SetPlacement(view_, grid_);
    view_->setVisible(grid_.Visible());
    MirrorHint(view_, grid_.Hint());
    MirrorTopRow();
    MirrorSelection();
    mirroring_ = false;
    // Comes after the row height and the placement, which both decide how many rows fit.
    ReportVisibleRows();
}

void QtStringGridAdapter::SetRowHeightCap(QTableView *view, int cap) {
    auto *adapter =
        static_cast<QtStringGridAdapter *>(view->property(kAdapterProperty).value<QObject *>());
    // A view without an adapter is left alone, and an unchanged cap costs no new layout.
    if (adapter == nullptr || adapter->rowHeightCap_ == cap)
        return;
    adapter->rowHeightCap_ = cap;
    adapter->MirrorRowHeight();
    adapter->ReportVisibleRows();
}

void QtStringGridAdapter::MirrorRowHeight() {
    const int design = grid_.DefaultRowHeight();
    view_->setProperty(kDesignRowHeightProperty, design);
    // A cap of 0 or less means no cap. With a design height of 24, a cap of 18 shows rows of 18,
    // while a cap of 30 leaves them at 24.
    const int shown = rowHeightCap_ > 0 ? std::min(design, rowHeightCap_) : design;
    if (view_->verticalHeader()->defaultSectionSize() != shown)
        view_->verticalHeader()->setDefaultSectionSize(shown);
}

// Uses the model's widths as they are, except in a grid that elides in the middle. There, with a
// viewport of 400, widths of 100 and 80 and a first heading that needs 120, the columns become 120
// and 280.
void QtStringGridAdapter::MirrorColumnWidths() {
    const bool paths = grid_.ElideInMiddle();
    const QFontMetrics metrics(view_->font());
    int used = 0;
    for (int c = 0; c < grid_.ColCount(); ++c) {
        int width = grid_.ColWidth(c);
        // The headings of a grid of paths are read whole: their column is at least as wide.
        int least = 0;
        for (int r = 0; paths && r < std::min(grid_.FixedRows(), grid_.RowCount()); ++r) {
            const int heading = metrics.horizontalAdvance(ToQString(grid_.Cell(c, r)));
            least = std::max(least, QtGridCellDelegate::ColumnWidthFor(heading));
        }
        // Its last column takes the rest of the grid's width, whatever width it was given.
        if (paths && c == grid_.ColCount() - 1)
            width = view_->viewport()->width() - used;
        // Applied after the last column took the rest, so in a narrow viewport that column runs
        // past the edge instead of cutting its heading.
        width = std::max(width, least);
        used += width;
        if (view_->columnWidth(c) != width)
            view_->setColumnWidth(c, width);
    }
}

void QtStringGridAdapter::MirrorTopRow() {
    // This also runs inside Mirror, so the flag goes back to its former value; plain false would
    // unguard the selection step that follows there.
    const bool was = mirroring_;
    mirroring_ = true;
    if (view_->verticalScrollBar()->value() != grid_.TopRow())
        view_->verticalScrollBar()->setValue(std::max(grid_.TopRow(), 0));
    mirroring_ = was;
}

void QtStringGridAdapter::MirrorSelection() {
    const TGridRect &r = grid_.Selection();
    const int rows = model_->rowCount({});
    const int cols = model_->columnCount({});
    auto *selection = view_->selectionModel();
    // An empty grid, a reversed rectangle or a negative corner means no selection.
    if (rows == 0 || cols == 0 || r.Left > r.Right || r.Top > r.Bottom || r.Left < 0 || r.Top < 0) {
        selection->clearSelection();
        return;
    }
    // Corners beyond the grid are pulled in: in a grid of 5 rows, a selection of rows 3 to 9 marks
    // rows 3 and 4.
    const QModelIndex topLeft =
        model_->index(std::min(r.Top, rows - 1), std::min(r.Left, cols - 1));
    const QModelIndex bottomRight =
        model_->index(std::min(r.Bottom, rows - 1), std::min(r.Right, cols - 1));
    // select() never scrolls; setCurrentIndex could, so the current index is left alone.
    selection->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
}

void QtStringGridAdapter::ReportSelection() {
    if (mirroring_)
        return;
    const QItemSelection selection = view_->selectionModel()->selection();
    // A cleared selection is not reported, so the model keeps the one it had.
    if (selection.isEmpty())
        return;
    TGridRect rect{selection.first().left(), selection.first().top(), selection.first().right(),
                   selection.first().bottom()};
    // Several ranges become the one rectangle around them: cells at column 1, row 1 and column 2,
    // row 4 are reported as columns 1 to 2, rows 1 to 4.
    for (const auto &range : selection) {
        rect.Left = std::min(rect.Left, range.left());
        rect.Top = std::min(rect.Top, range.top());
        rect.Right = std::max(rect.Right, range.right());
        rect.Bottom = std::max(rect.Bottom, range.bottom());
    }
    grid_.ReportSelection(rect);
}

void QtStringGridAdapter::ReportVisibleRows() {
    // At least 1, as it is the divisor below. Only whole rows count: a viewport 205 high with rows
    // of 20 reports 10.
    const int rowHeight = std::max(view_->verticalHeader()->defaultSectionSize(), 1);
    grid_.ReportVisibleRowCount(view_->viewport()->height() / rowHeight);
}

} // namespace orvanta
