#pragma once
// The memory display style dialog: binary digits, circles or squares in the binary column of the
// memory, register and stack grids. The choice is stored and applied at once; Apply also
// assembles again so that the memory grid shows the program in the new style.

#include "platform/Text.h"
#include "platform/components/TButton.h"
#include "platform/components/TForm.h"
#include "platform/components/TLabel.h"
#include "platform/components/TRadioGroup.h"
#include "platform/components/TStatusBar.h"

#include <string>

namespace orvanta {

class TStyleSetForm : public TForm {
public:
    TStyleSetForm();
    ~TStyleSetForm() override;
    TStyleSetForm(const TStyleSetForm &) = delete;
    TStyleSetForm &operator=(const TStyleSetForm &) = delete;

    // ---- published handlers -------------------------------------------------------------------
    /// The window's language.
    void FormCreate();
    /// The items' hints, the settings read (the style flag into the controller too), the
    /// English texts.
    void FormShow();
    /// Stores and applies the style, then assembles as the Assemble command does; stays open.
    void AppliedBitBtnClick();
    /// Stores and applies the style; no assembly.
    void OkBitBtnClick();
    /// A style applied before stays.
    void CancelBitBtnClick();
    void HelpBitBtnClick();
    /// The long hint into the main window's StatusBar2.
    void ApplicationEvents2Hint(const std::u16string &longHint);

    /// The display-style flag read at the show; one below 0 is reported and becomes 3.
    [[nodiscard]] int GetStyleFlag();

    TRadioGroup MryDspStyleRadioGroup{u"MryDspStyleRadioGroup"};
    TButton AppliedBitBtn{u"AppliedBitBtn"};
    TButton OkBitBtn{u"OkBitBtn"};
    TButton CancelBitBtn{u"CancelBitBtn"};
    TButton HelpBitBtn{u"HelpBitBtn"};
    TLabel MsgLabel{u"MsgLabel"};
    TStatusBar StatusBar1{u"StatusBar1"};

    /// The window's language, taken at creation.
    Language Lang = Language::Japanese;
    /// [DspStyle] "StyleFlag" as the show read it.
    int iStyleFlag = -1;

private:
    /// The chosen style into the settings and the controller (the grids' widths).
    void WriteAndApply();
};

/// The dialog while it is shown, else null.
extern TStyleSetForm *StyleSetForm;

/// Shows the dialog modally; after OK the controller takes its display-style flag. 0.
int ShowStyleSetForm();

} // namespace orvanta
