#pragma once
// The table model over a string grid's cells. A few cells written between two turns of the event
// loop (a clock's registers, a count, a stack row) are announced at once, one by one, so the
// view repaints only them; beyond those, writes come in bursts (a full refresh writes tens of
// thousands of cells), so they are gathered into one dirty rectangle and announced once, when the
// event loop next runs, or at once by `Flush`.

#include "platform/components/TStringGrid.h"

#include <QAbstractTableModel>

namespace orvanta {

class QtStringGridModel : public QAbstractTableModel {
public:
    explicit QtStringGridModel(TStringGrid &grid, QObject *parent);

    int rowCount(const QModelIndex &parent) const override;
    int columnCount(const QModelIndex &parent) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    /// A cell was written: announce it, or widen the dirty rectangle for the one refresh.
    void NoteCell(int col, int row);
    /// The grid's size may have changed: the view takes the new rows and columns.
    void Reshape();
    /// Announces the gathered cells now.
    void Flush();
    /// How many rectangles were announced (a test reads that a burst became one).
    [[nodiscard]] int FlushKazu() const { return flushKazu_; }

private:
    TStringGrid &grid_;
    int rows_ = 0;
    int cols_ = 0;
    bool dirty_ = false;
    bool flushPending_ = false;
    int dirtyLeft_ = 0;
    int dirtyTop_ = 0;
    int dirtyRight_ = 0;
    int dirtyBottom_ = 0;
    int flushKazu_ = 0;
    int announced_ = 0; ///< cells announced one by one since the last turn of the event loop
};

} // namespace orvanta
