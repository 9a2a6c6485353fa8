#include "ui/MsgForm.h"

#include "foundation/AssemblerSettings.h"
#include "platform/RunHost.h"
#include "platform/ServiceSlot.h"

namespace orvanta {

TMsgForm MsgForm;

namespace {

RunHost &Host() {
    return Current<RunHost>();
}

bool English() {
    return BDG.GetLang() != 0;
}

} // namespace

void TMsgForm::FormCreate() {
    Visible = false;
    Host().SetTimerEnabled(HostTimer::MsgTimer, false);
    OkHint = English() ? u"This message box closes automatically. *" : u"自動的に閉じます。";
}

int TMsgForm::ShowAutoCloseMsg(const std::u16string &text, const std::u16string &caption,
                               int interval) {
    MsgLabel1 = text;
    Caption = caption;
    Interval = interval;
    Host().SetTimerInterval(HostTimer::MsgTimer, interval);
    Host().SetTimerEnabled(HostTimer::MsgTimer, true);
    Visible = true;
    MsgLabel2 = English() ? u"This message box closes automatically. **" : u"自動的に閉じます。";
    return 0;
}

void TMsgForm::MsgTimerTimer() {
    Visible = false;
    Host().SetTimerEnabled(HostTimer::MsgTimer, false);
}

void TMsgForm::OkBitBtnClick() {
    Host().SetTimerEnabled(HostTimer::MsgTimer, false);
    Visible = false;
}

} // namespace orvanta
