// The six standard edit commands on the editor. Each acts on `Memo` only while it has the focus
// and only where it can act (cut, copy and delete with a selection, paste where the editor takes
// text, undo with a step to take back), so that a closed command leaves its key to the control
// that has the focus: Del without a selection deletes one character in the editor, and Ctrl+C in
// a grid copies nothing from the editor.
//
// The commands follow every move of the caret and of the focus and every key typed; the
// clipboard is asked nothing then, nor when it changes. Paste alone reads it, once, and learns
// only then whether there is text: the program that owns the clipboard may hang, and then only
// a paste waits on it, and pastes nothing.

#include "platform/Clipboard.h"
#include "platform/ServiceSlot.h"
#include "ui/TMForm.h"

namespace orvanta {

void TMForm::UpdateEditActions() {
    const bool focused = Memo.Focused() && Memo.Enabled();
    const bool writable = focused && !Memo.ReadOnly();
    const bool selected = focused && Memo.SelLength() > 0;
    EditUndo1.SetEnabled(writable && Memo.CanUndo());
    EditCut1.SetEnabled(writable && selected);
    EditCopy1.SetEnabled(selected);
    EditPaste1.SetEnabled(writable);
    EditSelectAll1.SetEnabled(focused && !Memo.Text().empty());
    EditDelete1.SetEnabled(writable && selected);
}

void TMForm::EditUndo1Execute() {
    Memo.Undo();
    FileSaveToolButton.SetOwnEnabled(true);
}

void TMForm::EditCut1Execute() {
    if (!Current<Clipboard>().SetText(Memo.SelText()))
        return;
    Memo.ReplaceSelection(u"");
    FileSaveToolButton.SetOwnEnabled(true);
}

void TMForm::EditCopy1Execute() {
    (void)Current<Clipboard>().SetText(Memo.SelText());
}

void TMForm::EditPaste1Execute() {
    std::u16string text = Current<Clipboard>().Text();
    // The clipboard may hold no text (or an empty one, or its owner does not answer): a paste of
    // nothing must not take the selection away.
    if (text.empty())
        return;
    // The editor keeps one kind of line break.
    std::erase(text, u'\r');
    Memo.ReplaceSelection(text);
    FileSaveToolButton.SetOwnEnabled(true);
}

void TMForm::EditSelectAll1Execute() {
    Memo.SelectAll();
}

void TMForm::EditDelete1Execute() {
    Memo.ReplaceSelection(u"");
    FileSaveToolButton.SetOwnEnabled(true);
}

} // namespace orvanta
