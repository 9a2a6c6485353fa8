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

void StrictMessageBox::ScriptAnswer(MsgBoxAnswer answer) {
    RecordingMessageBox::ScriptAnswer(answer);
    ++pending_;
}

void StrictMessageBox::Clear() {
    RecordingMessageBox::Clear();
    pending_ = 0;
}

MsgBoxAnswer StrictMessageBox::Show(const std::u16string &text, const std::u16string &caption,
                                    MsgBoxKind kind, MsgBoxButtons buttons) {
    if (pending_ > 0) {
        --pending_;
        return RecordingMessageBox::Show(text, caption, kind, buttons);
    }
    const MsgBoxAnswer answered = RecordingMessageBox::Show(text, caption, kind, buttons);
    if (!onlyScripted_ || answerEvery_ || kind == MsgBoxKind::InternalError)
        return answered;
    ADD_FAILURE() << "a box no test scripted an answer for: \"" << U16ToUtf8(text)
                  << "\" (caption \"" << U16ToUtf8(caption) << "\", buttons "
                  << ButtonsName(buttons)
                  << "); script it with test::Boxes().ScriptAnswer(MsgBoxAnswer::...) before the "
                     "action that shows it";
    return LeastAnswer(buttons);
}

} // namespace orvanta::test
