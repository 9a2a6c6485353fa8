#pragma once
// The time-machine settings dialog: the power switch and the size limit of the history, in the
// assembler's language. OK stores the choice in the main window and the settings file; Cancel
// stores nothing. The size group shows while the power is on; choosing with the mouse shows or
// hides it at once. It is made for one showing (`ShowRollBackSetteiForm`).

#include "platform/Text.h"
#include "platform/components/TButton.h"
#include "platform/components/TForm.h"
#include "platform/components/TGroupBox.h"
#include "platform/components/TLabel.h"
#include "platform/components/TRadioButton.h"
#include "platform/components/TStatusBar.h"
#include "platform/components/TextTable.h"

#include <span>
#include <string>

namespace orvanta {

class TRollBackSetteiForm : public TForm {
public:
    [[nodiscard]] static std::span<const CaptionRow> TextTable();

    TRollBackSetteiForm();
    ~TRollBackSetteiForm() override { Destroy(); }
    TRollBackSetteiForm(const TRollBackSetteiForm &) = delete;
    TRollBackSetteiForm &operator=(const TRollBackSetteiForm &) = delete;

    /// On creation and every showing: language, the buttons from the main window's settings,
    /// the ON caption's look, the texts.
    void FormCreate() { FormShow(); }
    void FormShow();
    /// The buttons and the size group from the main window's settings.
    void ShowRbSettei();
    /// The buttons into the main window and the settings file.
    void SaveRbSettei();
    void OnRadioButtonClick();
    void OffRadioButtonClick();
    void OnRadioButtonMouseDown() { RbKazuSetGroupBox.SetVisible(true); }
    void OffRadioButtonMouseDown() { RbKazuSetGroupBox.SetVisible(false); }
    void OkBitBtnClick();
    void CancelBitBtnClick() { SetModalResult(TModalResult::mrCancel); }
    void HelpBitBtnClick();
    /// The long hint under the mouse into the main window's second status bar and this one.
    void ShowHintAtStatusBars(const std::u16string &hint);

    static constexpr int kClientWidth = 444;
    static constexpr int kClientHeight = 264;
    static constexpr int kHelpContext = 74;

    Language lang = Language::English;

    TLabel MsgLabel1{u"MsgLabel1"};
    TLabel MsgLabel2{u"MsgLabel2"};
    TGroupBox PowerSupplyGroupBox{u"PowerSupplyGroupBox"};
    TRadioButton OnRadioButton{u"OnRadioButton"};
    TRadioButton OffRadioButton{u"OffRadioButton"};
    TGroupBox RbKazuSetGroupBox{u"RbKazuSetGroupBox"};
    TRadioButton Rb0RadioButton{u"Rb0RadioButton"};
    TRadioButton Rb1RadioButton{u"Rb1RadioButton"};
    TRadioButton Rb2RadioButton{u"Rb2RadioButton"};
    TRadioButton Rb3RadioButton{u"Rb3RadioButton"};
    TButton OkBitBtn{u"OkBitBtn"};
    TButton CancelBitBtn{u"CancelBitBtn"};
    TButton HelpBitBtn{u"HelpBitBtn"};
    TStatusBar StatusBar1{u"StatusBar1"};

private:
    void BuildDesign();
    void SetOnCaptionLook();
};

/// The settings dialog made, placed over the main window, shown modally and freed; how it ended.
TModalResult ShowRollBackSetteiForm();

} // namespace orvanta
