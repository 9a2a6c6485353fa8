#pragma once
// The splitter bar between two aligned controls: dragging it changes the size of the control
// placed before it on the same edge, as the window's splitters do.

#include <QPoint>
#include <QWidget>

namespace orvanta {

class QtSplitterBar : public QWidget {
public:
    explicit QtSplitterBar(QWidget *parent);

    /// Moves the bar by `delta` pixels (right or down positive): the neighbour grows or shrinks.
    void DragBy(QPoint delta);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QWidget *Neighbour() const;
    QPoint last_;
};

} // namespace orvanta
