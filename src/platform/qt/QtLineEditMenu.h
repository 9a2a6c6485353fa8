#pragma once
// The menu of a one-line box, without waiting on the clipboard's owner. Qt's own menu of a box
// reads the whole text of the clipboard to grey its Paste, and its paste reads it again; on X11
// the program that owns the clipboard may hang, and each read then waits 10 s. Here Paste is
// open while the box takes text, and it is the paste of the keys (`PasteInto`). The menu holds
// the entries of Qt's own, with Qt's texts in the language Qt speaks.
//
// `QtLineEditMenus` gives that menu, and the paste of the keys and of the middle click
// (`QtLineEditPaste`), to every box of the application, Qt's dialogs' too (the file and font
// dialogs'); the program's own boxes (`QtLineEdit`) take them also without it.

#include "platform/qt/QtLineEditPaste.h"

#include <QObject>

class QLineEdit;
class QMenu;

namespace orvanta {

/// A new menu for `edit`, over it; the caller shows and frees it.
[[nodiscard]] QMenu *MakeLineEditMenu(QLineEdit &edit);

/// While it lives, every box of the application opens `MakeLineEditMenu` for its menu and
/// pastes through `QtLineEditPaste`.
class QtLineEditMenus : public QObject {
public:
    QtLineEditMenus();
    ~QtLineEditMenus() override;
    QtLineEditMenus(const QtLineEditMenus &) = delete;
    QtLineEditMenus &operator=(const QtLineEditMenus &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QtLineEditPaste paste_;
};

} // namespace orvanta
