/*
 * Runs a find and replace dialog that searches nothing itself. The constructor lays out the
 * controls and ties the buttons to callbacks the owner sets; ShowFor sets mode, language and
 * usable controls at each opening, and Options turns the choices into search options. ShowFor and
 * the close handler share replaceMode_, which decides whether the end of a replace is reported.
 */
#include "ui/TFindReplaceForm.h"

#include "ui/TFindReplaceFormTexts.h"

namespace orvanta {

namespace texts = find_replace_texts;

TFindReplaceForm::TFindReplaceForm() : TForm(u"FindReplaceForm") {
    Register({&FindLabel, &FindEdit, &ReplaceLabel, &ReplaceEdit, &MatchCaseCheckBox,
              &WholeWordCheckBox, &DirectionRadioGroup, &FindNextButton, &ReplaceButton,
              &ReplaceAllButton, &CloseButton});
    // The buttons end at 362 + 130 = 492, which leaves 10 of the client width of 502, the same
    // margin as on the left.
    static constexpr TDesignPlace kPlaces[] = {
        {u"FindLabel", u"", 10, 14, 150, 20},
        {u"FindEdit", u"", 160, 10, 190, 24},
        {u"ReplaceLabel", u"", 10, 44, 150, 20},
        {u"ReplaceEdit", u"", 160, 40, 190, 24},
        {u"MatchCaseCheckBox", u"", 10, 74, 340, 22},
        {u"WholeWordCheckBox", u"", 10, 98, 340, 22},
        {u"DirectionRadioGroup", u"", 10, 124, 340, 62},
        {u"FindNextButton", u"", 362, 8, 130, 28},
        {u"ReplaceButton", u"", 362, 40, 130, 28},
        {u"ReplaceAllButton", u"", 362, 72, 130, 28},
        {u"CloseButton", u"", 362, 158, 130, 28},
    };
    Design(kPlaces);
    SetClientSize(502, 196);
    SetBorderStyle(TBorderStyle::bsDialog);
    DirectionRadioGroup.SetColumns(2);
    SetPosition(TPosition::poMainFormCenter);
    FindNextButton.SetDefault(true);
    CloseButton.SetCancel(true);
    SetTexts(Language::Japanese);
    // Index 1 is Down; it is chosen after SetTexts, which gives the group its items.
    DirectionRadioGroup.SetItemIndex(1);

    // Calling an empty std::function throws, so a button without a callback does nothing.
    FindNextButton.OnClick = [this] {
        if (OnFindNext)
            OnFindNext();
    };
    ReplaceButton.OnClick = [this] {
        if (OnReplace)
            OnReplace();
    };
    ReplaceAllButton.OnClick = [this] {
        if (OnReplaceAll)
            OnReplaceAll();
    };
    CloseButton.OnClick = [this] { (void)Close(); };
    // Reads the mode at closing time: after a switch from replace to find, ShowFor has already
    // reported, and this stays silent.
    OnClose = [this](TCloseAction &) {
        if (replaceMode_ && OnReplaceDialogClose)
            OnReplaceDialogClose();
    };
}

void TFindReplaceForm::SetTexts(Language lang) {
    WriteTextTable(*this, texts::ControlTexts(), lang);
    // SetItems puts in a new list, so the choice is held across it: Down (1) is still chosen after
    // a language change.
    const int direction = DirectionRadioGroup.ItemIndex();
    DirectionRadioGroup.SetItems(
        {std::u16string(texts::kUp.Pick(lang)), std::u16string(texts::kDown.Pick(lang))});
    DirectionRadioGroup.SetItemIndex(direction);
}

void TFindReplaceForm::ShowFor(bool replace, Language lang, bool canReplace) {
    // Switching modes while shown: the replace mode's close still saves.
    if (Visible() && replaceMode_ && !replace && OnReplaceDialogClose)
        OnReplaceDialogClose();
    replaceMode_ = replace;
    SetTexts(lang);
    SetCaption(std::u16string((replace ? texts::kReplaceCaption : texts::kFindCaption).Pick(lang)));
    for (TComponent *c :
         {static_cast<TComponent *>(&ReplaceLabel), static_cast<TComponent *>(&ReplaceEdit),
          static_cast<TComponent *>(&ReplaceButton), static_cast<TComponent *>(&ReplaceAllButton)})
        c->SetVisible(replace);
    ReplaceButton.SetEnabled(canReplace);
    ReplaceAllButton.SetEnabled(canReplace);
    ReplaceEdit.SetEnabled(canReplace);
    Show();
    FindEdit.SetFocus();
    // What the learner types next replaces the text looked for last instead of lengthening it.
    FindEdit.SelectAll();
}

// The last option is the direction: Up (0) gives false, Down (1) gives true.
TextSearchOptions TFindReplaceForm::Options() const {
    return {MatchCaseCheckBox.Checked(), WholeWordCheckBox.Checked(),
            DirectionRadioGroup.ItemIndex() != 0};
}

} // namespace orvanta
