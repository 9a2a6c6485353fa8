#pragma once
// The menu of a one-line box and its paste, without waiting on the clipboard's owner. Qt's own
// menu of a box reads the whole text of the clipboard to grey its Paste, and its paste reads it
// again; on X11 the program that owns the clipboard may hang, and each read then waits 10 s.
// Here Paste is open while the box takes text, and a paste reads the text once
// (`PastedText`): with no text it changes nothing, selection and all. The menu holds the
// entries of Qt's own, with Qt's texts in the language Qt speaks.
//
// `QtLineEditMenus` gives that menu to every box of the application, Qt's dialogs' too (the file
// and font dialogs'); the program's own boxes (`QtLineEdit`) take it also without it.

#include <QClipboard>
#include <QObject>

class QLineEdit;
class QMenu;

namespace orvanta {

/// A new menu for `edit`, over it; the caller shows and frees it.
[[nodiscard]] QMenu *MakeLineEditMenu(QLineEdit &edit);

/// Pastes the text `mode` holds over the box's selection; nothing when it holds none or the box
/// is read-only.
void PasteInto(QLineEdit &edit, QClipboard::Mode mode);

/// While it lives, every box of the application opens `MakeLineEditMenu` for its menu.
class QtLineEditMenus : public QObject {
public:
    QtLineEditMenus();
    ~QtLineEditMenus() override;
    QtLineEditMenus(const QtLineEditMenus &) = delete;
    QtLineEditMenus &operator=(const QtLineEditMenus &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace orvanta
