#include "platform/qt/QtMemo.h"

#include "platform/qt/QtClipboardText.h"
#include "platform/qt/QtTextUndoStep.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>

namespace orvanta {

QtMemo::QtMemo(QWidget *parent) : QPlainTextEdit(parent) {}

bool QtMemo::canInsertFromMimeData(const QMimeData *source) const {
    if (source == nullptr)
        return false;
    // The menu's Paste learns whether there is text when it is chosen.
    if (source == QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard))
        return !isReadOnly();
    return !TextOf(*source).isEmpty();
}

void QtMemo::insertFromMimeData(const QMimeData *source) {
    // The widget's own paste comes here also while the editor is read-only.
    const QString text = source == nullptr || isReadOnly() ? QString() : TextOf(*source);
    if (text.isEmpty())
        return;
    QMimeData plain;
    plain.setText(text);
    // A paste is a step of its own for Undo, apart from the typing after it.
    QTextCursor step = textCursor();
    step.beginEditBlock();
    QPlainTextEdit::insertFromMimeData(&plain);
    EndUndoStep(*document());
    step.endEditBlock();
}

void QtMemo::contextMenuEvent(QContextMenuEvent *event) {
    if (!makeMenu_) {
        QPlainTextEdit::contextMenuEvent(event);
        return;
    }
    QMenu *menu = makeMenu_();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

} // namespace orvanta
