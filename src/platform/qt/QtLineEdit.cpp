/*
 * Each key and mouse event is offered to the one `paste_` first, and the base class gets only what
 * that declines.
 */
#include "platform/qt/QtLineEdit.h"

#include "platform/qt/QtLineEditMenu.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace orvanta {

QtLineEdit::QtLineEdit(QWidget *parent) : QLineEdit(parent) {}

void QtLineEdit::keyPressEvent(QKeyEvent *event) {
    if (paste_.Take(*this, *event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void QtLineEdit::mousePressEvent(QMouseEvent *event) {
    if (paste_.Take(*this, *event)) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

// A quick second press arrives as a double click; unread here, its release would paste nothing.
void QtLineEdit::mouseDoubleClickEvent(QMouseEvent *event) {
    if (paste_.Take(*this, *event)) {
        event->accept();
        return;
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

void QtLineEdit::mouseReleaseEvent(QMouseEvent *event) {
    // Taken even when the press went through, or the base class would paste the selection again.
    if (paste_.Take(*this, *event)) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void QtLineEdit::contextMenuEvent(QContextMenuEvent *event) {
    QMenu *menu = MakeLineEditMenu(*this);
    // `popup` returns at once, so the menu must free itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

} // namespace orvanta
