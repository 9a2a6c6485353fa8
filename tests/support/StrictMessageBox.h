#pragma once
// The message box every test runs with: it records each box and answers from the test's script.
// Where a test process asks for it (the Qt tests do), a box the test scripted no answer for fails
// the test, naming its text and caption, instead of being answered Ok or Yes unseen: a test that
// means a box scripts its answer, and a box it did not mean is a fault it shows.

#include "platform/MessageBox.h"

#include <cstddef>

namespace orvanta::test {

class StrictMessageBox : public RecordingMessageBox {
public:
    /// From now on an unscripted box fails the test (and is answered Cancel, No or Ok: the
    /// answer that changes least). Internal-error boxes are left to the check at the test's end.
    void AnswerOnlyScripted(bool only) { onlyScripted_ = only; }
    /// For the rest of the test every unscripted box is answered Ok or Yes, as it comes: for a test
    /// that walks every command and looks only at whether each did something.
    void AnswerEveryBox(bool every = true) { answerEvery_ = every; }

    /// The answer to the next box; the answers are taken in the order they were scripted.
    void ScriptAnswer(MsgBoxAnswer answer);
    /// Forgets the calls and the answers not used yet.
    void Clear();
    [[nodiscard]] std::size_t PendingAnswers() const { return pending_; }

    MsgBoxAnswer Show(const std::u16string &text, const std::u16string &caption, MsgBoxKind kind,
                      MsgBoxButtons buttons) override;

private:
    bool onlyScripted_ = false;
    bool answerEvery_ = false;
    std::size_t pending_ = 0;
};

} // namespace orvanta::test
