#pragma once
// The go-to-line dialog: it shows how many lines the editor holds and selects the line whose
// number the learner types. No message ever; what is no number is reduced to its digits, and a
// number past the last line selects nothing.

#include "platform/Text.h"
#include "platform/components/TButton.h"
#include "platform/components/TEdit.h"
#include "platform/components/TForm.h"
#include "platform/components/TLabel.h"
#include "platform/components/TPanel.h"
#include "platform/components/TStatusBar.h"

#include <string>

namespace orvanta {

class TGoToLineForm : public TForm {
public:
    TGoToLineForm();
    ~TGoToLineForm() override;
    TGoToLineForm(const TGoToLineForm &) = delete;
    TGoToLineForm &operator=(const TGoToLineForm &) = delete;

    /// The language, the line count and its width, the texts, the preset "20".
    void FormCreate();
    /// The number box has the keyboard, its text selected.
    void FormShow();
    /// After OK, [Search] "GoToLineForm_EditBoxText" gets the box's text.
    void FormDestroy();
    /// Reads the line number and selects that line in the editor.
    void OkBitBtnClick();
    /// The long hint into the main window's StatusBar2.
    void ApplicationEvents1ActionExecute(const std::u16string &hint);
    void HelpBitBtnClick() {}

    static constexpr int kClientWidth = 301;
    static constexpr int kClientHeight = 180;

    TLabel ZenLabel{u"ZenLabel"};
    TLabel IntStrLabel{u"IntStrLabel"};
    TLabel Label3{u"Label3"};
    TPanel Panel1{u"Panel1"};
    TLabel Label2{u"Label2"};
    TEdit LineNrEdit{u"LineNrEdit"};
    TLabel Label1{u"Label1"};
    TButton OkBitBtn{u"OkBitBtn"};
    TButton CancelBitBtn{u"CancelBitBtn"};
    TStatusBar StatusBar1{u"StatusBar1"};
    TComponent ApplicationEvents1{u"ApplicationEvents1", TComponentKind::Other};

    Language lang = Language::Japanese;
    /// The line chosen by OK (from 1); 0 until then.
    int LineNr = 0;

private:
    void SetTexts();
};

} // namespace orvanta
