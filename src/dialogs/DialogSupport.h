#pragma once
// What the dialogs of the debugging and settings tools share: their font, the coloured state
// lines they rewrite as the learner works, the roles of OK and Cancel and a modal showing placed
// over the main window (the copy of the long hint into the status bars is the window's,
// ui/TMForm.h).

#include "platform/components/FontFaces.h"
#include "platform/components/TButton.h"
#include "platform/components/TComponent.h"
#include "platform/components/TForm.h"
#include "platform/components/TLabel.h"
#include "platform/components/TStatusBar.h"

#include <string>
#include <string_view>

namespace orvanta {

/// The dialogs' proportional Japanese face at the platform's size.
inline const TFont kDialogFont{font_face::kJapaneseProportional, -12, 0, 0, false};

/// A state line: its text in a colour (BGR), its boldness as designed.
void SetLabelText(TLabel &label, std::u16string_view text, int colour);

/// The roles of a modal dialog's OK and Cancel: OK answers Enter and closes the dialog with
/// mrOk, Cancel answers Esc and closes it with mrCancel (their captions are the dialog's texts).
void DesignOkCancel(TButton &ok, TButton &cancel);

/// The one way a modal dialog is shown: made (its OnCreate once), placed over the main window
/// (`TMForm::PlaceDialog`: its top at a / b of the window's height) and shown modally.
TModalResult ShowModalOverMainForm(TForm &form, int a, int b);
/// The same for a dialog whose design keeps it centred on the main window: made and shown there.
TModalResult ShowModalCentredOnMainForm(TForm &form);
/// Whether the modal showing of `form` now running came one of the two ways above, placed over
/// the main window or centred on it by its design; a form shown modally any other way (or
/// "centred" by a design that does not centre it) opens where its design left it.
[[nodiscard]] bool ShownModallyInItsPlace(const TForm &form);

} // namespace orvanta
