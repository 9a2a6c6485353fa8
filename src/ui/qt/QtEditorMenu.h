#pragma once
// The menu of the main window's editor (a right click, the menu key): the window's edit commands
// under the captions the window shows for them (the Edit menu's, Delete's tool button's), each
// open exactly when its command is. Paste is open while the editor takes text, as its command:
// the clipboard is read only when it is chosen, never to open the menu, so a program that holds
// the clipboard and hangs does not stop the right click. It stands in for the editor widget's
// own menu, which asks the clipboard whether it holds text.

class QMenu;
class QWidget;

namespace orvanta {

class TMForm;

/// A new menu over `window` (whose actions run the commands); the caller shows and frees it.
[[nodiscard]] QMenu *MakeEditorMenu(const TMForm &form, QWidget &window);

} // namespace orvanta
