#pragma once
// A string grid on QTableView: sizes, column widths, row height and font from the model; one
// selection rectangle that the program sets without scrolling; the top row both ways; the number
// of whole rows in view reported after every resize. A new selection or top row mirrors only
// itself; the keys pressed in the grid go to the model.

#include "platform/components/TStringGrid.h"

#include <QObject>
#include <QTableView>

namespace orvanta {

class QtStringGridModel;

class QtStringGridAdapter : public QObject {
public:
    QtStringGridAdapter(TStringGrid &grid, QTableView *view);
    ~QtStringGridAdapter() override;
    QtStringGridAdapter(const QtStringGridAdapter &) = delete;
    QtStringGridAdapter &operator=(const QtStringGridAdapter &) = delete;

    [[nodiscard]] QtStringGridModel *TableModel() const { return model_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Mirror();
    void MirrorTopRow();
    void MirrorSelection();
    void ReportSelection();
    void ReportVisibleRows();

    TStringGrid &grid_;
    QTableView *view_;
    QtStringGridModel *model_;
    QObject *viewport_ = nullptr;
    bool mirroring_ = false;
};

} // namespace orvanta
