#pragma once
// Message boxes: the one way the core speaks to the user outside the assembly report.

#include <string>
#include <vector>

namespace orvanta {

/// The box's icon; Plain has none.
enum class MsgBoxKind { Info, Warning, Error, Question, InternalError, Plain };
enum class MsgBoxButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgBoxAnswer { Ok, Cancel, Yes, No };

class MessageBox {
public:
    virtual ~MessageBox() = default;
    /// Shows `text` under `caption` and waits for the answer.
    virtual MsgBoxAnswer Show(const std::u16string &text, const std::u16string &caption,
                              MsgBoxKind kind, MsgBoxButtons buttons) = 0;
};

/// A box that records every call and answers from a script (Ok or Yes when the script is empty).
/// The default when no window is installed, and what tests use.
class RecordingMessageBox : public MessageBox {
public:
    struct Call {
        std::u16string text;
        std::u16string caption;
        MsgBoxKind kind;
        MsgBoxButtons buttons;
    };

    MsgBoxAnswer Show(const std::u16string &text, const std::u16string &caption, MsgBoxKind kind,
                      MsgBoxButtons buttons) override;

    void ScriptAnswer(MsgBoxAnswer answer) { answers_.push_back(answer); }
    [[nodiscard]] const std::vector<Call> &Calls() const { return calls_; }
    /// Returns the recorded calls and forgets them.
    std::vector<Call> TakeCalls();
    /// Returns the texts of the recorded internal-error boxes and forgets them.
    std::vector<std::u16string> TakeInternalErrors();
    [[nodiscard]] bool HasInternalErrors() const;
    void Clear();

private:
    std::vector<Call> calls_;
    std::vector<MsgBoxAnswer> answers_;
};

/// Shows a plain information box through the installed message box.
MsgBoxAnswer ShowMessage(const std::u16string &text, const std::u16string &caption = u"");

/// Reports a state the program should never reach ("Error of else!", "Prg Error", ...).
/// The caller carries on with a safe value; tests fail when such a box appears unexpectedly.
void ReportInternalError(const std::u16string &text);

} // namespace orvanta
