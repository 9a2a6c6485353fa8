// The controller's questions before a file command: a running machine, and a text that would be
// lost.

#include "dialogs/SourceFileCommandTexts.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

namespace orvanta {

namespace texts = file_texts;

namespace {

// The run states of a program under way: auto step, paused, one step at a time.
constexpr int kAutoStepRunning = 12;
constexpr int kStepping = 13;
constexpr int kAutoStepPaused = 19;

std::u16string Pick(const texts::Pair &pair, int lang) {
    return std::u16string(pair[lang != 0 ? 1 : 0]);
}

MsgBoxAnswer AskYesNo(const texts::Pair &text, const texts::Pair &caption, int lang,
                      MsgBoxKind kind) {
    return Current<MessageBox>().Show(Pick(text, lang), Pick(caption, lang), kind,
                                      MsgBoxButtons::YesNo);
}

} // namespace

int TMainForm::AskKExitWhileRunning() {
    // Only a program under way has anything to end: a machine left by an assembly or by a
    // finished fast run holds no run, and its forced end would drop the editor's changes.
    if (AtWork != kAutoStepRunning && AtWork != kStepping && AtWork != kAutoStepPaused)
        return 0;
    if (AskYesNo(texts::kAskKExit, texts::kAskKExitCaption, getLanguage(), MsgBoxKind::Plain) !=
        MsgBoxAnswer::Yes)
        return -1;
    if (MForm != nullptr)
        MForm->KExitActionExecute();
    return 0;
}

int TMainForm::AskSaveModifiedText() {
    if (MForm == nullptr || !MForm->TextNeedsSaving())
        return 0;
    if (AskYesNo(texts::kAskSaveModified, texts::kAskSaveModifiedCaption, getLanguage(),
                 MsgBoxKind::Plain) != MsgBoxAnswer::Yes)
        return 0;
    return MForm->SaveOrSaveAs() ? 0 : -1;
}

bool TMForm::TextNeedsSaving() const {
    return Memo.Modified() || TextChangedSinceWritten();
}

} // namespace orvanta
