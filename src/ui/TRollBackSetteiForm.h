#pragma once
// The time-machine settings dialog as a model the window draws: the power switch, the size
// limit of the history, the texts of the assembler's language. OK stores the choice in the main
// window and the settings file; Cancel stores nothing.

#include <string>

namespace orvanta {

class TRollBackSetteiForm {
public:
    struct Texts {
        std::u16string Caption, MsgLabel1, MsgLabel2, PowerSupplyGroupBox, RbKazuSetGroupBox;
        std::u16string Rb1Hint, PowerSupplyHint, OnHint, OffHint;
    };
    static const Texts &TextsOf(int lang);
    enum class Result { None, Ok, Cancel };

    void FormCreate() { FormShow(); }
    /// Language, the buttons from the main window's settings, the ON caption's look, the texts.
    void FormShow();
    /// The buttons and the size group from the main window's settings.
    void ShowRbSettei();
    /// The buttons into the main window and the settings file.
    void SaveRbSettei();
    void OnRadioButtonClick();
    void OffRadioButtonClick();
    void OnRadioButtonMouseDown() { RbKazuSetGroupBoxVisible = true; }
    void OffRadioButtonMouseDown() { RbKazuSetGroupBoxVisible = false; }
    void OkBitBtnClick();
    void CancelBitBtnClick() { ModalResult = Result::Cancel; }
    void HelpBitBtnClick();
    /// Selects one of the size buttons 0..3 (10, 100, 1000, 10000).
    void SelectSize(int index) { SizeIndex = index; }

    static constexpr int kWidth = 444;
    static constexpr int kHelpContext = 74;

    int lang = 1;
    bool OnRadioButtonChecked = true; ///< OFF is selected when this is false
    int SizeIndex = 1;                ///< Rb0 .. Rb3
    bool RbKazuSetGroupBoxVisible = true;
    bool OnCaptionRedBold = true; ///< the ON caption's look: red and bold, else black, regular
    Texts texts = TextsOf(1);
    Result ModalResult = Result::None;

private:
    void SetOnCaptionLook() { OnCaptionRedBold = OnRadioButtonChecked; }
};

} // namespace orvanta
