#pragma once
// The message box every test runs with (`test::Boxes()`): it records each box and answers only
// what the test scripted. A box the test scripted no answer for fails the test, naming its text
// and caption, instead of being answered Ok or Yes unseen; an answer scripted and not used by the
// test's end fails it too. A test that means a box scripts its answer, and a box it did not mean
// is a fault it shows. The test main makes every test start strict and checks its end.
//
// In a test:
//     test::Boxes().ScriptAnswer(MsgBoxAnswer::Yes); // one answer per box, in the order shown
//     ...the action that shows the box...
//     EXPECT_EQ(test::Boxes().Calls().back().text, u"...");

#include "platform/MessageBox.h"

#include <cstddef>
#include <deque>

namespace orvanta::test {

class StrictMessageBox : public RecordingMessageBox {
public:
    /// Whether an unscripted box fails the test (and is answered Cancel, No or Ok: the answer that
    /// changes least). On at every test's start. Internal-error boxes are left to the check at
    /// the test's end.
    void AnswerOnlyScripted(bool only) { onlyScripted_ = only; }
    /// For the rest of the test every unscripted box is answered Ok or Yes, as it comes: for a test
    /// that walks every command and looks only at whether each did something.
    void AnswerEveryBox(bool every = true) { answerEvery_ = every; }

    /// The answer to the next box; the answers are taken in the order they were scripted. An
    /// internal-error box takes none.
    void ScriptAnswer(MsgBoxAnswer answer);
    /// Forgets the boxes recorded; the answers not used yet stay, for the check at the test's end.
    void Clear();
    /// Answers scripted and not used yet.
    [[nodiscard]] std::size_t PendingAnswers() const { return pending_.size(); }
    /// Fails the test for the answers scripted and not used yet, naming them, and forgets them.
    void FailAnswersNotUsed();
    /// Forgets the last test's boxes and answers, and answers only what is scripted from now on.
    void StartTest();

    MsgBoxAnswer Show(const std::u16string &text, const std::u16string &caption, MsgBoxKind kind,
                      MsgBoxButtons buttons) override;

private:
    bool onlyScripted_ = true;
    bool answerEvery_ = false;
    std::deque<MsgBoxAnswer> pending_;
};

} // namespace orvanta::test
