#pragma once
// The status-bar hint the forms shown over the main window share. It has a header of its own so
// that a form which reaches the main window only through it does not rebuild with every change
// of the window's model (`ui/TMForm.h`, which includes this header).

#include <string>

namespace orvanta {

class TStatusBar;

/// A form's copy of the long hint under the mouse: into the main window's second status bar
/// (while the window exists) and into the form's own status bar.
void ShowHintAtStatusBars(TStatusBar &ownBar, const std::u16string &longHint);

} // namespace orvanta
