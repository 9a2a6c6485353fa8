#pragma once
// The assembler settings dialog: six check boxes over the assembler's options, each kept in the
// settings file and copied into the assembler's settings (BDG). One object lives from start-up to
// exit; its creation reads the file, every showing reads it again and puts options 1 to 3 back to
// their defaults until the learner presses OK or Default.

#include "platform/Text.h"
#include "platform/components/TButton.h"
#include "platform/components/TCheckBox.h"
#include "platform/components/TForm.h"
#include "platform/components/TLabel.h"
#include "platform/components/TStatusBar.h"

#include <array>
#include <memory>
#include <string>

namespace orvanta {

class TSettingAssemblerDialog20 : public TForm {
public:
    TSettingAssemblerDialog20();
    ~TSettingAssemblerDialog20() override;
    TSettingAssemblerDialog20(const TSettingAssemblerDialog20 &) = delete;
    TSettingAssemblerDialog20 &operator=(const TSettingAssemblerDialog20 &) = delete;

    // ---- published handlers -------------------------------------------------------------------
    void FormCreate();
    /// Box 4 checked, the file read, the texts of the window's language, options 1 to 3 back to
    /// their defaults in the boxes and in BDG.
    void FormShow();
    void FormActivate() {}
    void FormPaint() {}
    /// The boxes written; the warnings' limit 3 or 99 by box 4.
    void OkBitBtnClick();
    /// Nothing is written.
    void CancelBitBtnClick();
    /// Every box at its default, written; the dialog stays open.
    void DefaultBitBtnClick();
    void HelpBitBtnClick();

    /// The six keys of [Assembler] into the boxes and into BDG; the warnings' limit becomes 3
    /// whatever box 4's key holds.
    void ReadIniFile();
    /// The six boxes into their keys and options 1, 2, 3, 5, 6 into BDG (box 4 goes to the file
    /// only); the file saved.
    void WriteIniFile();

    TLabel MsgLabel{u"MsgLabel"};
    TCheckBox CheckBoxGR1SpaceCommaError{u"CheckBoxGR1SpaceCommaError"};
    TCheckBox CheckBoxNoFreeLineDCDS{u"CheckBoxNoFreeLineDCDS"};
    TCheckBox CheckBoxCommentSemiColon{u"CheckBoxCommentSemiColon"};
    TCheckBox CheckBoxMaxNoRefLabelWarnKazuAtDsp{u"CheckBoxMaxNoRefLabelWarnKazuAtDsp"};
    TCheckBox CheckBoxCompactAssemble{u"CheckBoxCompactAssemble"};
    TCheckBox CheckBoxRetSemiColError{u"CheckBoxRetSemiColError"};
    TButton DefaultBitBtn{u"DefaultBitBtn"};
    TButton OkBitBtn{u"OkBitBtn"};
    TButton CancelBitBtn{u"CancelBitBtn"};
    TButton HelpBitBtn{u"HelpBitBtn"};
    TStatusBar StatusBar1{u"StatusBar1"};

    /// The warnings' limit BDG gets for box 4 checked and unchecked.
    static constexpr int kLimitChecked = 3;
    static constexpr int kLimitUnchecked = 99;

private:
    /// The six boxes in option order.
    [[nodiscard]] std::array<TCheckBox *, 6> Boxes();
    void SetTexts(Language lang);
};

/// The dialog while the application runs (made by its slot of AutoForms), else null.
extern TSettingAssemblerDialog20 *SettingAssemblerDialog20;

/// The application's slot of the dialog: makes it (its creation reads the settings) and frees it.
void CreateSettingAssemblerDialog20();
void DestroySettingAssemblerDialog20();

} // namespace orvanta
