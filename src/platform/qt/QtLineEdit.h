#pragma once
// The edit kind's widget: a one-line box that takes a paste only when there is text to paste.
// With its text selected, a plain QLineEdit pastes what the clipboard holds over the selection
// even when that is nothing (nobody owns the clipboard, or the X selection is empty), and the
// learner's text is gone: the IN window's preset input, the text looked for. Here a paste with no
// text changes nothing, whichever way it comes (the paste keys, the box's own menu, a middle
// click on a platform with an X selection); a paste of text replaces the selection as ever.
//
// The text is read once per paste (`PastedText`) and nothing else reads it: the program that
// owns the clipboard may hang, and each read then waits. The box's menu is `MakeLineEditMenu`.

#include <QLineEdit>

namespace orvanta {

class QtLineEdit : public QLineEdit {
public:
    explicit QtLineEdit(QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    /// Whether `event` is a middle click that pastes the X selection into this box.
    [[nodiscard]] bool PastesSelection(const QMouseEvent &event) const;

    /// The X selection's text, read at a middle press and pasted at its release; the press is
    /// refused whole without text, as it would move the caret off the selection.
    QString selectionText_;
};

} // namespace orvanta
