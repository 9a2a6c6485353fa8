#pragma once
// The input window of the IN macro: the learner types up to 256 characters, a counter under the
// edit tells how many, and OK hands the text to the machine. It speaks the window's language as
// it was when the window was made, stays on top, and is made for one call. Closed without OK it
// hands over the empty text; within a fast run Esc, F9 and the close box also end the run
// (RunWindowStop.h). Going back over an IN shows it again as a reminder that cannot be sent: OK
// and Help closed, a blue note instead of the advice.

#include "platform/Text.h"
#include "platform/components/TButton.h"
#include "platform/components/TEdit.h"
#include "platform/components/TForm.h"
#include "platform/components/TLabel.h"
#include "platform/components/TStatusBar.h"
#include "ui/RunWindowStop.h"

#include <string>

namespace orvanta {

class TInForm : public TForm {
public:
    /// The window in `language`; `FormCreate` runs at its first showing.
    explicit TInForm(Language language);
    ~TInForm() override { Destroy(); }
    TInForm(const TInForm &) = delete;
    TInForm &operator=(const TInForm &) = delete;

    void FormCreate();
    /// The counter after a key was released in the edit.
    void InEditKeyUp();
    /// The counter after a click into a non-empty edit.
    void InEditMouseUp();
    /// OK: a warning when the edit holds more than 256 characters, then the edit's text is the
    /// accepted one and the window closes.
    void OkButtonClick();
    void HelpButtonClick();
    /// The text accepted with OK; empty when the window was closed otherwise.
    [[nodiscard]] const std::u16string &GetInText() const { return inText_; }
    /// The edit holds `preset`, all selected, and has the keyboard.
    void SetPreset(const std::u16string &preset);

    static constexpr int kClientWidth = 479;
    static constexpr int kClientHeight = 221;
    static constexpr int kHelpContext = 142;
    static constexpr int kMaxMozi = 256;

    const Language lang;

    TLabel MsgLabel1{u"MsgLabel1"};
    TEdit InEdit{u"InEdit"};
    TLabel Label1{u"Label1"};
    TLabel WMojiKazuLabel{u"WMojiKazuLabel"};
    TButton OkButton{u"OkButton"};
    TButton HelpButton{u"HelpButton"};
    TStatusBar StatusBar1{u"StatusBar1"};
    /// F9 and the close box within a fast run: a stop from the input window.
    RunWindowStop RunStop{*this, StopFrom::InWindow};

private:
    std::u16string inText_;
};

/// The input window made in `lang`, placed over the main window, shown modally with `preset`
/// and freed; the accepted text.
[[nodiscard]] std::u16string ShowInForm(const std::u16string &preset, Language lang);
/// The input window shown as a reminder of an IN gone back over: `text` in the edit, OK and
/// Help closed, `label` in blue; nothing is accepted.
void ShowInReminder(const std::u16string &text, const std::u16string &label, Language lang);

} // namespace orvanta
