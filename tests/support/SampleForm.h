#pragma once
// A small dialog for the form tests, headless and on Qt: OK and Cancel buttons (Enter and Esc),
// an Apply button that keeps the dialog open, a radio group with no choice at first, two groups
// of radio buttons on two group boxes, a check box and a label. Every event it receives is
// written to `log`, so a test reads what ran in which order.

#include "platform/components/TCheckBox.h"
#include "platform/components/TForm.h"
#include "platform/components/TGroupBox.h"
#include "platform/components/TLabel.h"
#include "platform/components/TRadioButton.h"
#include "platform/components/TRadioGroup.h"
#include "platform/components/TStatusBar.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orvanta::test {

class SampleForm : public TForm {
public:
    SampleForm() : TForm(u"SampleForm") {
        Register({&MsgLabel, &ChoiceRadioGroup, &PowerGroupBox, &OnRadioButton, &OffRadioButton,
                  &SizeGroupBox, &SmallRadioButton, &LargeRadioButton, &OptionCheckBox,
                  &ApplyButton, &OkButton, &CancelButton, &StatusBar1});
        static constexpr TDesignPlace kPlaces[] = {
            {u"MsgLabel", u"", 10, 10, 300, 20},
            {u"ChoiceRadioGroup", u"", 10, 40, 200, 90},
            {u"PowerGroupBox", u"", 220, 40, 150, 50},
            {u"OnRadioButton", u"PowerGroupBox", 10, 20, 60, 20},
            {u"OffRadioButton", u"PowerGroupBox", 80, 20, 60, 20},
            {u"SizeGroupBox", u"", 220, 95, 150, 50},
            {u"SmallRadioButton", u"SizeGroupBox", 10, 20, 60, 20},
            {u"LargeRadioButton", u"SizeGroupBox", 80, 20, 60, 20},
            {u"OptionCheckBox", u"", 10, 140, 200, 20},
            {u"ApplyButton", u"", 10, 170, 80, 28},
            {u"OkButton", u"", 200, 170, 80, 28},
            {u"CancelButton", u"", 290, 170, 80, 28},
            {u"StatusBar1", u"", 0, 0, 0, 20, TAlign::Bottom},
        };
        Design(kPlaces);
        SetCaption(u"Sample");
        SetClientSize(380, 230);
        SetBorderStyle(TBorderStyle::bsDialog);
        SetHelpContext(74);

        MsgLabel.SetCaption(u"Choose one.");
        MsgLabel.SetFont({u"", 0, 0, 0xFF0000, true}); // blue, bold
        ChoiceRadioGroup.SetCaption(u"Choice");
        ChoiceRadioGroup.SetItems({u"&Zero", u"One", u"Two"});
        ChoiceRadioGroup.SetColumns(2);
        ChoiceRadioGroup.SetItemHint(1, u"One|The first");
        PowerGroupBox.SetCaption(u"Power");
        OnRadioButton.SetCaption(u"ON");
        OnRadioButton.SetChecked(true);
        OffRadioButton.SetCaption(u"OFF");
        SizeGroupBox.SetCaption(u"Size");
        SmallRadioButton.SetCaption(u"10");
        SmallRadioButton.SetChecked(true);
        LargeRadioButton.SetCaption(u"100");
        OptionCheckBox.SetCaption(u"&Option");
        ApplyButton.SetCaption(u"&Apply");
        OkButton.SetCaption(u"O&K");
        OkButton.SetDefault(true);
        OkButton.SetModalResult(TModalResult::mrOk);
        CancelButton.SetCaption(u"&Cancel");
        CancelButton.SetCancel(true);
        CancelButton.SetModalResult(TModalResult::mrCancel);

        OnCreate = [this] { log.push_back(u"Create"); };
        OnShow = [this] { log.push_back(u"Show"); };
        OnActivate = [this] { log.push_back(u"Activate"); };
        OnHide = [this] { log.push_back(u"Hide"); };
        OnCloseQuery = [this](bool &canClose) {
            log.push_back(u"CloseQuery");
            canClose = closeRefusals == 0;
            if (closeRefusals > 0)
                --closeRefusals;
        };
        OnClose = [this](TCloseAction &) { log.push_back(u"Close"); };
        OnDestroy = [this] { log.push_back(u"Destroy"); };
        ChoiceRadioGroup.OnClick = [this] { log.push_back(u"ChoiceClick"); };
        OffRadioButton.OnClick = [this] { log.push_back(u"OffClick"); };
        OffRadioButton.OnMouseDown = [this] { log.push_back(u"OffMouseDown"); };
        ApplyButton.OnClick = [this] { log.push_back(u"Apply"); };
        OkButton.OnClick = [this] { log.push_back(u"Ok"); };
    }
    ~SampleForm() override { Destroy(); }
    SampleForm(const SampleForm &) = delete;
    SampleForm &operator=(const SampleForm &) = delete;

    TLabel MsgLabel{u"MsgLabel"};
    TRadioGroup ChoiceRadioGroup{u"ChoiceRadioGroup"};
    TGroupBox PowerGroupBox{u"PowerGroupBox"};
    TRadioButton OnRadioButton{u"OnRadioButton"};
    TRadioButton OffRadioButton{u"OffRadioButton"};
    TGroupBox SizeGroupBox{u"SizeGroupBox"};
    TRadioButton SmallRadioButton{u"SmallRadioButton"};
    TRadioButton LargeRadioButton{u"LargeRadioButton"};
    TCheckBox OptionCheckBox{u"OptionCheckBox"};
    TButton ApplyButton{u"ApplyButton"};
    TButton OkButton{u"OkButton"};
    TButton CancelButton{u"CancelButton"};
    TStatusBar StatusBar1{u"StatusBar1"};

    /// The events in the order they ran.
    std::vector<std::u16string> log;
    /// How many close requests OnCloseQuery refuses before it allows one.
    int closeRefusals = 0;

    /// How often the event `name` ran.
    [[nodiscard]] long Count(const std::u16string &name) const {
        return std::count(log.begin(), log.end(), name);
    }
};

} // namespace orvanta::test
