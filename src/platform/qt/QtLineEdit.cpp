#include "platform/qt/QtLineEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace orvanta {

namespace {

/// Whether a paste from `mode` would bring text: the box pastes what this reads.
bool Offers(QClipboard::Mode mode) {
    return !QGuiApplication::clipboard()->text(mode).isEmpty();
}

/// Where a paste key takes its text from: Ctrl+Shift+Insert pastes the X selection, as on X11.
QClipboard::Mode SourceOf(const QKeyEvent &event) {
    const bool selectionKey = event.key() == Qt::Key_Insert &&
                              event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    return selectionKey && QGuiApplication::clipboard()->supportsSelection()
               ? QClipboard::Selection
               : QClipboard::Clipboard;
}

} // namespace

QtLineEdit::QtLineEdit(QWidget *parent) : QLineEdit(parent) {}

void QtLineEdit::keyPressEvent(QKeyEvent *event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly() && !Offers(SourceOf(*event))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool QtLineEdit::MiddleClickPastesNothing(const QMouseEvent &event) const {
    return event.button() == Qt::MiddleButton && !isReadOnly() &&
           QGuiApplication::clipboard()->supportsSelection() && !Offers(QClipboard::Selection);
}

void QtLineEdit::mousePressEvent(QMouseEvent *event) {
    if (MiddleClickPastesNothing(*event)) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void QtLineEdit::mouseReleaseEvent(QMouseEvent *event) {
    if (MiddleClickPastesNothing(*event)) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void QtLineEdit::contextMenuEvent(QContextMenuEvent *event) {
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste is the one action tied to the box's paste; it is asked again when chosen,
    // as the clipboard's owner may have gone while the menu was open.
    for (QAction *action : menu->actions()) {
        if (QObject::disconnect(action, &QAction::triggered, this, &QLineEdit::paste)) {
            QObject::connect(action, &QAction::triggered, this, [this] {
                if (!isReadOnly() && Offers(QClipboard::Clipboard))
                    paste();
            });
        }
    }
    menu->popup(event->globalPos());
}

} // namespace orvanta
