/*
 * Holds the dialog's wording in both languages and offers the controls' captions as a table keyed
 * by control name, which TFindReplaceForm writes to its controls.
 */
#include "ui/TFindReplaceFormTexts.h"

namespace orvanta::find_replace_texts {

const JaEn kFindCaption{u"検索", u"Find"};
const JaEn kReplaceCaption{u"置換", u"Replace"};
const JaEn kFindLabel{u"検索する文字列：", u"Find what:"};
const JaEn kReplaceLabel{u"置換後の文字列：", u"Replace with:"};
// The letter after & is the access key. C, W, U, D, F, R and A are each used once per language, so
// a new caption needs another letter.
const JaEn kMatchCase{u"大文字と小文字を区別する(&C)", u"Match &case"};
const JaEn kWholeWord{u"単語単位で探す(&W)", u"Match &whole word only"};
const JaEn kDirection{u"検索する方向", u"Direction"};
const JaEn kUp{u"上へ(&U)", u"&Up"};
const JaEn kDown{u"下へ(&D)", u"&Down"};
const JaEn kFindNext{u"次を検索(&F)", u"&Find Next"};
const JaEn kReplace{u"置換して次へ(&R)", u"&Replace"};
const JaEn kReplaceAll{u"すべて置換(&A)", u"Replace &All"};
const JaEn kClose{u"閉じる", u"Close"};
const JaEn kNotFoundHead{u"「", u"Cannot find \""};
const JaEn kNotFoundTail{u"」が見つかりません。", u"\"."};
// Japanese puts the number first, so its head is empty; English gives "Replaced 3 occurrence(s)."
const JaEn kReplacedHead{u"", u"Replaced "};
const JaEn kReplacedTail{u" 箇所を置換しました。", u" occurrence(s)."};

namespace {

// English stands before Japanese here, the reverse of JaEn. The rows read the constants above, so
// the table stays below them.
const CaptionRow kControls[] = {
    {u"DirectionRadioGroup", kDirection.en, kDirection.ja},
    {u"FindLabel", kFindLabel.en, kFindLabel.ja},
    {u"ReplaceLabel", kReplaceLabel.en, kReplaceLabel.ja},
    {u"MatchCaseCheckBox", kMatchCase.en, kMatchCase.ja},
    {u"WholeWordCheckBox", kWholeWord.en, kWholeWord.ja},
    {u"FindNextButton", kFindNext.en, kFindNext.ja},
    {u"ReplaceButton", kReplace.en, kReplace.ja},
    {u"ReplaceAllButton", kReplaceAll.en, kReplaceAll.ja},
    {u"CloseButton", kClose.en, kClose.ja},
};

} // namespace

std::span<const CaptionRow> ControlTexts() {
    return kControls;
}

} // namespace orvanta::find_replace_texts
