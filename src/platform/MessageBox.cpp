/*
 * Provides a message box that needs no window: it stores each box and answers at once. The free
 * functions go through whichever box is current, so their callers need not know whether a user or
 * a script answers. Taking calls or internal errors removes them from the one shared record, while
 * asking whether there are internal errors leaves it as it is.
 */
#include "platform/MessageBox.h"

#include "platform/ServiceSlot.h"

#include <algorithm>

namespace orvanta {

template <> MessageBox &DefaultService<MessageBox>() {
    static RecordingMessageBox box;
    return box;
}

MsgBoxAnswer RecordingMessageBox::Show(const std::u16string &text, const std::u16string &caption,
                                       MsgBoxKind kind, MsgBoxButtons buttons) {
    calls_.push_back({text, caption, kind, buttons});
    // Queued answers go oldest first and are not checked against the buttons: a queued Yes is
    // returned even for an Ok box.
    if (!answers_.empty()) {
        const MsgBoxAnswer a = answers_.front();
        answers_.erase(answers_.begin());
        return a;
    }
    return buttons == MsgBoxButtons::Ok || buttons == MsgBoxButtons::OkCancel ? MsgBoxAnswer::Ok
                                                                              : MsgBoxAnswer::Yes;
}

std::vector<RecordingMessageBox::Call> RecordingMessageBox::TakeCalls() {
    return std::exchange(calls_, {});
}

// The other boxes are kept in their order, so a later TakeCalls still returns them.
std::vector<std::u16string> RecordingMessageBox::TakeInternalErrors() {
    std::vector<std::u16string> texts;
    std::vector<Call> rest;
    for (auto &c : calls_) {
        if (c.kind == MsgBoxKind::InternalError) {
            texts.push_back(c.text);
        } else {
            rest.push_back(std::move(c));
        }
    }
    calls_ = std::move(rest);
    return texts;
}

bool RecordingMessageBox::HasInternalErrors() const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [](const Call &c) { return c.kind == MsgBoxKind::InternalError; });
}

void RecordingMessageBox::Clear() {
    calls_.clear();
    answers_.clear();
}

MsgBoxAnswer ShowMessage(const std::u16string &text, const std::u16string &caption) {
    return Current<MessageBox>().Show(text, caption, MsgBoxKind::Info, MsgBoxButtons::Ok);
}

void ReportInternalError(const std::u16string &text) {
    Current<MessageBox>().Show(text, u"", MsgBoxKind::InternalError, MsgBoxButtons::Ok);
}

} // namespace orvanta
