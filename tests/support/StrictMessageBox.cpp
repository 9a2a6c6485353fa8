#include "support/StrictMessageBox.h"

#include "platform/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanta::test {

namespace {

const char *ButtonsName(MsgBoxButtons buttons) {
    switch (buttons) {
    case MsgBoxButtons::Ok:
        return "Ok";
    case MsgBoxButtons::OkCancel:
        return "OkCancel";
    case MsgBoxButtons::YesNo:
        return "YesNo";
    case MsgBoxButtons::YesNoCancel:
        return "YesNoCancel";
    }
    return "?";
}

const char *AnswerName(MsgBoxAnswer answer) {
    switch (answer) {
    case MsgBoxAnswer::Ok:
        return "Ok";
    case MsgBoxAnswer::Cancel:
        return "Cancel";
    case MsgBoxAnswer::Yes:
        return "Yes";
    case MsgBoxAnswer::No:
        return "No";
    }
    return "?";
}

/// The answer that changes least: the box's way out, or its one button.
MsgBoxAnswer LeastAnswer(MsgBoxButtons buttons) {
    switch (buttons) {
    case MsgBoxButtons::Ok:
        return MsgBoxAnswer::Ok;
    case MsgBoxButtons::YesNo:
        return MsgBoxAnswer::No;
    case MsgBoxButtons::OkCancel:
    case MsgBoxButtons::YesNoCancel:
        return MsgBoxAnswer::Cancel;
    }
    return MsgBoxAnswer::Cancel;
}

} // namespace

// The answers are kept here alone, so that the answers not used can be named and forgotten
// without forgetting the boxes recorded.
void StrictMessageBox::ScriptAnswer(MsgBoxAnswer answer) {
    pending_.push_back(answer);
}

void StrictMessageBox::Clear() {
    RecordingMessageBox::Clear();
}

void StrictMessageBox::FailAnswersNotUsed() {
    if (pending_.empty())
        return;
    std::string answers;
    for (const MsgBoxAnswer answer : pending_)
        answers += std::string(answers.empty() ? "" : ", ") + AnswerName(answer);
    ADD_FAILURE() << pending_.size() << " answer(s) scripted for a box that never came: " << answers
                  << "; the action meant to show it showed no box (test::Boxes().Calls() has "
                     "those that came)";
    // Forgotten here, so that they answer no later box.
    pending_.clear();
}

void StrictMessageBox::StartTest() {
    Clear();
    pending_.clear();
    onlyScripted_ = true;
    answerEvery_ = false;
}

MsgBoxAnswer StrictMessageBox::Show(const std::u16string &text, const std::u16string &caption,
                                    MsgBoxKind kind, MsgBoxButtons buttons) {
    const MsgBoxAnswer answered = RecordingMessageBox::Show(text, caption, kind, buttons);
    // An internal-error box is no box a test means: it takes no scripted answer, and is left to
    // the check at the test's end.
    if (kind == MsgBoxKind::InternalError)
        return answered;
    if (!pending_.empty()) {
        const MsgBoxAnswer scripted = pending_.front();
        pending_.pop_front();
        return scripted;
    }
    if (!onlyScripted_ || answerEvery_)
        return answered;
    ADD_FAILURE() << "a box no test scripted an answer for: \"" << U16ToUtf8(text)
                  << "\" (caption \"" << U16ToUtf8(caption) << "\", buttons "
                  << ButtonsName(buttons)
                  << "); script it with test::Boxes().ScriptAnswer(MsgBoxAnswer::...) before the "
                     "action that shows it";
    return LeastAnswer(buttons);
}

} // namespace orvanta::test
