#pragma once
// The small find and replace dialog of the editor: the text to find, in replace mode the text to
// put instead, case and whole-word choices and the direction. It stays open beside the window
// (Enter finds the next hit, Esc closes it) and hands each button to the window, which searches
// the editor.

#include "platform/Text.h"
#include "platform/components/TButton.h"
#include "platform/components/TCheckBox.h"
#include "platform/components/TEdit.h"
#include "platform/components/TForm.h"
#include "platform/components/TLabel.h"
#include "platform/components/TRadioGroup.h"
#include "ui/TextSearch.h"

#include <functional>

namespace orvanta {

class TFindReplaceForm : public TForm {
public:
    TFindReplaceForm();
    ~TFindReplaceForm() override { Destroy(); }
    TFindReplaceForm(const TFindReplaceForm &) = delete;
    TFindReplaceForm &operator=(const TFindReplaceForm &) = delete;

    /// Shows the dialog for finding or for replacing, its texts in the language `lang`;
    /// `canReplace` false closes the replace buttons (a read-only editor).
    /// The text to find takes the keyboard, all of it selected.
    void ShowFor(bool replace, Language lang, bool canReplace);
    [[nodiscard]] bool ReplaceMode() const { return replaceMode_; }
    [[nodiscard]] TextSearchOptions Options() const;

    TLabel FindLabel{u"FindLabel"};
    TEdit FindEdit{u"FindEdit"};
    TLabel ReplaceLabel{u"ReplaceLabel"};
    TEdit ReplaceEdit{u"ReplaceEdit"};
    TCheckBox MatchCaseCheckBox{u"MatchCaseCheckBox"};
    TCheckBox WholeWordCheckBox{u"WholeWordCheckBox"};
    TRadioGroup DirectionRadioGroup{u"DirectionRadioGroup"};
    TButton FindNextButton{u"FindNextButton"};
    TButton ReplaceButton{u"ReplaceButton"};
    TButton ReplaceAllButton{u"ReplaceAllButton"};
    TButton CloseButton{u"CloseButton"};

    /// The window's searches, run by the buttons.
    std::function<void()> OnFindNext;
    std::function<void()> OnReplace;
    std::function<void()> OnReplaceAll;
    /// The dialog was closed in replace mode.
    std::function<void()> OnReplaceDialogClose;

private:
    void SetTexts(Language lang);
    bool replaceMode_ = false;
};

} // namespace orvanta
