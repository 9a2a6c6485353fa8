#pragma once
// The grids' item delegate: each cell is drawn as the view draws it (without the focus frame),
// then the grid model's own painter is given the cell through a canvas on the view's painter.

#include "platform/components/TStringGrid.h"

#include <QStyledItemDelegate>

namespace orvanta {

class QtGridCellDelegate : public QStyledItemDelegate {
public:
    QtGridCellDelegate(TStringGrid &grid, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    TStringGrid &grid_;
};

} // namespace orvanta
