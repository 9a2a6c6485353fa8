#pragma once
// The self-closing notice window: the message beside an information picture, a footer saying
// that it closes by itself, and OK. It is shown without waiting, centred on the main window and
// active, so that the key that answers it (Enter, Space or Esc) closes it; the main window stays
// usable. It hides itself when `MsgTimer` fires. That timer runs in the main window (the run host
// switches it), so a test fires it by hand.

#include "platform/components/TButton.h"
#include "platform/components/TForm.h"
#include "platform/components/TImage.h"
#include "platform/components/TLabel.h"
#include "platform/components/TPanel.h"

#include <string>

namespace orvanta {

class TMsgForm : public TForm {
public:
    TMsgForm();
    ~TMsgForm() override { Destroy(); }
    TMsgForm(const TMsgForm &) = delete;
    TMsgForm &operator=(const TMsgForm &) = delete;

    /// The entry's creation step: hidden, timer off, the OK button's hint in the settings'
    /// language.
    void FormCreate();
    /// Shows the text and caption without waiting and hides itself after `interval` ms; the
    /// footer and the hint take the settings' language of now. A text longer than the designed
    /// room makes the window taller (wider only for a word that cannot wrap), so it shows whole.
    /// 0.
    int ShowAutoCloseMsg(const std::u16string &text, const std::u16string &caption, int interval);
    /// `MsgTimer` fired: hide, timer off.
    void MsgTimerTimer();
    /// OK pressed: timer off, closed.
    void OkBitBtnClick();

    static constexpr int kClientWidth = 389;
    static constexpr int kClientHeight = 163;
    /// The message's room in the design, the least it has: a longer text makes it grow.
    static constexpr int kMessageWidth = 313;
    static constexpr int kMessageHeight = 84;

    TLabel MsgLabel1{u"MsgLabel1"};
    TImage Image1{u"Image1"};
    TLabel MsgLabel2{u"MsgLabel2"};
    TPanel Panel1{u"Panel1"};
    TButton OkBitBtn{u"OkBitBtn"};

private:
    /// The hint of OK and its panel, in the settings' language.
    void SetHints();
};

/// The single notice window.
extern TMsgForm MsgForm;

} // namespace orvanta
