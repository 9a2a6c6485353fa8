#pragma once
// The paste of a one-line box, asking the clipboard's owner once. Qt's own paste of a box asks
// the owner for its text in each form it knows, on X11 three requests that wait 5 s each on an
// owner that hangs, and then pastes what it got over the selection even when that is nothing: the
// learner's text is gone. Here a paste reads the text once (`PastedText`): with none it changes
// nothing, text, caret and selection; with some it replaces the selection as one Undo step of its
// own, apart from the typing before and after it, and without its line breaks and the blanks
// around them (`PastedIntoOneLine`), which a box of one line would hold unseen. The same
// whichever way it comes: a paste key (Ctrl+V, Shift+Insert; Ctrl+Shift+Insert pastes the X
// selection), the box's menu, a middle click (the X selection, where the desktop has one).

#include <QClipboard>
#include <QPointer>
#include <QString>

class QEvent;
class QLineEdit;

namespace orvanta {

/// Pastes the text `mode` holds over the box's selection; nothing when it holds none or the box
/// is read-only.
void PasteInto(QLineEdit &edit, QClipboard::Mode mode);

/// The paste keys and the middle click of boxes, taken from the box before it sees them.
class QtLineEditPaste {
public:
    /// Pastes when `event` is a paste key or a middle click on `edit`; true when the event is
    /// done with and the box must not see it.
    bool Take(QLineEdit &edit, QEvent &event);

private:
    /// The X selection's text, read at a middle press and pasted at its release. A press with no
    /// text is refused whole, as it would move the caret off the selection.
    QPointer<QLineEdit> pressed_;
    QString selectionText_;
};

} // namespace orvanta
