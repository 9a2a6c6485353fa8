/*
 * Draws a bar that resizes the control beside it when dragged. A press stores the global mouse
 * position, and each move with the left button held passes the distance since then to DragBy. That
 * writes a new design size for the neighbour through QtAlignLayout.
 */
#include "platform/qt/QtSplitterBar.h"

#include "platform/qt/QtAlignLayout.h"
#include "platform/qt/QtControlAdapter.h"
#include "platform/qt/QtKindAdapters.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace orvanta {

QtSplitterBar::QtSplitterBar(QWidget *parent) : QWidget(parent) {}

// Keeps the last visible widget of the bar's own alignment that comes before the bar in layout
// order: for left-aligned A, B, bar, C it is B. Null when there is none.
QWidget *QtSplitterBar::Neighbour() const {
    QWidget *parent = parentWidget();
    if (parent == nullptr || parent->layout() == nullptr)
        return nullptr;
    const TAlign align = QtAlignLayout::AlignOf(this);
    QWidget *found = nullptr;
    for (int i = 0; i < parent->layout()->count(); ++i) {
        QWidget *w = parent->layout()->itemAt(i)->widget();
        if (w == this)
            break;
        if (w != nullptr && !w->isHidden() && QtAlignLayout::AlignOf(w) == align)
            found = w;
    }
    return found;
}

void QtSplitterBar::DragBy(QPoint delta) {
    QWidget *neighbour = Neighbour();
    if (neighbour == nullptr)
        return;
    int width = QtAlignLayout::DesignWidth(neighbour);
    int height = QtAlignLayout::DesignHeight(neighbour);
    switch (QtAlignLayout::AlignOf(this)) {
    case TAlign::Left:
        width += delta.x();
        break;
    // On this edge the control grows as the bar moves left: a delta of -10 turns a width of 200
    // into 210.
    case TAlign::Right:
        width -= delta.x();
        break;
    case TAlign::Top:
        height += delta.y();
        break;
    case TAlign::Bottom:
        height -= delta.y();
        break;
    default:
        return;
    }
    QtAlignLayout::SetPlacement(neighbour, QtAlignLayout::AlignOf(neighbour), neighbour->x(),
                                neighbour->y(), std::max(width, 0), std::max(height, 0));
}

void QtSplitterBar::mousePressEvent(QMouseEvent *event) {
    last_ = event->globalPosition().toPoint();
}

void QtSplitterBar::mouseMoveEvent(QMouseEvent *event) {
    if ((event->buttons() & Qt::LeftButton) == 0)
        return;
    // Global coordinates, because the bar itself moves during the drag and local ones would shift
    // with it.
    const QPoint now = event->globalPosition().toPoint();
    DragBy(now - last_);
    last_ = now;
}

void QtSplitterBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
}

QtControlAdapter *BindSplitter(TSplitter &splitter, QWidget *widget) {
    return new QtControlAdapter(splitter, widget, [&splitter, widget] {
        const TAlign align = splitter.Align();
        widget->setCursor(align == TAlign::Left || align == TAlign::Right ? Qt::SplitHCursor
                                                                          : Qt::SplitVCursor);
    });
}

} // namespace orvanta
