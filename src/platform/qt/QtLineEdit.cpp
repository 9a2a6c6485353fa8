#include "platform/qt/QtLineEdit.h"

#include "platform/qt/QtClipboardText.h"
#include "platform/qt/QtLineEditMenu.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace orvanta {

namespace {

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
    if (event->matches(QKeySequence::Paste)) {
        PasteInto(*this, SourceOf(*event));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool QtLineEdit::PastesSelection(const QMouseEvent &event) const {
    return event.button() == Qt::MiddleButton && !isReadOnly() &&
           QGuiApplication::clipboard()->supportsSelection();
}

void QtLineEdit::mousePressEvent(QMouseEvent *event) {
    if (PastesSelection(*event)) {
        selectionText_ = PastedText(QClipboard::Selection);
        if (selectionText_.isEmpty()) {
            event->accept();
            return;
        }
    }
    QLineEdit::mousePressEvent(event);
}

void QtLineEdit::mouseReleaseEvent(QMouseEvent *event) {
    if (!PastesSelection(*event)) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    // As the box's own middle click, with the text read at the press.
    if (!selectionText_.isEmpty()) {
        deselect();
        insert(selectionText_);
    }
    selectionText_.clear();
    event->accept();
}

void QtLineEdit::contextMenuEvent(QContextMenuEvent *event) {
    QMenu *menu = MakeLineEditMenu(*this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

} // namespace orvanta
