#pragma once
// The grids' item delegate: the grid model's own painter is given each cell first, through a
// canvas on the view's painter; a cell it leaves untouched gets the grid's plain drawing (its
// background and its text in one line, no focus frame). Either drawing, with the cell's share of
// the grid lines, is kept as a picture of the cell, drawn again while the cell's steps stay the
// same. In a grid of paths a text too wide for its cell is elided in the middle, and the cell's
// tool tip shows it whole.

#include "platform/components/TStringGrid.h"
#include "platform/qt/QtCellPictures.h"

#include <QFont>
#include <QStyledItemDelegate>

class QTableView;

namespace orvanta {

class QtGridCellDelegate : public QStyledItemDelegate {
public:
    /// The delegate of `view`, whose cells then draw its grid lines.
    QtGridCellDelegate(TStringGrid &grid, QTableView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    /// The room for a cell's text: the cell less the indent on either side.
    [[nodiscard]] static int TextRoom(const QRect &cell);
    /// The width of a column whose cells show a text of `textWidth` pixels whole (with the
    /// indents and the grid line).
    [[nodiscard]] static int ColumnWidthFor(int textWidth);

    /// The Qt font of the model's painter, with the depth of its baseline below the top the
    /// painter gives a text, made once for as long as it stays.
    struct Fonts {
        struct Entry {
            TFont model;
            QFont base;
            QFont font;
            int baseline = 0;
        };
        QFont base;
        [[nodiscard]] const Entry &Of(const TFont &model) const;

    private:
        mutable Entry last;
        mutable bool made = false;
    };

private:
    TStringGrid &grid_;
    mutable Fonts fonts_;
    mutable QtCellPictures pictures_;
};

} // namespace orvanta
