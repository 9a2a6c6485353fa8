#include "platform/qt/QtStringGridAdapter.h"

#include "platform/qt/QtAlignLayout.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDispatch.h"
#include "platform/qt/QtHintRoute.h"
#include "platform/qt/QtStringGridModel.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

namespace orvanta {

QtStringGridAdapter::QtStringGridAdapter(TStringGrid &grid, QTableView *view)
    : QObject(view), grid_(grid), view_(view), model_(new QtStringGridModel(grid, this)) {
    view_->setObjectName(ToQString(grid.Name()));
    view_->setModel(model_);
    view_->horizontalHeader()->hide();
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setMinimumSectionSize(1);
    view_->horizontalHeader()->setMinimumSectionSize(0);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setWordWrap(false);
    // The program moves the selection and the top row; a click must not scroll the grid away.
    view_->setAutoScroll(false);
    QPalette palette = view_->palette();
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    }
    view_->setPalette(palette);

    grid_.OnChanged = [this](TComponent &) { Mirror(); };
    grid_.OnCellChanged = [this](int col, int row) { model_->NoteCell(col, row); };
    // A new selection or top row redraws only itself, never the whole grid.
    grid_.OnSelectionChanged = [this] {
        mirroring_ = true;
        MirrorSelection();
        mirroring_ = false;
    };
    grid_.OnTopRowChanged = [this] { MirrorTopRow(); };
    grid_.OnFocusRequest = [this] { view_->setFocus(Qt::OtherFocusReason); };
    QObject::connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int row) {
        if (!mirroring_)
            grid_.ReportTopRow(row);
    });
    QObject::connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                     [this] { ReportSelection(); });
    viewport_ = view_->viewport();
    viewport_->installEventFilter(this);
    view_->installEventFilter(this);
    Mirror();
}

QtStringGridAdapter::~QtStringGridAdapter() {
    grid_.OnChanged = nullptr;
    grid_.OnCellChanged = nullptr;
    grid_.OnSelectionChanged = nullptr;
    grid_.OnTopRowChanged = nullptr;
    grid_.OnFocusRequest = nullptr;
}

bool QtStringGridAdapter::eventFilter(QObject *watched, QEvent *event) {
    // The viewport is compared by its pointer: while the view is being destroyed it must not
    // be asked for anything.
    if (watched == viewport_ && event->type() == QEvent::Resize)
        ReportVisibleRows();
    if (watched == view_ && event->type() == QEvent::KeyPress && grid_.OnKeyDown) {
        const auto *key = static_cast<QKeyEvent *>(event);
        Dispatch([this, key] {
            grid_.OnKeyDown(VirtualKeyOf(key->key()), ShiftFlagsOf(key->modifiers()));
        });
    }
    if (watched == view_ && event->type() == QEvent::FocusIn)
        grid_.ReportFocus();
    return QObject::eventFilter(watched, event);
}

void QtStringGridAdapter::Mirror() {
    mirroring_ = true;
    model_->Reshape();
    view_->setFont(FontFromModel(grid_.Font(), view_->font()));
    view_->verticalHeader()->setDefaultSectionSize(grid_.DefaultRowHeight());
    for (int c = 0; c < grid_.ColCount(); ++c)
        view_->setColumnWidth(c, grid_.ColWidth(c));
    view_->setEnabled(grid_.Enabled());
    QtAlignLayout::SetPlacement(view_, grid_);
    view_->setVisible(grid_.Visible());
    MirrorHint(view_, grid_.Hint());
    MirrorTopRow();
    MirrorSelection();
    mirroring_ = false;
    ReportVisibleRows();
}

void QtStringGridAdapter::MirrorTopRow() {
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
    if (rows == 0 || cols == 0 || r.Left > r.Right || r.Top > r.Bottom || r.Left < 0 || r.Top < 0) {
        selection->clearSelection();
        return;
    }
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
    if (selection.isEmpty())
        return;
    TGridRect rect{selection.first().left(), selection.first().top(), selection.first().right(),
                   selection.first().bottom()};
    for (const auto &range : selection) {
        rect.Left = std::min(rect.Left, range.left());
        rect.Top = std::min(rect.Top, range.top());
        rect.Right = std::max(rect.Right, range.right());
        rect.Bottom = std::max(rect.Bottom, range.bottom());
    }
    grid_.ReportSelection(rect);
}

void QtStringGridAdapter::ReportVisibleRows() {
    const int rowHeight = std::max(grid_.DefaultRowHeight(), 1);
    grid_.ReportVisibleRowCount(view_->viewport()->height() / rowHeight);
}

} // namespace orvanta
