#include "platform/qt/QtStringGridModel.h"

#include "platform/qt/QtConvert.h"

#include <QApplication>
#include <QPalette>
#include <QTimer>

#include <algorithm>

namespace orvanta {

QtStringGridModel::QtStringGridModel(TStringGrid &grid, QObject *parent)
    : QAbstractTableModel(parent), grid_(grid), rows_(grid.RowCount()), cols_(grid.ColCount()) {}

int QtStringGridModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : rows_;
}

int QtStringGridModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant QtStringGridModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return ToQString(grid_.Cell(index.column(), index.row()));
}

namespace {

/// Up to this many cells between two turns of the event loop are announced one by one.
constexpr int kCellByCell = 64;

} // namespace

void QtStringGridModel::NoteCell(int col, int row) {
    if (!flushPending_) {
        flushPending_ = true;
        QTimer::singleShot(0, this, [this] { Flush(); });
    }
    // A few cells (a clock's registers, a count, a stack row) are announced at once, one by
    // one: the view repaints each alone, together with the clock's other changes.
    if (announced_ < kCellByCell) {
        ++announced_;
        if (col < cols_ && row < rows_)
            emit dataChanged(index(row, col), index(row, col), {Qt::DisplayRole});
        return;
    }
    if (!dirty_) {
        dirtyLeft_ = dirtyRight_ = col;
        dirtyTop_ = dirtyBottom_ = row;
        dirty_ = true;
    } else {
        dirtyLeft_ = std::min(dirtyLeft_, col);
        dirtyRight_ = std::max(dirtyRight_, col);
        dirtyTop_ = std::min(dirtyTop_, row);
        dirtyBottom_ = std::max(dirtyBottom_, row);
    }
}

void QtStringGridModel::Reshape() {
    if (rows_ == grid_.RowCount() && cols_ == grid_.ColCount()) {
        // Same shape: the cells may all have been emptied.
        if (rows_ > 0 && cols_ > 0) {
            emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1), {Qt::DisplayRole});
        }
        return;
    }
    beginResetModel();
    rows_ = grid_.RowCount();
    cols_ = grid_.ColCount();
    dirty_ = false;
    endResetModel();
}

void QtStringGridModel::Flush() {
    flushPending_ = false;
    announced_ = 0;
    if (!dirty_)
        return;
    dirty_ = false;
    const int bottom = std::min(dirtyBottom_, rows_ - 1);
    const int right = std::min(dirtyRight_, cols_ - 1);
    if (bottom < dirtyTop_ || right < dirtyLeft_)
        return;
    ++flushKazu_;
    emit dataChanged(index(dirtyTop_, dirtyLeft_), index(bottom, right), {Qt::DisplayRole});
}

} // namespace orvanta
