#pragma once
// The self-closing notice window as a plain model: its texts, whether it is shown, and the
// timer `MsgTimer` that hides it. The window draws from it; the run host runs the timer.

#include <string>

namespace orvanta {

class TMsgForm {
public:
    /// Hidden, timer off, the OK button's hint in the settings' language.
    void FormCreate();
    /// Shows the text and caption without waiting and hides itself after `interval` ms; 0.
    int ShowAutoCloseMsg(const std::u16string &text, const std::u16string &caption, int interval);
    /// `MsgTimer` fired: hide, timer off.
    void MsgTimerTimer();
    /// OK pressed: timer off, closed.
    void OkBitBtnClick();

    std::u16string MsgLabel1;
    std::u16string MsgLabel2 = u"This message box  closes automatically.";
    std::u16string Caption = u"実行終了 End of the Program";
    std::u16string OkHint;
    int Interval = 5000;
    bool Visible = false;
};

/// The single notice window.
extern TMsgForm MsgForm;

} // namespace orvanta
