#pragma once
// The desktop's clipboard as plain text: what the editor's copy and paste and the grids' copy
// items use. The Qt layer implements it on the system clipboard; the headless default keeps the
// text in memory, records every text put on it and can be told to refuse.
//
// Asking anything of the clipboard is a round trip to the program that owns it (on X11), as slow
// as that program, which may hang: it is asked only to paste, and then once. Nothing else asks
// it (no command's state, no menu), so that a program that hangs elsewhere never stops a window.

#include <string>
#include <vector>

namespace orvanta {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    /// Puts `text` on the clipboard as plain text; false when the desktop refused it.
    [[nodiscard]] virtual bool SetText(const std::u16string &text) = 0;
    /// The plain text on the clipboard; empty when it holds none or its owner does not answer.
    [[nodiscard]] virtual std::u16string Text() const = 0;
};

/// Keeps the text in memory and records every text put on it; refuses while `fail` is set.
class RecordingClipboard : public Clipboard {
public:
    bool SetText(const std::u16string &text) override {
        if (fail)
            return false;
        sets.push_back(text);
        text_ = text;
        return true;
    }
    [[nodiscard]] std::u16string Text() const override { return text_; }

    std::vector<std::u16string> sets;
    bool fail = false;

private:
    std::u16string text_;
};

} // namespace orvanta
