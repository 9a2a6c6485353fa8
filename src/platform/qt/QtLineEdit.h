#pragma once
// The edit kind's widget: a one-line box that takes a paste only when there is text to paste.
// With its text selected, a plain QLineEdit pastes what the clipboard holds over the selection
// even when that is nothing (nobody owns the clipboard, or the X selection is empty), and the
// learner's text is gone: the IN window's preset input, the text looked for. Here a paste with no
// text changes nothing, whichever way it comes (the paste keys, the box's own menu, a middle
// click on a platform with an X selection); a paste of text replaces the selection as ever.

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
    /// Whether a middle click would paste the X selection and it holds no text: the click
    /// (whose press would also move the caret off the selection) is then refused whole.
    [[nodiscard]] bool MiddleClickPastesNothing(const QMouseEvent &event) const;
};

} // namespace orvanta
