#pragma once
// A string grid on QTableView: sizes, column widths, row height and font from the model (a short
// window may show the rows lower); one selection rectangle that the program sets without
// scrolling; the top row both ways; the number of whole rows in view reported after every
// resize. A new selection or top row mirrors only itself; the keys pressed in the grid and the
// user's mouse (presses, releases, moves, clicks and wheel notches) go to the model's handlers;
// cells are painted by the model's painter after the view's own drawing.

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
    /// Shows the rows of the grid on `view` at most `cap` pixels high (0: as the model has
    /// them), and reports the rows in view again.
    static void SetRowHeightCap(QTableView *view, int cap);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Mirror();
    void MirrorRowHeight();
    void MirrorColumnWidths();
    void MirrorTopRow();
    void MirrorSelection();
    void ReportSelection();
    void ReportVisibleRows();
    /// Lets the view act on a mouse event first, then tells the model; true when handled.
    bool ReportMouse(QEvent *event);
    bool ReportWheel(QEvent *event);

    TStringGrid &grid_;
    QTableView *view_;
    QtStringGridModel *model_;
    QObject *viewport_ = nullptr;
    bool mirroring_ = false;
    bool forwarding_ = false;
    bool leftPressed_ = false;
    int wheelRest_ = 0;
    int rowHeightCap_ = 0;
};

} // namespace orvanta
