#pragma once
// The dialog of the load offset (where the first program is placed and execution starts) and the
// initial stack pointer: two radio groups over the controller's two choices. OK stores the choices
// it shows in the settings file and hands them to the controller, to take effect at the next
// assembly; Cancel, Esc and the close box leave both as they were.

#include "platform/Text.h"
#include "platform/components/TButton.h"
#include "platform/components/TForm.h"
#include "platform/components/TLabel.h"
#include "platform/components/TRadioGroup.h"
#include "platform/components/TStatusBar.h"

#include <string>

namespace orvanta {

class TMryOffsetForm : public TForm {
public:
    TMryOffsetForm();
    ~TMryOffsetForm() override;
    TMryOffsetForm(const TMryOffsetForm &) = delete;
    TMryOffsetForm &operator=(const TMryOffsetForm &) = delete;

    // ---- published handlers -------------------------------------------------------------------
    /// The controller's language and choices; F1 opens the dialog's help topic.
    void FormCreate();
    /// The texts and hints of the language, the controller's choices selected again.
    void FormActivate();
    /// Stores nothing: a close other than OK keeps what the learner declined out of the settings.
    void FormDestroy() {}
    void OkBitBtnClick();
    void CancelBitBtnClick();
    void HelpBitBtnClick();
    void ApplicationEvents1Hint(const std::u16string &longHint);

    /// The two selections (0 for none or one out of range) into [OffsetPoint] and the
    /// controller's setters; the file saved.
    void WriteIniFile();

    TLabel Label1{u"Label1"};
    TRadioGroup BinCodeOffsetRadioGroup{u"BinCodeOffsetRadioGroup"};
    TRadioGroup StackAreaOffsetRadioGroup{u"StackAreaOffsetRadioGroup"};
    TButton OkBitBtn{u"OkBitBtn"};
    TButton CancelBitBtn{u"CancelBitBtn"};
    TButton HelpBitBtn{u"HelpBitBtn"};
    TStatusBar StatusBar1{u"StatusBar1"};

    /// The window's language, taken at creation.
    Language Lang = Language::Japanese;

private:
    void SelectControllerChoices();
    void SetHints();
};

} // namespace orvanta
