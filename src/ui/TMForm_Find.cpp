// Find and replace in the editor through the small dialog beside the window. A search goes on
// from the selection (after it downwards, before it upwards) and selects the hit; the editor's
// text is never wrapped around, so that a learner sees when the last hit was passed. Replacing
// is refused in a read-only editor (a program runs).

#include "platform/MessageBox.h"
#include "ui/TFindReplaceForm.h"
#include "ui/TFindReplaceFormTexts.h"
#include "ui/TMForm.h"
#include "ui/TextSearch.h"

#include <string>

namespace orvanta {

namespace texts = find_replace_texts;

TFindReplaceForm &TMForm::FindReplaceDialog() {
    if (!findReplaceForm_) {
        findReplaceForm_ = std::make_unique<TFindReplaceForm>();
        TFindReplaceForm &dialog = *findReplaceForm_;
        dialog.OnFindNext = [this] { FindNextInEditor(); };
        dialog.OnReplace = [this] { ReplaceInEditor(); };
        dialog.OnReplaceAll = [this] { ReplaceAllInEditor(); };
        dialog.OnReplaceDialogClose = [this] { OnSearchReplace1ReplaceDialogClose(); };
    }
    return *findReplaceForm_;
}

namespace {

std::u16string Digits(int n) {
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

void ShowNotFound(const std::u16string &sought, Language lang) {
    (void)ShowMessage(std::u16string(texts::kNotFoundHead.Pick(lang)) + sought +
                      std::u16string(texts::kNotFoundTail.Pick(lang)));
}

/// The selected text when it is a part of one line: what a learner most likely looks for.
std::u16string SoughtFromSelection(const TMemo &memo) {
    const std::u16string selected = memo.SelText();
    return selected.find(u'\n') == std::u16string::npos ? selected : std::u16string();
}

void ShowSearchDialog(TMForm &form, bool replace) {
    TFindReplaceForm &dialog = form.FindReplaceDialog();
    if (const std::u16string sought = SoughtFromSelection(form.Memo); !sought.empty())
        dialog.FindEdit.SetText(sought);
    dialog.ShowFor(replace, form.Lang, !form.Memo.ReadOnly());
}

} // namespace

void TMForm::OnSearchReplace1ReplaceDialogClose() {
    // What was replaced reaches a text's file at once. It is the silent save: a text without a
    // file stays in the editor, modified, and only the learner's Save asks for a name. Where the
    // Save command is refused (a fast run), nothing is saved.
    if (FileSaveAction.Enabled() && CommandAllowed(FileSaveAction))
        (void)FileSaveActionExecute();
}

void TMForm::SearchFind1Execute() {
    ShowSearchDialog(*this, false);
}

void TMForm::SearchReplace1Execute() {
    ShowSearchDialog(*this, true);
}

void TMForm::SearchFindNext1Execute() {
    if (!findReplaceForm_ || findReplaceForm_->FindEdit.Text().empty()) {
        SearchFind1Execute();
        return;
    }
    FindNextInEditor();
}

void TMForm::FindNextInEditor() {
    const TFindReplaceForm &dialog = FindReplaceDialog();
    const std::u16string &sought = dialog.FindEdit.Text();
    if (sought.empty())
        return;
    const TextSearchOptions options = dialog.Options();
    const int from = options.down ? Memo.SelStart() + Memo.SelLength() : Memo.SelStart();
    const int at = FindInText(Memo.Text(), sought, from, options);
    if (at < 0) {
        ShowNotFound(sought, Lang);
        return;
    }
    Memo.SetSelection(at, static_cast<int>(sought.size()), !options.down);
}

void TMForm::ReplaceInEditor() {
    if (Memo.ReadOnly())
        return;
    const TFindReplaceForm &dialog = FindReplaceDialog();
    const TextSearchOptions options = dialog.Options();
    if (!dialog.FindEdit.Text().empty() &&
        SameText(Memo.SelText(), dialog.FindEdit.Text(), options.matchCase)) {
        const int start = Memo.SelStart();
        Memo.ReplaceSelection(dialog.ReplaceEdit.Text());
        FileSaveToolButton.SetOwnEnabled(true);
        // An upward search goes on before the replaced text.
        if (!options.down)
            Memo.SetSelection(start, 0);
    }
    FindNextInEditor();
}

void TMForm::ReplaceAllInEditor() {
    if (Memo.ReadOnly())
        return;
    const TFindReplaceForm &dialog = FindReplaceDialog();
    const std::u16string &sought = dialog.FindEdit.Text();
    if (sought.empty())
        return;
    int count = 0;
    const std::u16string replaced =
        ReplaceAllInText(Memo.Text(), sought, dialog.ReplaceEdit.Text(), dialog.Options(), count);
    if (count == 0) {
        ShowNotFound(sought, Lang);
        return;
    }
    Memo.EditLines(SplitMemoText(replaced), 0, 0);
    FileSaveToolButton.SetOwnEnabled(true);
    (void)ShowMessage(std::u16string(texts::kReplacedHead.Pick(Lang)) + Digits(count) +
                      std::u16string(texts::kReplacedTail.Pick(Lang)));
}

} // namespace orvanta
