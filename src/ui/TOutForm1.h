#pragma once
// The output window of the OUT macro: the text on sky blue in a read-only box, OK and Help. It
// speaks the window's language as it was when the window was made, stays on top, and is made for
// one call. Within a fast run Esc, F9 and the close box end the run (RunWindowStop.h); OK goes on.

#include "platform/Text.h"
#include "platform/components/TButton.h"
#include "platform/components/TForm.h"
#include "platform/components/TLabel.h"
#include "platform/components/TMemo.h"
#include "platform/components/TStatusBar.h"
#include "ui/RunWindowStop.h"

#include <string>

namespace orvanta {

class TOutForm1 : public TForm {
public:
    explicit TOutForm1(Language language);
    ~TOutForm1() override { Destroy(); }
    TOutForm1(const TOutForm1 &) = delete;
    TOutForm1 &operator=(const TOutForm1 &) = delete;

    void FormCreate();
    /// The note blanked, the text into the box.
    void SetOutText(const std::u16string &text);
    void HelpButton1Click();

    static constexpr int kClientWidth = 550;
    static constexpr int kClientHeight = 208;
    static constexpr int kHelpContext = 144;

    const Language lang;

    TMemo MemoOut{u"MemoOut"};
    TLabel OutNoteLabel{u"OutNoteLabel"};
    TLabel MsgLabel1{u"MsgLabel1"};
    TButton OkButton1{u"OkButton1"};
    TButton HelpButton1{u"HelpButton1"};
    TStatusBar OutStatusBar1{u"OutStatusBar1"};
    /// F9 and the close box within a fast run: a stop from the output window.
    RunWindowStop RunStop{*this, StopFrom::OutWindow};
};

/// The output window made in `lang`, placed over the main window, shown modally with `text`
/// and freed.
void ShowOutForm(const std::u16string &text, Language lang);

} // namespace orvanta
