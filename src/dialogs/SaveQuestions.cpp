// The questions before a file command: a running machine, and a text that would be lost (the one
// way every command that leaves the editor's text asks about it).

#include "dialogs/SourceFileCommandTexts.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

namespace orvanta {

namespace texts = file_texts;

namespace {

MsgBoxAnswer AskYesNo(const JaEn &text, const JaEn &caption, Language lang, MsgBoxKind kind) {
    return Current<MessageBox>().Show(std::u16string(text.Pick(lang)),
                                      std::u16string(caption.Pick(lang)), kind,
                                      MsgBoxButtons::YesNo);
}

} // namespace

int TMainForm::AskKExitWhileRunning() {
    // Only a program under way has anything to end: a machine left by an assembly or by a
    // finished fast run holds no run, and its forced end would drop the editor's changes.
    if (!ClockedRunUnderWay())
        return 0;
    if (AskYesNo(texts::kAskKExit, texts::kAskKExitCaption, getLanguage(), MsgBoxKind::Plain) !=
        MsgBoxAnswer::Yes)
        return -1;
    if (MForm != nullptr)
        MForm->KExitActionExecute();
    return 0;
}

int TMainForm::AskSaveModifiedText() {
    if (MForm == nullptr)
        return 0;
    const Language lang = getLanguage();
    return MForm->AskToSaveText(texts::kAskSaveModified.Pick(lang),
                                texts::kAskSaveModifiedCaption.Pick(lang), MsgBoxKind::Plain)
               ? 0
               : -1;
}

bool TMForm::TextNeedsSaving() const {
    return Memo.Modified() || TextChangedSinceWritten();
}

bool TMForm::AskToSaveText(std::u16string_view text, std::u16string_view caption, MsgBoxKind kind) {
    if (!TextNeedsSaving())
        return true;
    // Yes and No alone would leave Esc and the box's close button to mean No, and the text
    // would be gone with a box the learner only wanted out of the way: Cancel is their answer.
    const MsgBoxAnswer answer = Current<MessageBox>().Show(
        std::u16string(text), std::u16string(caption), kind, MsgBoxButtons::YesNoCancel);
    if (answer == MsgBoxAnswer::Yes)
        return SaveOrSaveAs();
    return answer == MsgBoxAnswer::No;
}

} // namespace orvanta
