#pragma once
// The edit kind's widget: a one-line box that takes a paste only when there is text to paste.
// With its text selected, a plain QLineEdit pastes what the clipboard holds over the selection
// even when that is nothing (nobody owns the clipboard, or the X selection is empty), and the
// learner's text is gone: the IN window's preset input, the text looked for. Here every paste
// goes through `QtLineEditPaste` (the paste keys, a middle click) or the box's own menu
// (`MakeLineEditMenu`), also where no `QtLineEditMenus` gives every box of the application the
// same: the text is read once, a paste of nothing changes nothing, a paste of text is a step of
// its own for Undo.

#include "platform/qt/QtLineEditPaste.h"

#include <QLineEdit>

namespace orvanta {

class QtLineEdit : public QLineEdit {
public:
    explicit QtLineEdit(QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QtLineEditPaste paste_;
};

} // namespace orvanta
