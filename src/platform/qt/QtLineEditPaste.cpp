#include "platform/qt/QtLineEditPaste.h"

#include "platform/OneLineText.h"
#include "platform/qt/QtClipboardText.h"
#include "platform/qt/QtConvert.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace orvanta {

namespace {

/// Ends the box's open Undo step, so that the typing before a paste and after it are taken back
/// apart from the paste, as the box's own paste does. The box starts a new step when its caret
/// moves: the caret goes one place aside and back, and the selection is laid again as it was. An
/// empty box has no place to move to, but clearing it, which changes nothing there, ends the
/// step all the same: a paste into a box the learner has just emptied is undone apart from the
/// emptying.
void CloseUndoStep(QLineEdit &edit) {
    if (edit.text().isEmpty()) {
        edit.clear();
        return;
    }
    const int caret = edit.cursorPosition();
    const int start = edit.selectionStart();
    const int length = edit.selectionLength();
    edit.setCursorPosition(caret > 0 ? caret - 1 : caret + 1);
    if (length == 0)
        edit.setCursorPosition(caret);
    else if (caret == start)
        edit.setSelection(start + length, -length);
    else
        edit.setSelection(start, length);
}

/// Puts `pasted` over the box's selection as a step of its own, without the line breaks a box of
/// one line would hold unseen; nothing without text.
void PasteText(QLineEdit &edit, const QString &pasted) {
    const QString text = ToQString(PastedIntoOneLine(FromQString(pasted)));
    if (text.isEmpty())
        return;
    CloseUndoStep(edit);
    edit.insert(text);
    CloseUndoStep(edit);
}

/// Where a paste key takes its text from: Ctrl+Shift+Insert pastes the X selection, as on X11.
QClipboard::Mode SourceOf(const QKeyEvent &event) {
    const bool selectionKey = event.key() == Qt::Key_Insert &&
                              event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    return selectionKey && QGuiApplication::clipboard()->supportsSelection()
               ? QClipboard::Selection
               : QClipboard::Clipboard;
}

/// Whether `event` is a middle click that pastes the X selection into `edit`.
bool PastesSelection(const QLineEdit &edit, const QEvent &event) {
    return static_cast<const QMouseEvent &>(event).button() == Qt::MiddleButton &&
           !edit.isReadOnly() && QGuiApplication::clipboard()->supportsSelection();
}

} // namespace

void PasteInto(QLineEdit &edit, QClipboard::Mode mode) {
    if (!edit.isReadOnly())
        PasteText(edit, PastedText(mode));
}

bool QtLineEditPaste::Take(QLineEdit &edit, QEvent &event) {
    switch (event.type()) {
    case QEvent::KeyPress: {
        const auto &key = static_cast<const QKeyEvent &>(event);
        if (!key.matches(QKeySequence::Paste))
            return false;
        PasteInto(edit, SourceOf(key));
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!PastesSelection(edit, event))
            return false;
        pressed_ = &edit;
        selectionText_ = PastedText(QClipboard::Selection);
        return selectionText_.isEmpty();
    case QEvent::MouseButtonRelease: {
        if (!PastesSelection(edit, event))
            return false;
        // As the box's own middle click, with the text read at the press.
        const QString text = pressed_ == &edit ? selectionText_ : QString();
        pressed_ = nullptr;
        selectionText_.clear();
        if (!text.isEmpty()) {
            edit.deselect();
            PasteText(edit, text);
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace orvanta
